#include "cli/offscreen_application_qt.h"
#include "cli/png_output.h"
#include "render/image_export.h"

namespace tavrel::cli {

bool CanWritePng()
{
    return true;
}

bool WritePngFile(
    const PlexusDiagram& diagram, const FindingsOverlay& overlay, const std::string& path)
{
    return WithOffscreenApplication([&] { return WritePng(diagram, path, overlay); });
}

} // namespace tavrel::cli
