#include "app/main_dialog.h"

#include "app/about_dialog.h"
#include "app/accessible_texts.h"
#include "app/app_icon.h"
#include "app/diagram_frame.h"
#include "app/evidence_panel.h"
#include "app/group_frame.h"
#include "app/help_window.h"
#include "app/load_warnings_button.h"
#include "app/printable_text.h"
#include "app/resource_ids.h"
#include "app/screen_fit.h"
#include "app/standard_knowledge_base.h"
#include "app/study_panel.h"
#include "app/template_layout.h"
#include "diagram/label_tooltip.h"
#include "knowledge/diagnostic.h"
#include "render/picking.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QShortcut>
#include <QToolButton>
#include <algorithm>

namespace tavrel::app {

namespace {

constexpr auto kCaption = "Kestova";

// The template in dialog units, and how far the window may shrink below it: the picture frame
// keeps 80 units of height and the result texts 80 of width.
constexpr int kTemplateWidth = 663;
constexpr int kTemplateHeight = 423;
constexpr int kMostShrinkWidth = 225;
constexpr int kMostShrinkHeight = 207;

constexpr Resizing kFillsTheRoom{.growWidth = true, .growHeight = true};
constexpr Resizing kStaysAtTheBottom{.moveDown = true};
constexpr Resizing kWidensAtTheBottom{.growWidth = true, .moveDown = true};

QPushButton* MakePushButton(const char* text, int id, QKeyCombination shortcut, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(ControlObjectName(id));
    // No button is the default: Enter outside a push button ends the dialog.
    button->setAutoDefault(false);
    button->setDefault(false);
    // An access key that leaves the caption as it reads.
    button->setShortcut(shortcut);
    return button;
}

QListWidget* MakeFindingList(int id, QWidget* parent)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(ControlObjectName(id));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Entries stay in the order they were added.
    list->setSortingEnabled(false);
    return list;
}

QRadioButton* MakeRadio(const char* text, int id, QKeyCombination shortcut, QWidget* parent)
{
    auto* radio = new QRadioButton(text, parent);
    radio->setObjectName(ControlObjectName(id));
    radio->setAutoExclusive(true);
    // Not a tab stop: chosen with the mouse or its access key.
    radio->setFocusPolicy(Qt::ClickFocus);
    radio->setShortcut(shortcut);
    return radio;
}

GroupFrame* MakeGroupFrame(const char* title, const char* name, QWidget* parent)
{
    auto* group = new GroupFrame(title, parent);
    group->setObjectName(name);
    return group;
}

bool IsEnterKey(const QKeyEvent& event)
{
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    const auto modifiers = event.modifiers() & ~Qt::KeypadModifier;
    return enter && modifiers == Qt::NoModifier;
}

bool IsEscapeKey(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Escape && event.modifiers() == Qt::NoModifier;
}

// A button that Enter presses: a push button or a tool button, not a radio button.
QAbstractButton* PressableButton(QWidget* widget)
{
    if (auto* push = qobject_cast<QPushButton*>(widget))
        return push;
    return qobject_cast<QToolButton*>(widget);
}

QString ListWord(FindingList list)
{
    switch (list) {
    case FindingList::normal:
        return QStringLiteral("normal");
    case FindingList::abnormal:
        return QStringLiteral("abnormal");
    }
    return {};
}

// The status line after a double-click: silent when the muscle was simply added.
QString WhatTheEntryDid(const AddedFinding& added, const std::string& muscle)
{
    const QString name = QString::fromStdString(muscle);
    switch (added.outcome) {
    case AddOutcome::added:
        return {};
    case AddOutcome::alreadyListed:
        return QStringLiteral("%1 is already listed as %2").arg(name, ListWord(added.list));
    case AddOutcome::moved:
        return QStringLiteral("%1 moved from %2 to %3")
            .arg(name, ListWord(OtherList(added.list)), ListWord(added.list));
    }
    return {};
}

// The lists' counts, then what else is recorded, which would go with them.
QString WhatTheListsHold(const Findings& findings)
{
    QString held = QString("The finding lists hold %1 normal and %2 abnormal muscles")
                       .arg(findings.normal.size())
                       .arg(findings.abnormal.size());
    if (!findings.sensory.empty())
        held += QString(", with %1 sensory responses recorded").arg(findings.sensory.size());
    if (!findings.details.IsEmpty())
        held += findings.sensory.empty() ? QString(", with the examination's details")
                                         : QString(" and the examination's details");
    return held + '.';
}

std::string NameList(const std::vector<std::string>& names)
{
    std::string joined;
    for (const std::string& name : names)
        joined.append(joined.empty() ? "" : ", ").append(name);
    return joined;
}

// How many of `entries` the list already shows in their places, from the first on.
int EntriesInPlace(const QListWidget& widget, const std::vector<NeedleFinding>& entries)
{
    const int most = std::min(widget.count(), static_cast<int>(entries.size()));
    for (int row = 0; row < most; ++row) {
        if (widget.item(row)->text().toStdString() != entries[static_cast<std::size_t>(row)].muscle)
            return row;
    }
    return most;
}

// Makes `widget` show `entries`. The entries already in their places stay, with their
// selection, so an entry added at the end leaves the selection alone.
void ShowEntries(QListWidget& widget, const std::vector<NeedleFinding>& entries)
{
    const int kept = EntriesInPlace(widget, entries);
    while (widget.count() > kept)
        delete widget.takeItem(widget.count() - 1);
    for (std::size_t i = static_cast<std::size_t>(kept); i < entries.size(); ++i)
        widget.addItem(QString::fromStdString(entries[i].muscle));
}

} // namespace

