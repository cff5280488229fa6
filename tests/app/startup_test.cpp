// `tavrel FILE`: the program loads FILE once its window shows, and a file it cannot load is
// reported in an error box over the window, which stays open and empty.
// Run as `startup_test FILE loads` or `startup_test FILE refused`.
#include "app/main_dialog.h"
#include "app/main_window.h"
#include "app/tavrel_application.h"

#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>

using namespace tavrel::app;

namespace {

MainDialog* FindMainDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<MainWindow*>(widget))
            return &window->Dialog();
    }
    return nullptr;
}

QMessageBox* ErrorBox(const MainDialog& dialog)
{
    auto* box = dialog.findChild<QMessageBox*>("errorBox");
    return box && box->isVisible() ? box : nullptr;
}

// What went wrong, or the empty text when the start went as expected.
QString CheckStart(const QString& file, bool refused)
{
    MainDialog* dialog = FindMainDialog();
    if (!dialog)
        return "no main window";
    const bool settled
        = QTest::qWaitFor([&] { return dialog->Diagram().built || ErrorBox(*dialog) != nullptr; });
    if (!settled)
        return "the file was neither loaded nor refused";
    QMessageBox* box = ErrorBox(*dialog);
    if (!refused)
        return box ? "refused: " + box->text() : QString();
    if (!box)
        return "loaded a file that should be refused";
    if (!box->text().contains(file))
        return "the error does not name the file: " + box->text();
    if (dialog->Diagram().built || !dialog->Table().rows.empty())
        return "the refused file changed the window";
    box->close();
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: startup_test FILE loads|refused\n");
        return 2;
    }
    const QString file = QString::fromLocal8Bit(argv[1]);
    const bool refused = QByteArray(argv[2]) == "refused";
    // The window keeps its panel's place in the settings: never in the user's.
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    int programArgc = 2;
    char* programArgv[] = {argv[0], argv[1], nullptr};
    TavrelApplication app(programArgc, programArgv);

    QString failure = "the program ended before its window showed";
    QTimer::singleShot(0, [&] {
        failure = CheckStart(file, refused);
        if (MainDialog* dialog = FindMainDialog())
            dialog->done(QDialog::Rejected);
    });
    app.Run();
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "FAIL: %s\n", qPrintable(failure));
        return 1;
    }
    std::printf("PASS\n");
    return 0;
}
