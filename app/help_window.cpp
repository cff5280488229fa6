#include "app/help_window.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace tavrel::app {

namespace {

constexpr auto kHelpName = "helpWindow";
constexpr auto kSectionHeading = "## Using the window";

QString ReadmeText()
{
    QFile readme(QStringLiteral(":/help/README.md"));
    if (!readme.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(readme.readAll());
}

QDialog* MakeHelpWindow(QWidget* parent)
{
    auto* window = new QDialog(parent);
    window->setObjectName(kHelpName);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle("Using the window");
    auto* text = new QTextBrowser(window);
    text->setObjectName("helpText");
    text->setOpenLinks(false);
    text->setMarkdown(UsingTheWindowHelp());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, window);
    QObject::connect(buttons, &QDialogButtonBox::rejected, window, &QDialog::reject);
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(text);
    layout->addWidget(buttons);
    window->resize(640, 560);
    return window;
}

} // namespace

QString UsingTheWindowHelp()
{
    const QStringList lines = ReadmeText().split('\n');
    QStringList section;
    for (const QString& line : lines) {
        const bool heading = line.startsWith("## ");
        if (heading && !section.isEmpty())
            break;
        if (heading && line.trimmed() != kSectionHeading)
            continue;
        if (!section.isEmpty() || heading) {
            if (!line.startsWith("!["))
                section << line;
        }
    }
    return section.join('\n').trimmed();
}

void ShowHelpWindow(QWidget* parent)
{
    auto* window = parent->findChild<QDialog*>(kHelpName, Qt::FindDirectChildrenOnly);
    if (!window)
        window = MakeHelpWindow(parent);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace tavrel::app
