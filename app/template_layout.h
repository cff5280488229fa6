#pragma once

#include <QLayout>
#include <QList>
#include <QRect>
#include <QSize>

class QWidgetItem;

namespace tavrel::app {

/// How a control follows the dialog when the dialog is larger or smaller than its template.
struct Resizing {
    bool growWidth = false; ///< takes the difference in width
    bool growHeight = false; ///< takes the difference in height
    bool moveDown = false; ///< keeps its distance to the bottom edge
};

/// Places each control at its template rectangle while the dialog has the template's size, and
/// moves or stretches it by the dialog's difference from that size otherwise, as its `Resizing`
/// says. The dialog shrinks below the template by at most `mostShrink`.
class TemplateLayout : public QLayout {
public:
    TemplateLayout(QSize templateSize, QSize mostShrink, QWidget* parent);
    ~TemplateLayout() override;

    /// Puts `control` at `templateRect` (pixels) and has it follow the dialog's size.
    void Place(QWidget* control, QRect templateRect, Resizing resizing = {});

    /// Where `templateRect` stands, resized as `resizing` says, in a dialog of `size`.
    QRect Follow(QRect templateRect, Resizing resizing, QSize size) const;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override { return templateSize_; }
    /// The template less the most shrink, or more where a growing control's own minimum size
    /// needs it.
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    struct Entry {
        QLayoutItem* item = nullptr;
        QRect templateRect;
        Resizing resizing;
    };

    QSize templateSize_;
    QSize mostShrink_;
    QList<Entry> entries_;
};

} // namespace tavrel::app
