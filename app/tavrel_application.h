#pragma once

#include <QApplication>

namespace tavrel::app {

/// The program: it runs the main window until the window closes, then ends.
class TavrelApplication : public QApplication {
    Q_OBJECT
public:
    TavrelApplication(int& argc, char** argv);

    /// Runs the main window, loading the knowledge base named on the command line, or else the
    /// standard one, once the window shows. Returns the program's exit status.
    int Run();
};

} // namespace tavrel::app
