#include "app/main_window.h"

#include "app/accessible_texts.h"
#include "app/dialog_scroller.h"
#include "app/evidence_panel.h"
#include "app/main_dialog.h"
#include "app/muscle_entry.h"
#include "app/panel_scroller.h"
#include "app/screen_fit.h"
#include "app/study_panel.h"

#include <QAction>
#include <QCloseEvent>
#include <QDockWidget>
#include <QLabel>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <array>

namespace tavrel::app {

namespace {

constexpr auto kEvidenceGroup = "evidencePanel";
// Whether the study panel shows; it stands where the evidence panel does, at its width.
constexpr auto kStudyShownKey = "studyPanel/shown";

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName("mainWindow");
    // Made without a parent: taken into the window, it loses its own frame and title bar.
    dialog_ = new MainDialog;
    // On a screen too small for the dialog's smallest size, it scrolls in the window.
    scroller_ = new DialogScroller(
        dialog_, [this] { return RoomForDialog(); }, this);
    setCentralWidget(scroller_);
    setWindowTitle(dialog_->windowTitle());
    setWindowIcon(dialog_->windowIcon());
    CreateEvidenceDock();
    CreateStudyDock();
    CreateStatusLine();
    CreateMuscleEntry();
    DescribeForAccessibility(*this);
    BindEvidenceAction();
    evidencePlace_ = ReadPanelPlace(QSettings(), kEvidenceGroup);
    // Settings from before the study panel: it follows the evidence panel.
    studyShown_ = QSettings().value(kStudyShownKey, evidencePlace_.shown).toBool();
    PlaceEvidenceDock();
    // The dialog ends itself on Enter or Escape with empty lists, and from its menu.
    connect(dialog_, &QDialog::finished, this, &QWidget::close);
}

MainWindow::~MainWindow()
{
    dialog_->Study()->disconnect(dialog_);
    // Closing hides the docks, which would call back into this half-destroyed window.
    for (QDockWidget* dock : {evidenceDock_, studyDock_})
        dock->toggleViewAction()->disconnect(scroller_);
}

void MainWindow::CreateEvidenceDock()
{
    evidenceDock_ = new QDockWidget("Evidence", this);
    evidenceDock_->setObjectName("evidenceDock");
    // Beside the dialog only: floating, it would hide the diagram it explains.
    evidenceDock_->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    evidenceDock_->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    EvidencePanel* panel = dialog_->Evidence();
    evidenceDock_->setWidget(panel);
    panel->show();
}

// Under the evidence, in a scroll area of its own: the panel is taller than the room a small
// screen leaves it. It never scrolls sideways, which makes the panels' column at least as wide
// as the study panel at its narrowest.
void MainWindow::CreateStudyDock()
{
    studyDock_ = new QDockWidget("Study", this);
    studyDock_->setObjectName("studyDock");
    studyDock_->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    studyDock_->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    StudyPanel* panel = dialog_->Study();
    auto* scroller = new PanelScroller(panel, studyDock_);
    scroller->setObjectName("studyScroller");
    scroller->setFocusPolicy(Qt::NoFocus);
    panel->show();
    studyDock_->setWidget(scroller);
}

// The column the two panels share: wide enough to read the evidence and, while the study panel
// shows, to show it whole across.
int MainWindow::NarrowestPanelColumn() const
{
    const int evidence = evidenceDock_->minimumSizeHint().width();
    if (studyDock_->isHidden())
        return evidence;
    return std::max(evidence, studyDock_->minimumSizeHint().width());
}

void MainWindow::CreateStatusLine()
{
    statusBar()->setObjectName("statusLine");
    knowledgeBaseLabel_ = new QLabel(this);
    knowledgeBaseLabel_->setObjectName("knowledgeBaseLabel");
    statusBar()->addPermanentWidget(knowledgeBaseLabel_);
    ShowKnowledgeBase({}, {});
    connect(dialog_, &MainDialog::knowledgeBaseShown, this, &MainWindow::ShowKnowledgeBase);
    connect(dialog_, &MainDialog::statusMessage, statusBar(), [this](const QString& message) {
        if (message.isEmpty())
            statusBar()->clearMessage();
        else
            statusBar()->showMessage(message);
    });
}

// The keyboard entry field stands in the status line; Ctrl+F takes the keyboard to it, and
// Enter adds the muscle it offers to the chosen list, as a double-click would.
void MainWindow::CreateMuscleEntry()
{
    muscleEntry_ = new MuscleEntry(this);
    muscleEntry_->setMinimumWidth(fontMetrics().averageCharWidth() * 32);
    muscleEntry_->SetTable(&dialog_->Model().Table());
    statusBar()->insertPermanentWidget(0, muscleEntry_);
    auto* find = new QAction(tr("Add a muscle by name"), this);
    find->setObjectName("muscleEntryAction");
    find->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    addAction(find);
    connect(find, &QAction::triggered, muscleEntry_, [this] {
        muscleEntry_->setFocus(Qt::ShortcutFocusReason);
        muscleEntry_->selectAll();
    });
    connect(muscleEntry_, &MuscleEntry::muscleChosen, dialog_, &MainDialog::AddPickedMuscle);
    connect(dialog_, &MainDialog::knowledgeBaseShown, muscleEntry_,
        [this] { muscleEntry_->SetTable(&dialog_->Model().Table()); });
}

void MainWindow::ShowKnowledgeBase(const QString& fileName, const QString& path)
{
    knowledgeBaseLabel_->setText(
        fileName.isEmpty() ? QStringLiteral("No knowledge base loaded") : fileName);
    knowledgeBaseLabel_->setToolTip(path);
}

void MainWindow::BindEvidenceAction()
{
    QAction* shown = dialog_->EvidenceAction();
    connect(shown, &QAction::toggled, evidenceDock_, &QWidget::setVisible);
    connect(evidenceDock_->toggleViewAction(), &QAction::toggled, shown, &QAction::setChecked);
    QAction* study = dialog_->StudyAction();
    connect(study, &QAction::toggled, studyDock_, &QWidget::setVisible);
    connect(studyDock_->toggleViewAction(), &QAction::toggled, study, &QAction::setChecked);
    // A panel shown or hidden leaves the dialog another room; one shown keeps the window on
    // its screen.
    for (QDockWidget* dock : {evidenceDock_, studyDock_}) {
        connect(dock->toggleViewAction(), &QAction::toggled, scroller_, [this, dock](bool visible) {
            scroller_->updateGeometry();
            if (visible)
                QTimer::singleShot(0, this, [this, dock] { KeepOnScreenWith(*dock); });
        });
    }
}

// The screen's room less the status line and, while it shows, the panel at its narrowest.
QSize MainWindow::RoomForDialog() const
{
    QSize room = RoomOnScreen(screen());
    room.rheight() -= statusBar()->sizeHint().height();
    // The panels share one column, as wide as the evidence panel needs to be read.
    const bool column = std::ranges::any_of(std::array{evidenceDock_, studyDock_},
        [](const QDockWidget* dock) { return dock && !dock->isHidden(); });
    if (column)
        room.rwidth() -= NarrowestPanelColumn() + SeparatorWidth();
    return room;
}

bool MainWindow::RoomForEvidence() const
{
    // Whether the evidence fits decides; the study panel widens the column when it shows.
    const int both = dialog_->minimumSizeHint().width() + SeparatorWidth()
        + evidenceDock_->minimumSizeHint().width();
    return RoomOnScreen(screen()).width() >= both;
}

void MainWindow::PlaceEvidenceDock()
{
    addDockWidget(evidencePlace_.side, evidenceDock_);
    // A screen too small for both keeps the dialog whole; the panels are a key away.
    if (!RoomForEvidence()) {
        evidencePlace_.shown = false;
        studyShown_ = false;
    }
    evidenceDock_->setVisible(evidencePlace_.shown);
    dialog_->EvidenceAction()->setChecked(evidencePlace_.shown);
    // The study panel stands under the evidence.
    splitDockWidget(evidenceDock_, studyDock_, Qt::Vertical);
    studyDock_->setVisible(studyShown_);
    dialog_->StudyAction()->setChecked(studyShown_);
    if (evidencePlace_.width == 0)
        evidencePlace_.width = FirstEvidenceWidth();
    resize(SizeForScreen());
    resizeDocks(
        {evidenceDock_, studyDock_}, {evidencePlace_.width, evidencePlace_.width}, Qt::Horizontal);
}

// The window grows by a panel that shows; on a screen without room for that, it goes back
// within the screen, and the panel takes its readable width from the dialog, which scrolls.
void MainWindow::KeepOnScreenWith(QDockWidget& dock)
{
    const QSize room = RoomOnScreen(screen());
    if (size().width() <= room.width() && size().height() <= room.height())
        return;
    resize(FitToScreen(size(), minimumSizeHint(), screen()));
    resizeDocks({&dock}, {FirstEvidenceWidth()}, Qt::Horizontal);
}

int MainWindow::SeparatorWidth() const
{
    return style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent);
}

