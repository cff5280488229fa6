// The study panel beside the dialog, driven from the keyboard: grades of a listed muscle, the
// sensory responses and the examination's details, each edit one undo step; the grades'
// badges on the diagram only while the overlay shows.
#include "app/diagram_frame.h"
#include "app/evidence_panel.h"
#include "app/resource_ids.h"
#include "render/paint_diagram.h"
#include "render/recording_canvas.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace tavrel::app;
using namespace tavrel::app::testing;

class StudyTest : public QObject {
    Q_OBJECT
private slots:
    void init() { UseEmptySettings(); }
    void gradesAreEnteredFromTheKeyboard_data();
    void gradesAreEnteredFromTheKeyboard();
    void gradesFollowTheSelectedEntry();
    void sensoryResponseIsRecordedFromTheKeyboard();
    void amplitudeThatIsNoNumberChangesNothing();
    void detailsAreEnteredFromTheKeyboard();
    void detailsThatCannotBeKeptChangeNothing_data();
    void detailsThatCannotBeKeptChangeNothing();
    void badgesShowTheGradesOnlyWithTheOverlay();
    void closingAsksWhenOnlyDetailsAreRecorded();
    void savedStudyOpensIntoThePanel();
    void evidenceWeighsTheRecordedResponses();
};

namespace {

constexpr auto kStandard = TAVREL_KB_DIR "/brachial-plexus.txt";

// The standard file loaded, with BICEPS and DELTOID listed abnormal.
struct StudyWindow : LoadedWindow {
    StudyWindow()
    {
        if (!dialog.LoadKnowledgeBaseFile(kStandard))
            qFatal("the standard knowledge base did not load");
        PickMuscles(dialog, kAbnormalRadio, {"BICEPS", "DELTOID"});
    }
    template <typename T> T& Find(const char* name) const
    {
        T* found = window.findChild<T*>(name);
        if (found == nullptr)
            qFatal("no %s", name);
        return *found;
    }
    QListWidget& Abnormal() const { return *Control<QListWidget>(dialog, kAbnormalList); }
    // Selects the `row`th abnormal entry with the keyboard: to it with the arrow keys, then
    // Space, as the first entry is current but not chosen when the list gets the keyboard.
    void SelectAbnormal(int row)
    {
        Abnormal().setFocus();
        QTest::keyClick(&Abnormal(), Qt::Key_Home);
        for (int i = 0; i < row; ++i)
            QTest::keyClick(&Abnormal(), Qt::Key_Down);
        QTest::keyClick(&Abnormal(), Qt::Key_Space);
        if (Abnormal().currentRow() != row || !Abnormal().currentItem()->isSelected())
            qFatal("the entry was not selected: row %d of %d", Abnormal().currentRow(),
                Abnormal().count());
    }
    const tavrel::NeedleGrades& AbnormalGrades(std::size_t index) const
    {
        return dialog.Model().CurrentFindings().abnormal.at(index).grades;
    }
    void Shortcut(QKeyCombination key)
    {
        QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
    }
    // Moves the keyboard on from the focus widget, as Tab does.
    void Tab() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }
};

} // namespace

void StudyTest::gradesAreEnteredFromTheKeyboard_data()
{
    QTest::addColumn<int>("tabs");
    QTest::addColumn<int>("downs");
    QTest::addColumn<QString>("badge");
    QTest::newRow("fibrillations 3+") << 0 << 4 << "3+";
    QTest::newRow("no fibrillations") << 0 << 1 << "0";
    QTest::newRow("neurogenic units") << 1 << 2 << "NG";
    QTest::newRow("chronic reinnervation") << 1 << 3 << "CR";
    QTest::newRow("discrete recruitment") << 2 << 3 << "R--";
}

// Ctrl+G on a selected entry takes the keyboard to its grades; each arrow key is one change of
// the grades, and Ctrl+Z takes them back one at a time.
void StudyTest::gradesAreEnteredFromTheKeyboard()
{
    QFETCH(int, tabs);
    QFETCH(int, downs);
    QFETCH(QString, badge);
    StudyWindow window;
    window.SelectAbnormal(0);
    window.Shortcut(Qt::CTRL | Qt::Key_G);
    QVERIFY(window.window.StudyDock().isVisible());
    QCOMPARE(QApplication::focusWidget(), &window.Find<QComboBox>("fibrillationsChoice"));
    QCOMPARE(window.Find<QLabel>("gradedMuscle").text(), "BICEPS (abnormal)");
    for (int i = 0; i < tabs; ++i)
        window.Tab();
    for (int i = 0; i < downs; ++i)
        window.Shortcut(Qt::Key_Down);

    QCOMPARE(QString::fromStdString(tavrel::GradeBadgeText(window.AbnormalGrades(0))), badge);
    QVERIFY(window.AbnormalGrades(1).IsEmpty());
    const auto* frame = Control<DiagramFrame>(window.dialog, kPictureFrame);
    QCOMPARE(frame->Overlay().graded.size(), std::size_t{1});
    QCOMPARE(frame->Overlay().graded.front().muscle, "BICEPS");
    for (int i = 0; i < downs; ++i)
        window.dialog.UndoAction()->trigger();
    QVERIFY(window.AbnormalGrades(0).IsEmpty());
    QCOMPARE(window.Find<QComboBox>("fibrillationsChoice").currentIndex(), 0);
    QCOMPARE(Entries(window.Abnormal()), (QStringList{"BICEPS", "DELTOID"}));
    window.dialog.RedoAction()->trigger();
    QVERIFY(!window.AbnormalGrades(0).IsEmpty());
}

