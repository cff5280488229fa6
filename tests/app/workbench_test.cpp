// The window as an examiner's workbench: each muscle once in the lists, undo and redo of every
// change, the knowledge base named in the status line, and the smaller helps around them.
#include "app/evidence_panel.h"
#include "app/help_window.h"
#include "app/load_warnings_button.h"
#include "app/resource_ids.h"
#include "examination/examination_model.h"
#include "window_fixture.h"

#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

using namespace tavrel::app;
using namespace tavrel::app::testing;

class WorkbenchTest : public QObject {
    Q_OBJECT
private slots:
    void init() { UseEmptySettings(); }
    void eachMuscleOnce_data();
    void eachMuscleOnce();
    void openedFileWithRepeatsKeepsEachMuscleOnce();
    void everyChangeUndoesAndRedoes_data();
    void everyChangeUndoesAndRedoes();
    void editMenuFollowsTheHistory();
    void statusLineNamesTheKnowledgeBase();
    void anotherKnowledgeBaseNamesTheMusclesItLacks();
    void loadOfAnotherKnowledgeBaseUndoesAndRedoes();
    void closePromptSavesTheFindings_data();
    void closePromptSavesTheFindings();
    void clearAndOpenFindingsResetTheTexts_data();
    void clearAndOpenFindingsResetTheTexts();
    void loadWarningsWrap();
    void legendNamesTheMarks();
    void helpShowsUsingTheWindow();
};

namespace {

QString TempFile(const QTemporaryDir& dir, const QString& name)
{
    return dir.filePath(name);
}

// The example knowledge base without its row for TRICEPS.
QString ExampleWithoutTriceps(const QTemporaryDir& dir)
{
    QFile example(ExampleKnowledgeBase());
    if (!example.open(QIODevice::ReadOnly))
        qFatal("cannot read the example");
    QByteArray text = example.readAll();
    const qsizetype row = text.indexOf("Triceps, Tri,");
    text.remove(row, text.indexOf('\n', row) + 1 - row);
    QFile lacking(TempFile(dir, "without-triceps.txt"));
    if (!lacking.open(QIODevice::WriteOnly) || lacking.write(text) != text.size())
        qFatal("cannot write the test file");
    return lacking.fileName();
}

// An examination file of the example with `normal` and `abnormal` as given, repeats and all.
QString ExaminationFile(
    const QTemporaryDir& dir, const QStringList& normal, const QStringList& abnormal)
{
    tavrel::ExaminationModel model;
    if (model.Load(ExampleKnowledgeBase().toStdString(), tavrel::normalPictureFrame))
        qFatal("the example did not load");
    for (const QString& muscle : normal)
        model.Add(tavrel::FindingList::normal, muscle.toStdString());
    for (const QString& muscle : abnormal)
        model.Add(tavrel::FindingList::abnormal, muscle.toStdString());
    const QString path = TempFile(dir, "examination.json");
    if (model.SaveFindings(path.toStdString()))
        qFatal("cannot write the examination file");
    return path;
}

QString StatusMessage(const LoadedWindow& window)
{
    return window.window.statusBar()->currentMessage();
}

void PressKeys(MainDialog& dialog, const QKeySequence& keys)
{
    QTest::keySequence(&dialog, keys);
}

} // namespace

void WorkbenchTest::eachMuscleOnce_data()
{
    QTest::addColumn<QStringList>("abnormal");
    QTest::addColumn<int>("radio");
    QTest::addColumn<QString>("picked");
    QTest::addColumn<QStringList>("normalAfter");
    QTest::addColumn<QStringList>("abnormalAfter");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("selectedAbnormalRow");

    const QStringList listed{"BICEPS", "TRICEPS"};
    QTest::newRow("a new muscle is added")
        << listed << int(kAbnormalRadio) << "DELTOID" << QStringList()
        << QStringList({"BICEPS", "TRICEPS", "DELTOID"}) << "" << -1;
    QTest::newRow("again in its list: selected, not added")
        << listed << int(kAbnormalRadio) << "BICEPS" << QStringList() << listed
        << "BICEPS is already listed as abnormal" << 0;
    QTest::newRow("in the other list's mode: moved")
        << listed << int(kNormalRadio) << "BICEPS" << QStringList{"BICEPS"}
        << QStringList{"TRICEPS"} << "BICEPS moved from abnormal to normal" << -1;
}

