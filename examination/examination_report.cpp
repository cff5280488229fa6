#include "examination/examination_model.h"
#include "report/examined_muscles.h"

namespace tavrel {

ReportContent ExaminationModel::BuildReport(const std::string& date) const
{
    ReportContent content;
    content.knowledgeBaseName = identity_.fileName;
    content.knowledgeBaseDescription = identity_.description;
    content.date = date;
    content.muscles = ExaminedMuscleRows(
        table_, MuscleNames(findings_.normal), MuscleNames(findings_.abnormal));
    if (!results_)
        return content;
    content.impressionText = results_->impressionText;
    content.othersText = results_->othersText;
    if (results_->evidence)
        content.evidence = results_->evidence->lines;
    return content;
}

} // namespace tavrel
