#include "render/image_export.h"

#include "render/qt_canvas.h"
#include "render/svg_canvas.h"

#include <QPainter>
#include <QString>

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

bool WritePng(const PlexusDiagram& diagram, const std::string& path, const FindingsOverlay& overlay)
{
    QImage image = RenderFrame(diagram, overlay);
    return !image.isNull() && image.save(QString::fromStdString(path), "PNG");
}

} // namespace tavrel
