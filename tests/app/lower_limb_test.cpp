// The window with the shipped lower-limb knowledge base: it loads, its muscles are picked by
// double-clicking their labels, and the Diagnosis localises an L5 radiculopathy. Findings saved
// with one limb's knowledge base offer to load it when the other limb's is loaded. The window
// menu's Limb items load either limb's shipped file, as one step to undo.
#include "app/resource_ids.h"
#include "examination/examination_model.h"
#include "window_fixture.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace tavrel::app;
using namespace tavrel::app::testing;

class LowerLimbTest : public QObject {
    Q_OBJECT
private slots:
    void init() { UseEmptySettings(); }
    void picksLegMusclesAndDiagnosesAnL5Radiculopathy();
    void findingsOfTheOtherLimbOfferItsKnowledgeBase_data();
    void findingsOfTheOtherLimbOfferItsKnowledgeBase();
    void limbMenuLoadsTheLowerLimbAsOneStepToUndo();
    void limbChoiceThatLoadsNothing_data();
    void limbChoiceThatLoadsNothing();
};

namespace {

const QString armKb = TAVREL_KB_DIR "/brachial-plexus.txt";
const QString legKb = TAVREL_KB_DIR "/lumbosacral-plexus.txt";

// Findings of a foot drop saved with the lower limb's knowledge base.
QString LegFindings(const QTemporaryDir& dir)
{
    tavrel::ExaminationModel model;
    if (model.Load(legKb.toStdString(), tavrel::normalPictureFrame))
        qFatal("the lower limb's knowledge base did not load");
    model.Add(tavrel::FindingList::abnormal, "TIBIALIS ANTERIOR");
    model.Add(tavrel::FindingList::normal, "MEDIAL GASTROCNEMIUS");
    const QString path = dir.filePath("foot-drop.json");
    if (model.SaveFindings(path.toStdString()))
        qFatal("the findings were not saved");
    return path;
}

// The shipped files as the source tree holds them; the program looks beside itself.
QString ShippedInTheSourceTree(tavrel::Limb limb)
{
    const std::string_view name = tavrel::ShippedKnowledgeBaseFile(limb);
    return TAVREL_KB_DIR "/" + QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// The window menu opened as the context-menu key opens it; then its Limb submenu by its access
// key, and the item by its own.
void ChooseLimbByKeyboard(MainDialog& dialog, Qt::Key item)
{
    QContextMenuEvent menuKey(
        QContextMenuEvent::Keyboard, QPoint(10, 10), dialog.mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(&dialog, &menuKey);
    QMenu* menu = dialog.WindowMenu();
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    auto* limbMenu = menu->findChild<QMenu*>("limbMenu");
    QTest::keyClick(menu, Qt::Key_L);
    QVERIFY(QTest::qWaitForWindowExposed(limbMenu));
    QTest::keyClick(limbMenu, item);
    QTRY_VERIFY(!menu->isVisible());
}

QList<bool> LimbChecks(const MainDialog& dialog)
{
    return {dialog.LimbAction(tavrel::Limb::upper)->isChecked(),
        dialog.LimbAction(tavrel::Limb::lower)->isChecked()};
}

} // namespace

void LowerLimbTest::picksLegMusclesAndDiagnosesAnL5Radiculopathy()
{
    LoadedDialog window;
    QVERIFY(window.dialog.LoadKnowledgeBaseFile(TAVREL_KB_DIR "/lumbosacral-plexus.txt"));
    QCOMPARE(window.dialog.Table().muscleRecords.size(), std::size_t{27});

    PickMuscles(window.dialog, kNormalRadio, {"MEDIAL GASTROCNEMIUS"});
    const QStringList abnormal = {"TIBIALIS ANTERIOR", "EXTENSOR HALLUCIS LONGUS",
        "TIBIALIS POSTERIOR", "GLUTEUS MEDIUS", "L5 PARASPINAL"};
    PickMuscles(window.dialog, kAbnormalRadio, abnormal);
    QCOMPARE(Entries(window.List(kNormalList)), QStringList{"MEDIAL GASTROCNEMIUS"});
    QCOMPARE(Entries(window.List(kAbnormalList)), abnormal);

    window.Click(kDiagnosisButton);
    QCOMPARE(window.Text(kImpressionText), QString("L5 radiculopathy, "));
    QCOMPARE(window.Text(kOthersText),
        QString("SUPERIOR GLUTEAL   NERVE, DEEP FIBULAR   NERVE(), TIBIAL   NERVE(), L5 DORSAL "
                "RAMUS   NERVE, LUMBOSACRAL TRUNK TRUNK, L4 SEGMENTS, "));
}

void LowerLimbTest::findingsOfTheOtherLimbOfferItsKnowledgeBase_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QString>("knowledgeBase");
    QTest::newRow("load it") << "loadLimbButton" << true << "lumbosacral-plexus.txt";
    QTest::newRow("keep the loaded one")
        << "keepKnowledgeBaseButton" << true << "brachial-plexus.txt";
    QTest::newRow("cancel") << "" << false << "brachial-plexus.txt";
}

void LowerLimbTest::findingsOfTheOtherLimbOfferItsKnowledgeBase()
{
    QFETCH(QString, button);
    QFETCH(bool, opened);
    QFETCH(QString, knowledgeBase);
    QTemporaryDir dir;
    const QString findings = LegFindings(dir);
    LoadedDialog window;
    QVERIFY(window.dialog.LoadKnowledgeBaseFile(armKb));
    QString question;
    WhenModalShows([&](QWidget& modal) {
        auto* ask = qobject_cast<QMessageBox*>(&modal);
        if (!ask || ask->objectName() != "loadLimbBox")
            return;
        question = ask->text();
        if (button.isEmpty())
            ask->reject();
        else
            ask->findChild<QPushButton*>(button)->click();
    });

    QCOMPARE(window.dialog.OpenFindings(findings), opened);
    QCOMPARE(question,
        QString("These findings were saved with lumbosacral-plexus.txt, the knowledge base of the "
                "lower limb; brachial-plexus.txt is loaded. Load lumbosacral-plexus.txt first?"));
    QCOMPARE(QString::fromStdString(window.dialog.Model().Identity().fileName), knowledgeBase);
    QCOMPARE(Entries(window.List(kAbnormalList)),
        opened ? QStringList{"TIBIALIS ANTERIOR"} : QStringList{});
    if (button != "loadLimbButton")
        return;
    // Two steps: the opened findings, then the load.
    window.dialog.UndoAction()->trigger();
    QCOMPARE(Entries(window.List(kAbnormalList)), QStringList{});
    QCOMPARE(window.dialog.Model().Identity().fileName, std::string("lumbosacral-plexus.txt"));
    window.dialog.UndoAction()->trigger();
    QCOMPARE(window.dialog.Model().Identity().fileName, std::string("brachial-plexus.txt"));
}

// From the arm's file with an arm muscle listed, the menu loads the leg's: the status line names
// it, its muscles are picked on the diagram, the arm muscle it lacks is named and kept, and the
// check mark moves. Undo brings the arm back with its mark; a file of neither limb has none.
void LowerLimbTest::limbMenuLoadsTheLowerLimbAsOneStepToUndo()
{
    LoadedWindow window;
    MainDialog& dialog = window.dialog;
    dialog.SetShippedKnowledgeBaseFinder(ShippedInTheSourceTree);
    QCOMPARE(LimbChecks(dialog), QList<bool>({false, false}));
    QVERIFY(dialog.LoadKnowledgeBaseFile(armKb));
    QCOMPARE(LimbChecks(dialog), QList<bool>({true, false}));
    PickMuscles(dialog, kAbnormalRadio, {"BICEPS"});
    QSignalSpy errors(&dialog, &MainDialog::errorReported);

    ChooseLimbByKeyboard(dialog, Qt::Key_L);
    QCOMPARE(window.window.KnowledgeBaseLabel().text(), QString("lumbosacral-plexus.txt"));
    QCOMPARE(window.window.KnowledgeBaseLabel().toolTip(), QFileInfo(legKb).canonicalFilePath());
    QCOMPARE(LimbChecks(dialog), QList<bool>({false, true}));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.constFirst().constFirst().toString(),
        QString("The loaded knowledge base has no muscle named BICEPS; these names are kept in "
                "the lists."));
    QCOMPARE(dialog.Table().muscleRecords.size(), std::size_t{27});
    PickMuscles(dialog, kAbnormalRadio, {"TIBIALIS ANTERIOR"});
    QListWidget& abnormal = *Control<QListWidget>(dialog, kAbnormalList);
    QCOMPARE(Entries(abnormal), QStringList({"BICEPS", "TIBIALIS ANTERIOR"}));

