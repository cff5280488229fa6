#include "app/screen_fit.h"

#include <QScreen>
#include <QWidget>

namespace tavrel::app {

namespace {

// Room for the window's frame and title bar, which are unknown before it first shows.
constexpr QSize kWindowFrameAllowance(10, 40);

} // namespace

QSize RoomOnScreen(const QScreen* screen)
{
    if (!screen)
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    return screen->availableGeometry().size() - kWindowFrameAllowance;
}

QSize FitToScreen(QSize wanted, QSize minimum, const QScreen* screen)
{
    if (!screen)
        return wanted;
    return wanted.boundedTo(RoomOnScreen(screen)).expandedTo(minimum);
}

} // namespace tavrel::app
