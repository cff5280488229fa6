#include "app/tavrel_dlg.h"

#include "app/about_dlg.h"
#include "app/app_icon.h"
#include "app/diagram_frame.h"
#include "app/evidence_panel.h"
#include "app/group_frame.h"
#include "app/load_warnings_button.h"
#include "app/printable_text.h"
#include "app/resource_ids.h"
#include "app/template_layout.h"
#include "diagnosis/explain.h"
#include "diagnosis/explanation_words.h"
#include "diagnosis/localise_lesion.h"
#include "diagnosis/result_text.h"
#include "diagram/build_diagram.h"
#include "diagram/knowledge_base_loader.h"
#include "diagram/label_tooltip.h"
#include "knowledge/diagnostic.h"
#include "render/candidate_outline.h"
#include "render/picking.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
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
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QToolButton>

namespace tavrel::app {

namespace {

constexpr auto kCaption = "Kestova";

// The template in dialog units, and how far the window may shrink below it: the picture frame
// keeps 80 units of height and the result texts 80 of width.
constexpr int kTemplateWidth = 663;
constexpr int kTemplateHeight = 423;
constexpr int kMostShrinkWidth = 225;
constexpr int kMostShrinkHeight = 207;
// Room for the window's frame and title bar, which are unknown before it first shows.
constexpr QSize kWindowFrameAllowance(10, 40);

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

} // namespace

CTavrelDlg::CTavrelDlg(QWidget* parent)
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
    normalRadio_->setChecked(true);
    loadButton_->setFocus();
    resize(SizeForScreen());
}

QSize CTavrelDlg::SizeForScreen() const
{
    const QSize templateSize = layout_->sizeHint();
    const QScreen* where = screen();
    if (!where)
        return templateSize;
    const QSize room = where->availableGeometry().size() - kWindowFrameAllowance;
    return templateSize.boundedTo(room).expandedTo(layout_->minimumSize());
}

void CTavrelDlg::Place(QWidget* control, int x, int y, int width, int height, Resizing resizing)
{
    layout_->Place(control, DialogUnitsToPixels(units_, x, y, width, height), resizing);
}

void CTavrelDlg::CreateControls()
{
    // Created in tab order; the group frames are only drawn and go to the back.
    loadButton_ = MakePushButton("Load", kLoadButton, Qt::ALT | Qt::Key_L, this);
    Place(loadButton_, 288, 310, 44, 19, kStaysAtTheBottom);

    const QRect frame = DialogUnitsToPixels(units_, 7, 7, 649, 287);
    pictureFrame_ = new DiagramFrame(diagram_, frame.size(), this);
    pictureFrame_->setObjectName(ControlObjectName(kPictureFrame));
    layout_->Place(pictureFrame_, frame, kFillsTheRoom);
    pictureFrame_->SetTooltipSource([this](int x, int y) {
        return LabelTooltip(
            diagram_, table_, {Entries(*normalList_), Entries(*abnormalList_)}, x, y);
    });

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

    connect(loadButton_, &QPushButton::clicked, this, &CTavrelDlg::OnLoad);
    connect(diagnosisButton_, &QPushButton::clicked, this, &CTavrelDlg::OnDiagnosis);
    connect(deleteButton_, &QPushButton::clicked, this, &CTavrelDlg::OnDelete);
    connect(clearButton_, &QPushButton::clicked, this, &CTavrelDlg::OnClear);
}

void CTavrelDlg::CreateResultControls()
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

void CTavrelDlg::CreateFindingControls()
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

    for (QListWidget* list : {normalList_, abnormalList_}) {
        QAbstractItemModel* model = list->model();
        connect(model, &QAbstractItemModel::rowsInserted, this, &CTavrelDlg::MarkResultsOutOfDate);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &CTavrelDlg::MarkResultsOutOfDate);
        connect(model, &QAbstractItemModel::rowsInserted, this, &CTavrelDlg::FindingsChanged);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &CTavrelDlg::FindingsChanged);
    }
}

