// Loading many knowledge bases one after another, with findings and diagnoses between them:
// the window keeps only the current knowledge base (LeakSanitizer checks the rest at exit in the
// sanitizer build).
#include "app/resource_ids.h"
#include "generated_kb.h"
#include "window_fixture.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <malloc.h>

using namespace tavrel::app;
using namespace tavrel::app::testing;

class ManyLoadsTest : public QObject {
    Q_OBJECT
private slots:
    void twoHundredKnowledgeBasesLeaveOnlyTheLast();
};

namespace {

constexpr int loadCount = 200;

// Four shapes in turn, so that a smaller knowledge base follows a larger one.
tavrel::testing::KbShape ShapeOf(int load)
{
    switch (load % 4) {
    case 0:
        return {.muscles = 40, .nerves = 8, .segments = 5, .rowsPerMuscle = 2};
    case 1:
        return {.muscles = 6, .nerves = 5, .segments = 3, .rowsPerMuscle = 1};
    case 2:
        return {.muscles = 120, .nerves = 20, .segments = 9, .rowsPerMuscle = 1};
    default:
        return {.muscles = 15, .nerves = 6, .segments = 5, .rowsPerMuscle = 3};
    }
}

QString WriteKnowledgeBase(const QTemporaryDir& folder, int load)
{
    QString path = folder.filePath(QStringLiteral("kb%1.txt").arg(load));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write a generated knowledge base");
    file.write(QByteArray::fromStdString(tavrel::testing::GenerateKnowledgeBase(ShapeOf(load))));
    return path;
}

// Heap in use; 0 where the allocator does not say (the sanitizers' own allocator).
std::size_t HeapInUse()
{
    return mallinfo2().uordblks;
}

} // namespace

void ManyLoadsTest::twoHundredKnowledgeBasesLeaveOnlyTheLast()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    MainDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    std::size_t heapAtMiddle = 0;
    for (int load = 0; load < loadCount; ++load) {
        QVERIFY2(dialog.LoadKnowledgeBaseFile(WriteKnowledgeBase(folder, load)),
            qPrintable(QStringLiteral("load %1").arg(load)));
        PickMuscles(dialog, kNormalRadio, {QStringLiteral("MUSCLE 0")});
        PickMuscles(
            dialog, kAbnormalRadio, {QStringLiteral("MUSCLE 1"), QStringLiteral("MUSCLE 2")});
        QCOMPARE(Entries(*Control<QListWidget>(dialog, kAbnormalList)).size(), 2);
        Click(dialog, kDiagnosisButton);
        QVERIFY(!Control<QLabel>(dialog, kOthersText)->text().isEmpty());
        Control<QListWidget>(dialog, kAbnormalList)->setCurrentRow(0);
        Click(dialog, kDeleteButton);
        QCOMPARE(Entries(*Control<QListWidget>(dialog, kAbnormalList)).size(), 1);
        Click(dialog, kClearButton);
        if (load == loadCount / 2 - 1)
            heapAtMiddle = HeapInUse();
    }

    auto last = ShapeOf(loadCount - 1);
    QCOMPARE(dialog.Table().muscleRecords.size(), std::size_t(last.muscles));
    QCOMPARE(dialog.Diagram().graph.MuscleCount(), last.muscles);
    // The same shape was loaded at the middle and at the end: the heap must not have grown by
    // more than caches need.
    if (heapAtMiddle != 0) {
        constexpr std::size_t slack = 512 * 1024;
        QVERIFY2(HeapInUse() < heapAtMiddle + slack,
            qPrintable(QStringLiteral("heap grew from %1 to %2 bytes")
                           .arg(heapAtMiddle)
                           .arg(HeapInUse())));
    }
}

QTEST_MAIN(ManyLoadsTest)
#include "many_loads_test.moc"