    // The pick, then the load.
    dialog.UndoAction()->trigger();
    dialog.UndoAction()->trigger();
    QCOMPARE(window.window.KnowledgeBaseLabel().text(), QString("brachial-plexus.txt"));
    QCOMPARE(LimbChecks(dialog), QList<bool>({true, false}));
    QCOMPARE(Entries(abnormal), QStringList{"BICEPS"});
    QCOMPARE(dialog.Table().muscleRecords.size(), std::size_t{40});
    // Back to the example file, which is neither limb's.
    dialog.UndoAction()->trigger();
    dialog.UndoAction()->trigger();
    QCOMPARE(window.window.KnowledgeBaseLabel().text(), QString("example.txt"));
    QCOMPARE(LimbChecks(dialog), QList<bool>({false, false}));
}

void LowerLimbTest::limbChoiceThatLoadsNothing_data()
{
    QTest::addColumn<QString>("legFile");
    QTest::addColumn<QString>("message");
    QTest::newRow("the limb already loaded") << ""
                                             << "";
    QTest::newRow("not installed")
        << "none"
        << "The knowledge base of the lower limb, lumbosacral-plexus.txt, is not installed with "
           "this program; nothing has changed.";
    QTest::newRow("refused") << "not a knowledge base\n"
                             << "The knowledge base was not loaded; nothing has changed.";
}

