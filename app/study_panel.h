#pragma once

#include "examination/findings.h"
#include "knowledge/study_findings.h"
#include "report/examination_details.h"

#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

class QComboBox;
class QFormLayout;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace tavrel::app {

/// What the examiner records beyond the two lists, docked beside the dialog under the evidence:
/// the grades of the listed muscle chosen in a list, the knowledge base's sensory responses, and
/// the examination's details. The panel only shows and asks: each edit the user makes is
/// signalled, once, for the dialog to pass to the examination model; what the model then holds
/// is shown again through the `Show…` functions, which signal nothing.
class StudyPanel : public QWidget {
    Q_OBJECT
public:
    explicit StudyPanel(QWidget* parent);

    /// The grades of `muscle` ("BICEPS (abnormal)"); an empty name disables the editor.
    void ShowGrades(const QString& muscle, const NeedleGrades& grades);
    /// One row for each row of `SensoryTable` (shown by its label, named in full on hover and
    /// to screen readers), with what is recorded of it.
    void ShowSensory(const std::vector<SensoryTableRow>& table);
    void ShowDetails(const ExaminationDetails& details);

    /// Take the keyboard to the grades editor, the first sensory response, or the details.
    void FocusGrades();
    void FocusSensory();
    void FocusDetails();

    /// The details as the fields now read them; nothing, with the reason, when a field does not
    /// read (days since onset that are no whole number).
    struct ReadDetails {
        std::optional<ExaminationDetails> details;
        QString problem;
    };
    ReadDetails DetailsAsTyped() const;

signals:
    /// The user changed a grade of the muscle shown.
    void gradesEdited(const NeedleGrades& grades);
    /// The user recorded a response's result or amplitude.
    void sensoryEdited(const SensoryFinding& finding);
    /// The user set a response back to "not recorded".
    void sensoryCleared(const QString& response);
    /// A typed amplitude that is no number of microvolts, with the response it was typed for.
    void sensoryRefused(const QString& message);
    /// The user finished editing a detail.
    void detailsEdited();

private:
    struct SensoryRow {
        QString response;
        QLabel* name = nullptr;
        QComboBox* result = nullptr;
        QLineEdit* amplitude = nullptr;
    };

    QGroupBox* CreateGradesGroup();
    QGroupBox* CreateSensoryGroup();
    QGroupBox* CreateDetailsGroup();
    void RemoveSensoryRows();
    void AddSensoryRow(
        const QString& response, const QString& label, const SensoryFinding* recorded);
    void ShowRecord(const SensoryRow& row, const SensoryFinding* recorded);
    void OnSensoryEdited(const SensoryRow& row);
    void OnGradeChosen();
    QLineEdit* AddDetailField(
        QFormLayout& form, const char* label, const char* name, const char* description);

    QLabel* gradedMuscle_ = nullptr;
    QComboBox* fibrillations_ = nullptr;
    QComboBox* motorUnits_ = nullptr;
    QComboBox* recruitment_ = nullptr;
    QGridLayout* sensoryGrid_ = nullptr;
    QLabel* noSensory_ = nullptr;
    std::vector<SensoryRow> sensoryRows_;
    QGroupBox* detailsGroup_ = nullptr;
    QLineEdit* patientName_ = nullptr;
    QLineEdit* patientIdentifier_ = nullptr;
    QComboBox* side_ = nullptr;
    QLineEdit* examiner_ = nullptr;
    QLineEdit* examinationDate_ = nullptr;
    QLineEdit* onsetDays_ = nullptr;
    QLineEdit* clinicalQuestion_ = nullptr;
    QLineEdit* comment_ = nullptr;
};

} // namespace tavrel::app
