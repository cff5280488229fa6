// Ending the window: Enter and Escape end it only while the finding lists are empty, and
// closing it with findings asks first.
#include "app/resource_ids.h"
#include "window_fixture.h"

#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using namespace tavrel::app;
using namespace tavrel::app::testing;

class ClosingTest : public QObject {
    Q_OBJECT
private slots:
    void keysEndTheDialogOnlyWithoutFindings_data();
    void keysEndTheDialogOnlyWithoutFindings();
    void closingWithFindingsAsks_data();
    void closingWithFindingsAsks();
    void closingWithoutFindingsDoesNotAsk();
};

void ClosingTest::keysEndTheDialogOnlyWithoutFindings_data()
{
    QTest::addColumn<int>("focusId");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("findings");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<int>("result");

    const int escape = Qt::Key_Escape;
    const int enter = Qt::Key_Return;
    QTest::newRow("Escape") << int(kLoadButton) << escape << false << true
                            << int(QDialog::Rejected);
    QTest::newRow("Enter in the normal list")
        << int(kNormalList) << enter << false << true << int(QDialog::Accepted);
    QTest::newRow("Enter on a radio button")
        << int(kAbnormalRadio) << int(Qt::Key_Enter) << false << true << int(QDialog::Accepted);
    QTest::newRow("Escape with findings") << int(kLoadButton) << escape << true << false << 0;
    QTest::newRow("Enter in a list with findings")
        << int(kAbnormalList) << enter << true << false << 0;
    QTest::newRow("Enter on a radio button with findings")
        << int(kNormalRadio) << int(Qt::Key_Enter) << true << false << 0;
}

void ClosingTest::keysEndTheDialogOnlyWithoutFindings()
{
    QFETCH(int, focusId);
    QFETCH(int, key);
    QFETCH(bool, findings);
    QFETCH(bool, closes);
    QFETCH(int, result);

    LoadedDialog window;
    if (findings)
        PickMuscles(window.dialog, kAbnormalRadio, {"DELTOID", "BICEPS"});
    auto* focus = Control<QWidget>(window.dialog, focusId);
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key(key));
    QCOMPARE(window.dialog.isVisible(), !closes);
    QVERIFY(!QApplication::activeModalWidget());
    if (closes)
        QCOMPARE(window.dialog.result(), result);
    if (findings)
        QCOMPARE(Entries(window.List(kAbnormalList)), QStringList({"DELTOID", "BICEPS"}));
}

void ClosingTest::closingWithFindingsAsks_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("close box, Cancel") << false << QMessageBox::Cancel;
    QTest::newRow("close box, Discard") << false << QMessageBox::Discard;
    QTest::newRow("window menu, Cancel") << true << QMessageBox::Cancel;
    QTest::newRow("window menu, Discard") << true << QMessageBox::Discard;
}

void ClosingTest::closingWithFindingsAsks()
{
    QFETCH(bool, fromMenu);
    QFETCH(QMessageBox::StandardButton, answer);

    LoadedDialog window;
    PickMuscles(window.dialog, kNormalRadio, {"TRICEPS"});
    QString question;
    QMessageBox::StandardButton defaultAnswer = QMessageBox::NoButton;
    WhenModalShows([&](QWidget& modal) {
        auto* ask = qobject_cast<QMessageBox*>(&modal);
        if (!ask)
            return;
        question = ask->text();
        defaultAnswer = ask->standardButton(ask->defaultButton());
        ask->button(answer)->click();
    });
    if (fromMenu)
        window.dialog.WindowMenu()->actions().first()->trigger();
    else
        window.dialog.close();

    QVERIFY2(question.contains("discard"), qPrintable(question));
    QCOMPARE(defaultAnswer, QMessageBox::Cancel);
    const bool discarded = answer == QMessageBox::Discard;
    QCOMPARE(window.dialog.isVisible(), !discarded);
    QCOMPARE(Entries(window.List(kNormalList)), QStringList{"TRICEPS"});
}

void ClosingTest::closingWithoutFindingsDoesNotAsk()
{
    LoadedDialog window;
    PickMuscles(window.dialog, kNormalRadio, {"TRICEPS"});
    window.Click(kClearButton);
    window.dialog.close();
    QVERIFY(!window.dialog.isVisible());
    QCOMPARE(window.dialog.result(), int(QDialog::Rejected));
}

QTEST_MAIN(ClosingTest)
#include "closing_test.moc"
