// The window with a knowledge base: loading and refusing files, picking muscles into the
// finding lists, Delete and Clear, and the diagnosis texts. The engine's own tests hold the
// full table of worked examples; two rows here show the wiring.
#include "app/diagram_frame.h"
#include "app/group_frame.h"
#include "app/load_warnings_button.h"
#include "app/resource_ids.h"
#include "generated_kb.h"
#include "render/picking.h"
#include "window_fixture.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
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
    void deleteTakesOnlyTheChosenEntry_data();
    void deleteTakesOnlyTheChosenEntry();
    void newEntriesKeepTheSelection();
    void resultsGoOutOfDate_data();
    void resultsGoOutOfDate();
    void longResultsScrollAndCopy();
    void loadButtonAsksForAFile_data();
    void loadButtonAsksForAFile();
    void damagedHeaderLoadsWithWarnings();
    void clearEmptiesBothListsAndTheTexts();
    void diagnosisShowsTheTexts_data();
    void diagnosisShowsTheTexts();
    void secondLoadReplacesTheDiagramAndKeepsTheFindings();
    void refusedFileChangesNothing_data();
    void refusedFileChangesNothing();
    void diagnosisBeforeLoadingReportsAndChangesNothing();
};

namespace {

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
    PickMuscles(window.dialog, kNormalRadio, {"DELTOID", "TRICEPS", "BICEPS"});
    PickMuscles(window.dialog, kAbnormalRadio, {"BRACHIALIS"});
    QCOMPARE(Entries(window.List(kNormalList)), QStringList({"DELTOID", "TRICEPS", "BICEPS"}));
    QCOMPARE(Entries(window.List(kAbnormalList)), QStringList({"BRACHIALIS"}));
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

void FindingsTest::deleteTakesOnlyTheChosenEntry_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("Delete button") << false;
    QTest::newRow("Delete key in the list") << true;
}

void FindingsTest::deleteTakesOnlyTheChosenEntry()
{
    QFETCH(bool, byKey);
    LoadedDialog window;
    PickMuscles(window.dialog, kAbnormalRadio, {"BRACHIALIS"});
    PickMuscles(window.dialog, kNormalRadio, {"DELTOID", "BICEPS", "TRICEPS"});
    // The key acts on the list that has the focus, even when the radio buttons choose the other.
    if (byKey)
        window.Click(kAbnormalRadio);
    QListWidget& list = window.List(kNormalList);
    list.setFocus();
    QTest::mouseClick(
        list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(0)).center());
    QCOMPARE(list.selectedItems().size(), 1);

    for (int press = 0; press < 2; ++press) {
        if (byKey)
            QTest::keyClick(&list, Qt::Key_Delete);
        else
            window.Click(kDeleteButton);
    }
    QCOMPARE(Entries(list), QStringList({"BICEPS", "TRICEPS"}));
    QVERIFY(list.selectedItems().isEmpty());
    QCOMPARE(Entries(window.List(kAbnormalList)), QStringList{"BRACHIALIS"});
}

void FindingsTest::newEntriesKeepTheSelection()
{
    LoadedDialog window;
    PickMuscles(window.dialog, kNormalRadio, {"DELTOID", "BICEPS"});
    QListWidget& list = window.List(kNormalList);
    QTest::mouseClick(
        list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(0)).center());

    // Entries added to either list leave the chosen entry chosen: Delete still takes it.
    PickMuscles(window.dialog, kAbnormalRadio, {"TRICEPS"});
    PickMuscles(window.dialog, kNormalRadio, {"BRACHIALIS"});
    QCOMPARE(list.selectedItems().size(), 1);
    window.Click(kDeleteButton);
    QCOMPARE(Entries(list), QStringList({"BICEPS", "BRACHIALIS"}));
    QCOMPARE(Entries(window.List(kAbnormalList)), QStringList{"TRICEPS"});
}

void FindingsTest::resultsGoOutOfDate_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("Delete") << "delete";
    QTest::newRow("a new finding") << "pick";
    QTest::newRow("Load") << "load";
}

