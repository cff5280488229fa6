#include "cli/png_output.h"

#include <cassert>

namespace tavrel::cli {

bool CanWritePng()
{
    return false;
}

std::string PngPicture(const PlexusDiagram&, const FindingsOverlay&)
{
    assert(false && "the render command refuses PNG output in a build without Qt");
    return {};
}

} // namespace tavrel::cli