MainDialog::MainDialog(QWidget* parent)
    : QDialog(parent,
        Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName("mainDialog");
    setWindowTitle(kCaption);
    setWindowIcon(AppIcon());
    setFont(DialogFont());
    units_ = MeasureBaseUnits(font());
    layout_ = new TemplateLayout(DialogUnitsToPixels(units_, kTemplateWidth, kTemplateHeight),
        DialogUnitsToPixels(units_, kMostShrinkWidth, kMostShrinkHeight), this);
    CreateControls();
    CreateWindowMenu();
    CreateShortcuts();
    DescribeForAccessibility(*this);
    model_.Subscribe([this](ExaminationChange change) { OnExaminationChanged(change); });
    normalRadio_->setChecked(true);
    loadButton_->setFocus();
    resize(SizeForScreen());
}

MainDialog::~MainDialog()
{
    if (studyPanel_)
        studyPanel_->disconnect(this);
}

QSize MainDialog::SizeForScreen() const
{
    return FitToScreen(layout_->sizeHint(), layout_->minimumSize(), screen());
}

void MainDialog::Place(QWidget* control, int x, int y, int width, int height, Resizing resizing)
{
    layout_->Place(control, DialogUnitsToPixels(units_, x, y, width, height), resizing);
}

void MainDialog::CreateControls()
{
    // Created in tab order; the group frames are only drawn and go to the back.
    loadButton_ = MakePushButton("Load", kLoadButton, Qt::ALT | Qt::Key_L, this);
    Place(loadButton_, 288, 310, 44, 19, kStaysAtTheBottom);

    const QRect frame = DialogUnitsToPixels(units_, 7, 7, 649, 287);
    pictureFrame_ = new DiagramFrame(model_.Diagram(), frame.size(), this);
    pictureFrame_->setObjectName(ControlObjectName(kPictureFrame));
    layout_->Place(pictureFrame_, frame, kFillsTheRoom);
    pictureFrame_->SetTooltipSource([this](int x, int y) {
        const Findings& findings = model_.CurrentFindings();
        return LabelTooltip(model_.Diagram(), model_.Table(),
            {MuscleNames(findings.normal), MuscleNames(findings.abnormal)}, x, y);
    });

    connect(pictureFrame_, &DiagramFrame::muscleChosen, this, &MainDialog::AddPickedMuscle);

    diagnosisButton_ = MakePushButton("Diagnosis", kDiagnosisButton, Qt::ALT | Qt::Key_D, this);
    Place(diagnosisButton_, 288, 336, 44, 18, kStaysAtTheBottom);

    auto* needleGroup = MakeGroupFrame("Needle EMG", "needleEmgGroup", this);
    Place(needleGroup, 8, 300, 331, 113, kStaysAtTheBottom);
    CreateResultControls();
    CreateFindingControls();

    // Over the frame's corner, where the diagram leaves room; shown after loads with warnings.
    warningsButton_ = new LoadWarningsButton(this);
    warningsButton_->move(frame.topLeft() + QPoint(2, 2));

    needleGroup->lower();
    impression_.group->lower();
    others_.group->lower();

    connect(loadButton_, &QPushButton::clicked, this, &MainDialog::OnLoad);
    connect(diagnosisButton_, &QPushButton::clicked, this, &MainDialog::OnDiagnosis);
    connect(deleteButton_, &QPushButton::clicked, this, &MainDialog::OnDelete);
    connect(clearButton_, &QPushButton::clicked, this, &MainDialog::OnClear);
}

