// The evidence panel beside the dialog: a next muscle chosen in it is found on the diagram, and
// its menu item follows it open and closed.
#include "app/diagram_frame.h"
#include "app/evidence_panel.h"
#include "app/resource_ids.h"
#include "window_fixture.h"

#include <QAction>
#include <QDockWidget>
#include <QTest>

using namespace tavrel::app;
using namespace tavrel::app::testing;

class EvidencePanelTest : public QObject {
    Q_OBJECT
private slots:
    void init() { UseEmptySettings(); }
    void explainsAndFindsTheNextMuscle();
};

namespace {

QListWidget& Lines(const MainDialog& dialog)
{
    return *dialog.Evidence()->findChild<QListWidget*>("evidenceLines");
}

} // namespace

void EvidencePanelTest::explainsAndFindsTheNextMuscle()
{
    LoadedWindow window;
    PickMuscles(window.dialog, kAbnormalRadio, {"BICEPS"});
    Click(window.dialog, kDiagnosisButton);
    QListWidget* lines = &Lines(window.dialog);
    QVERIFY(lines->isVisible());
    const auto Line = [lines](const QString& start) {
        const auto found = lines->findItems("  " + start, Qt::MatchStartsWith);
        return found.isEmpty() ? nullptr : found.constFirst();
    };
    QVERIFY(
        Line("1. musculocutaneous neuropathy proximal to the branch to biceps: explains biceps"));
    QVERIFY(Line("musculocutaneous, lateral, upper, C5, C6: the muscles sampled cannot tell"));
    QListWidgetItem* deltoid = Line("deltoid: if normal, musculocutaneous neuropathy");
    QVERIFY(deltoid && deltoid->text().contains("if abnormal, upper trunk lesion"));

    lines->scrollToItem(deltoid);
    QTest::mouseClick(
        lines->viewport(), Qt::LeftButton, {}, lines->visualItemRect(deltoid).center());
    QCOMPARE(Control<DiagramFrame>(window.dialog, kPictureFrame)->SelectedMuscle(), "DELTOID");

    // Closed from its title bar, the panel's menu item follows; the item opens it again.
    QAction* shown = window.dialog.findChild<QAction*>("evidenceAction");
    QVERIFY(shown->isChecked());
    window.window.EvidenceDock().close();
    QVERIFY(!shown->isChecked());
    QVERIFY(!lines->isVisible());
    shown->trigger();
    QVERIFY(window.window.EvidenceDock().isVisible());
    QVERIFY(lines->isVisible());
}

QTEST_MAIN(EvidencePanelTest)
#include "evidence_panel_test.moc"
