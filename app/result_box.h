#pragma once

#include <QString>

class QLabel;
class QScrollArea;
class QWidget;

namespace tavrel::app {

class GroupFrame;

/// One result of the diagnosis on screen: a group frame and, inside it, a text that wraps,
/// scrolls when it is longer than its box, and can be selected and copied.
struct ResultBox {
    QString title;
    GroupFrame* group = nullptr;
    QScrollArea* scroller = nullptr;
    QLabel* text = nullptr;
};

/// Creates the box's widgets as children of `parent`; the text's object name is `textName`.
ResultBox MakeResultBox(const QString& title, const QString& textName, QWidget* parent);

/// Greys the text and says so in the title while `outOfDate`; shows both plainly otherwise.
void ShowOutOfDate(ResultBox& box, bool outOfDate);

} // namespace tavrel::app
