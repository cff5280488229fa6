#pragma once

#include "diagnosis/explanation_words.h"

#include <QString>
#include <QWidget>

class QLabel;
class QListWidget;
class QListWidgetItem;

namespace tavrel::app {

/// The reasoning behind the last Diagnosis, docked beside the dialog so that the dialog's
/// controls keep their places. It leads with where the findings place the lesion and why, and
/// the warnings that set the IMPRESSION against it; then the candidates, what rules others out,
/// what cannot be told apart, the next muscles to sample and the sensory responses that would
/// decide. Choosing a next muscle asks for its
/// cell to be selected on the diagram. Below the lines a legend says what the diagram's marks
/// mean.
class EvidencePanel : public QWidget {
    Q_OBJECT
public:
    explicit EvidencePanel(QWidget* parent);

    /// Shows `words`; an empty explanation says that there is nothing to show yet.
    void Show(const ExplanationWords& words);
    /// Forgets the explanation, e.g. when the lists it was found from change.
    void Clear();

    /// Wide enough for a line of evidence to read without wrapping at every other word.
    QSize sizeHint() const override;
    /// Narrower, so that a small screen leaves the diagram more room, but still readable.
    QSize minimumSizeHint() const override;

signals:
    /// A suggested muscle was chosen; `muscle` is its name as the table holds it.
    void muscleChosen(const QString& muscle);

private:
    void AddLocalisation(const ExplanationWords& words);
    void AddHeading(const QString& heading);
    void AddLines(const QString& heading, const std::vector<std::string>& lines);
    void AddNextMuscles(const std::vector<NextMuscleWords>& nextMuscles);
    void OnItemChosen(QListWidgetItem* item);

    QListWidget* lines_ = nullptr;
    QLabel* legend_ = nullptr;
};

} // namespace tavrel::app
