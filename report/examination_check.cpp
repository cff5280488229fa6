#include "report/examination_check.h"

#include <unordered_set>

namespace tavrel {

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
    return mismatch;
}

std::string MismatchWarning(const ExaminationFile& examination, const ExaminationMismatch& mismatch)
{
    std::string warning;
    if (mismatch.otherKnowledgeBase)
        warning = "These findings were saved with another knowledge base file ("
            + examination.knowledgeBaseFile + ") or with an earlier version of this one.";
    if (mismatch.unknownMuscles.empty())
        return warning;
    if (!warning.empty())
        warning += ' ';
    warning += "The loaded knowledge base has no muscle named ";
    for (std::size_t i = 0; i < mismatch.unknownMuscles.size(); ++i)
        warning.append(i == 0 ? "" : ", ").append(mismatch.unknownMuscles[i]);
    warning += "; these names are kept in the lists.";
    return warning;
}

} // namespace tavrel