void FindingsTest::resultsGoOutOfDate()
{
    QFETCH(QString, change);
    LoadedDialog window;
    PickMuscles(window.dialog, kAbnormalRadio, {"DELTOID", "BICEPS"});
    window.Click(kDiagnosisButton);
    const QString impression = window.Text(kImpressionText);
    auto* group = window.dialog.findChild<GroupFrame*>("impressionGroup");
    const QString freshTitle = group->Title();
    const QColor freshColour
        = Control<QLabel>(window.dialog, kImpressionText)->palette().color(QPalette::WindowText);
    QVERIFY(!window.dialog.ResultsOutOfDate());

    if (change == "delete") {
        window.List(kAbnormalList).setCurrentRow(0);
        window.Click(kDeleteButton);
    }
    if (change == "pick")
        PickMuscles(window.dialog, kNormalRadio, {"TRICEPS"});
    if (change == "load")
        QVERIFY(window.dialog.LoadKnowledgeBaseFile(ExampleKnowledgeBase()));

    // The texts stay, plainly marked, until the next Diagnosis.
    QVERIFY(window.dialog.ResultsOutOfDate());
    QCOMPARE(window.Text(kImpressionText), impression);
    QVERIFY(group->Title().contains("out of date"));
    QVERIFY(Control<QLabel>(window.dialog, kImpressionText)->palette().color(QPalette::WindowText)
        != freshColour);

    window.Click(kDiagnosisButton);
    QVERIFY(!window.dialog.ResultsOutOfDate());
    QCOMPARE(group->Title(), freshTitle);
    QCOMPARE(Control<QLabel>(window.dialog, kImpressionText)->palette().color(QPalette::WindowText),
        freshColour);
}

void FindingsTest::longResultsScrollAndCopy()
{
    QTemporaryDir dir;
    const tavrel::testing::KbShape shape{
        .muscles = 30, .nerves = 24, .segments = 7, .rowsPerMuscle = 3};
    const QString path = WriteFile(
        dir, "long.txt", QByteArray::fromStdString(tavrel::testing::GenerateKnowledgeBase(shape)));
    MainDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.LoadKnowledgeBaseFile(path));
    PickMuscles(dialog, kAbnormalRadio, {"MUSCLE 0", "MUSCLE 7", "MUSCLE 13", "MUSCLE 21"});
    Click(dialog, kDiagnosisButton);

    auto* text = Control<QLabel>(dialog, kOthersText);
    auto* scroller = qobject_cast<QScrollArea*>(text->parentWidget()->parentWidget());
    QVERIFY(scroller);
    const QWidget* viewport = scroller->viewport();
    QVERIFY2(text->heightForWidth(viewport->width()) > viewport->height(),
        qPrintable("the text fits its box: " + text->text()));
    // Every line is laid out once the scroll area has seen the new text, and the scroll bar
    // reaches the last.
    QTRY_VERIFY(text->height() >= text->heightForWidth(text->width()));
    QCOMPARE(scroller->verticalScrollBar()->maximum(), text->height() - viewport->height());

    QGuiApplication::clipboard()->clear();
    text->setFocus();
    QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), text->text());
}

void FindingsTest::loadButtonAsksForAFile_data()
{
    QTest::addColumn<bool>("choose");
    QTest::newRow("Cancel") << false;
    QTest::newRow("a file chosen") << true;
}

void FindingsTest::loadButtonAsksForAFile()
{
    QFETCH(bool, choose);
    MainDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QStringList filters;
    QString suffix;
    WhenModalShows([&](QWidget& modal) {
        auto* chooser = qobject_cast<QFileDialog*>(&modal);
        if (!chooser)
            return;
        filters = chooser->nameFilters();
        suffix = chooser->defaultSuffix();
        if (!choose) {
            chooser->reject();
            return;
        }
        chooser->selectFile(ExampleKnowledgeBase());
        QMetaObject::invokeMethod(chooser, "accept");
    });
    Click(dialog, kLoadButton);

    QCOMPARE(filters, QStringList({"txt파일 (*.txt)", "All files (*)"}));
    QCOMPARE(suffix, QString("txt"));
    QCOMPARE(dialog.Diagram().built, choose);
    QCOMPARE(dialog.Table().rows.size(), choose ? std::size_t(5) : std::size_t(0));
    QVERIFY(!dialog.findChild<QMessageBox*>("errorBox"));
}

