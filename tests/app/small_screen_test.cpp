// The window on a screen smaller than its template (run on a 1024 x 768 screen, and at twice the
// scale on a 1600 x 900 one): it starts at a size that fits, with every control in view.
#include "app/diagram_frame.h"
#include "app/dialog_scroller.h"
#include "app/resource_ids.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>

using namespace tavrel::app;
using namespace tavrel::app::testing;

class SmallScreenTest : public QObject {
    Q_OBJECT
private slots:
    void init() { UseEmptySettings(); }
    void startsWithinTheScreen();
    void windowWithThePanelStartsWithinTheScreen();
    void denseDiagramScrollsInsideTheScreen();
    void studyPanelOpensWithinTheScreen();
    void studyPanelShowsWholeAcross();
};

namespace {

// The study panel's fields do not wrap: its scroll area shows it whole across, never sideways.
bool StudyPanelShowsWholeAcross(const MainWindow& window)
{
    const auto* scroller = window.findChild<QScrollArea*>("studyScroller");
    const QWidget* panel = scroller->widget();
    return panel->width() <= scroller->viewport()->width()
        && panel->width() >= panel->minimumSizeHint().width();
}

} // namespace

void SmallScreenTest::startsWithinTheScreen()
{
    LoadedDialog window;
    const QRect available = window.dialog.screen()->availableGeometry();
    QVERIFY2(window.dialog.size() != window.dialog.sizeHint(),
        "the screen holds the whole template: this test needs a smaller one");
    QVERIFY2(available.contains(window.dialog.frameGeometry()),
        qPrintable(QStringLiteral("%1 x %2 on %3 x %4")
                       .arg(window.dialog.frameGeometry().width())
                       .arg(window.dialog.frameGeometry().height())
                       .arg(available.width())
                       .arg(available.height())));
    const QRect inside = window.dialog.rect();
    for (const QWidget* control :
        window.dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!control->isHidden() && !control->isWindow())
            QVERIFY2(inside.contains(control->geometry()), qPrintable(control->objectName()));
    }
    // The picture still shows a diagram to pick from.
    const QPoint centre = LabelCentre(window.dialog, "DELTOID");
    QVERIFY(Control<QWidget>(window.dialog, kPictureFrame)->rect().contains(centre));
    DoubleClickFrame(window.dialog, centre);
    QCOMPARE(Entries(window.List(kNormalList)), QStringList{"DELTOID"});
}

// Beside the dialog the panel takes a readable width, and the dialog gives way no further than
// its own smallest size.
void SmallScreenTest::windowWithThePanelStartsWithinTheScreen()
{
    LoadedWindow window;
    const QRect available = window.window.screen()->availableGeometry();
    QVERIFY2(available.contains(window.window.frameGeometry()),
        qPrintable(QStringLiteral("%1 x %2 on %3 x %4")
                       .arg(window.window.frameGeometry().width())
                       .arg(window.window.frameGeometry().height())
                       .arg(available.width())
                       .arg(available.height())));
    const QDockWidget& dock = window.window.EvidenceDock();
    const int both = window.dialog.minimumSizeHint().width() + dock.minimumSizeHint().width();
    if (available.width() < both) {
        // No room for the two: the dialog has the window to itself, above the status line.
        QVERIFY(!dock.isVisible());
        QCOMPARE(GeometryIn(window.dialog, window.window),
            window.window.rect().adjusted(0, 0, 0, -window.window.statusBar()->height()));
        return;
    }
    QVERIFY(dock.isVisible());
    QVERIFY(!dock.geometry().intersects(GeometryIn(window.dialog, window.window)));
    QVERIFY(dock.width() > dock.minimumSizeHint().width());
    QVERIFY(window.dialog.width() >= window.dialog.minimumSizeHint().width());
    const QPoint centre = LabelCentre(window.dialog, "DELTOID");
    QVERIFY(Control<QWidget>(window.dialog, kPictureFrame)->rect().contains(centre));
}

