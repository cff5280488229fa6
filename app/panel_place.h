#pragma once

#include <Qt>

class QSettings;

namespace tavrel::app {

/// Where a docked panel stands, as the user left it.
struct PanelPlace {
    Qt::DockWidgetArea side = Qt::RightDockWidgetArea;
    bool shown = true;
    int width = 0; ///< in pixels; 0 for the panel's own size hint
    friend bool operator==(const PanelPlace&, const PanelPlace&) = default;
};

/// The place kept under `group` of `settings`. A value that is missing or that no run could
/// have written (another side, a width that is no positive number) gives the default's.
PanelPlace ReadPanelPlace(const QSettings& settings, const char* group);

void WritePanelPlace(QSettings& settings, const char* group, const PanelPlace& place);

} // namespace tavrel::app
