// The program's window: the dialog at its centre with the evidence panel docked beside it,
// shown by default; the panel's place kept in the settings from one window to the next, with
// stored values that no run wrote ignored; the smallest window keeps the dialog whole; and
// closing the window goes through the dialog.
#include "app/resource_ids.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QDockWidget>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTest>

using namespace tavrel::app;
using namespace tavrel::app::testing;

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init() { UseEmptySettings(); }
    void panelShowsBesideTheDialogByDefault();
    void placeIsRestoredFromTheSettings_data();
    void placeIsRestoredFromTheSettings();
    void placeIsKeptWhenTheWindowCloses();
    void studyPanelStaysAsItWasLeft();
    void storedPlaceThatNoRunWroteIsIgnored_data();
    void storedPlaceThatNoRunWroteIsIgnored();
    void smallestWindowKeepsTheDialogWhole();
    void closingWithFindingsAsksThroughTheDialog_data();
    void closingWithFindingsAsksThroughTheDialog();
    void dialogEndingClosesTheWindow();
};

namespace {

QAction& EvidenceAction(const MainDialog& dialog)
{
    return *dialog.findChild<QAction*>("evidenceAction");
}

void StorePlace(const QString& side, const QVariant& shown, const QVariant& width)
{
    QSettings settings;
    settings.setValue("evidencePanel/side", side);
    settings.setValue("evidencePanel/shown", shown);
    settings.setValue("evidencePanel/width", width);
}

// The dialog and the dock side by side in the window, neither over the other.
bool SideBySide(const LoadedWindow& window)
{
    const QRect dialog = GeometryIn(window.dialog, window.window);
    const QRect dock = window.window.EvidenceDock().geometry();
    return !dialog.intersects(dock) && window.window.rect().contains(dialog)
        && window.window.rect().contains(dock);
}

} // namespace

void MainWindowTest::panelShowsBesideTheDialogByDefault()
{
    LoadedWindow window;
    QDockWidget& dock = window.window.EvidenceDock();
    QVERIFY(dock.isVisible());
    QVERIFY(!dock.isFloating());
    QCOMPARE(window.window.dockWidgetArea(&dock), Qt::RightDockWidgetArea);
    QVERIFY(EvidenceAction(window.dialog).isChecked());
    QVERIFY(SideBySide(window));
    QCOMPARE(window.window.windowTitle(), window.dialog.windowTitle());
    // The screen is large enough for both: the dialog keeps its template's size.
    QCOMPARE(window.dialog.size(), window.dialog.sizeHint());
    QVERIFY(window.window.screen()->availableGeometry().contains(window.window.frameGeometry()));
}

void MainWindowTest::placeIsRestoredFromTheSettings_data()
{
    QTest::addColumn<QString>("side");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("width");
    QTest::newRow("left, shown") << "left" << true << 320;
    QTest::newRow("right, shown wider") << "right" << true << 420;
    QTest::newRow("left, closed") << "left" << false << 300;
}

void MainWindowTest::placeIsRestoredFromTheSettings()
{
    QFETCH(QString, side);
    QFETCH(bool, shown);
    QFETCH(int, width);
    StorePlace(side, shown, width);

    LoadedWindow window;
    QDockWidget& dock = window.window.EvidenceDock();
    const auto area = side == "left" ? Qt::LeftDockWidgetArea : Qt::RightDockWidgetArea;
    QCOMPARE(window.window.dockWidgetArea(&dock), area);
    QCOMPARE(dock.isVisible(), shown);
    QCOMPARE(EvidenceAction(window.dialog).isChecked(), shown);
    if (!shown) {
        // The dialog fills the window above its status line.
        const QRect aboveTheStatusLine
            = window.window.rect().adjusted(0, 0, 0, -window.window.statusBar()->height());
        QCOMPARE(GeometryIn(window.dialog, window.window), aboveTheStatusLine);
        return;
    }
    QCOMPARE(dock.width(), width);
    QVERIFY(SideBySide(window));
    QCOMPARE(window.dialog.size(), window.dialog.sizeHint());
}

void MainWindowTest::placeIsKeptWhenTheWindowCloses()
{
    {
        LoadedWindow window;
        QDockWidget& dock = window.window.EvidenceDock();
        window.window.addDockWidget(Qt::LeftDockWidgetArea, &dock);
        window.window.resizeDocks({&dock}, {350}, Qt::Horizontal);
        QTest::qWait(0);
        QCOMPARE(dock.width(), 350);
        QVERIFY(window.window.close());
    }
    QSettings settings;
    QCOMPARE(settings.value("evidencePanel/side").toString(), "left");
    QCOMPARE(settings.value("evidencePanel/shown").toBool(), true);
    QCOMPARE(settings.value("evidencePanel/width").toInt(), 350);
    {
        LoadedWindow window;
        QCOMPARE(window.window.EvidenceDock().width(), 350);
        // Closed from the menu, it is kept closed at the width it had.
        EvidenceAction(window.dialog).trigger();
        QVERIFY(!window.window.EvidenceDock().isVisible());
        QVERIFY(window.window.close());
    }
    QCOMPARE(settings.value("evidencePanel/shown").toBool(), false);
    QCOMPARE(settings.value("evidencePanel/width").toInt(), 350);
    LoadedWindow window;
    QCOMPARE(window.window.dockWidgetArea(&window.window.EvidenceDock()), Qt::LeftDockWidgetArea);
    QVERIFY(!window.window.EvidenceDock().isVisible());
}

