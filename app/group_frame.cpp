#include "app/group_frame.h"

#include <QPainter>

namespace tavrel::app {

GroupFrame::GroupFrame(const QString& title, QWidget* parent)
    : QWidget(parent)
    , title_(title)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void GroupFrame::SetTitle(const QString& title)
{
    title_ = title;
    update();
}

void GroupFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const int lineY = metrics.height() / 2;
    const int titleX = metrics.averageCharWidth() + 1;
    const QRect titleRect(titleX, 0, metrics.horizontalAdvance(title_) + 4, metrics.height());

    painter.setClipRegion(QRegion(rect()).subtracted(title_.isEmpty() ? QRect() : titleRect));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(QRect(0, lineY, width() - 1, height() - lineY - 1));
    painter.setClipping(false);

    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(titleRect, Qt::AlignCenter | Qt::TextSingleLine, title_);
}

} // namespace tavrel::app
