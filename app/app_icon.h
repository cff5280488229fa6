#pragma once

#include <QIcon>

namespace tavrel::app {

/// Icon 128, the application icon: a plexus of coloured bands, in 16, 32 and 48 pixels.
QIcon AppIcon();

} // namespace tavrel::app
