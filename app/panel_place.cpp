#include "app/panel_place.h"

#include <QSettings>
#include <QString>

namespace tavrel::app {

namespace {

// Wider than any screen: a larger number is no width a run left behind.
constexpr int kWidestPanel = 16384;

QString Key(const char* group, const char* name)
{
    return QString("%1/%2").arg(group, name);
}

Qt::DockWidgetArea SideNamed(const QString& name, Qt::DockWidgetArea otherwise)
{
    if (name == "left")
        return Qt::LeftDockWidgetArea;
    if (name == "right")
        return Qt::RightDockWidgetArea;
    return otherwise;
}

} // namespace

PanelPlace ReadPanelPlace(const QSettings& settings, const char* group)
{
    PanelPlace place;
    place.side = SideNamed(settings.value(Key(group, "side")).toString(), place.side);
    place.shown = settings.value(Key(group, "shown"), place.shown).toBool();
    bool isNumber = false;
    const int width = settings.value(Key(group, "width")).toInt(&isNumber);
    if (isNumber && width > 0 && width <= kWidestPanel)
        place.width = width;
    return place;
}

void WritePanelPlace(QSettings& settings, const char* group, const PanelPlace& place)
{
    settings.setValue(Key(group, "side"), place.side == Qt::LeftDockWidgetArea ? "left" : "right");
    settings.setValue(Key(group, "shown"), place.shown);
    settings.setValue(Key(group, "width"), place.width);
}

} // namespace tavrel::app