void CTavrelDlg::CreateWindowMenu()
{
    windowMenu_ = new QMenu(this);
    windowMenu_->setObjectName("windowMenu");
    windowMenu_->addAction("닫기(&C)", this, &QWidget::close);
    windowMenu_->addSeparator();
    overlayAction_ = windowMenu_->addAction("Show findings on the diagram");
    overlayAction_->setObjectName("overlayAction");
    overlayAction_->setCheckable(true);
    overlayAction_->setChecked(true);
    connect(overlayAction_, &QAction::toggled, pictureFrame_, &DiagramFrame::SetOverlayShown);
    evidencePanel_ = new EvidencePanel(this);
    connect(evidencePanel_, &EvidencePanel::muscleChosen, this,
        [this](const QString& muscle) { pictureFrame_->SelectMuscle(muscle.toStdString()); });
    QAction* evidence = windowMenu_->addAction("Show evidence");
    evidence->setObjectName("evidenceAction");
    evidence->setCheckable(true);
    evidence->setShortcut(Qt::CTRL | Qt::Key_E);
    addAction(evidence);
    connect(evidence, &QAction::toggled, evidencePanel_, &QWidget::setVisible);
    connect(evidencePanel_, &EvidencePanel::closed, evidence,
        [evidence] { evidence->setChecked(false); });
    windowMenu_->addSeparator();
    AddCommand("Save report…", "saveReportAction", QKeySequence::Save, &CTavrelDlg::OnSaveReport);
    AddCommand("Print…", "printAction", QKeySequence::Print, &CTavrelDlg::OnPrint);
    AddCommand("Copy report", "copyReportAction", QKeySequence::Copy, &CTavrelDlg::OnCopyReport);
    AddCommand("Save findings…", "saveFindingsAction", {}, &CTavrelDlg::OnSaveFindings);
    AddCommand("Open findings…", "openFindingsAction", {}, &CTavrelDlg::OnOpenFindings);
    windowMenu_->addSeparator();
    QAction* about = windowMenu_->addAction(kAboutMenuText, this, &CTavrelDlg::OnAbout);
    about->setObjectName("aboutAction");
    about->setShortcut(QKeySequence::HelpContents);
    // Also while the menu is closed.
    addAction(about);
}

void CTavrelDlg::AddCommand(
    const char* text, const char* name, const QKeySequence& shortcut, void (CTavrelDlg::*slot)())
{
    QAction* action = windowMenu_->addAction(text, this, slot);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    // Also while the menu is closed. Ctrl+C is left to the focus widget first (a selected
    // result text copies itself); `keyPressEvent` takes it when nothing else did.
    if (shortcut != QKeySequence::Copy)
        addAction(action);
}

void CTavrelDlg::CreateShortcuts()
{
    // Delete in a list takes that list's selected entry, whatever the radio buttons choose.
    for (QListWidget* list : {normalList_, abnormalList_}) {
        new QShortcut(
            QKeySequence::Delete, list, [list] { DeleteSelectedEntry(*list); }, Qt::WidgetShortcut);
        // A list would copy its current entry; in the window Ctrl+C copies the report.
        new QShortcut(
            QKeySequence::Copy, list, this, &CTavrelDlg::OnCopyReport, Qt::WidgetShortcut);
    }
}

void CTavrelDlg::OnAbout()
{
    CAboutDlg about(this);
    about.exec();
}

void CTavrelDlg::contextMenuEvent(QContextMenuEvent* event)
{
    windowMenu_->popup(event->globalPos());
    event->accept();
}

void CTavrelDlg::keyPressEvent(QKeyEvent* event)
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

void CTavrelDlg::closeEvent(QCloseEvent* event)
{
    if (HasFindings() && !ConfirmDiscardFindings("Close the window and discard them?")) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

bool CTavrelDlg::HasFindings() const
{
    return normalList_->count() > 0 || abnormalList_->count() > 0;
}

bool CTavrelDlg::ConfirmDiscardFindings(const QString& question)
{
    QMessageBox ask(QMessageBox::Question, kCaption,
        QString("The finding lists hold %1 normal and %2 abnormal muscles. %3")
            .arg(normalList_->count())
            .arg(abnormalList_->count())
            .arg(question),
        QMessageBox::Discard | QMessageBox::Cancel, this);
    ask.setObjectName("discardFindingsBox");
    ask.setDefaultButton(QMessageBox::Cancel);
    return ask.exec() == QMessageBox::Discard;
}

void CTavrelDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    FollowFrameSize();
}

void CTavrelDlg::StoreFrameRect()
{
    diagram_.frameRect = {0, 0, pictureFrame_->width(), pictureFrame_->height()};
}

void CTavrelDlg::FollowFrameSize()
{
    const FrameRect now{0, 0, pictureFrame_->width(), pictureFrame_->height()};
    if (now == diagram_.frameRect)
        return;
    StoreFrameRect();
    if (!diagram_.built)
        return;
    // The loaded table is one the diagram was built from, so it lays out again as it did.
    BuildDiagram(diagram_, table_.rows, table_.columns, table_.columnValues);
    pictureFrame_->update();
}

void CTavrelDlg::OnLoad()
{
    StoreFrameRect();
    QFileDialog chooser(this, "Load");
    chooser.setObjectName("loadDialog");
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    chooser.setAcceptMode(QFileDialog::AcceptOpen);
    // A typed name need not exist; one that does not is reported when it fails to open.
    chooser.setFileMode(QFileDialog::AnyFile);
    chooser.setDefaultSuffix("txt");
    chooser.setNameFilters({"txt파일 (*.txt)", "All files (*)"});
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return;
    LoadKnowledgeBaseFile(chooser.selectedFiles().constFirst());
}

