#include "app/evidence_panel.h"

#include "render/findings_overlay.h"

#include <QColor>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace tavrel::app {

namespace {

constexpr int kMuscleRole = Qt::UserRole;
// Average characters across the panel as it first shows, and at its narrowest.
constexpr int kWidthInCharacters = 44;
constexpr int kNarrowestInCharacters = 24;

QListWidgetItem* AddLine(const QString& text, QListWidget* lines)
{
    return new QListWidgetItem("  " + text, lines);
}

// A line that only heads others: bold, and not to be chosen.
void MakeHeading(QListWidgetItem& item)
{
    QFont bold = item.font();
    bold.setBold(true);
    item.setFont(bold);
    item.setFlags(Qt::ItemIsEnabled);
}

QString Swatch(Colour colour, const QString& mark)
{
    return QStringLiteral("<span style=\"color:%1\"><b>%2</b></span>")
        .arg(QColor(colour.red, colour.green, colour.blue).name(), mark);
}

// What the marks over the diagram mean, in the colours they are drawn in; each also reads
// without colour.
QString OverlayLegend()
{
    return QStringLiteral("On the diagram: %1 normal, %2 abnormal; %3 the first candidate "
                          "group; %4 a nerve's lesion level, between the two muscles that bound "
                          "it. Grades: fibrillations 0 to 4+; NG, CR neurogenic, reinnervated "
                          "units; R-, R--, R0 reduced, discrete, no recruitment.")
        .arg(Swatch(normalFindingColour, "N frame"), Swatch(abnormalFindingColour, "A frame"),
            Swatch(outlinedStructureColour, "outline"), Swatch(lesionLevelColour, "| cut"));
}

QLabel* MakeLegend(QWidget* parent)
{
    auto* legend = new QLabel(OverlayLegend(), parent);
    legend->setObjectName("overlayLegend");
    legend->setTextFormat(Qt::RichText);
    legend->setWordWrap(true);
    legend->setContentsMargins(4, 2, 4, 2);
    return legend;
}

} // namespace

EvidencePanel::EvidencePanel(QWidget* parent)
    : QWidget(parent)
{
    setObjectName("evidencePanel");
    setWindowTitle("Evidence");
    lines_ = new QListWidget(this);
    lines_->setObjectName("evidenceLines");
    // Lines wrap at the panel's width, again whenever it changes, and never scroll sideways.
    lines_->setWordWrap(true);
    lines_->setResizeMode(QListView::Adjust);
    lines_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lines_);
    legend_ = MakeLegend(this);
    layout->addWidget(legend_);
    connect(lines_, &QListWidget::itemActivated, this, &EvidencePanel::OnItemChosen);
    connect(lines_, &QListWidget::itemClicked, this, &EvidencePanel::OnItemChosen);
    Clear();
}

QSize EvidencePanel::sizeHint() const
{
    return {fontMetrics().averageCharWidth() * kWidthInCharacters, QWidget::sizeHint().height()};
}

QSize EvidencePanel::minimumSizeHint() const
{
    return {fontMetrics().averageCharWidth() * kNarrowestInCharacters,
        QWidget::minimumSizeHint().height()};
}

void EvidencePanel::AddHeading(const QString& heading)
{
    MakeHeading(*new QListWidgetItem(heading, lines_));
}

void EvidencePanel::AddLines(const QString& heading, const std::vector<std::string>& lines)
{
    if (lines.empty())
        return;
    AddHeading(heading);
    for (const std::string& line : lines)
        AddLine(QString::fromStdString(line), lines_);
}

// The answer comes first and stands out: a referring clinician may read nothing else.
void EvidencePanel::AddLocalisation(const ExplanationWords& words)
{
    if (words.localisation.empty())
        return;
    auto* localisation = new QListWidgetItem(QString::fromStdString(words.localisation), lines_);
    MakeHeading(*localisation);
    QFont larger = localisation->font();
    larger.setPointSizeF(larger.pointSizeF() * 1.25);
    localisation->setFont(larger);
    for (const std::string& reason : words.reasons)
        AddLine(QString::fromStdString(reason), lines_);
}

void EvidencePanel::AddNextMuscles(const std::vector<NextMuscleWords>& nextMuscles)
{
    if (nextMuscles.empty())
        return;
    AddHeading("Next muscles to sample (choose one to find it on the diagram)");
    for (const NextMuscleWords& next : nextMuscles)
        AddLine(QString::fromStdString(next.text), lines_)
            ->setData(kMuscleRole, QString::fromStdString(next.muscle));
}

void EvidencePanel::Show(const ExplanationWords& words)
{
    lines_->clear();
    AddLocalisation(words);
    // What the IMPRESSION leaves unexplained contradicts it: said next to the answer, not
    // below everything else.
    AddLines("Warnings", words.warnings);
    AddLines("Candidates", words.candidates);
    AddLines("Ruled out", words.ruledOut);
    AddLines("Cannot be told apart", words.cannotTellApart);
    AddNextMuscles(words.nextMuscles);
    AddLines("Sensory responses that would decide", words.nextResponses);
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

} // namespace tavrel::app
