// The window with a knowledge base: loading and refusing files, picking muscles into the
// finding lists, Delete and Clear, and the diagnosis texts.
#include "app/diagram_frame.h"
#include "app/resource_ids.h"
#include "render/picking.h"
#include "window_fixture.h"

#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace tavrel::app;
using namespace tavrel::app::testing;

class FindingsTest : public QObject {
    Q_OBJECT
private slots:
    void loadingDrawsTheDiagramInTheFrame();
    void doubleClickAddsTheMuscleNearIt();
    void doubleClickGoesToTheChosenList();
    void deleteFollowsTheRadioButtons();
    void clearEmptiesBothListsAndKeepsTheTexts();
    void diagnosisShowsTheTexts_data();
    void diagnosisShowsTheTexts();
    void secondLoadReplacesTheDiagramAndKeepsTheFindings();
    void refusedFileChangesNothing_data();
    void refusedFileChangesNothing();
    void diagnosisBeforeLoadingReportsAndChangesNothing();
};

namespace {

struct LoadedDialog {
    CTavrelDlg dialog;
    LoadedDialog()
    {
        dialog.show();
        if (!QTest::qWaitForWindowExposed(&dialog)
            || !dialog.LoadKnowledgeBaseFile(ExampleKnowledgeBase()))
            qFatal("the example knowledge base did not load");
    }
    QListWidget& List(int id) { return *Control<QListWidget>(dialog, id); }
    QString Text(int id) { return Control<QLabel>(dialog, id)->text(); }
    void Click(int id) { QTest::mouseClick(Control<QAbstractButton>(dialog, id), Qt::LeftButton); }
};

bool HasPixelOf(const QImage& image, QColor colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& content)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write the test file");
    return file.fileName();
}

} // namespace

void FindingsTest::loadingDrawsTheDiagramInTheFrame()
{
    LoadedDialog window;
    auto* frame = Control<DiagramFrame>(window.dialog, kPictureFrame);
    const tavrel::FrameRect expected{0, 0, frame->width(), frame->height()};
    QCOMPARE(window.dialog.Diagram().frameRect, expected);
    QVERIFY(window.dialog.Diagram().built);

    // The example's lines end at C6 (green) or C7 (blue); the empty frame has neither.
    const QImage image = frame->grab().toImage();
    QVERIFY(HasPixelOf(image, QColor(0, 255, 0)));
    QVERIFY(HasPixelOf(image, QColor(0, 0, 255)));
}

void FindingsTest::doubleClickAddsTheMuscleNearIt()
{
    LoadedDialog window;
    const QPoint centre = LabelCentre(window.dialog, "BICEPS");
    DoubleClickFrame(window.dialog, centre + QPoint(tavrel::pickRadius, 0));
    QCOMPARE(Entries(window.List(kNormalList)), QStringList{"BICEPS"});

    // Just beyond the radius in whichever direction no other muscle is near.
    const QPoint offsets[] = {{21, 0}, {-21, 0}, {0, 21}, {0, -21}, {15, 15}, {-15, -15}};
    for (const QPoint offset : offsets) {
        const QPoint point = centre + offset;
        const auto picked = tavrel::PickMuscleAt(
            window.dialog.Diagram(), window.dialog.Table(), point.x(), point.y());
        if (picked)
            continue;
        DoubleClickFrame(window.dialog, point);
        QCOMPARE(Entries(window.List(kNormalList)), QStringList{"BICEPS"});
        QCOMPARE(window.List(kAbnormalList).count(), 0);
        return;
    }
    QFAIL("every point just outside BICEPS lies near another muscle");
}

void FindingsTest::doubleClickGoesToTheChosenList()
{
    LoadedDialog window;
    PickMuscles(window.dialog, kNormalRadio, {"DELTOID", "DELTOID", "TRICEPS", "DELTOID"});
    PickMuscles(window.dialog, kAbnormalRadio, {"DELTOID", "BRACHIALIS"});
    QCOMPARE(Entries(window.List(kNormalList)),
        QStringList({"DELTOID", "DELTOID", "TRICEPS", "DELTOID"}));
    QCOMPARE(Entries(window.List(kAbnormalList)), QStringList({"DELTOID", "BRACHIALIS"}));
}

