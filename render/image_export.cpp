#include "render/image_export.h"

#include "diagram/build_diagram.h"
#include "render/qt_canvas.h"
#include "render/svg_canvas.h"

#include <QBuffer>
#include <QByteArray>
#include <QPainter>

namespace tavrel {

QImage RenderFrame(const PlexusDiagram& diagram, const FindingsOverlay& overlay)
{
    std::int32_t width = diagram.frameRect.Width();
    std::int32_t height = diagram.frameRect.Height();
    if (width <= 0 || height <= 0)
        return {};
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.fill(QColor(frameBackground.red, frameBackground.green, frameBackground.blue));
    QPainter painter(&image);
    QtCanvas canvas(painter);
    PaintDiagramWithFindings(diagram, overlay, canvas);
    painter.end();
    return image;
}

QImage RenderDesignedFrame(const PlexusDiagram& diagram, const FindingsOverlay& overlay)
{
    if (diagram.frameRect == normalPictureFrame)
        return RenderFrame(diagram, overlay);
    PlexusDiagram designed = diagram;
    RelayOutDiagram(designed, normalPictureFrame);
    return RenderFrame(designed, overlay);
}

std::string PngBytes(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (image.isNull() || !image.save(&buffer, "PNG"))
        return {};
    return png.toStdString();
}

} // namespace tavrel