void WorkbenchTest::eachMuscleOnce()
{
    QFETCH(QStringList, abnormal);
    QFETCH(int, radio);
    QFETCH(QString, picked);
    QFETCH(QStringList, normalAfter);
    QFETCH(QStringList, abnormalAfter);
    QFETCH(QString, status);
    QFETCH(int, selectedAbnormalRow);

    LoadedWindow window;
    PickMuscles(window.dialog, kAbnormalRadio, abnormal);
    auto& abnormalList = *Control<QListWidget>(window.dialog, kAbnormalList);
    abnormalList.setCurrentRow(-1);
    PickMuscles(window.dialog, radio, {picked});

    QCOMPARE(Entries(*Control<QListWidget>(window.dialog, kNormalList)), normalAfter);
    QCOMPARE(Entries(abnormalList), abnormalAfter);
    QCOMPARE(StatusMessage(window), status);
    QCOMPARE(abnormalList.currentRow(), selectedAbnormalRow);
}

void WorkbenchTest::openedFileWithRepeatsKeepsEachMuscleOnce()
{
    QTemporaryDir dir;
    const QString path
        = ExaminationFile(dir, {"DELTOID", "BICEPS", "DELTOID"}, {"TRICEPS", "BICEPS"});
    LoadedDialog window;
    QSignalSpy errors(&window.dialog, &MainDialog::errorReported);
    QVERIFY(window.dialog.OpenFindings(path));

    QCOMPARE(Entries(window.List(kNormalList)), QStringList{"DELTOID"});
    QCOMPARE(Entries(window.List(kAbnormalList)), QStringList({"TRICEPS", "BICEPS"}));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).toString(),
        QString("The file lists DELTOID, BICEPS more than once; the lists keep each muscle once "
                "(abnormal for a muscle listed as both)."));
}

void WorkbenchTest::everyChangeUndoesAndRedoes_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("normalAfter");
    QTest::addColumn<QStringList>("abnormalAfter");
    QTest::newRow("add") << "add" << QStringList({"DELTOID", "TRICEPS"}) << QStringList{"BICEPS"};
    QTest::newRow("move") << "move" << QStringList({"DELTOID", "BICEPS"}) << QStringList{};
    QTest::newRow("Delete") << "delete" << QStringList{} << QStringList{"BICEPS"};
    QTest::newRow("Clear") << "clear" << QStringList{} << QStringList{};
    QTest::newRow("Open findings") << "open" << QStringList{"TRICEPS"} << QStringList{};
}

