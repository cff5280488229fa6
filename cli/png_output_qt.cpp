#include "cli/png_output.h"
#include "render/image_export.h"

#include <QGuiApplication>

namespace tavrel::cli {

bool CanWritePng()
{
    return true;
}

// Fonts need a GUI application; painting into an image needs no display.
bool WritePngFile(
    const PlexusDiagram& diagram, const FindingsOverlay& overlay, const std::string& path)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "tavrel-cli";
    char* argv[] = {name, nullptr};
    QGuiApplication application(argc, argv);
    return WritePng(diagram, path, overlay);
}

} // namespace tavrel::cli
