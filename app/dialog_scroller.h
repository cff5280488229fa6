#pragma once

#include <QScrollArea>
#include <QSize>
#include <functional>

namespace tavrel::app {

/// The scroll area the window holds its dialog in. Where the screen has room, it asks for the
/// dialog's own smallest size, so the window never squeezes the dialog; on a screen without
/// room (a small one, or a large scale factor) it asks for no more than the room the window
/// leaves it, and the dialog keeps its smallest size inside it, scrolled.
class DialogScroller : public QScrollArea {
    Q_OBJECT
public:
    /// The room the window leaves the dialog on its screen, asked afresh each time.
    using Room = std::function<QSize()>;

    DialogScroller(QWidget* dialog, Room room, QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;

private:
    Room room_;
};

} // namespace tavrel::app