void MainDialog::CreateResultControls()
{
    impression_ = MakeResultBox("IMPRESSION", ControlObjectName(kImpressionText), this);
    impression_.group->setObjectName("impressionGroup");
    Place(impression_.scroller, 356, 312, 292, 36, kWidensAtTheBottom);
    others_ = MakeResultBox("Other possibilities", ControlObjectName(kOthersText), this);
    others_.group->setObjectName("otherPossibilitiesGroup");
    Place(others_.scroller, 356, 374, 292, 33, kWidensAtTheBottom);
    Place(impression_.group, 349, 300, 305, 57, kWidensAtTheBottom);
    Place(others_.group, 351, 363, 302, 49, kWidensAtTheBottom);
}

void MainDialog::CreateFindingControls()
{
    normalList_ = MakeFindingList(kNormalList, this);
    Place(normalList_, 13, 324, 131, 84, kStaysAtTheBottom);
    abnormalList_ = MakeFindingList(kAbnormalList, this);
    Place(abnormalList_, 153, 323, 128, 85, kStaysAtTheBottom);

    normalRadio_ = MakeRadio("Normal Muscle", kNormalRadio, Qt::ALT | Qt::Key_N, this);
    Place(normalRadio_, 15, 310, 58, 11, kStaysAtTheBottom);
    abnormalRadio_ = MakeRadio("Abnormal Muscle", kAbnormalRadio, Qt::ALT | Qt::Key_A, this);
    Place(abnormalRadio_, 155, 310, 69, 11, kStaysAtTheBottom);

    deleteButton_ = MakePushButton("Delete", kDeleteButton, Qt::ALT | Qt::Key_E, this);
    Place(deleteButton_, 288, 363, 44, 19, kStaysAtTheBottom);
    clearButton_ = MakePushButton("Clear", kClearButton, Qt::ALT | Qt::Key_C, this);
    Place(clearButton_, 288, 388, 44, 19, kStaysAtTheBottom);
}

void MainDialog::CreateWindowMenu()
{
    windowMenu_ = new QMenu(this);
    windowMenu_->setObjectName("windowMenu");
    windowMenu_->addAction("닫기(&C)", this, &QWidget::close);
    windowMenu_->addSeparator();
    CreateEditMenu();
    CreateLimbMenu();
    overlayAction_ = windowMenu_->addAction("Show findings on the diagram");
    overlayAction_->setObjectName("overlayAction");
    overlayAction_->setCheckable(true);
    overlayAction_->setChecked(true);
    connect(overlayAction_, &QAction::toggled, pictureFrame_, &DiagramFrame::SetOverlayShown);
    CreateEvidencePanel();
    CreateStudyPanel();
    windowMenu_->addSeparator();
    AddCommand("Save report…", "saveReportAction", QKeySequence::Save, &MainDialog::OnSaveReport);
    AddCommand("Print…", "printAction", QKeySequence::Print, &MainDialog::OnPrint);
    AddCommand("Copy report", "copyReportAction", QKeySequence::Copy, &MainDialog::OnCopyReport);
    AddCommand("Save findings…", "saveFindingsAction", {}, &MainDialog::OnSaveFindings);
    AddCommand("Open findings…", "openFindingsAction", {}, &MainDialog::OnOpenFindings);
    windowMenu_->addSeparator();
    CreateHelpItems();
}

