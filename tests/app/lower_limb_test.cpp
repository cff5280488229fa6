// The window with the shipped lower-limb knowledge base: it loads, its muscles are picked by
// double-clicking their labels, and the Diagnosis localises an L5 radiculopathy.
#include "app/resource_ids.h"
#include "window_fixture.h"

#include <QLabel>
#include <QRadioButton>
#include <QTest>

using namespace tavrel::app;
using namespace tavrel::app::testing;

class LowerLimbTest : public QObject {
    Q_OBJECT
private slots:
    void init() { UseEmptySettings(); }
    void picksLegMusclesAndDiagnosesAnL5Radiculopathy();
};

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

QTEST_MAIN(LowerLimbTest)
#include "lower_limb_test.moc"