void StudyTest::gradesFollowTheSelectedEntry()
{
    StudyWindow window;
    auto& fibrillations = window.Find<QComboBox>("fibrillationsChoice");
    QVERIFY(!fibrillations.isEnabled());
    window.SelectAbnormal(1);
    QCOMPARE(window.Find<QLabel>("gradedMuscle").text(), "DELTOID (abnormal)");
    window.Shortcut(Qt::CTRL | Qt::Key_G);
    window.Shortcut(Qt::Key_Down);
    window.Shortcut(Qt::Key_Down);
    QCOMPARE(window.AbnormalGrades(1).fibrillations, std::optional<int>(1));
    window.SelectAbnormal(0);
    QCOMPARE(fibrillations.currentText(), "not graded");
    window.SelectAbnormal(1);
    QCOMPARE(fibrillations.currentText(), "1+");
    // Deleted, the entry leaves nothing selected to grade.
    Click(window.dialog, kDeleteButton);
    QCOMPARE(Entries(window.Abnormal()), QStringList{"BICEPS"});
    QVERIFY(!fibrillations.isEnabled());
}

void StudyTest::sensoryResponseIsRecordedFromTheKeyboard()
{
    StudyWindow window;
    const auto& responses = window.dialog.Table().sensoryResponses;
    QVERIFY(!responses.empty());
    window.Shortcut(Qt::CTRL | Qt::Key_J);
    auto* result = qobject_cast<QComboBox*>(QApplication::focusWidget());
    QVERIFY(result != nullptr);
    QCOMPARE(result->accessibleName(), QString::fromStdString(responses.front().name) + " result");
    window.Shortcut(Qt::Key_Down);
    window.Shortcut(Qt::Key_Down);
    window.Tab();
    auto* amplitude = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(amplitude != nullptr);
    QTest::keyClicks(amplitude, "4.5");
    window.Tab();

    const tavrel::SensoryFinding expected{
        responses.front().name, tavrel::SensoryResult::reduced, 4.5};
    QCOMPARE(window.dialog.Model().CurrentFindings().sensory,
        std::vector<tavrel::SensoryFinding>{expected});
    // Three steps: normal, then reduced, then the amplitude.
    window.dialog.UndoAction()->trigger();
    QCOMPARE(
        window.dialog.Model().CurrentFindings().sensory.at(0).amplitudeMicrovolts, std::nullopt);
    QCOMPARE(amplitude->text(), QString());
    window.dialog.UndoAction()->trigger();
    window.dialog.UndoAction()->trigger();
    QVERIFY(window.dialog.Model().CurrentFindings().sensory.empty());
    QCOMPARE(result->currentIndex(), 0);
    QCOMPARE(Entries(window.Abnormal()), (QStringList{"BICEPS", "DELTOID"}));
}

void StudyTest::amplitudeThatIsNoNumberChangesNothing()
{
    StudyWindow window;
    QSignalSpy notes(&window.dialog, &MainDialog::statusMessage);
    window.Shortcut(Qt::CTRL | Qt::Key_J);
    window.Shortcut(Qt::Key_Down);
    const auto before = window.dialog.Model().CurrentFindings();
    window.Tab();
    QTest::keyClicks(QApplication::focusWidget(), "low");
    window.Tab();
    QCOMPARE(window.dialog.Model().CurrentFindings(), before);
    QVERIFY(!notes.isEmpty());
    QVERIFY2(notes.last().at(0).toString().contains("\"low\" is not one"),
        qPrintable(notes.last().at(0).toString()));
}