void MainDialog::CreateEditMenu()
{
    QMenu* edit = windowMenu_->addMenu("&Edit");
    edit->setObjectName("editMenu");
    undoAction_ = edit->addAction("&Undo", this, &MainDialog::OnUndo);
    undoAction_->setObjectName("undoAction");
    undoAction_->setShortcut(Qt::CTRL | Qt::Key_Z);
    redoAction_ = edit->addAction("&Redo", this, &MainDialog::OnRedo);
    redoAction_->setObjectName("redoAction");
    redoAction_->setShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    // Also while the menu is closed.
    addAction(undoAction_);
    addAction(redoAction_);
    ShowHistory();
}

void MainDialog::CreateHelpItems()
{
    QAction* help = windowMenu_->addAction("&Help", this, &MainDialog::OnHelp);
    help->setObjectName("helpAction");
    help->setShortcut(QKeySequence::HelpContents);
    addAction(help);
    // The about box keeps its own item, the last one, as the system menu has it.
    QAction* about = windowMenu_->addAction(kAboutMenuText, this, &MainDialog::OnAbout);
    about->setObjectName("aboutAction");
}

void MainDialog::CreateEvidencePanel()
{
    // A hidden window of its own until the window around the dialog docks it beside the dialog
    // and binds the menu item to it: never among the dialog's controls or in their tab order.
    evidencePanel_ = new EvidencePanel(this);
    evidencePanel_->setWindowFlags(Qt::Tool);
    evidencePanel_->hide();
    connect(evidencePanel_, &EvidencePanel::muscleChosen, this,
        [this](const QString& muscle) { pictureFrame_->SelectMuscle(muscle.toStdString()); });
    evidenceAction_ = windowMenu_->addAction("Show evidence");
    evidenceAction_->setObjectName("evidenceAction");
    evidenceAction_->setCheckable(true);
    evidenceAction_->setShortcut(Qt::CTRL | Qt::Key_E);
    addAction(evidenceAction_);
}

void MainDialog::CreateStudyPanel()
{
    // Like the evidence panel: a hidden window of its own until the window docks it.
    studyPanel_ = new StudyPanel(this);
    studyPanel_->setWindowFlags(Qt::Tool);
    studyPanel_->hide();
    connect(studyPanel_, &StudyPanel::gradesEdited, this, &MainDialog::OnGradesEdited);
    connect(studyPanel_, &StudyPanel::sensoryEdited, this, &MainDialog::OnSensoryEdited);
    connect(studyPanel_, &StudyPanel::sensoryCleared, this,
        [this](const QString& response) { model_.ClearSensory(response.toStdString()); });
    connect(studyPanel_, &StudyPanel::sensoryRefused, this, &MainDialog::statusMessage);
    connect(studyPanel_, &StudyPanel::detailsEdited, this, &MainDialog::OnDetailsEdited);
    for (FindingList list : {FindingList::normal, FindingList::abnormal}) {
        QListWidget* widget = &ListWidget(list);
        connect(widget, &QListWidget::itemSelectionChanged, this, [this, list, widget] {
            if (!widget->selectedItems().isEmpty())
                gradedList_ = list;
            ShowGrades();
        });
    }
    studyAction_ = windowMenu_->addAction("Show study panel");
    studyAction_->setObjectName("studyAction");
    studyAction_->setCheckable(true);
    AddStudyCommand("Grade the selected muscle", "gradesAction", Qt::CTRL | Qt::Key_G,
        &StudyPanel::FocusGrades);
    AddStudyCommand(
        "Sensory responses", "sensoryAction", Qt::CTRL | Qt::Key_J, &StudyPanel::FocusSensory);
    AddStudyCommand(
        "Examination details", "detailsAction", Qt::CTRL | Qt::Key_I, &StudyPanel::FocusDetails);
}

// An item that shows the study panel and takes the keyboard to one of its parts.
void MainDialog::AddStudyCommand(
    const char* text, const char* name, QKeyCombination shortcut, void (StudyPanel::*focus)())
{
    QAction* action = windowMenu_->addAction(text);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    addAction(action);
    connect(action, &QAction::triggered, this, [this, focus] {
        studyAction_->setChecked(true);
        (studyPanel_->*focus)();
    });
}

std::optional<MainDialog::ListEntry> MainDialog::GradedEntry() const
{
    if (!gradedList_)
        return std::nullopt;
    const QListWidget& widget = ListWidget(*gradedList_);
    const int row = widget.currentRow();
    if (row < 0 || !widget.item(row)->isSelected()
        || static_cast<std::size_t>(row) >= model_.CurrentFindings().List(*gradedList_).size())
        return std::nullopt;
    return ListEntry{*gradedList_, static_cast<std::size_t>(row)};
}

