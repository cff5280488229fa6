#pragma once

// PNG needs Qt's GUI module; a build without Qt writes SVG only.

#include "diagram/plexus_diagram.h"
#include "render/findings_overlay.h"

#include <string>

namespace tavrel::cli {

/// True when this build of tavrel-cli can write PNG.
bool CanWritePng();

/// `diagram` with the findings `overlay` as PNG bytes; empty when the frame cannot be drawn
/// (too many pixels to hold).
std::string PngPicture(const PlexusDiagram& diagram, const FindingsOverlay& overlay);

} // namespace tavrel::cli
