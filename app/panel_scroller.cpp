#include "app/panel_scroller.h"

#include <QEvent>
#include <QStyle>

namespace tavrel::app {

PanelScroller::PanelScroller(QWidget* panel, QWidget* parent)
    : QScrollArea(parent)
{
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Also watches the panel, as a scroll area watches its widget.
    setWidget(panel);
}

QSize PanelScroller::minimumSizeHint() const
{
    QSize smallest = QScrollArea::minimumSizeHint();
    if (const QWidget* panel = widget()) {
        smallest.setWidth(panel->minimumSizeHint().width() + 2 * frameWidth()
            + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this));
    }
    return smallest;
}

// The panel's layout asks to be done again when its contents change; the width asked for may
// change with it, and the dock learns of it once the panel has been laid out.
bool PanelScroller::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}

} // namespace tavrel::app