// The lower limb chosen while it cannot load, or the upper limb while it is loaded: the arm's
// file stays, with its mark, its name in the status line and nothing new to undo.
void LowerLimbTest::limbChoiceThatLoadsNothing()
{
    QFETCH(QString, legFile);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString brokenLeg = dir.filePath("lumbosacral-plexus.txt");
    QFile broken(brokenLeg);
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write(legFile.toUtf8());
    broken.close();
    LoadedWindow window;
    MainDialog& dialog = window.dialog;
    dialog.SetShippedKnowledgeBaseFinder([&](tavrel::Limb limb) {
        if (limb == tavrel::Limb::upper)
            return armKb;
        return legFile == "none" ? QString() : brokenLeg;
    });
    dialog.LimbAction(tavrel::Limb::upper)->trigger();
    QCOMPARE(LimbChecks(dialog), QList<bool>({true, false}));
    QSignalSpy errors(&dialog, &MainDialog::errorReported);

    dialog.LimbAction(legFile.isEmpty() ? tavrel::Limb::upper : tavrel::Limb::lower)->trigger();
    QCOMPARE(LimbChecks(dialog), QList<bool>({true, false}));
    QCOMPARE(window.window.KnowledgeBaseLabel().text(), QString("brachial-plexus.txt"));
    QCOMPARE(dialog.Table().muscleRecords.size(), std::size_t{40});
    QCOMPARE(errors.count(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty()) {
        const QString shown = errors.constFirst().constFirst().toString();
        QVERIFY2(shown.startsWith(message), qPrintable(shown));
    }
    // Only the load of the arm's file to undo, back to the example.
    dialog.UndoAction()->trigger();
    QCOMPARE(window.window.KnowledgeBaseLabel().text(), QString("example.txt"));
    QVERIFY(!dialog.UndoAction()->isEnabled());
}

QTEST_MAIN(LowerLimbTest)
#include "lower_limb_test.moc"
