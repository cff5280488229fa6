// The window with the shipped lower-limb knowledge base: it loads, its muscles are picked by
// double-clicking their labels, and the Diagnosis localises an L5 radiculopathy. Findings saved
// with one limb's knowledge base offer to load it when the other limb's is loaded.
#include "app/resource_ids.h"
#include "examination/examination_model.h"
#include "window_fixture.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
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

QTEST_MAIN(LowerLimbTest)
#include "lower_limb_test.moc"
