#include "render/image_export.h"

#include "render/paint_diagram.h"
#include "render/qt_canvas.h"
#include "render/svg_canvas.h"

#include <QPainter>
#include <QString>

namespace tavrel {

QImage RenderFrame(PlexusDiagram& diagram)
{
    if (diagram.frameWidth <= 0 || diagram.frameHeight <= 0)
        return {};
    QImage image(diagram.frameWidth, diagram.frameHeight, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.fill(QColor(frameBackground.red, frameBackground.green, frameBackground.blue));
    QPainter painter(&image);
    QtCanvas canvas(painter);
    PaintDiagram(diagram, canvas);
    painter.end();
    return image;
}

bool WritePng(PlexusDiagram& diagram, const std::string& path)
{
    QImage image = RenderFrame(diagram);
    return !image.isNull() && image.save(QString::fromStdString(path), "PNG");
}

} // namespace tavrel