void FindingsTest::deleteFollowsTheRadioButtons()
{
    LoadedDialog window;
    PickMuscles(window.dialog, kNormalRadio, {"DELTOID", "BICEPS"});
    PickMuscles(window.dialog, kAbnormalRadio, {"TRICEPS", "BRACHIALIS"});

    // Nothing selected in the chosen list: nothing goes.
    window.List(kNormalList).setCurrentRow(0);
    window.Click(kDeleteButton);
    QCOMPARE(Entries(window.List(kNormalList)), QStringList({"DELTOID", "BICEPS"}));
    QCOMPARE(Entries(window.List(kAbnormalList)), QStringList({"TRICEPS", "BRACHIALIS"}));

    // The abnormal radio chooses the abnormal list, whatever was clicked last.
    window.List(kAbnormalList).setCurrentRow(1);
    window.List(kNormalList).setCurrentRow(1);
    window.Click(kDeleteButton);
    QCOMPARE(Entries(window.List(kNormalList)), QStringList({"DELTOID", "BICEPS"}));
    QCOMPARE(Entries(window.List(kAbnormalList)), QStringList{"TRICEPS"});

    window.Click(kNormalRadio);
    window.Click(kDeleteButton);
    QCOMPARE(Entries(window.List(kNormalList)), QStringList{"DELTOID"});
}

void FindingsTest::clearEmptiesBothListsAndKeepsTheTexts()
{
    LoadedDialog window;
    PickMuscles(window.dialog, kAbnormalRadio, {"DELTOID", "BICEPS"});
    PickMuscles(window.dialog, kNormalRadio, {"TRICEPS"});
    window.Click(kDiagnosisButton);
    const QString impression = window.Text(kImpressionText);
    QVERIFY(!impression.isEmpty());

    window.Click(kClearButton);
    QCOMPARE(window.List(kNormalList).count(), 0);
    QCOMPARE(window.List(kAbnormalList).count(), 0);
    QCOMPARE(window.Text(kImpressionText), impression);
    QVERIFY(Control<QRadioButton>(window.dialog, kNormalRadio)->isChecked());
}

void FindingsTest::diagnosisShowsTheTexts_data()
{
    QTest::addColumn<QStringList>("normal");
    QTest::addColumn<QStringList>("abnormal");
    QTest::addColumn<QString>("impression");
    QTest::addColumn<QString>("others");

    QTest::newRow("upper trunk")
        << QStringList() << QStringList{"DELTOID", "BICEPS"}
        << "UPPER TRUNK, C5 radiculopathy, C6 radiculopathy, "
        << "AXILLARY   NERVE, MUSCULOCUTANEOUS   NERVE, LATERAL CORD, POSTERIOR CORD, ";
    QTest::newRow("musculocutaneous between")
        << QStringList{"BICEPS"} << QStringList{"BRACHIALIS"}
        << "MUSCULOCUTANEOUS   NERVE(between BRACHIALIS and BICEPS), "
        << "RADIAL   NERVE, POSTERIOR CORD, ";
    QTest::newRow("radial before")
        << QStringList() << QStringList{"BRACHIALIS", "TRICEPS"}
        << "RADIAL   NERVE(before BRACHIALIS), POSTERIOR CORD, "
        << "MUSCULOCUTANEOUS   NERVE, LATERAL CORD, UPPER TRUNK, MIDDLE TRUNK, C5 SEGMENTS, "
           "C6 SEGMENTS, C7 SEGMENTS, ";
    QTest::newRow("lateral cord")
        << QStringList{"TRICEPS"} << QStringList{"BRACHIALIS", "BICEPS"}
        << "LATERAL CORD, UPPER TRUNK, C5 radiculopathy, C6 radiculopathy, "
        << "MUSCULOCUTANEOUS   NERVE(), RADIAL   NERVE(), ";
    QTest::newRow("two nerves between")
        << QStringList{"BICEPS"} << QStringList{"BRACHIALIS", "TRICEPS"}
        << "MUSCULOCUTANEOUS   NERVE(between BRACHIALIS and BICEPS), RADIAL   NERVE(between "
           "BRACHIALIS and BICEPS), POSTERIOR CORD, "
        << "MIDDLE TRUNK, C7 SEGMENTS, ";
    QTest::newRow("radial between deltoid")
        << QStringList{"DELTOID"} << QStringList{"BRACHIALIS", "TRICEPS"}
        << "RADIAL   NERVE(between BRACHIALIS and DELTOID), "
        << "MUSCULOCUTANEOUS   NERVE, LATERAL CORD, MIDDLE TRUNK, C7 SEGMENTS, ";
    QTest::newRow("deltoid alone")
        << QStringList() << QStringList{"DELTOID"} << ""
        << "AXILLARY   NERVE, POSTERIOR CORD, UPPER TRUNK, C5 SEGMENTS, C6 SEGMENTS, ";
    QTest::newRow("normal only") << QStringList{"DELTOID"} << QStringList() << ""
                                 << "";
}

