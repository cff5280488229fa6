#include "app/study_panel.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QVBoxLayout>
#include <algorithm>

namespace tavrel::app {

namespace {

// Each combo box's first item, which stands for a grade or result not given.
constexpr int kNotGiven = 0;

QComboBox* MakeChoice(const QStringList& items, const char* name, const QString& accessibleName,
    const QString& description, QWidget* parent)
{
    auto* choice = new QComboBox(parent);
    choice->setObjectName(name);
    choice->addItems(items);
    // Narrow enough for the dock's width; the open list shows the items whole.
    choice->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    choice->setMinimumContentsLength(7);
    choice->setAccessibleName(accessibleName);
    choice->setAccessibleDescription(description);
    return choice;
}

// The item for an optional value of an enumeration whose items follow "not given" in order.
template <typename Value> int ItemOf(const std::optional<Value>& value)
{
    return value ? static_cast<int>(*value) + 1 : kNotGiven;
}

template <typename Value> std::optional<Value> ValueOf(const QComboBox& choice)
{
    if (choice.currentIndex() <= kNotGiven)
        return std::nullopt;
    return static_cast<Value>(choice.currentIndex() - 1);
}

QString AmplitudeText(const std::optional<double>& amplitude)
{
    return amplitude ? QLocale::c().toString(*amplitude, 'g', 6) : QString();
}

std::string Typed(const QLineEdit& field)
{
    return field.text().trimmed().toStdString();
}

} // namespace

StudyPanel::StudyPanel(QWidget* parent)
    : QWidget(parent)
{
    setObjectName("studyPanel");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(CreateGradesGroup());
    layout->addWidget(CreateSensoryGroup());
    layout->addWidget(CreateDetailsGroup());
    layout->addStretch(1);
    ShowGrades({}, {});
    ShowSensory({});
}

QGroupBox* StudyPanel::CreateGradesGroup()
{
    auto* group = new QGroupBox("Grades", this);
    group->setObjectName("gradesGroup");
    auto* form = new QFormLayout(group);
    gradedMuscle_ = new QLabel(group);
    gradedMuscle_->setObjectName("gradedMuscle");
    gradedMuscle_->setWordWrap(true);
    form->addRow(gradedMuscle_);
    fibrillations_ = MakeChoice({"not graded", "0", "1+", "2+", "3+", "4+"}, "fibrillationsChoice",
        "Fibrillations and positive sharp waves", "Graded 0 to 4+ in the selected muscle", group);
    form->addRow("&Fibrillations:", fibrillations_);
    motorUnits_ = MakeChoice({"not graded", "normal", "neurogenic", "chronic reinnervation"},
        "motorUnitsChoice", "Motor unit potentials",
        "Normal, neurogenic, or the units of chronic reinnervation", group);
    form->addRow("&Motor units:", motorUnits_);
    recruitment_ = MakeChoice({"not graded", "normal", "reduced", "discrete", "none"},
        "recruitmentChoice", "Recruitment", "How the motor units were recruited on effort", group);
    form->addRow("&Recruitment:", recruitment_);
    // `activated` comes from the user only, never from `ShowGrades`.
    for (QComboBox* choice : {fibrillations_, motorUnits_, recruitment_})
        connect(choice, &QComboBox::activated, this, &StudyPanel::OnGradeChosen);
    return group;
}

QGroupBox* StudyPanel::CreateSensoryGroup()
{
    auto* group = new QGroupBox("Sensory responses", this);
    group->setObjectName("sensoryGroup");
    sensoryGrid_ = new QGridLayout(group);
    sensoryGrid_->addWidget(new QLabel("<b>Response</b>", group), 0, 0);
    // Rows are keyed by the response's name and shown by its label.
    sensoryGrid_->addWidget(new QLabel("<b>Result</b>", group), 0, 1);
    sensoryGrid_->addWidget(new QLabel("<b>µV</b>", group), 0, 2);
    noSensory_ = new QLabel("The knowledge base names no sensory responses.", group);
    noSensory_->setObjectName("noSensoryResponses");
    noSensory_->setWordWrap(true);
    sensoryGrid_->addWidget(noSensory_, 1, 0, 1, 3);
    sensoryGrid_->setColumnStretch(0, 1);
    // Tight, so that the three columns fit the panel's usual width.
    sensoryGrid_->setContentsMargins(4, 4, 4, 4);
    sensoryGrid_->setHorizontalSpacing(4);
    return group;
}

QLineEdit* StudyPanel::AddDetailField(
    QFormLayout& form, const char* label, const char* name, const char* description)
{
    auto* field = new QLineEdit(detailsGroup_);
    field->setObjectName(name);
    field->setAccessibleName(QString(label).remove('&').remove(':'));
    field->setAccessibleDescription(description);
    form.addRow(label, field);
    connect(field, &QLineEdit::editingFinished, this, &StudyPanel::detailsEdited);
    return field;
}

QGroupBox* StudyPanel::CreateDetailsGroup()
{
    detailsGroup_ = new QGroupBox("Examination", this);
    detailsGroup_->setObjectName("detailsGroup");
    auto* form = new QFormLayout(detailsGroup_);
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    patientName_ = AddDetailField(*form, "Patient name:", "patientNameField", "The patient's name");
    patientIdentifier_ = AddDetailField(*form, "Patient identifier:", "patientIdentifierField",
        "The patient's record number or other identifier");
    side_ = MakeChoice({"not given", "left", "right", "both"}, "sideChoice", "Side examined",
        "The side of the body the study examined", detailsGroup_);
    form->addRow("Side examined:", side_);
    connect(side_, &QComboBox::activated, this, &StudyPanel::detailsEdited);
    examiner_ = AddDetailField(*form, "Examiner:", "examinerField", "Who examined the patient");
    examinationDate_ = AddDetailField(*form, "Date of examination:", "examinationDateField",
        "The day of the study, written YYYY-MM-DD");
    examinationDate_->setPlaceholderText("YYYY-MM-DD");
    onsetDays_ = AddDetailField(*form, "Days since onset:", "onsetDaysField",
        "Whole days from the onset of symptoms to the study");
    clinicalQuestion_ = AddDetailField(
        *form, "Clinical question:", "clinicalQuestionField", "What the referring clinician asked");
    comment_ = AddDetailField(*form, "Comment:", "commentField", "A free comment on the study");
    return detailsGroup_;
}

void StudyPanel::ShowGrades(const QString& muscle, const NeedleGrades& grades)
{
    const bool shown = !muscle.isEmpty();
    gradedMuscle_->setText(shown ? muscle : QStringLiteral("Select a listed muscle to grade it."));
    fibrillations_->setCurrentIndex(
        grades.fibrillations ? std::clamp(*grades.fibrillations, 0, 4) + 1 : kNotGiven);
    motorUnits_->setCurrentIndex(ItemOf(grades.motorUnits));
    recruitment_->setCurrentIndex(ItemOf(grades.recruitment));
    for (QComboBox* choice : {fibrillations_, motorUnits_, recruitment_})
        choice->setEnabled(shown);
}

void StudyPanel::OnGradeChosen()
{
    NeedleGrades grades;
    if (fibrillations_->currentIndex() > kNotGiven)
        grades.fibrillations = fibrillations_->currentIndex() - 1;
    grades.motorUnits = ValueOf<MotorUnitPotentials>(*motorUnits_);
    grades.recruitment = ValueOf<Recruitment>(*recruitment_);
    emit gradesEdited(grades);
}

void StudyPanel::RemoveSensoryRows()
{
    for (SensoryRow& row : sensoryRows_) {
        delete row.name;
        delete row.result;
        delete row.amplitude;
    }
    sensoryRows_.clear();
}

void StudyPanel::AddSensoryRow(
    const QString& response, const QString& label, const SensoryFinding* recorded)
{
    QWidget* group = sensoryGrid_->parentWidget();
    const int gridRow = static_cast<int>(sensoryRows_.size()) + 1;
    // The knowledge base's short label, as a study sheet writes it; the name in full on hover.
    auto* name = new QLabel(label, group);
    name->setToolTip(response);
    name->setObjectName("sensoryName");
    name->setWordWrap(true);
    SensoryRow row{response, name,
        MakeChoice({"—", "normal", "reduced", "absent", "not done"}, "sensoryResult",
            response + " result", "Normal, reduced, absent or not done; a dash for not recorded",
            group),
        new QLineEdit(group)};
    name->setBuddy(row.result);
    row.amplitude->setObjectName("sensoryAmplitude");
    row.amplitude->setAccessibleName(response + " amplitude in microvolts");
    row.amplitude->setAccessibleDescription("The amplitude measured, if any; empty for none");
    name->setAccessibleName(response);
    name->setAccessibleDescription("A sensory response of the knowledge base");
    row.amplitude->setMaxLength(12);
    row.amplitude->setMaximumWidth(row.amplitude->fontMetrics().averageCharWidth() * 6);
    ShowRecord(row, recorded);
    sensoryGrid_->addWidget(name, gridRow, 0);
    sensoryGrid_->addWidget(row.result, gridRow, 1);
    sensoryGrid_->addWidget(row.amplitude, gridRow, 2);
    // At once, not when the layout next runs, so that the keyboard can be taken to them.
    for (QWidget* widget : {static_cast<QWidget*>(name), static_cast<QWidget*>(row.result),
             static_cast<QWidget*>(row.amplitude)})
        widget->setVisible(true);
    sensoryRows_.push_back(row);
    connect(row.result, &QComboBox::activated, this, [this, row] { OnSensoryEdited(row); });
    connect(row.amplitude, &QLineEdit::editingFinished, this, [this, row] {
        if (row.amplitude->isModified())
            OnSensoryEdited(row);
    });
}

void StudyPanel::ShowRecord(const SensoryRow& row, const SensoryFinding* recorded)
{
    row.result->setCurrentIndex(recorded ? static_cast<int>(recorded->result) + 1 : kNotGiven);
    row.amplitude->setText(recorded ? AmplitudeText(recorded->amplitudeMicrovolts) : QString());
    row.amplitude->setEnabled(recorded && recorded->result != SensoryResult::notDone);
}

void StudyPanel::ShowSensory(const std::vector<SensoryTableRow>& table)
{
    QStringList names;
    for (const SensoryTableRow& row : table)
        names << QString::fromStdString(row.response);
    auto recordOf = [&table](qsizetype i) -> const SensoryFinding* {
        const std::optional<SensoryFinding>& recorded = table[static_cast<std::size_t>(i)].recorded;
        return recorded ? &*recorded : nullptr;
    };
    // The same rows are shown again in place, so that the keyboard stays where it was.
    QStringList shown;
    for (const SensoryRow& row : sensoryRows_)
        shown << row.response;
    if (shown == names) {
        for (qsizetype i = 0; i < names.size(); ++i)
            ShowRecord(sensoryRows_[static_cast<std::size_t>(i)], recordOf(i));
        return;
    }
    RemoveSensoryRows();
    for (qsizetype i = 0; i < names.size(); ++i) {
        AddSensoryRow(names[i], QString::fromStdString(table[static_cast<std::size_t>(i)].label),
            recordOf(i));
    }
    noSensory_->setVisible(sensoryRows_.empty());
    // Rows made after the rest of the panel still come between the grades and the details.
    QWidget* previous = recruitment_;
    for (const SensoryRow& row : sensoryRows_) {
        for (QWidget* next :
            {static_cast<QWidget*>(row.result), static_cast<QWidget*>(row.amplitude)}) {
            setTabOrder(previous, next);
            previous = next;
        }
    }
    setTabOrder(previous, patientName_);
}

void StudyPanel::OnSensoryEdited(const SensoryRow& row)
{
    const int item = row.result->currentIndex();
    if (item <= kNotGiven) {
        row.amplitude->setEnabled(false);
        emit sensoryCleared(row.response);
        return;
    }
    SensoryFinding finding{row.response.toStdString(), static_cast<SensoryResult>(item - 1), {}};
    row.amplitude->setEnabled(finding.result != SensoryResult::notDone);
    const QString typed = row.amplitude->text().trimmed();
    if (finding.result != SensoryResult::notDone && !typed.isEmpty()) {
        bool number = false;
        const double amplitude = QLocale::c().toDouble(typed, &number);
        if (!number || !(amplitude >= 0) || amplitude > 1e6) {
            emit sensoryRefused(QStringLiteral("The amplitude of %1 must be a number of "
                                               "microvolts, 0 or more; \"%2\" is not one.")
                                    .arg(row.response, typed));
            return;
        }
        finding.amplitudeMicrovolts = amplitude;
    }
    emit sensoryEdited(finding);
}

void StudyPanel::ShowDetails(const ExaminationDetails& details)
{
    patientName_->setText(QString::fromStdString(details.patientName));
    patientIdentifier_->setText(QString::fromStdString(details.patientIdentifier));
    side_->setCurrentIndex(ItemOf(details.side));
    examiner_->setText(QString::fromStdString(details.examiner));
    examinationDate_->setText(QString::fromStdString(details.examinationDate));
    onsetDays_->setText(details.onsetDays ? QString::number(*details.onsetDays) : QString());
    clinicalQuestion_->setText(QString::fromStdString(details.clinicalQuestion));
    comment_->setText(QString::fromStdString(details.comment));
}

StudyPanel::ReadDetails StudyPanel::DetailsAsTyped() const
{
    ExaminationDetails details;
    details.patientName = Typed(*patientName_);
    details.patientIdentifier = Typed(*patientIdentifier_);
    details.side = ValueOf<ExaminedSide>(*side_);
    details.examiner = Typed(*examiner_);
    details.examinationDate = Typed(*examinationDate_);
    const QString onset = onsetDays_->text().trimmed();
    if (!onset.isEmpty()) {
        bool number = false;
        const int days = onset.toInt(&number);
        if (!number || days < 0 || days > maxOnsetDays) {
            return {std::nullopt,
                QStringLiteral("The days since onset must be a whole number from 0 to %1; \"%2\" "
                               "is not one.")
                    .arg(maxOnsetDays)
                    .arg(onset)};
        }
        details.onsetDays = days;
    }
    details.clinicalQuestion = Typed(*clinicalQuestion_);
    details.comment = Typed(*comment_);
    return {details, {}};
}

void StudyPanel::FocusGrades()
{
    fibrillations_->setFocus(Qt::ShortcutFocusReason);
}

void StudyPanel::FocusSensory()
{
    if (!sensoryRows_.empty())
        sensoryRows_.front().result->setFocus(Qt::ShortcutFocusReason);
}

void StudyPanel::FocusDetails()
{
    patientName_->setFocus(Qt::ShortcutFocusReason);
}

} // namespace tavrel::app