void MainDialog::OnGradesEdited(const NeedleGrades& grades)
{
    if (const auto entry = GradedEntry())
        model_.SetGrades(entry->list, entry->index, grades);
}

void MainDialog::OnSensoryEdited(const SensoryFinding& finding)
{
    if (!model_.SetSensory(finding)) {
        emit statusMessage(QStringLiteral("%1 cannot be recorded so")
                               .arg(QString::fromStdString(finding.response)));
    }
}

void MainDialog::OnDetailsEdited()
{
    const StudyPanel::ReadDetails typed = studyPanel_->DetailsAsTyped();
    if (!typed.details) {
        emit statusMessage(typed.problem);
        return;
    }
    if (const auto why = model_.SetDetails(*typed.details))
        emit statusMessage(PrintableText(*why));
}

void MainDialog::ShowStudy()
{
    ShowGrades();
    studyPanel_->ShowSensory(
        SensoryTable(model_.Table().sensoryResponses, model_.CurrentFindings().sensory));
    studyPanel_->ShowDetails(model_.CurrentFindings().details);
}

void MainDialog::ShowGrades()
{
    const auto entry = GradedEntry();
    if (!entry) {
        studyPanel_->ShowGrades({}, {});
        return;
    }
    const NeedleFinding& finding = model_.CurrentFindings().List(entry->list)[entry->index];
    studyPanel_->ShowGrades(QStringLiteral("%1 (%2)").arg(
                                QString::fromStdString(finding.muscle), ListWord(entry->list)),
        finding.grades);
}

void MainDialog::AddCommand(
    const char* text, const char* name, const QKeySequence& shortcut, void (MainDialog::*slot)())
{
    QAction* action = windowMenu_->addAction(text, this, slot);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    // Also while the menu is closed. Ctrl+C is left to the focus widget first (a selected
    // result text copies itself); `keyPressEvent` takes it when nothing else did.
    if (shortcut != QKeySequence::Copy)
        addAction(action);
}

void MainDialog::CreateShortcuts()
{
    // Delete in a list takes that list's selected entry, whatever the radio buttons choose.
    for (FindingList list : {FindingList::normal, FindingList::abnormal}) {
        new QShortcut(
            QKeySequence::Delete, &ListWidget(list), this,
            [this, list] { DeleteSelectedEntry(list); }, Qt::WidgetShortcut);
    }
    for (QListWidget* list : {normalList_, abnormalList_}) {
        // A list would copy its current entry; in the window Ctrl+C copies the report.
        new QShortcut(
            QKeySequence::Copy, list, this, &MainDialog::OnCopyReport, Qt::WidgetShortcut);
    }
}

void MainDialog::OnAbout()
{
    AboutDialog about(this);
    about.exec();
}

void MainDialog::OnHelp()
{
    ShowHelpWindow(this);
}

void MainDialog::OnUndo()
{
    model_.Undo();
}

void MainDialog::OnRedo()
{
    model_.Redo();
}

void MainDialog::contextMenuEvent(QContextMenuEvent* event)
{
    windowMenu_->popup(event->globalPos());
    event->accept();
}

void MainDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        event->accept();
        OnCopyReport();
        return;
    }
    const bool enter = IsEnterKey(*event);
    if (!enter && !IsEscapeKey(*event)) {
        QDialog::keyPressEvent(event);
        return;
    }
    event->accept();
    // Enter presses the button that has the focus.
    if (QAbstractButton* button = enter ? PressableButton(focusWidget()) : nullptr) {
        button->click();
        return;
    }
    // Anywhere else Enter and Escape end the dialog, but never with findings in the lists:
    // a stray key must not throw away an examination.
    if (HasFindings())
        return;
    if (enter)
        accept();
    else
        reject();
}

