#pragma once

#include <QString>
#include <QWidget>

namespace tavrel::app {

/// A group box drawn as the dialog template draws one: a thin frame whose top edge runs through
/// the middle of the title, the title breaking it near the left corner. It only paints; the
/// controls it encloses are the dialog's own.
class GroupFrame : public QWidget {
    Q_OBJECT
public:
    GroupFrame(const QString& title, QWidget* parent);

    QString Title() const { return title_; }
    void SetTitle(const QString& title);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title_;
};

} // namespace tavrel::app
