#include "cli/offscreen_application_qt.h"
#include "cli/png_output.h"
#include "render/image_export.h"

namespace tavrel::cli {

bool CanWritePng()
{
    return true;
}

std::string PngPicture(const PlexusDiagram& diagram, const FindingsOverlay& overlay)
{
    return WithOffscreenApplication([&] { return PngBytes(RenderFrame(diagram, overlay)); });
}

} // namespace tavrel::cli
