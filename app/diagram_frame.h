#pragma once

#include "diagram/plexus_diagram.h"

#include <QSize>
#include <QWidget>

namespace tavrel::app {

/// The black frame the diagram is drawn in. It only paints: mouse input passes on to the
/// dialog, which owns the diagram and decides what a double-click means.
class DiagramFrame : public QWidget {
    Q_OBJECT
public:
    DiagramFrame(PlexusDiagram& diagram, QSize preferredSize, QWidget* parent);

    QSize sizeHint() const override { return preferredSize_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Painting writes the nodes' scratch offsets only; the diagram itself stays the dialog's.
    PlexusDiagram& diagram_;
    QSize preferredSize_;
};

} // namespace tavrel::app
