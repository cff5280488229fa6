#pragma once

// PNG needs Qt's GUI module; a build without Qt writes SVG only.

#include "diagram/plexus_diagram.h"
#include "render/findings_overlay.h"

#include <string>

namespace tavrel::cli {

/// True when this build of tavrel-cli can write PNG.
bool CanWritePng();

/// Draws `diagram` with the findings `overlay` into the PNG file `path`; false when the file
/// cannot be written.
bool WritePngFile(
    const PlexusDiagram& diagram, const FindingsOverlay& overlay, const std::string& path);

} // namespace tavrel::cli