bool CTavrelDlg::LoadKnowledgeBaseFile(const QString& path)
{
    StoreFrameRect();
    const std::string localPath = QFile::encodeName(path).toStdString();
    std::vector<Diagnostic> warnings;
    if (auto error = LoadKnowledgeBase(localPath, table_, diagram_, &warnings)) {
        ReportError(QString("The knowledge base was not loaded; nothing has changed.\n\n%1")
                        .arg(PrintableText(FormatError(*error))));
        return false;
    }
    // The table loaded, so its file reads: the identity only names it in saved files.
    identity_ = {QFileInfo(path).fileName().toStdString(), {}, {}};
    IdentifyKnowledgeBase(localPath, identity_);
    QStringList messages;
    for (const Diagnostic& warning : warnings)
        messages << PrintableText(FormatWarning(warning));
    warningsButton_->SetWarnings(messages);
    FindingsChanged();
    MarkResultsOutOfDate();
    pictureFrame_->update();
    return true;
}

void CTavrelDlg::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    const QPoint inFrame = pictureFrame_->mapFrom(this, event->position().toPoint());
    if (auto muscle = PickMuscleAt(diagram_, table_, inFrame.x(), inFrame.y()))
        AddFinding(*muscle);
}

QListWidget* CTavrelDlg::ChosenList() const
{
    if (normalRadio_->isChecked())
        return normalList_;
    if (abnormalRadio_->isChecked())
        return abnormalList_;
    return nullptr;
}

void CTavrelDlg::AddFinding(const std::string& muscle)
{
    if (QListWidget* list = ChosenList())
        list->insertItem(list->count(), QString::fromStdString(muscle));
}

void CTavrelDlg::DeleteSelectedEntry(QListWidget& list)
{
    const QList<QListWidgetItem*> selected = list.selectedItems();
    if (selected.isEmpty())
        return;
    delete list.takeItem(list.row(selected.constFirst()));
    // The list moves its selection to the next entry; a second Delete would take an entry the
    // user never chose.
    list.setCurrentItem(nullptr);
    list.clearSelection();
}

void CTavrelDlg::OnDelete()
{
    if (QListWidget* list = ChosenList())
        DeleteSelectedEntry(*list);
}

void CTavrelDlg::OnClear()
{
    normalList_->clear();
    abnormalList_->clear();
    // Clearing resets the lists' models, which says nothing of rows.
    FindingsChanged();
    MarkResultsOutOfDate();
}

std::vector<std::string> CTavrelDlg::Entries(const QListWidget& list)
{
    std::vector<std::string> entries;
    entries.reserve(static_cast<std::size_t>(list.count()));
    for (int i = 0; i < list.count(); ++i)
        entries.push_back(list.item(i)->text().toStdString());
    return entries;
}

void CTavrelDlg::OnDiagnosis()
{
    // A load accepts only knowledge bases with content rows, and only ones the engine can
    // work on, so an empty table is the one case to report.
    if (table_.rows.empty()) {
        ReportError("No knowledge base is loaded yet. Press \"Load\" and choose one first.");
        return;
    }
    std::vector<std::string> impression;
    std::vector<std::string> others;
    const std::vector<std::string> normal = Entries(*normalList_);
    const std::vector<std::string> abnormal = Entries(*abnormalList_);
    LocaliseLesion(table_, normal, abnormal, impression, others);
    ShowResults(QString::fromStdString(JoinResultText(impression)),
        QString::fromStdString(JoinResultText(others)));
    const Explanation explanation = ExplainFindings(table_, normal, abnormal);
    const ExplanationWords words = DescribeExplanation(table_, explanation);
    evidence_ = ExplanationLines(words);
    evidencePanel_->Show(words);
    candidate_ = CandidateOutline(table_, explanation);
    ShowOverlay();
}

void CTavrelDlg::ShowResults(const QString& impression, const QString& others)
{
    impression_.text->setText(impression);
    others_.text->setText(others);
    resultsShown_ = true;
    resultsOutOfDate_ = false;
    ShowOutOfDate(impression_, false);
    ShowOutOfDate(others_, false);
}

void CTavrelDlg::MarkResultsOutOfDate()
{
    if (!resultsShown_ || resultsOutOfDate_)
        return;
    resultsOutOfDate_ = true;
    ShowOutOfDate(impression_, true);
    ShowOutOfDate(others_, true);
}

void CTavrelDlg::FindingsChanged()
{
    // The outlined candidate belonged to the lists it was found from.
    candidate_ = {};
    evidence_.clear();
    evidencePanel_->Clear();
    pictureFrame_->SelectMuscle({});
    ShowOverlay();
}

void CTavrelDlg::ShowOverlay()
{
    FindingsOverlay overlay = candidate_;
    overlay.normal = Entries(*normalList_);
    overlay.abnormal = Entries(*abnormalList_);
    pictureFrame_->SetOverlay(std::move(overlay));
}

void CTavrelDlg::ReportError(const QString& message)
{
    auto* box = new QMessageBox(QMessageBox::Warning, kCaption, message, QMessageBox::Ok, this);
    box->setObjectName("errorBox");
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::PlainText);
    box->open();
    emit errorReported(message);
}

} // namespace tavrel::app
