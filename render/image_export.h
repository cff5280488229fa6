#pragma once

#include "diagram/plexus_diagram.h"
#include "render/findings_overlay.h"

#include <QImage>
#include <string>

namespace tavrel {

/// The picture frame as the window shows it: the size of `frameRect`, cleared to the dialog's
/// grey, with the diagram and the findings `overlay` painted over it. A null image when the
/// frame has no pixels or is too large to allocate. Needs a QGuiApplication (for the fonts).
QImage RenderFrame(const PlexusDiagram& diagram, const FindingsOverlay& overlay = {});

/// Writes `RenderFrame` as a PNG file. False when the frame has no pixels or the file cannot
/// be written.
bool WritePng(
    const PlexusDiagram& diagram, const std::string& path, const FindingsOverlay& overlay = {});

} // namespace tavrel
