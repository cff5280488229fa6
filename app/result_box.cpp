#include "app/result_box.h"

#include "app/group_frame.h"

#include <QLabel>
#include <QScrollArea>

namespace tavrel::app {

namespace {

QLabel* MakeSelectableText(const QString& name, QWidget* parent)
{
    auto* text = new QLabel(parent);
    text->setObjectName(name);
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Selecting takes the focus on a click; Tab passes the texts by, as it always has.
    text->setFocusPolicy(Qt::ClickFocus);
    return text;
}

QScrollArea* MakeBareScroller(QWidget* content, QWidget* parent)
{
    auto* scroller = new QScrollArea(parent);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidgetResizable(true);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The dialog's own background shows through, as behind a plain static text.
    scroller->viewport()->setAutoFillBackground(false);
    scroller->setWidget(content);
    content->setAutoFillBackground(false);
    return scroller;
}

} // namespace

ResultBox MakeResultBox(const QString& title, const QString& textName, QWidget* parent)
{
    ResultBox box;
    box.title = title;
    box.group = new GroupFrame(title, parent);
    box.text = MakeSelectableText(textName, parent);
    box.scroller = MakeBareScroller(box.text, parent);
    return box;
}

void ShowOutOfDate(ResultBox& box, bool outOfDate)
{
    box.group->SetTitle(outOfDate ? box.title + " (out of date: press Diagnosis)" : box.title);
    QPalette palette = box.group->palette();
    if (outOfDate)
        palette.setColor(QPalette::WindowText, palette.color(QPalette::Disabled, QPalette::Text));
    box.text->setPalette(palette);
}

} // namespace tavrel::app
