#pragma once

#include <QGuiApplication>

namespace tavrel::cli {

/// Runs `work` inside a GUI application on the offscreen platform (unless the environment names
/// another): fonts need a GUI application, but painting into images and writing PDF need no
/// display. Returns what `work` returns.
template <typename Work> auto WithOffscreenApplication(Work work)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "tavrel-cli";
    char* argv[] = {name, nullptr};
    QGuiApplication application(argc, argv);
    return work();
}

} // namespace tavrel::cli
