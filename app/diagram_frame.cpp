#include "app/diagram_frame.h"

#include "render/paint_diagram.h"
#include "render/qt_canvas.h"

#include <QPainter>

namespace tavrel::app {

DiagramFrame::DiagramFrame(PlexusDiagram& diagram, QSize preferredSize, QWidget* parent)
    : QWidget(parent)
    , diagram_(diagram)
    , preferredSize_(preferredSize)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DiagramFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    // The black frame line runs along the edge; the diagram may draw over it.
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (!diagram_.built)
        return;
    QtCanvas canvas(painter);
    PaintDiagram(diagram_, canvas);
}

} // namespace tavrel::app
