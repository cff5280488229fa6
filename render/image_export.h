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

/// The picture at its designed size, `normalPictureFrame`, whatever frame `diagram` is laid
/// out in now: what a report shows, the same from a window of any size.
QImage RenderDesignedFrame(const PlexusDiagram& diagram, const FindingsOverlay& overlay = {});

/// `image` encoded as PNG; empty for a null image, or when it cannot be encoded.
std::string PngBytes(const QImage& image);

} // namespace tavrel
