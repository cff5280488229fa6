#pragma once

#include "knowledge/innervation_table.h"
#include "report/examination_file.h"

#include <string>
#include <vector>

namespace tavrel {

/// How saved findings fit the knowledge base now loaded. Opening them loses nothing either
/// way: the lists are taken as saved, and this only says what to warn about.
struct ExaminationMismatch {
    bool otherKnowledgeBase = false; ///< the fingerprints differ: another or an edited file
    std::vector<std::string> unknownMuscles; ///< listed names the table lacks, each once, in order
    /// recorded sensory responses the table's sensory section lacks, in order
    std::vector<std::string> unknownResponses;
    bool empty() const
    {
        return !otherKnowledgeBase && unknownMuscles.empty() && unknownResponses.empty();
    }
};

/// Compares `examination` with the loaded `table`, whose file has `loadedFingerprint`.
ExaminationMismatch CheckExamination(const ExaminationFile& examination,
    const std::string& loadedFingerprint, const InnervationTable& table);

/// The warning to show for a mismatch, in one or two sentences; empty when there is none.
std::string MismatchWarning(
    const ExaminationFile& examination, const ExaminationMismatch& mismatch);

} // namespace tavrel
