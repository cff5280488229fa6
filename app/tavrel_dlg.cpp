#include "app/tavrel_dlg.h"

#include "app/about_dlg.h"
#include "app/app_icon.h"
#include "app/diagram_frame.h"
#include "app/resource_ids.h"
#include "diagnosis/localise_lesion.h"
#include "diagnosis/result_text.h"
#include "diagram/knowledge_base_loader.h"
#include "knowledge/diagnostic.h"
#include "render/picking.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

namespace tavrel::app {

namespace {

constexpr auto kCaption = "Kestova";

QPushButton* MakePushButton(const char* text, int id, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(ControlObjectName(id));
    // No button is the default: Enter outside a push button ends the dialog.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QLabel* MakeResultText(int id, QWidget* parent)
{
    auto* text = new QLabel(parent);
    text->setObjectName(ControlObjectName(id));
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return text;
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

QRadioButton* MakeRadio(const char* text, int id, QWidget* parent)
{
    auto* radio = new QRadioButton(text, parent);
    radio->setObjectName(ControlObjectName(id));
    radio->setAutoExclusive(true);
    return radio;
}

QGroupBox* MakeGroupBox(const char* title, const char* name, QWidget* parent)
{
    auto* group = new QGroupBox(title, parent);
    group->setObjectName(name);
    return group;
}

bool IsEnterKey(const QKeyEvent& event)
{
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    const auto modifiers = event.modifiers() & ~Qt::KeypadModifier;
    return enter && modifiers == Qt::NoModifier;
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
    setFixedSize(DialogUnitsToPixels(units_, 663, 423));
    CreateControls();
    CreateWindowMenu();
    normalRadio_->setChecked(true);
    loadButton_->setFocus();
}

QRect CTavrelDlg::Place(QWidget* control, int x, int y, int width, int height) const
{
    const QRect pixels = DialogUnitsToPixels(units_, x, y, width, height);
    control->setGeometry(pixels);
    return pixels;
}

void CTavrelDlg::CreateControls()
{
    // Created in tab order; the group boxes are only drawn and go to the back.
    loadButton_ = MakePushButton("Load", kLoadButton, this);
    Place(loadButton_, 288, 310, 44, 19);

    const QRect frame = DialogUnitsToPixels(units_, 7, 7, 649, 287);
    pictureFrame_ = new DiagramFrame(diagram_, frame.size(), this);
    pictureFrame_->setObjectName(ControlObjectName(kPictureFrame));
    pictureFrame_->setGeometry(frame);

    diagnosisButton_ = MakePushButton("Diagnosis", kDiagnosisButton, this);
    Place(diagnosisButton_, 288, 336, 44, 18);

    auto* needleGroup = MakeGroupBox("Needle EMG", "needleEmgGroup", this);
    Place(needleGroup, 8, 300, 331, 113);

    impressionText_ = MakeResultText(kImpressionText, this);
    Place(impressionText_, 356, 312, 292, 36);
    othersText_ = MakeResultText(kOthersText, this);
    Place(othersText_, 356, 374, 292, 33);

    normalList_ = MakeFindingList(kNormalList, this);
    Place(normalList_, 13, 324, 131, 84);
    abnormalList_ = MakeFindingList(kAbnormalList, this);
    Place(abnormalList_, 153, 323, 128, 85);

    normalRadio_ = MakeRadio("Normal Muscle", kNormalRadio, this);
    Place(normalRadio_, 15, 310, 58, 11);
    abnormalRadio_ = MakeRadio("Abnormal Muscle", kAbnormalRadio, this);
    Place(abnormalRadio_, 155, 310, 69, 11);

    deleteButton_ = MakePushButton("Delete", kDeleteButton, this);
    Place(deleteButton_, 288, 363, 44, 19);
    clearButton_ = MakePushButton("Clear", kClearButton, this);
    Place(clearButton_, 288, 388, 44, 19);

    auto* impressionGroup = MakeGroupBox("IMPRESSION", "impressionGroup", this);
    Place(impressionGroup, 349, 300, 305, 57);
    auto* othersGroup = MakeGroupBox("Other possibilities", "otherPossibilitiesGroup", this);
    Place(othersGroup, 351, 363, 302, 49);
    for (QGroupBox* group : {needleGroup, impressionGroup, othersGroup})
        group->lower();

    connect(loadButton_, &QPushButton::clicked, this, &CTavrelDlg::OnLoad);
    connect(diagnosisButton_, &QPushButton::clicked, this, &CTavrelDlg::OnDiagnosis);
    connect(deleteButton_, &QPushButton::clicked, this, &CTavrelDlg::OnDelete);
    connect(clearButton_, &QPushButton::clicked, this, &CTavrelDlg::OnClear);
}

void CTavrelDlg::CreateWindowMenu()
{
    windowMenu_ = new QMenu(this);
    windowMenu_->setObjectName("windowMenu");
    windowMenu_->addAction("닫기(&C)", this, &QDialog::reject);
    windowMenu_->addSeparator();
    QAction* about = windowMenu_->addAction(kAboutMenuText, this, &CTavrelDlg::OnAbout);
    about->setObjectName("aboutAction");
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
    if (!IsEnterKey(*event)) {
        QDialog::keyPressEvent(event);
        return;
    }
    // Enter presses the push button that has the focus; anywhere else it ends the dialog.
    if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
        button->click();
        return;
    }
    accept();
}

void CTavrelDlg::StoreFrameRect()
{
    diagram_.frameRect = {0, 0, pictureFrame_->width(), pictureFrame_->height()};
}

void CTavrelDlg::OnLoad()
{
    StoreFrameRect();
    QFileDialog chooser(this, "Load");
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
    if (auto error = LoadKnowledgeBase(localPath, table_, diagram_)) {
        ReportError(QString("The knowledge base was not loaded; nothing has changed.\n\n%1")
                        .arg(QString::fromStdString(FormatError(*error))));
        return false;
    }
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

void CTavrelDlg::OnDelete()
{
    QListWidget* list = ChosenList();
    if (!list)
        return;
    const QList<QListWidgetItem*> selected = list->selectedItems();
    if (selected.isEmpty())
        return;
    delete list->takeItem(list->row(selected.constFirst()));
}

void CTavrelDlg::OnClear()
{
    normalList_->clear();
    abnormalList_->clear();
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
    if (table_.columns.empty() && table_.rows.empty()) {
        ReportError("No knowledge base is loaded yet. Press \"Load\" and choose one first.");
        return;
    }
    if (auto why = WhyTableCannotBeDiagnosed(table_)) {
        ReportError(QString("No diagnosis: %1").arg(QString::fromStdString(*why)));
        return;
    }
    std::vector<std::string> impression;
    std::vector<std::string> others;
    LocaliseLesion(table_, Entries(*normalList_), Entries(*abnormalList_), impression, others);
    impressionText_->setText(QString::fromStdString(JoinResultText(impression)));
    othersText_->setText(QString::fromStdString(JoinResultText(others)));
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