// The standard file's diagram needs a larger frame than the example's to keep its labels apart;
// on a screen without room for it the window stays on the screen and the dialog scrolls at
// its smallest size, where a double-click on each label, scrolled into view, adds that muscle.
void SmallScreenTest::denseDiagramScrollsInsideTheScreen()
{
    LoadedWindow window;
    QVERIFY(window.dialog.LoadKnowledgeBaseFile(TAVREL_KB_DIR "/brachial-plexus.txt"));
    QTest::qWait(0);
    const QRect available = window.window.screen()->availableGeometry();
    QVERIFY2(available.contains(window.window.frameGeometry()),
        qPrintable(QStringLiteral("%1 x %2 on %3 x %4")
                       .arg(window.window.frameGeometry().width())
                       .arg(window.window.frameGeometry().height())
                       .arg(available.width())
                       .arg(available.height())));
    QVERIFY(window.dialog.width() >= window.dialog.minimumSizeHint().width());
    QVERIFY(window.dialog.height() >= window.dialog.minimumSizeHint().height());
    auto* scroller = window.window.findChild<DialogScroller*>("dialogScroller");
    QVERIFY(scroller);
    const auto* frame = Control<DiagramFrame>(window.dialog, kPictureFrame);
    QVERIFY(frame->width() >= frame->minimumWidth());
    QVERIFY(frame->height() >= frame->minimumHeight());
    // Scroll bars exactly when the window leaves the dialog less than its smallest size, as it
    // must on a screen smaller than that size.
    const QSize smallest = window.dialog.minimumSizeHint();
    const bool scrolls = window.dialog.height() > scroller->viewport()->height()
        || window.dialog.width() > scroller->viewport()->width();
    QCOMPARE(
        scrolls, scroller->width() < smallest.width() || scroller->height() < smallest.height());
    if (smallest.width() > available.width() || smallest.height() > available.height())
        QVERIFY(scrolls);

    QTest::mouseClick(Control<QRadioButton>(window.dialog, kAbnormalRadio), Qt::LeftButton);
    const auto& muscles = window.dialog.Table().columns.at(0).values;
    for (std::size_t m = 0; m < muscles.size(); ++m) {
        const QString muscle = QString::fromStdString(muscles[m]);
        const QPoint centre = LabelCentre(window.dialog, muscle);
        const QPoint inDialog = frame->mapTo(&window.dialog, centre);
        scroller->ensureVisible(inDialog.x(), inDialog.y());
        QVERIFY2(scroller->viewport()->rect().contains(frame->mapTo(scroller->viewport(), centre)),
            qPrintable(muscle));
        DoubleClickFrame(window.dialog, centre);
        const QStringList entries = Entries(*Control<QListWidget>(window.dialog, kAbnormalList));
        QCOMPARE(entries.size(), static_cast<int>(m) + 1);
        QCOMPARE(entries.last(), muscle);
    }
}

// Called up from the keyboard on a screen that had no room for the panels, the study panel
// shows beside the dialog and the window stays on the screen; the dialog scrolls instead.
void SmallScreenTest::studyPanelOpensWithinTheScreen()
{
    LoadedWindow window;
    QVERIFY(window.dialog.LoadKnowledgeBaseFile(TAVREL_KB_DIR "/brachial-plexus.txt"));
    window.dialog.findChild<QAction*>("sensoryAction")->trigger();
    QVERIFY(window.window.StudyDock().isVisible());
    QVERIFY(window.window.StudyDock().isAncestorOf(QApplication::focusWidget()));
    // The window goes back within the screen once the panel has shown.
    const QRect available = window.window.screen()->availableGeometry();
    QTRY_VERIFY2(available.contains(window.window.frameGeometry()),
        qPrintable(QStringLiteral("%1 x %2 on %3 x %4")
                       .arg(window.window.frameGeometry().width())
                       .arg(window.window.frameGeometry().height())
                       .arg(available.width())
                       .arg(available.height())));
    QVERIFY(!window.window.StudyDock().geometry().intersects(
        GeometryIn(*window.window.findChild<DialogScroller*>("dialogScroller"), window.window)));
    // Laid out again once the panel's column has its width.
    QTRY_VERIFY(window.dialog.width() >= window.dialog.minimumSizeHint().width());
    QTRY_VERIFY(window.dialog.height() >= window.dialog.minimumSizeHint().height());
    // Wide enough to read, as the evidence panel would be.
    QTRY_VERIFY(window.window.StudyDock().width()
        >= window.window.EvidenceDock().minimumSizeHint().width());
    QTRY_VERIFY(StudyPanelShowsWholeAcross(window.window));
}

// Where the screen leaves the panels' column narrow, the study panel still shows whole, the
// lower limb's file loaded too; the dialog gives way and scrolls.
void SmallScreenTest::studyPanelShowsWholeAcross()
{
    LoadedWindow window;
    // Shown from the menu where the screen had no room for it at start.
    window.dialog.StudyAction()->setChecked(true);
    QVERIFY(window.window.StudyDock().isVisible());
    QTRY_VERIFY(StudyPanelShowsWholeAcross(window.window));
    for (const char* file : {"/brachial-plexus.txt", "/lumbosacral-plexus.txt"}) {
        QVERIFY(window.dialog.LoadKnowledgeBaseFile(TAVREL_KB_DIR + QString(file)));
        QTRY_VERIFY2(StudyPanelShowsWholeAcross(window.window), file);
        QTRY_VERIFY(
            window.window.screen()->availableGeometry().contains(window.window.frameGeometry()));
    }
}

QTEST_MAIN(SmallScreenTest)
#include "small_screen_test.moc"
