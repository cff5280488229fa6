#include "report/examination_check.h"

#include <unordered_set>

namespace tavrel {

namespace {

std::vector<std::string> ResponsesTheTableLacks(
    const std::vector<SensoryFinding>& sensory, const InnervationTable& table)
{
    std::unordered_set<std::string> known;
    for (const SensoryResponse& response : table.sensoryResponses)
        known.insert(response.name);
    std::vector<std::string> unknown;
    std::unordered_set<std::string> reported;
    for (const SensoryFinding& finding : sensory) {
        if (!known.contains(finding.response) && reported.insert(finding.response).second)
            unknown.push_back(finding.response);
    }
    return unknown;
}

void AppendNames(std::string& warning, const std::vector<std::string>& names)
{
    for (std::size_t i = 0; i < names.size(); ++i)
        warning.append(i == 0 ? "" : ", ").append(names[i]);
}

} // namespace

ExaminationMismatch CheckExamination(const ExaminationFile& examination,
    const std::string& loadedFingerprint, const InnervationTable& table)
{
    ExaminationMismatch mismatch;
    mismatch.otherKnowledgeBase = examination.knowledgeBaseFingerprint != loadedFingerprint;
    std::unordered_set<std::string> known;
    for (const InnervationRow& record : table.muscleRecords)
        known.insert(record.muscle);
    std::unordered_set<std::string> reported;
    for (const auto* list : {&examination.normalMuscles, &examination.abnormalMuscles}) {
        for (const std::string& name : *list) {
            if (!known.contains(name) && reported.insert(name).second)
                mismatch.unknownMuscles.push_back(name);
        }
    }
    mismatch.unknownResponses = ResponsesTheTableLacks(examination.sensory, table);
    return mismatch;
}

std::string MismatchWarning(const ExaminationFile& examination, const ExaminationMismatch& mismatch)
{
    std::string warning;
    if (mismatch.otherKnowledgeBase)
        warning = "These findings were saved with another knowledge base file ("
            + examination.knowledgeBaseFile + ") or with an earlier version of this one.";
    if (!mismatch.unknownMuscles.empty()) {
        if (!warning.empty())
            warning += ' ';
        warning += "The loaded knowledge base has no muscle named ";
        AppendNames(warning, mismatch.unknownMuscles);
        warning += "; these names are kept in the lists.";
    }
    if (!mismatch.unknownResponses.empty()) {
        if (!warning.empty())
            warning += ' ';
        warning += "The loaded knowledge base has no sensory response named ";
        AppendNames(warning, mismatch.unknownResponses);
        warning += "; these responses are kept with the findings.";
    }
    return warning;
}

} // namespace tavrel