// The study panel shows under the evidence at first; closed, it starts closed next time, and the
// evidence panel beside the dialog is not moved by it.
void MainWindowTest::studyPanelStaysAsItWasLeft()
{
    {
        LoadedWindow window;
        QDockWidget& study = window.window.StudyDock();
        QVERIFY(study.isVisible());
        QCOMPARE(window.window.dockWidgetArea(&study),
            window.window.dockWidgetArea(&window.window.EvidenceDock()));
        QVERIFY(study.geometry().top() >= window.window.EvidenceDock().geometry().bottom());
        window.dialog.StudyAction()->trigger();
        QVERIFY(!study.isVisible());
        QVERIFY(window.window.close());
    }
    QCOMPARE(QSettings().value("studyPanel/shown").toBool(), false);
    LoadedWindow window;
    QVERIFY(!window.window.StudyDock().isVisible());
    QVERIFY(!window.dialog.StudyAction()->isChecked());
    QVERIFY(window.window.EvidenceDock().isVisible());
    QVERIFY(SideBySide(window));
    // Called up again, it shows where it stood.
    window.dialog.findChild<QAction*>("gradesAction")->trigger();
    QVERIFY(window.window.StudyDock().isVisible());
    QVERIFY(window.dialog.StudyAction()->isChecked());
}

void MainWindowTest::storedPlaceThatNoRunWroteIsIgnored_data()
{
    // The value kept, or 0 for the width a window without settings gives its panel.
    QTest::addColumn<QString>("side");
    QTest::addColumn<QVariant>("width");
    QTest::addColumn<int>("keptSide");
    QTest::addColumn<int>("keptWidth");
    const int left = Qt::LeftDockWidgetArea;
    const int right = Qt::RightDockWidgetArea;
    QTest::newRow("a side with no dock") << "top" << QVariant(300) << right << 300;
    QTest::newRow("a negative width") << "left" << QVariant(-40) << left << 0;
    QTest::newRow("a width that is no number") << "left" << QVariant("wide") << left << 0;
    QTest::newRow("a width beyond any screen") << "right" << QVariant(1'000'000'000) << right << 0;
}

void MainWindowTest::storedPlaceThatNoRunWroteIsIgnored()
{
    QFETCH(QString, side);
    QFETCH(QVariant, width);
    QFETCH(int, keptSide);
    QFETCH(int, keptWidth);
    if (keptWidth == 0) {
        LoadedWindow fresh;
        keptWidth = fresh.window.EvidenceDock().width();
    }
    StorePlace(side, true, width);

    LoadedWindow window;
    QDockWidget& dock = window.window.EvidenceDock();
    QCOMPARE(int(window.window.dockWidgetArea(&dock)), keptSide);
    QVERIFY(dock.isVisible());
    QCOMPARE(dock.width(), keptWidth);
    QVERIFY(SideBySide(window));
}

void MainWindowTest::smallestWindowKeepsTheDialogWhole()
{
    LoadedWindow window;
    window.window.resize(10, 10);
    QTest::qWait(0);
    QCOMPARE(window.window.size(), window.window.minimumSize());
    QVERIFY(window.window.EvidenceDock().isVisible());
    QVERIFY(SideBySide(window));
    // The dialog at no less than its own smallest size, where its controls stand clear of the
    // picture.
    QVERIFY(window.dialog.width() >= window.dialog.minimumSizeHint().width());
    QVERIFY(window.dialog.height() >= window.dialog.minimumSizeHint().height());
    const QRect frame = Control<QWidget>(window.dialog, kPictureFrame)->geometry();
    for (const QWidget* control :
        window.dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isHidden() || control == Control<QWidget>(window.dialog, kPictureFrame))
            continue;
        QVERIFY2(
            window.dialog.rect().contains(control->geometry()), qPrintable(control->objectName()));
        QVERIFY2(!frame.intersects(control->geometry()), qPrintable(control->objectName()));
    }
    const QPoint deltoid = LabelCentre(window.dialog, "DELTOID");
    QVERIFY(frame.contains(frame.topLeft() + deltoid));
    DoubleClickFrame(window.dialog, deltoid);
    QCOMPARE(Entries(*Control<QListWidget>(window.dialog, kNormalList)), QStringList{"DELTOID"});
}

void MainWindowTest::closingWithFindingsAsksThroughTheDialog_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("Cancel") << QMessageBox::Cancel;
    QTest::newRow("Discard") << QMessageBox::Discard;
}

void MainWindowTest::closingWithFindingsAsksThroughTheDialog()
{
    QFETCH(QMessageBox::StandardButton, answer);
    LoadedWindow window;
    PickMuscles(window.dialog, kNormalRadio, {"TRICEPS"});
    QString question;
    WhenModalShows([&](QWidget& modal) {
        auto* ask = qobject_cast<QMessageBox*>(&modal);
        if (!ask)
            return;
        question = ask->text();
        ask->button(answer)->click();
    });
    const bool closed = window.window.close();

    QVERIFY2(question.contains("discard"), qPrintable(question));
    const bool discarded = answer == QMessageBox::Discard;
    QCOMPARE(closed, discarded);
    QCOMPARE(window.window.isVisible(), !discarded);
    QCOMPARE(window.dialog.isVisible(), !discarded);
    // Only a window that closed keeps its panel's place.
    QCOMPARE(QSettings().contains("evidencePanel/side"), discarded);
}

void MainWindowTest::dialogEndingClosesTheWindow()
{
    LoadedWindow window;
    auto* load = Control<QWidget>(window.dialog, kLoadButton);
    load->setFocus();
    QTest::keyClick(load, Qt::Key_Escape);
    QVERIFY(!window.dialog.isVisible());
    QVERIFY(!window.window.isVisible());
    QVERIFY(QSettings().contains("evidencePanel/side"));
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
