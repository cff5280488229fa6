#include "app/diagram_frame.h"

#include "render/legible_frame.h"
#include "render/paint_diagram.h"
#include "render/qt_canvas.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace tavrel::app {

DiagramFrame::DiagramFrame(const PlexusDiagram& diagram, QSize preferredSize, QWidget* parent)
    : QWidget(parent)
    , diagram_(diagram)
    , preferredSize_(preferredSize)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DiagramFrame::SetOverlay(FindingsOverlay overlay)
{
    if (overlay == overlay_)
        return;
    overlay_ = std::move(overlay);
    update();
}

void DiagramFrame::SetOverlayShown(bool shown)
{
    if (shown == overlayShown_)
        return;
    overlayShown_ = shown;
    update();
}

void DiagramFrame::SelectMuscle(const std::string& muscle)
{
    if (muscle == selectedMuscle_)
        return;
    selectedMuscle_ = muscle;
    update();
}

void DiagramFrame::KeepLabelsLegible(const InnervationTable& table, QSize smallest)
{
    const FrameRect designed{0, 0, preferredSize_.width(), preferredSize_.height()};
    const FrameRect legible = SmallestLegibleFrame(
        diagram_, table, designed, {0, 0, smallest.width(), smallest.height()});
    setMinimumSize(legible.Width(), legible.Height());
}

void DiagramFrame::PaintContent(Canvas& canvas) const
{
    if (!diagram_.built)
        return;
    PaintDiagram(diagram_, canvas);
    if (overlayShown_)
        PaintFindingsOverlay(diagram_, overlay_, canvas);
}

void DiagramFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    // The black frame line runs along the edge; the diagram may draw over it.
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    QtCanvas canvas(painter);
    PaintContent(canvas);
    const std::int32_t chosen = diagram_.graph.FindMuscle(selectedMuscle_);
    if (!diagram_.built || selectedMuscle_.empty() || chosen < 0)
        return;
    const Rect& box = diagram_.layout.Node(chosen).box;
    painter.setPen(QPen(QColor(0, 90, 255), 2, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(QPoint(box.left, box.top), QPoint(box.right - 1, box.bottom - 1)));
}

bool DiagramFrame::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    std::optional<std::string> text;
    if (tooltipSource_ && diagram_.built)
        text = tooltipSource_(help->pos().x(), help->pos().y());
    if (text)
        QToolTip::showText(help->globalPos(), QString::fromStdString(*text), this);
    else
        QToolTip::hideText();
    event->accept();
    return true;
}

} // namespace tavrel::app