void FindingsTest::damagedHeaderLoadsWithWarnings()
{
    QFile example(ExampleKnowledgeBase());
    QVERIFY(example.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = example.readAll().split('\n');
    QCOMPARE(lines.at(6), QByteArray("<Segments>C5, C6, C7</Segments>"));
    lines[6] = "<Segments>C5, C6, C7</Segmnts>";
    QTemporaryDir dir;
    const QString path = WriteFile(dir, "damaged.txt", lines.join('\n'));

    LoadedDialog window;
    auto* warnings = window.dialog.findChild<LoadWarningsButton*>("loadWarnings");
    QVERIFY(!warnings->isVisible());
    QVERIFY(window.dialog.LoadKnowledgeBaseFile(path));
    QVERIFY(window.dialog.Diagram().built);

    // The count at a glance; the messages with their lines on request, without blocking.
    QVERIFY(warnings->isVisible());
    const QStringList messages = warnings->Warnings();
    QVERIFY(!messages.isEmpty());
    QVERIFY(warnings->text().startsWith(QString::number(messages.size()) + " warning"));
    QVERIFY(messages.first().startsWith(path + ":"));
    QTest::mouseClick(warnings, Qt::LeftButton);
    QDialog* list = warnings->ListWindow();
    QVERIFY(list && list->isVisible());
    QVERIFY(!list->isModal());
    QCOMPARE(list->findChild<QPlainTextEdit*>()->toPlainText(), messages.join('\n'));
    PickMuscles(window.dialog, kAbnormalRadio, {"DELTOID"});
    QCOMPARE(Entries(window.List(kAbnormalList)), QStringList{"DELTOID"});

    // A clean load takes the warnings away.
    QVERIFY(window.dialog.LoadKnowledgeBaseFile(ExampleKnowledgeBase()));
    QVERIFY(!warnings->isVisible());
}

void FindingsTest::clearEmptiesBothListsAndTheTexts()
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
    // A new examination starts: the last one's texts go with its lists.
    QCOMPARE(window.Text(kImpressionText), QString());
    QCOMPARE(window.Text(kOthersText), QString());
    QVERIFY(!window.dialog.ResultsOutOfDate());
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
    QTest::newRow("deltoid alone")
        << QStringList() << QStringList{"DELTOID"} << ""
        << "AXILLARY   NERVE, POSTERIOR CORD, UPPER TRUNK, C5 SEGMENTS, C6 SEGMENTS, ";
}

void FindingsTest::diagnosisShowsTheTexts()
{
    QFETCH(QStringList, normal);
    QFETCH(QStringList, abnormal);
    QFETCH(QString, impression);
    QFETCH(QString, others);

    LoadedDialog window;
    // Texts left by an earlier run are replaced, also by empty ones.
    PickMuscles(window.dialog, kAbnormalRadio, {"BICEPS", "BRACHIALIS"});
    window.Click(kDiagnosisButton);
    QVERIFY(!window.Text(kImpressionText).isEmpty());
    window.Click(kClearButton);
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
    const auto firstMuscles = window.dialog.Diagram().graph.MuscleCount();

    QVERIFY(window.dialog.LoadKnowledgeBaseFile(TAVREL_KB_DIR "/brachial-plexus.txt"));
    QVERIFY(window.dialog.Diagram().graph.MuscleCount() != firstMuscles);
    QCOMPARE(Entries(window.List(kAbnormalList)), QStringList({"DELTOID", "BICEPS"}));
    QCOMPARE(window.Text(kImpressionText), impression);
    QVERIFY(Control<QRadioButton>(window.dialog, kAbnormalRadio)->isChecked());
}

