#pragma once

#include <QSize>

class QScreen;

namespace tavrel::app {

/// The room `screen` leaves for a window's contents beside its frame and title bar; unbounded
/// when there is no screen.
QSize RoomOnScreen(const QScreen* screen);

/// `wanted` shrunk to the room that `screen` leaves for a window with its frame and title bar,
/// but never below `minimum`; `wanted` itself when there is no screen.
QSize FitToScreen(QSize wanted, QSize minimum, const QScreen* screen);

} // namespace tavrel::app
