#pragma once

#include <QPointer>
#include <QStringList>
#include <QToolButton>

class QDialog;

namespace tavrel::app {

/// After a load with warnings it shows their count; pressed, it lists the messages with their
/// lines in a window of their own that leaves the dialog free to use. Hidden while there are
/// none.
class LoadWarningsButton : public QToolButton {
    Q_OBJECT
public:
    explicit LoadWarningsButton(QWidget* parent);

    /// Replaces the warnings shown; an open list of older ones closes.
    void SetWarnings(const QStringList& messages);
    const QStringList& Warnings() const { return warnings_; }
    /// The open list of warnings, if any.
    QDialog* ListWindow() const { return list_; }

private:
    void ShowList();

    QStringList warnings_;
    QPointer<QDialog> list_;
};

} // namespace tavrel::app