void StudyTest::detailsAreEnteredFromTheKeyboard()
{
    StudyWindow window;
    window.Shortcut(Qt::CTRL | Qt::Key_I);
    QCOMPARE(QApplication::focusWidget(), &window.Find<QLineEdit>("patientNameField"));
    QTest::keyClicks(QApplication::focusWidget(), "Kim Jiwoo");
    window.Tab();
    QTest::keyClicks(QApplication::focusWidget(), "A-1029");
    window.Tab();
    window.Shortcut(Qt::Key_Down);
    window.Shortcut(Qt::Key_Down);
    window.Tab();
    window.Tab();
    QTest::keyClicks(QApplication::focusWidget(), "2027-01-04");
    window.Tab();
    QTest::keyClicks(QApplication::focusWidget(), "21");
    window.Tab();

    const tavrel::ExaminationDetails& details = window.dialog.Model().CurrentFindings().details;
    QCOMPARE(details.patientName, "Kim Jiwoo");
    QCOMPARE(details.patientIdentifier, "A-1029");
    QCOMPARE(details.side, std::optional(tavrel::ExaminedSide::right));
    QCOMPARE(details.examinationDate, "2027-01-04");
    QCOMPARE(details.onsetDays, std::optional(21));
    window.dialog.UndoAction()->trigger();
    QCOMPARE(window.dialog.Model().CurrentFindings().details.onsetDays, std::nullopt);
    QCOMPARE(window.Find<QLineEdit>("onsetDaysField").text(), QString());
    QCOMPARE(window.Find<QLineEdit>("patientNameField").text(), "Kim Jiwoo");
}

void StudyTest::detailsThatCannotBeKeptChangeNothing_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::newRow("no such day") << "examinationDateField"
                                 << "2027-02-30";
    QTest::newRow("not a date") << "examinationDateField"
                                << "yesterday";
    QTest::newRow("onset not a number") << "onsetDaysField"
                                        << "three weeks";
    QTest::newRow("onset below zero") << "onsetDaysField"
                                      << "-2";
    QTest::newRow("onset past a hundred years") << "onsetDaysField"
                                                << "40000";
}

void StudyTest::detailsThatCannotBeKeptChangeNothing()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    StudyWindow window;
    QSignalSpy notes(&window.dialog, &MainDialog::statusMessage);
    const auto before = window.dialog.Model().CurrentFindings();
    const bool couldUndo = window.dialog.UndoAction()->isEnabled();
    window.Shortcut(Qt::CTRL | Qt::Key_I);
    auto& edit = window.Find<QLineEdit>(field.toLatin1().constData());
    edit.setFocus();
    QTest::keyClicks(&edit, typed);
    window.Tab();
    QCOMPARE(window.dialog.Model().CurrentFindings(), before);
    QCOMPARE(window.dialog.UndoAction()->isEnabled(), couldUndo);
    QVERIFY(!notes.isEmpty());
    QVERIFY(!notes.last().at(0).toString().isEmpty());
    // What was typed stays to be put right.
    QCOMPARE(edit.text(), typed);
}

// Graded, a muscle's badge writes its grades; with the overlay off the frame paints the plain
// diagram, and ungraded findings paint as they always have.
void StudyTest::badgesShowTheGradesOnlyWithTheOverlay()
{
    StudyWindow window;
    auto* frame = Control<DiagramFrame>(window.dialog, kPictureFrame);
    auto painted = [frame] {
        tavrel::RecordingCanvas canvas;
        frame->PaintContent(canvas);
        return canvas.primitives;
    };
    auto texts = [](const std::vector<tavrel::Primitive>& primitives) {
        QStringList found;
        for (const tavrel::Primitive& primitive : primitives) {
            if (const auto* text = std::get_if<tavrel::DrawnText>(&primitive))
                found << QString::fromStdString(text->text);
        }
        return found;
    };
    tavrel::RecordingCanvas plain;
    tavrel::PaintDiagram(window.dialog.Diagram(), plain);
    tavrel::RecordingCanvas ungraded;
    tavrel::PaintDiagramWithFindings(
        window.dialog.Diagram(), window.dialog.Model().Overlay(), ungraded);
    QVERIFY(painted() == ungraded.primitives);

    window.SelectAbnormal(0);
    window.Shortcut(Qt::CTRL | Qt::Key_G);
    for (int i = 0; i < 5; ++i)
        window.Shortcut(Qt::Key_Down);
    QVERIFY(texts(painted()).contains("4+"));
    QVERIFY(!texts(ungraded.primitives).contains("4+"));
    // The grades are the model's: the report's picture paints the window's overlay.
    QCOMPARE(window.dialog.Model().Overlay().graded.size(), std::size_t{1});
    tavrel::RecordingCanvas graded;
    tavrel::PaintDiagramWithFindings(
        window.dialog.Diagram(), window.dialog.Model().Overlay(), graded);
    QVERIFY(painted() == graded.primitives);

    window.dialog.findChild<QAction*>("overlayAction")->trigger();
    QVERIFY(painted() == plain.primitives);
    window.dialog.findChild<QAction*>("overlayAction")->trigger();
    QVERIFY(texts(painted()).contains("4+"));
}

