#include "render/image_export.h"

#include "render/qt_canvas.h"
#include "render/svg_canvas.h"

#include <QPainter>
#include <QString>

namespace tavrel {

QImage RenderFrame(PlexusDiagram& diagram, const FindingsOverlay& overlay)
{
    if (diagram.frameWidth <= 0 || diagram.frameHeight <= 0)
        return {};
    QImage image(diagram.frameWidth, diagram.frameHeight, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.fill(QColor(frameBackground.red, frameBackground.green, frameBackground.blue));
    QPainter painter(&image);
    QtCanvas canvas(painter);
    PaintDiagramWithFindings(diagram, overlay, canvas);
    painter.end();
    return image;
}

bool WritePng(PlexusDiagram& diagram, const std::string& path, const FindingsOverlay& overlay)
{
    QImage image = RenderFrame(diagram, overlay);
    return !image.isNull() && image.save(QString::fromStdString(path), "PNG");
}

} // namespace tavrel
