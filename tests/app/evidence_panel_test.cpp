// The evidence panel beside the dialog: it leads with where the findings place the lesion and
// why, with the warnings right under that, then the rest of the reasoning; a next muscle chosen
// in it is found on the diagram, and its menu item follows it open and closed.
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
    void leadsWithTheLocalisation_data();
    void leadsWithTheLocalisation();
    void explainsAndFindsTheNextMuscle();
};

namespace {

QListWidget& Lines(const MainDialog& dialog)
{
    return *dialog.Evidence()->findChild<QListWidget*>("evidenceLines");
}

QStringList Texts(const QListWidget& lines)
{
    QStringList texts;
    for (int row = 0; row < lines.count(); ++row)
        texts << lines.item(row)->text();
    return texts;
}

QStringList Indented(const std::vector<std::string>& lines)
{
    QStringList indented;
    for (const std::string& line : lines)
        indented << "  " + QString::fromStdString(line);
    return indented;
}

// What the panel must start with for `words`: the localisation, its reasons, the warnings under
// their heading, and then the candidates' heading.
QStringList ExpectedLead(const tavrel::ExplanationWords& words)
{
    QStringList lead{QString::fromStdString(words.localisation)};
    lead << Indented(words.reasons);
    if (!words.warnings.empty())
        lead << "Warnings" << Indented(words.warnings);
    return lead << "Candidates";
}

} // namespace

void EvidencePanelTest::leadsWithTheLocalisation_data()
{
    QTest::addColumn<QStringList>("normal");
    QTest::addColumn<QStringList>("abnormal");
    QTest::addColumn<bool>("warns");
    QTest::newRow("one abnormal muscle") << QStringList{} << QStringList{"BICEPS"} << false;
    QTest::newRow("radial nerve lesion")
        << QStringList{"DELTOID"} << QStringList{"BRACHIALIS", "TRICEPS"} << false;
    QTest::newRow("an IMPRESSION entry that leaves a muscle unexplained")
        << QStringList{"BICEPS"} << QStringList{"BRACHIALIS", "TRICEPS"} << true;
}

void EvidencePanelTest::leadsWithTheLocalisation()
{
    QFETCH(QStringList, normal);
    QFETCH(QStringList, abnormal);
    QFETCH(bool, warns);
    LoadedWindow window;
    QListWidget& lines = Lines(window.dialog);
    QVERIFY(lines.isVisible());
    QVERIFY(lines.item(0)->text().startsWith("Press \"Diagnosis\""));

    PickMuscles(window.dialog, kNormalRadio, normal);
    PickMuscles(window.dialog, kAbnormalRadio, abnormal);
    Click(window.dialog, kDiagnosisButton);
    const tavrel::ExplanationWords& words = window.dialog.Model().Results()->evidence->words;
    QVERIFY(!words.localisation.empty());
    QVERIFY2(words.warnings.empty() != warns, "the findings no longer give the row's warnings");

    const QStringList lead = ExpectedLead(words);
    QCOMPARE(Texts(lines).mid(0, lead.size()), lead);
    // It stands out from the headings under it.
    const QFont localisation = lines.item(0)->font();
    const QFont heading = lines.item(static_cast<int>(lead.size()) - 1)->font();
    QVERIFY(localisation.bold());
    QVERIFY(localisation.pointSizeF() > heading.pointSizeF());
}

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
    QVERIFY(deltoid && deltoid->text().contains("if abnormal, upper trunk plexopathy"));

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