void MainDialog::closeEvent(QCloseEvent* event)
{
    if (HasFindings() && !ConfirmClosing()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

bool MainDialog::HasFindings() const
{
    return !model_.CurrentFindings().IsEmpty();
}

bool MainDialog::ConfirmDiscardFindings(const QString& question)
{
    QMessageBox ask(QMessageBox::Question, kCaption,
        WhatTheListsHold(model_.CurrentFindings()) + ' ' + question,
        QMessageBox::Discard | QMessageBox::Cancel, this);
    ask.setObjectName("discardFindingsBox");
    ask.setDefaultButton(QMessageBox::Cancel);
    return ask.exec() == QMessageBox::Discard;
}

// Closing with findings: save them first, discard them, or stay.
bool MainDialog::ConfirmClosing()
{
    QMessageBox ask(QMessageBox::Question, kCaption,
        WhatTheListsHold(model_.CurrentFindings()) + " Close the window and discard them?",
        QMessageBox::Discard | QMessageBox::Cancel, this);
    ask.setObjectName("discardFindingsBox");
    QPushButton* save = ask.addButton("Save findings…", QMessageBox::AcceptRole);
    save->setObjectName("saveFindingsButton");
    ask.setDefaultButton(QMessageBox::Cancel);
    ask.exec();
    if (ask.clickedButton() == save) {
        const QString path = AskWhereToSaveFindings();
        return !path.isEmpty() && SaveFindings(path);
    }
    return ask.standardButton(ask.clickedButton()) == QMessageBox::Discard;
}

void MainDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    FollowFrameSize();
}

FrameRect MainDialog::PictureFrameRect() const
{
    return {0, 0, pictureFrame_->width(), pictureFrame_->height()};
}

void MainDialog::FollowFrameSize()
{
    model_.SetFrame(PictureFrameRect());
}

void MainDialog::OnLoad()
{
    QFileDialog chooser(this, "Load");
    chooser.setObjectName("loadDialog");
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    chooser.setAcceptMode(QFileDialog::AcceptOpen);
    // A typed name need not exist; one that does not is reported when it fails to open.
    chooser.setFileMode(QFileDialog::AnyFile);
    chooser.setDefaultSuffix("txt");
    chooser.setNameFilters({"txt파일 (*.txt)", "All files (*)"});
    // It opens where the shipped knowledge bases lie, the upper and the lower limb's.
    if (const QString shipped = StandardKnowledgeBaseDir(QCoreApplication::applicationDirPath());
        !shipped.isEmpty())
        chooser.setDirectory(shipped);
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return;
    LoadKnowledgeBaseFile(chooser.selectedFiles().constFirst());
}

bool MainDialog::LoadKnowledgeBaseFile(const QString& path)
{
    const std::string localPath = QFile::encodeName(path).toStdString();
    if (auto error = model_.Load(localPath, PictureFrameRect())) {
        ReportError(QString("The knowledge base was not loaded; nothing has changed.\n\n%1")
                        .arg(PrintableText(FormatError(*error))));
        return false;
    }
    WarnOfMusclesTheTableLacks();
    return true;
}

// The lists stay as they were; the names this file has no record of count for nothing now.
void MainDialog::WarnOfMusclesTheTableLacks()
{
    const std::vector<std::string> lacking = model_.ListedMusclesTheTableLacks();
    if (lacking.empty())
        return;
    ReportError(PrintableText("The loaded knowledge base has no muscle named " + NameList(lacking)
        + "; these names are kept in the lists."));
}

void MainDialog::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    const QPoint inFrame = pictureFrame_->mapFrom(this, event->position().toPoint());
    const auto muscle = PickMuscleAt(model_.Diagram(), model_.Table(), inFrame.x(), inFrame.y());
    if (muscle)
        AddPickedMuscle(QString::fromStdString(*muscle));
}

void MainDialog::AddPickedMuscle(const QString& muscle)
{
    if (const auto list = ChosenList())
        EnterMuscle(*list, muscle.toStdString());
}

void MainDialog::EnterMuscle(FindingList list, const std::string& muscle)
{
    const AddedFinding added = model_.AddOnce(list, muscle);
    if (added.outcome == AddOutcome::alreadyListed)
        ListWidget(added.list).setCurrentRow(static_cast<int>(added.index));
    emit statusMessage(WhatTheEntryDid(added, muscle));
}

std::optional<FindingList> MainDialog::ChosenList() const
{
    if (normalRadio_->isChecked())
        return FindingList::normal;
    if (abnormalRadio_->isChecked())
        return FindingList::abnormal;
    return std::nullopt;
}

