#include "app/dialog_scroller.h"

#include <QEvent>

namespace tavrel::app {

DialogScroller::DialogScroller(QWidget* dialog, Room room, QWidget* parent)
    : QScrollArea(parent)
    , room_(std::move(room))
{
    setObjectName("dialogScroller");
    setFrameShape(QFrame::NoFrame);
    // No stop of its own in the dialog's tab order; the dialog's controls keep the keyboard.
    setFocusPolicy(Qt::NoFocus);
    // The dialog fills the area whenever the area is at least its smallest size.
    setWidgetResizable(true);
    setWidget(dialog);
}

QSize DialogScroller::sizeHint() const
{
    return widget() ? widget()->sizeHint() : QScrollArea::sizeHint();
}

QSize DialogScroller::minimumSizeHint() const
{
    if (!widget())
        return QScrollArea::minimumSizeHint();
    const QSize smallest = widget()->minimumSizeHint().expandedTo(widget()->minimumSize());
    // Bounded, the area still shows its scroll bars and some of the dialog.
    return smallest.boundedTo(room_()).expandedTo(QScrollArea::minimumSizeHint());
}

bool DialogScroller::event(QEvent* event)
{
    // The dialog's smallest size grows with a denser diagram; the window must hear of it.
    if (event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::event(event);
}

} // namespace tavrel::app
