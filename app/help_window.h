#pragma once

#include <QString>

class QWidget;

namespace tavrel::app {

/// The README's "Using the window" section, built into the program: from its heading to the
/// next section's, without the pictures, which the program does not carry.
QString UsingTheWindowHelp();

/// Shows the help in a window of its own beside `parent`, which stays free to use; a second
/// call raises the open one.
void ShowHelpWindow(QWidget* parent);

} // namespace tavrel::app
