#include "cli/png_output.h"

#include <cassert>

namespace tavrel::cli {

bool CanWritePng()
{
    return false;
}

bool WritePngFile(const PlexusDiagram&, const FindingsOverlay&, const std::string&)
{
    assert(false && "the render command refuses PNG output in a build without Qt");
    return false;
}

} // namespace tavrel::cli