QListWidget& MainDialog::ListWidget(FindingList list) const
{
    switch (list) {
    case FindingList::normal:
        return *normalList_;
    case FindingList::abnormal:
        return *abnormalList_;
    }
    return *normalList_;
}

void MainDialog::DeleteSelectedEntry(FindingList list)
{
    QListWidget& widget = ListWidget(list);
    const QList<QListWidgetItem*> selected = widget.selectedItems();
    if (selected.isEmpty())
        return;
    model_.Remove(list, static_cast<std::size_t>(widget.row(selected.constFirst())));
    // The list would move its selection to the next entry; a second Delete would take an entry
    // the user never chose.
    widget.setCurrentItem(nullptr);
    widget.clearSelection();
}

void MainDialog::OnDelete()
{
    if (const auto list = ChosenList())
        DeleteSelectedEntry(*list);
}

void MainDialog::OnClear()
{
    model_.Clear();
}

void MainDialog::OnDiagnosis()
{
    // A load accepts only knowledge bases with content rows, and only ones the engine can
    // work on, so an empty table is the one case to report.
    if (!model_.HasKnowledgeBase()) {
        ReportError("No knowledge base is loaded yet. Press \"Load\" and choose one first.");
        return;
    }
    if (auto why = model_.Diagnose())
        ReportError(PrintableText(*why));
}

void MainDialog::OnExaminationChanged(ExaminationChange change)
{
    switch (change) {
    case ExaminationChange::knowledgeBase:
        ShowKnowledgeBase();
        return;
    case ExaminationChange::layout:
        pictureFrame_->update();
        return;
    case ExaminationChange::findings:
        ShowFindings();
        ShowHistory();
        return;
    case ExaminationChange::results:
        ShowResults();
        return;
    }
}

void MainDialog::ShowKnowledgeBase()
{
    QStringList messages;
    for (const Diagnostic& warning : model_.LoadWarnings())
        messages << PrintableText(FormatWarning(warning));
    warningsButton_->SetWarnings(messages);
    pictureFrame_->KeepLabelsLegible(model_.Table(),
        pictureFrame_->sizeHint()
            - DialogUnitsToPixels(units_, kMostShrinkWidth, kMostShrinkHeight));
    pictureFrame_->SelectMuscle({});
    ShowStudy();
    ShowOverlay();
    ShowHistory();
    ShowLimb();
    pictureFrame_->update();
    const QString path = QFile::decodeName(model_.KnowledgeBasePath().c_str());
    emit knowledgeBaseShown(
        QString::fromStdString(model_.Identity().fileName), QFileInfo(path).absoluteFilePath());
}

void MainDialog::ShowFindings()
{
    ShowEntries(*normalList_, model_.CurrentFindings().normal);
    ShowEntries(*abnormalList_, model_.CurrentFindings().abnormal);
    pictureFrame_->SelectMuscle({});
    ShowStudy();
    ShowOverlay();
}

void MainDialog::ShowResults()
{
    // No results: before the first Diagnosis, or after Clear or an opened file.
    const std::optional<DiagnosisResults>& results = model_.Results();
    const bool outOfDate = results && results->outOfDate;
    impression_.text->setText(results ? QString::fromStdString(results->impressionText) : "");
    others_.text->setText(results ? QString::fromStdString(results->othersText) : "");
    ShowOutOfDate(impression_, outOfDate);
    ShowOutOfDate(others_, outOfDate);
    if (results && results->evidence)
        evidencePanel_->Show(results->evidence->words);
    else
        evidencePanel_->Clear();
    ShowOverlay();
}

void MainDialog::ShowHistory()
{
    undoAction_->setEnabled(model_.CanUndo());
    redoAction_->setEnabled(model_.CanRedo());
}

void MainDialog::ShowOverlay()
{
    pictureFrame_->SetOverlay(model_.Overlay());
}

void MainDialog::ReportError(const QString& message)
{
    auto* box = new QMessageBox(QMessageBox::Warning, kCaption, message, QMessageBox::Ok, this);
    box->setObjectName("errorBox");
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::PlainText);
    box->open();
    emit errorReported(message);
}

} // namespace tavrel::app
