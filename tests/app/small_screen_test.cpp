// The window on a screen smaller than its template (run on a 1024 x 768 screen, and at twice the
// scale on a 1600 x 900 one): it starts at a size that fits, with every control in view.
#include "app/resource_ids.h"
#include "window_fixture.h"

#include <QDockWidget>
#include <QScreen>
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
};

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
        QCOMPARE(window.dialog.geometry(),
            window.window.rect().adjusted(0, 0, 0, -window.window.statusBar()->height()));
        return;
    }
    QVERIFY(dock.isVisible());
    QVERIFY(!dock.geometry().intersects(window.dialog.geometry()));
    QVERIFY(dock.width() > dock.minimumSizeHint().width());
    QVERIFY(window.dialog.width() >= window.dialog.minimumSizeHint().width());
    const QPoint centre = LabelCentre(window.dialog, "DELTOID");
    QVERIFY(Control<QWidget>(window.dialog, kPictureFrame)->rect().contains(centre));
}

QTEST_MAIN(SmallScreenTest)
#include "small_screen_test.moc"
