#include "app/accessible_texts.h"

#include "app/resource_ids.h"

#include <QWidget>
#include <vector>

namespace tavrel::app {

namespace {

struct AccessibleText {
    QString objectName;
    const char* name;
    const char* description;
};

std::vector<AccessibleText> Texts()
{
    return {
        {"mainWindow", "Tavrel", "The examination: the dialog with its diagram and the evidence"},
        {"dialogScroller", "Examination area",
            "Holds the dialog; it scrolls on a screen too small for the dialog's smallest size"},
        {"mainDialog", "Examination", "The diagram, the finding lists and the results"},
        {ControlObjectName(kLoadButton), "Load",
            "Choose a knowledge base file and draw its diagram"},
        {ControlObjectName(kDiagnosisButton), "Diagnosis",
            "Localise the lesion from the listed normal and abnormal muscles"},
        {ControlObjectName(kDeleteButton), "Delete",
            "Remove the selected entry of the list the radio buttons choose"},
        {ControlObjectName(kClearButton), "Clear",
            "Empty both finding lists, the sensory responses and the examination's details"},
        {ControlObjectName(kNormalList), "Normal muscles",
            "The muscles found normal, in the order they were added"},
        {ControlObjectName(kAbnormalList), "Abnormal muscles",
            "The muscles found abnormal, in the order they were added"},
        {ControlObjectName(kNormalRadio), "Normal Muscle",
            "Muscles picked in the diagram go to the normal list"},
        {ControlObjectName(kAbnormalRadio), "Abnormal Muscle",
            "Muscles picked in the diagram go to the abnormal list"},
        {ControlObjectName(kImpressionText), "IMPRESSION",
            "The sites the findings implicate, from the last Diagnosis"},
        {ControlObjectName(kOthersText), "Other possibilities",
            "The further sites the findings leave open, from the last Diagnosis"},
        {"needleEmgGroup", "Needle EMG", "The finding lists and the buttons that change them"},
        {"impressionGroup", "IMPRESSION", "The impression of the last Diagnosis"},
        {"otherPossibilitiesGroup", "Other possibilities",
            "The other possibilities of the last Diagnosis"},
        {"loadWarnings", "Load warnings", "Show what the last load of a knowledge base warned of"},
        {"evidencePanel", "Evidence",
            "The localisation on the nerve tree, its reasons and the evidence for it"},
        {"evidenceLines", "Evidence lines",
            "Choose a line that names a muscle to mark the muscle in the diagram"},
        {"evidenceDock", "Evidence panel", "The evidence of the last Diagnosis beside the dialog"},
        {"studyDock", "Study panel",
            "The grades of the selected muscle, the sensory responses and the examination's "
            "details, beside the dialog"},
        {"studyScroller", "Study", "Scrolls the study panel where the window leaves it no room"},
        {"studyPanel", "Study",
            "Grades, sensory responses and the examination's details; each change can be undone"},
        {"gradesGroup", "Grades",
            "The needle grades of the entry selected in a finding list (Ctrl+G)"},
        {"gradedMuscle", "Graded muscle", "The listed muscle whose grades are shown"},
        {"sensoryGroup", "Sensory responses",
            "Each sensory response of the knowledge base with its result and amplitude (Ctrl+J)"},
        {"noSensoryResponses", "No sensory responses",
            "The loaded knowledge base names no sensory responses"},
        {"detailsGroup", "Examination details", "Who was examined, by whom, when and why (Ctrl+I)"},
        {"limbMenu", "Limb",
            "Load the knowledge base that comes with Tavrel for the upper or the lower limb"},
        {"loadWarningsList", "Load warnings", "The warnings of the last load, each with its line"},
        {"overlayLegend", "Legend",
            "What the marks on the diagram mean: normal and abnormal frames, the outline and the "
            "cut"},
        {"statusLine", "Status", "What the last change of the lists did, and the loaded file"},
        {"knowledgeBaseLabel", "Knowledge base", "The loaded knowledge base's file name"},
    };
}

} // namespace

void DescribeForAccessibility(QWidget& root)
{
    for (const AccessibleText& text : Texts()) {
        QWidget* widget = root.objectName() == text.objectName
            ? &root
            : root.findChild<QWidget*>(text.objectName);
        if (widget == nullptr)
            continue;
        widget->setAccessibleName(QString::fromUtf8(text.name));
        widget->setAccessibleDescription(QString::fromUtf8(text.description));
    }
}

} // namespace tavrel::app
