#include "app/evidence_panel.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QVBoxLayout>

namespace tavrel::app {

namespace {

constexpr int kMuscleRole = Qt::UserRole;

} // namespace

EvidencePanel::EvidencePanel(QWidget* parent)
    : QWidget(parent, Qt::Tool)
{
    setObjectName("evidencePanel");
    setWindowTitle("Evidence");
    lines_ = new QListWidget(this);
    lines_->setObjectName("evidenceLines");
    lines_->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(lines_);
    resize(460, 360);
    connect(lines_, &QListWidget::itemActivated, this, &EvidencePanel::OnItemChosen);
    connect(lines_, &QListWidget::itemClicked, this, &EvidencePanel::OnItemChosen);
    Clear();
}

void EvidencePanel::AddHeading(const QString& heading)
{
    auto* item = new QListWidgetItem(heading, lines_);
    QFont bold = item->font();
    bold.setBold(true);
    item->setFont(bold);
    item->setFlags(Qt::ItemIsEnabled);
}

void EvidencePanel::AddLines(const QString& heading, const std::vector<std::string>& lines)
{
    if (lines.empty())
        return;
    AddHeading(heading);
    for (const std::string& line : lines)
        new QListWidgetItem("  " + QString::fromStdString(line), lines_);
}

void EvidencePanel::Show(const ExplanationWords& words)
{
    lines_->clear();
    AddLines("Candidates", words.candidates);
    AddLines("Ruled out", words.ruledOut);
    AddLines("Cannot be told apart", words.cannotTellApart);
    if (!words.nextMuscles.empty()) {
        AddHeading("Next muscles to sample (choose one to find it on the diagram)");
        for (const NextMuscleWords& next : words.nextMuscles) {
            auto* item = new QListWidgetItem("  " + QString::fromStdString(next.text), lines_);
            item->setData(kMuscleRole, QString::fromStdString(next.muscle));
        }
    }
    AddLines("Warnings", words.warnings);
    if (lines_->count() == 0)
        AddHeading("The findings point to no site.");
}

void EvidencePanel::Clear()
{
    lines_->clear();
    AddHeading("Press \"Diagnosis\" to see the evidence for the findings in the lists.");
}

void EvidencePanel::OnItemChosen(QListWidgetItem* item)
{
    const QString muscle = item->data(kMuscleRole).toString();
    if (!muscle.isEmpty())
        emit muscleChosen(muscle);
}

void EvidencePanel::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    emit closed();
}

} // namespace tavrel::app
