#pragma once

#include <QScrollArea>
#include <QSize>

namespace tavrel::app {

/// The scroll area a docked panel whose fields do not wrap stands in: it scrolls up and down
/// only, and asks for the panel's narrowest width with room for its scroll bar, so that the
/// dock it fills is never narrower than the panel. It asks again whenever the panel's layout
/// changes (rows added for another knowledge base).
class PanelScroller : public QScrollArea {
    Q_OBJECT
public:
    PanelScroller(QWidget* panel, QWidget* parent);

    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace tavrel::app
