#include "app/load_warnings_button.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QStyle>
#include <QVBoxLayout>

namespace tavrel::app {

LoadWarningsButton::LoadWarningsButton(QWidget* parent)
    : QToolButton(parent)
{
    setObjectName("loadWarnings");
    setIcon(style()->standardIcon(QStyle::SP_MessageBoxWarning));
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setFocusPolicy(Qt::TabFocus);
    hide();
    connect(this, &QToolButton::clicked, this, &LoadWarningsButton::ShowList);
}

void LoadWarningsButton::SetWarnings(const QStringList& messages)
{
    warnings_ = messages;
    if (list_)
        list_->close();
    setText(messages.size() == 1 ? QStringLiteral("1 warning")
                                 : QStringLiteral("%1 warnings").arg(messages.size()));
    adjustSize();
    setVisible(!messages.isEmpty());
    raise();
}

void LoadWarningsButton::ShowList()
{
    if (list_) {
        list_->raise();
        list_->activateWindow();
        return;
    }
    list_ = new QDialog(window());
    list_->setObjectName("loadWarningsList");
    list_->setAttribute(Qt::WA_DeleteOnClose);
    list_->setWindowTitle("Load warnings");

    auto* messages = new QPlainTextEdit(warnings_.join('\n'), list_);
    messages->setReadOnly(true);
    // A long message wraps at the window's width rather than running off its edge.
    messages->setObjectName("loadWarningsText");
    messages->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, list_);
    connect(buttons, &QDialogButtonBox::rejected, list_, &QDialog::reject);

    auto* layout = new QVBoxLayout(list_);
    layout->addWidget(messages);
    layout->addWidget(buttons);
    list_->resize(640, 240);
    list_->show();
}

} // namespace tavrel::app