void FindingsTest::diagnosisShowsTheTexts()
{
    QFETCH(QStringList, normal);
    QFETCH(QStringList, abnormal);
    QFETCH(QString, impression);
    QFETCH(QString, others);

    LoadedDialog window;
    // Texts left by an earlier run are replaced, also by empty ones.
    Control<QLabel>(window.dialog, kImpressionText)->setText("earlier impression");
    Control<QLabel>(window.dialog, kOthersText)->setText("earlier possibilities");
    PickMuscles(window.dialog, kNormalRadio, normal);
    PickMuscles(window.dialog, kAbnormalRadio, abnormal);
    window.Click(kDiagnosisButton);

    QCOMPARE(window.Text(kImpressionText), impression);
    QCOMPARE(window.Text(kOthersText), others);
    QCOMPARE(Entries(window.List(kNormalList)), normal);
    QCOMPARE(Entries(window.List(kAbnormalList)), abnormal);
}

void FindingsTest::secondLoadReplacesTheDiagramAndKeepsTheFindings()
{
    LoadedDialog window;
    PickMuscles(window.dialog, kAbnormalRadio, {"DELTOID", "BICEPS"});
    window.Click(kDiagnosisButton);
    const QString impression = window.Text(kImpressionText);
    const auto firstMuscles = window.dialog.Diagram().MuscleCount();

    QVERIFY(window.dialog.LoadKnowledgeBaseFile(TAVREL_KB_DIR "/brachial-plexus.txt"));
    QVERIFY(window.dialog.Diagram().MuscleCount() != firstMuscles);
    QCOMPARE(Entries(window.List(kAbnormalList)), QStringList({"DELTOID", "BICEPS"}));
    QCOMPARE(window.Text(kImpressionText), impression);
    QVERIFY(Control<QRadioButton>(window.dialog, kAbnormalRadio)->isChecked());
}

void FindingsTest::refusedFileChangesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("where");

    QTest::newRow("row with one field")
        << "one-field.txt"
        << QByteArray("<HEADER>\ntitle\n<Muscle>Deltoid</Muscle>\n"
                      "<Peripheral  nerve>Axillary</Peripheral  nerve>\n</HEADER>\n"
                      "<CONTENTS>\nMuscle, Label, Supply\nDeltoid\n</CONTENTS>\n")
        << "one-field.txt:8: error: ";
    QTest::newRow("not a knowledge base")
        << "notes.txt" << QByteArray("shopping list\n") << "notes.txt:1: error: ";
    QTest::newRow("missing file") << "" << QByteArray() << "missing.txt: error: ";
}

void FindingsTest::refusedFileChangesNothing()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, where);

    LoadedDialog window;
    PickMuscles(window.dialog, kAbnormalRadio, {"DELTOID"});
    window.Click(kDiagnosisButton);
    auto* frame = Control<DiagramFrame>(window.dialog, kPictureFrame);
    const QImage pictureBefore = frame->grab().toImage();
    const auto nodesBefore = window.dialog.Diagram().nodes;
    const auto valuesBefore = window.dialog.Table().columnValues;
    const auto rowsBefore = window.dialog.Table().rows.size();
    const QString othersBefore = window.Text(kOthersText);

    QTemporaryDir dir;
    const QString path
        = name.isEmpty() ? dir.filePath("missing.txt") : WriteFile(dir, name, content);
    QSignalSpy errors(&window.dialog, &CTavrelDlg::errorReported);
    QVERIFY(!window.dialog.LoadKnowledgeBaseFile(path));

    QCOMPARE(errors.count(), 1);
    const QString message = errors.at(0).at(0).toString();
    QVERIFY2(message.contains(dir.path()) && message.contains(where), qPrintable(message));
    auto* box = window.dialog.findChild<QMessageBox*>("errorBox");
    QVERIFY(box && box->isVisible());
    QCOMPARE(box->text(), message);
    box->close();

    QVERIFY(window.dialog.Diagram().nodes == nodesBefore);
    QCOMPARE(window.dialog.Table().columnValues, valuesBefore);
    QCOMPARE(window.dialog.Table().rows.size(), rowsBefore);
    QCOMPARE(frame->grab().toImage(), pictureBefore);
    QCOMPARE(Entries(window.List(kAbnormalList)), QStringList{"DELTOID"});
    QCOMPARE(window.Text(kOthersText), othersBefore);
}

void FindingsTest::diagnosisBeforeLoadingReportsAndChangesNothing()
{
    CTavrelDlg dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QSignalSpy errors(&dialog, &CTavrelDlg::errorReported);
    QTest::mouseClick(Control<QPushButton>(dialog, kDiagnosisButton), Qt::LeftButton);

    QCOMPARE(errors.count(), 1);
    QVERIFY(errors.at(0).at(0).toString().contains("No knowledge base is loaded"));
    QVERIFY(dialog.findChild<QMessageBox*>("errorBox"));
    QCOMPARE(Control<QLabel>(dialog, kImpressionText)->text(), QString());
    QCOMPARE(Control<QLabel>(dialog, kOthersText)->text(), QString());
    QVERIFY(!dialog.Diagram().built);
    QVERIFY(dialog.Table().columns.empty());
}

QTEST_MAIN(FindingsTest)
#include "findings_test.moc"