void FindingsTest::refusedFileChangesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("what");

    QTest::newRow("row with one field")
        << "one-field.txt"
        << QByteArray("<HEADER>\ntitle\n<Muscle>Deltoid</Muscle>\n"
                      "<Peripheral  nerve>Axillary</Peripheral  nerve>\n</HEADER>\n"
                      "<CONTENTS>\nMuscle, Label, Supply\nDeltoid\n</CONTENTS>\n")
        << "one-field.txt:8: error: "
        << "row needs";
    QTest::newRow("not a knowledge base")
        << "notes.txt" << QByteArray("shopping list\n") << "notes.txt:1: error: "
        << "\"shopping list\"";
    QTest::newRow("binary file") << "picture.txt" << QByteArray("\x89PNG\r\n\x1a\n\x01\xff\n")
                                 << "picture.txt:1: error: "
                                 << "\"\\x89PNG";
    QTest::newRow("missing file") << "missing.txt" << QByteArray() << "missing.txt: error: "
                                  << "cannot open";
    QTest::newRow("folder") << "folder.txt" << QByteArray() << "folder.txt: error: "
                            << "this is a folder";
}

void FindingsTest::refusedFileChangesNothing()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, where);
    QFETCH(QString, what);

    LoadedDialog window;
    PickMuscles(window.dialog, kAbnormalRadio, {"DELTOID"});
    window.Click(kDiagnosisButton);
    auto* frame = Control<DiagramFrame>(window.dialog, kPictureFrame);
    const QImage pictureBefore = frame->grab().toImage();
    const auto graphBefore = window.dialog.Diagram().graph;
    const auto layoutBefore = window.dialog.Diagram().layout;
    const auto valuesBefore = window.dialog.Table().columnValues;
    const auto rowsBefore = window.dialog.Table().rows.size();
    const QString othersBefore = window.Text(kOthersText);

    QTemporaryDir dir;
    QString path = dir.filePath(name);
    if (QTest::currentDataTag() == QLatin1String("folder"))
        QVERIFY(QDir(dir.path()).mkdir(name));
    else if (!content.isEmpty())
        path = WriteFile(dir, name, content);
    QSignalSpy errors(&window.dialog, &MainDialog::errorReported);
    QVERIFY(!window.dialog.LoadKnowledgeBaseFile(path));

    QCOMPARE(errors.count(), 1);
    const QString message = errors.at(0).at(0).toString();
    QVERIFY2(message.contains(dir.path()) && message.contains(where) && message.contains(what),
        qPrintable(message));
    // Only characters that print: no raw bytes shown as boxes.
    QVERIFY2(
        std::all_of(message.begin(), message.end(),
            [](QChar c) { return c == '\n' || (c.isPrint() && c != QChar::ReplacementCharacter); }),
        qPrintable(message));
    auto* box = window.dialog.findChild<QMessageBox*>("errorBox");
    QVERIFY(box && box->isVisible());
    QCOMPARE(box->text(), message);
    box->close();

    QVERIFY(window.dialog.Diagram().graph == graphBefore);
    QVERIFY(window.dialog.Diagram().layout == layoutBefore);
    QCOMPARE(window.dialog.Table().columnValues, valuesBefore);
    QCOMPARE(window.dialog.Table().rows.size(), rowsBefore);
    QCOMPARE(frame->grab().toImage(), pictureBefore);
    QCOMPARE(Entries(window.List(kAbnormalList)), QStringList{"DELTOID"});
    QCOMPARE(window.Text(kOthersText), othersBefore);
    QVERIFY(!window.dialog.ResultsOutOfDate());
}

void FindingsTest::diagnosisBeforeLoadingReportsAndChangesNothing()
{
    MainDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QSignalSpy errors(&dialog, &MainDialog::errorReported);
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
