#pragma once

#include "diagram/plexus_diagram.h"
#include "knowledge/innervation_table.h"
#include "render/findings_overlay.h"

#include <QSize>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class QPainter;

namespace tavrel {
class Canvas;
}

namespace tavrel::app {

/// The black frame the diagram is drawn in. It paints the diagram and, over it, the findings
/// overlay while that is shown, and shows a label's tooltip; mouse clicks pass on to the
/// dialog, which decides what a double-click means. From the keyboard (F6 gives it the focus;
/// it is no tab stop) the arrow keys walk a focus mark over the muscle labels and Space asks
/// for the marked muscle; the marked label's tooltip is the frame's accessible description.
class DiagramFrame : public QWidget {
    Q_OBJECT
public:
    /// The tooltip for the point (x, y) of the frame; nothing when no label is there.
    using TooltipSource = std::function<std::optional<std::string>(int x, int y)>;

    DiagramFrame(const PlexusDiagram& diagram, QSize preferredSize, QWidget* parent);

    QSize sizeHint() const override { return preferredSize_; }

    /// Replaces the overlay and repaints when it changed.
    void SetOverlay(FindingsOverlay overlay);
    const FindingsOverlay& Overlay() const { return overlay_; }
    /// Off, the frame paints exactly the plain diagram.
    void SetOverlayShown(bool shown);
    bool OverlayShown() const { return overlayShown_; }
    /// Marks `muscle`'s cell as chosen (an empty name for none); the mark is no finding.
    void SelectMuscle(const std::string& muscle);
    const std::string& SelectedMuscle() const { return selectedMuscle_; }
    void SetTooltipSource(TooltipSource source) { tooltipSource_ = std::move(source); }
    /// Keeps the frame, and so the window, no smaller than the least frame down to `smallest`
    /// in which the diagram laid out again keeps its muscle labels apart to read and to pick.
    /// Called after each load, whose diagram may be denser than the last.
    void KeepLabelsLegible(const InnervationTable& table, QSize smallest);

    /// The muscle the keyboard's focus mark is on, by node; -1 for none.
    std::int32_t FocusedMuscle() const { return focusedMuscle_; }

    /// Paints what the frame shows inside its border: the diagram, then the overlay if shown.
    void PaintContent(Canvas& canvas) const;

signals:
    /// Space on the muscle the focus mark is on: the dialog adds it as a double-click would.
    void muscleChosen(const QString& muscle);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The examination model's diagram, which the frame only reads.
    const PlexusDiagram& diagram_;
    QSize preferredSize_;
    FindingsOverlay overlay_;
    bool overlayShown_ = true;
    TooltipSource tooltipSource_;
    std::string selectedMuscle_;
    std::int32_t focusedMuscle_ = -1;

    std::int32_t MuscleCount() const;
    void MoveFocusMark(std::int32_t muscle);
    void DescribeFocusedMuscle();
    void PaintFocusMark(QPainter& painter) const;
};

} // namespace tavrel::app