void WorkbenchTest::everyChangeUndoesAndRedoes()
{
    QFETCH(QString, change);
    QFETCH(QStringList, normalAfter);
    QFETCH(QStringList, abnormalAfter);
    QTemporaryDir dir;
    const QString opened = ExaminationFile(dir, {"TRICEPS"}, {});

    LoadedWindow window;
    PickMuscles(window.dialog, kNormalRadio, {"DELTOID"});
    PickMuscles(window.dialog, kAbnormalRadio, {"BICEPS"});
    auto& normal = *Control<QListWidget>(window.dialog, kNormalList);
    auto& abnormal = *Control<QListWidget>(window.dialog, kAbnormalList);
    const QStringList normalBefore = Entries(normal);
    const QStringList abnormalBefore = Entries(abnormal);

    if (change == "add")
        PickMuscles(window.dialog, kNormalRadio, {"TRICEPS"});
    if (change == "move")
        PickMuscles(window.dialog, kNormalRadio, {"BICEPS"});
    if (change == "delete") {
        normal.setCurrentRow(0);
        Click(window.dialog, kNormalRadio);
        Click(window.dialog, kDeleteButton);
    }
    if (change == "clear")
        Click(window.dialog, kClearButton);
    if (change == "open")
        QVERIFY(window.dialog.OpenFindings(opened));
    QCOMPARE(Entries(normal), normalAfter);
    QCOMPARE(Entries(abnormal), abnormalAfter);

    PressKeys(window.dialog, QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(Entries(normal), normalBefore);
    QCOMPARE(Entries(abnormal), abnormalBefore);
    PressKeys(window.dialog, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    QCOMPARE(Entries(normal), normalAfter);
    QCOMPARE(Entries(abnormal), abnormalAfter);
}

void WorkbenchTest::editMenuFollowsTheHistory()
{
    LoadedDialog window;
    auto* edit = window.dialog.WindowMenu()->findChild<QMenu*>("editMenu");
    QVERIFY(edit);
    QCOMPARE(
        edit->actions(), QList<QAction*>({window.dialog.UndoAction(), window.dialog.RedoAction()}));
    QVERIFY(!window.dialog.UndoAction()->isEnabled());
    QVERIFY(!window.dialog.RedoAction()->isEnabled());

    PickMuscles(window.dialog, kAbnormalRadio, {"BICEPS"});
    QVERIFY(window.dialog.UndoAction()->isEnabled());
    QVERIFY(!window.dialog.RedoAction()->isEnabled());
    window.dialog.UndoAction()->trigger();
    QCOMPARE(window.List(kAbnormalList).count(), 0);
    QVERIFY(!window.dialog.UndoAction()->isEnabled());
    QVERIFY(window.dialog.RedoAction()->isEnabled());
    window.dialog.RedoAction()->trigger();
    QCOMPARE(Entries(window.List(kAbnormalList)), QStringList{"BICEPS"});
}

void WorkbenchTest::statusLineNamesTheKnowledgeBase()
{
    LoadedWindow window;
    QLabel& name = window.window.KnowledgeBaseLabel();
    QCOMPARE(name.text(), QString("example.txt"));
    QCOMPARE(name.toolTip(), QFileInfo(ExampleKnowledgeBase()).absoluteFilePath());
    QVERIFY(name.isVisible());

    QTemporaryDir dir;
    const QString other = ExampleWithoutTriceps(dir);
    QVERIFY(window.dialog.LoadKnowledgeBaseFile(other));
    QCOMPARE(name.text(), QString("without-triceps.txt"));
    QCOMPARE(name.toolTip(), QFileInfo(other).absoluteFilePath());

    // A refused file changes nothing, the name neither.
    QVERIFY(!window.dialog.LoadKnowledgeBaseFile(dir.filePath("no-such-file.txt")));
    QCOMPARE(name.text(), QString("without-triceps.txt"));
}

void WorkbenchTest::anotherKnowledgeBaseNamesTheMusclesItLacks()
{
    QTemporaryDir dir;
    const QString lacking = ExampleWithoutTriceps(dir);
    LoadedWindow window;
    PickMuscles(window.dialog, kNormalRadio, {"DELTOID", "TRICEPS"});
    PickMuscles(window.dialog, kAbnormalRadio, {"BICEPS"});
    QSignalSpy errors(&window.dialog, &MainDialog::errorReported);

    QVERIFY(window.dialog.LoadKnowledgeBaseFile(lacking));
    auto& normal = *Control<QListWidget>(window.dialog, kNormalList);
    QCOMPARE(Entries(normal), QStringList({"DELTOID", "TRICEPS"}));
    QCOMPARE(errors.count(), 1);
    QVERIFY2(errors.at(0).at(0).toString().startsWith(
                 "The loaded knowledge base has no muscle named TRICEPS; these names are kept"),
        qPrintable(errors.at(0).at(0).toString()));

    auto* box = window.dialog.findChild<QMessageBox*>("errorBox");
    QVERIFY(box);
    box->accept();
    // The load undoes first, then what was done before it.
    PressKeys(window.dialog, QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(window.window.KnowledgeBaseLabel().text(), QString("example.txt"));
    QCOMPARE(Entries(*Control<QListWidget>(window.dialog, kAbnormalList)), QStringList{"BICEPS"});
    PressKeys(window.dialog, QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(Entries(*Control<QListWidget>(window.dialog, kAbnormalList)), QStringList{});
    QCOMPARE(Entries(normal), QStringList({"DELTOID", "TRICEPS"}));

    // A file that has every listed muscle says nothing.
    QVERIFY(window.dialog.LoadKnowledgeBaseFile(ExampleKnowledgeBase()));
    QCOMPARE(errors.count(), 1);
}

// What shows the knowledge base follows it back and forth: the status line, the warnings
// button, the diagram, the sensory table of the study panel.
void WorkbenchTest::loadOfAnotherKnowledgeBaseUndoesAndRedoes()
{
    QTemporaryDir dir;
    QFile example(ExampleKnowledgeBase());
    QVERIFY(example.open(QIODevice::ReadOnly));
    QByteArray text = example.readAll();
    text.replace("</Segments>", "</Segmnts>");
    const QString warnedPath = TempFile(dir, "warned.txt");
    QFile warned(warnedPath);
    QVERIFY(warned.open(QIODevice::WriteOnly));
    warned.write(text);
    warned.close();

    LoadedWindow window;
    QVERIFY(window.dialog.LoadKnowledgeBaseFile(warnedPath));
    PickMuscles(window.dialog, kAbnormalRadio, {"BICEPS"});
    const tavrel::PlexusDiagram armDiagram = window.dialog.Diagram();
    auto* warnings = window.dialog.findChild<LoadWarningsButton*>("loadWarnings");
    const QStringList armWarnings = warnings->Warnings();
    QVERIFY(!armWarnings.isEmpty());
    QLabel& name = window.window.KnowledgeBaseLabel();
    const auto sensoryRows
        = [&] { return window.window.findChildren<QLabel*>("sensoryName").size(); };
    const qsizetype armSensoryRows = sensoryRows();

    QVERIFY(window.dialog.LoadKnowledgeBaseFile(TAVREL_KB_DIR "/lumbosacral-plexus.txt"));
    if (auto* box = window.dialog.findChild<QMessageBox*>("errorBox"))
        box->accept(); // BICEPS is no leg muscle
    QCOMPARE(name.text(), QString("lumbosacral-plexus.txt"));
    QVERIFY(warnings->Warnings().isEmpty());
    QCOMPARE(sensoryRows(), qsizetype{4});
    QVERIFY(window.dialog.UndoAction()->isEnabled());

    window.dialog.UndoAction()->trigger();
    QCOMPARE(name.text(), QString("warned.txt"));
    QCOMPARE(name.toolTip(), QFileInfo(warnedPath).absoluteFilePath());
    QCOMPARE(warnings->Warnings(), armWarnings);
    QCOMPARE(window.dialog.Diagram().graph, armDiagram.graph);
    QCOMPARE(window.dialog.Diagram().frameRect, window.dialog.Model().Diagram().frameRect);
    QCOMPARE(sensoryRows(), armSensoryRows);
    QCOMPARE(Entries(*Control<QListWidget>(window.dialog, kAbnormalList)), QStringList{"BICEPS"});
    QVERIFY(window.dialog.RedoAction()->isEnabled());

    PressKeys(window.dialog, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    QCOMPARE(name.text(), QString("lumbosacral-plexus.txt"));
    QVERIFY(warnings->Warnings().isEmpty());
    QCOMPARE(sensoryRows(), qsizetype{4});
    QCOMPARE(window.dialog.Table().muscleRecords.size(), std::size_t{27});
}

void WorkbenchTest::closePromptSavesTheFindings_data()
{
    QTest::addColumn<bool>("chooseFile");
    QTest::newRow("saved, then closed") << true;
    QTest::newRow("file dialog cancelled: stays open") << false;
}

void WorkbenchTest::closePromptSavesTheFindings()
{
    QFETCH(bool, chooseFile);
    QTemporaryDir dir;
    const QString path = dir.filePath("closing.json");
    LoadedDialog window;
    PickMuscles(window.dialog, kAbnormalRadio, {"BICEPS"});

    QStringList buttons;
    WhenModalShows([&](QWidget& modal) {
        auto* ask = qobject_cast<QMessageBox*>(&modal);
        if (!ask)
            return;
        for (QAbstractButton* button : ask->buttons())
            buttons << button->text();
        WhenModalShows([&](QWidget& chooser) {
            auto* files = qobject_cast<QFileDialog*>(&chooser);
            if (!files)
                return;
            if (!chooseFile) {
                files->reject();
                return;
            }
            files->selectFile(path);
            QMetaObject::invokeMethod(files, "accept");
        });
        ask->findChild<QPushButton*>("saveFindingsButton")->click();
    });
    window.dialog.close();

    QVERIFY2(buttons.contains("Save findings…"), qPrintable(buttons.join('|')));
    QCOMPARE(window.dialog.isVisible(), !chooseFile);
    QCOMPARE(QFile::exists(path), chooseFile);
    if (chooseFile) {
        tavrel::ExaminationModel reopened;
        QVERIFY(!reopened.Load(ExampleKnowledgeBase().toStdString(), tavrel::normalPictureFrame));
        QVERIFY(!reopened.OpenFindings(path.toStdString()).refusal);
        QCOMPARE(reopened.CurrentFindings().abnormal.size(), std::size_t{1});
    }
}

void WorkbenchTest::clearAndOpenFindingsResetTheTexts_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("Clear") << "clear";
    QTest::newRow("Open findings") << "open";
}

void WorkbenchTest::clearAndOpenFindingsResetTheTexts()
{
    QFETCH(QString, change);
    QTemporaryDir dir;
    const QString opened = ExaminationFile(dir, {"TRICEPS"}, {"DELTOID"});
    LoadedDialog window;
    PickMuscles(window.dialog, kAbnormalRadio, {"DELTOID", "BICEPS"});
    window.Click(kDiagnosisButton);
    QVERIFY(!window.Text(kOthersText).isEmpty());
    // Out of date first, so that the greyed look has to go too.
    PickMuscles(window.dialog, kNormalRadio, {"TRICEPS"});
    auto* impression = window.dialog.findChild<QWidget*>("impressionGroup");
    const QColor greyed
        = Control<QLabel>(window.dialog, kImpressionText)->palette().color(QPalette::WindowText);

    if (change == "clear")
        window.Click(kClearButton);
    else
        QVERIFY(window.dialog.OpenFindings(opened));

    QCOMPARE(window.Text(kImpressionText), QString());
    QCOMPARE(window.Text(kOthersText), QString());
    QVERIFY(!window.dialog.ResultsOutOfDate());
    QVERIFY(Control<QLabel>(window.dialog, kImpressionText)->palette().color(QPalette::WindowText)
        != greyed);
    QVERIFY(impression);
    QVERIFY(!window.dialog.Model().Results());
}

void WorkbenchTest::loadWarningsWrap()
{
    QTemporaryDir dir;
    QFile example(ExampleKnowledgeBase());
    QVERIFY(example.open(QIODevice::ReadOnly));
    QByteArray text = example.readAll();
    // A misspelt closing tag loads with a warning.
    text.replace("</Segments>", "</Segmnts>");
    const QString path = TempFile(dir, "warned.txt");
    QFile warned(path);
    QVERIFY(warned.open(QIODevice::WriteOnly));
    warned.write(text);
    warned.close();

    LoadedDialog window;
    QVERIFY(window.dialog.LoadKnowledgeBaseFile(path));
    QVERIFY(!window.dialog.Model().LoadWarnings().empty());
    auto* button = window.dialog.findChild<LoadWarningsButton*>("loadWarnings");
    button->click();
    auto* messages = button->ListWindow()->findChild<QPlainTextEdit*>("loadWarningsText");
    QCOMPARE(messages->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    button->ListWindow()->close();
}

void WorkbenchTest::legendNamesTheMarks()
{
    LoadedDialog window;
    auto* legend = window.dialog.Evidence()->findChild<QLabel*>("overlayLegend");
    QVERIFY(legend);
    for (const char* mark : {"N frame", "A frame", "outline", "cut", "4+", "NG", "CR", "R--", "R0"})
        QVERIFY2(legend->text().contains(mark), mark);
    // Each in the colour it is drawn in.
    QVERIFY(legend->text().contains("#c80000"));
    QVERIFY(legend->text().contains("#ff8000"));
}

void WorkbenchTest::helpShowsUsingTheWindow()
{
    const QString help = UsingTheWindowHelp();
    QVERIFY2(help.startsWith("## Using the window\n"), qPrintable(help.left(80)));
    QVERIFY(help.contains("Normal Muscle"));
    QVERIFY(!help.contains("\n## "));
    QVERIFY(!help.contains("!["));

    LoadedDialog window;
    QTest::keyClick(&window.dialog, Qt::Key_F1);
    auto* shown = window.dialog.findChild<QDialog*>("helpWindow");
    QVERIFY(shown);
    QVERIFY(shown->isVisible());
    QVERIFY(!shown->isModal());
    QVERIFY(shown->findChild<QTextBrowser*>("helpText")->toPlainText().contains("Normal Muscle"));
    // F1 again brings the same window forward.
    QTest::keyClick(&window.dialog, Qt::Key_F1);
    QCOMPARE(window.dialog.findChildren<QDialog*>("helpWindow").size(), 1);
    shown->close();
}

QTEST_MAIN(WorkbenchTest)
#include "workbench_test.moc"