// The panel's own width where the screen has room for it beside the whole dialog. On a smaller
// screen it still takes a fifth of the width and no less than the column's narrowest, enough to
// read its lines, and the dialog gives way, but never below its own smallest size.
int MainWindow::FirstEvidenceWidth() const
{
    const int room = RoomOnScreen(screen()).width() - SeparatorWidth();
    const int narrowest = NarrowestPanelColumn();
    const int widest = std::max(narrowest, evidenceDock_->sizeHint().width());
    const int besideTheDialog = room - dialog_->sizeHint().width();
    const int wanted = std::clamp(std::max(besideTheDialog, room / 5), narrowest, widest);
    return std::max(narrowest, std::min(wanted, room - dialog_->minimumSizeHint().width()));
}

// The dialog at its template's size and the panel at its width beside it, as far as the screen
// allows; the dialog gives way first, down to its own smallest size.
QSize MainWindow::SizeForScreen() const
{
    QSize wanted = dialog_->sizeHint();
    if (evidencePlace_.shown || studyShown_)
        wanted.rwidth() += evidencePlace_.width + SeparatorWidth();
    // The status line goes below the dialog, which keeps its template's height.
    wanted.rheight() += statusBar()->sizeHint().height();
    return FitToScreen(wanted, minimumSizeHint(), screen());
}

void MainWindow::KeepEvidencePlace()
{
    evidencePlace_.side = dockWidgetArea(evidenceDock_);
    evidencePlace_.shown = !evidenceDock_->isHidden();
    studyShown_ = !studyDock_->isHidden();
    if (evidencePlace_.shown)
        evidencePlace_.width = evidenceDock_->width();
    else if (studyShown_)
        evidencePlace_.width = studyDock_->width();
    QSettings settings;
    WritePanelPlace(settings, kEvidenceGroup, evidencePlace_);
    settings.setValue(kStudyShownKey, studyShown_);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!dialog_->close()) {
        event->ignore();
        return;
    }
    KeepEvidencePlace();
    QMainWindow::closeEvent(event);
}

} // namespace tavrel::app