// Details alone are an examination to keep: closing asks, and says what would be lost.
void StudyTest::closingAsksWhenOnlyDetailsAreRecorded()
{
    LoadedWindow window;
    window.dialog.findChild<QAction*>("detailsAction")->trigger();
    QTest::keyClicks(QApplication::focusWidget(), "Kim Jiwoo");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(window.dialog.Model().CurrentFindings().details.patientName, "Kim Jiwoo");
    QString question;
    WhenModalShows([&](QWidget& modal) {
        auto* ask = qobject_cast<QMessageBox*>(&modal);
        if (!ask)
            return;
        question = ask->text();
        ask->button(QMessageBox::Cancel)->click();
    });
    QVERIFY(!window.window.close());
    QVERIFY2(question.contains("0 normal and 0 abnormal muscles, with the examination's details"),
        qPrintable(question));
}

// What the panel holds is saved with the lists and comes back into the panel when opened.
void StudyTest::savedStudyOpensIntoThePanel()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("study.json");
    {
        StudyWindow window;
        window.SelectAbnormal(1);
        window.Shortcut(Qt::CTRL | Qt::Key_G);
        for (int i = 0; i < 3; ++i)
            window.Shortcut(Qt::Key_Down);
        window.Shortcut(Qt::CTRL | Qt::Key_J);
        for (int i = 0; i < 3; ++i)
            window.Shortcut(Qt::Key_Down);
        window.Shortcut(Qt::CTRL | Qt::Key_I);
        QTest::keyClicks(QApplication::focusWidget(), "Kim Jiwoo");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(window.dialog.SaveFindings(path));
    }
    StudyWindow window;
    Click(window.dialog, kClearButton);
    QVERIFY(window.dialog.OpenFindings(path));
    QCOMPARE(window.Find<QLineEdit>("patientNameField").text(), "Kim Jiwoo");
    const auto& responses = window.dialog.Table().sensoryResponses;
    const auto results = window.window.findChildren<QComboBox*>("sensoryResult");
    QCOMPARE(results.size(), static_cast<qsizetype>(responses.size()));
    QCOMPARE(results.front()->currentText(), "absent");
    window.SelectAbnormal(1);
    QCOMPARE(window.Find<QLabel>("gradedMuscle").text(), "DELTOID (abnormal)");
    QCOMPARE(window.Find<QComboBox>("fibrillationsChoice").currentText(), "2+");
    QVERIFY(window.AbnormalGrades(0).IsEmpty());
}

// The evidence panel says what the engine makes of the study: the responses that would decide
// a tie, and after one is recorded, the explanation of the whole study.
void StudyTest::evidenceWeighsTheRecordedResponses()
{
    LoadedWindow window;
    QVERIFY(window.dialog.LoadKnowledgeBaseFile(kStandard));
    PickMuscles(window.dialog, kAbnormalRadio,
        {"FIRST DORSAL INTEROSSEOUS", "ABDUCTOR DIGITI MINIMI", "ABDUCTOR POLLICIS BREVIS"});
    Click(window.dialog, kDiagnosisButton);
    auto lines = [&window] {
        QStringList texts;
        const auto* list = window.dialog.Evidence()->findChild<QListWidget*>("evidenceLines");
        for (int row = 0; row < list->count(); ++row)
            texts << list->item(row)->text().trimmed();
        return texts;
    };
    auto words = [&window] { return window.dialog.Model().Results()->evidence->words; };
    QVERIFY(!words().nextResponses.empty());
    const QStringList before = lines();
    const auto heading = before.indexOf("Sensory responses that would decide");
    QVERIFY(heading > 0);
    for (const std::string& line : words().nextResponses)
        QVERIFY2(before.mid(heading).contains(QString::fromStdString(line)), line.c_str());

    // Ulnar digit 5 recorded absent, from the keyboard.
    QComboBox* result = nullptr;
    for (QComboBox* choice : window.window.findChildren<QComboBox*>("sensoryResult")) {
        if (choice->accessibleName() == "ULNAR DIGIT 5 result")
            result = choice;
    }
    QVERIFY(result != nullptr);
    result->setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(result, Qt::Key_Down);
    QCOMPARE(window.dialog.Model().CurrentFindings().sensory.at(0).result,
        tavrel::SensoryResult::absent);
    QVERIFY(window.dialog.ResultsOutOfDate());
    Click(window.dialog, kDiagnosisButton);
    const QStringList after = lines();
    QVERIFY(after != before);
    QCOMPARE(after.at(0), QString::fromStdString(words().localisation));
    for (const std::string& reason : words().reasons)
        QVERIFY2(after.contains(QString::fromStdString(reason)), reason.c_str());
}

QTEST_MAIN(StudyTest)
#include "study_test.moc"
