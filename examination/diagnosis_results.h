#pragma once

#include "diagnosis/explain.h"
#include "diagnosis/explanation_words.h"
#include "diagnosis/localise_lesion.h"
#include "examination/findings.h"
#include "knowledge/innervation_table.h"
#include "render/findings_overlay.h"

#include <optional>
#include <string>
#include <vector>

namespace tavrel {

/// Why a Diagnosis points where it does. It belongs to the lists it was found from, so a change
/// of the findings drops it.
struct DiagnosisEvidence {
    Explanation explanation;
    ExplanationWords words;
    std::vector<std::string> lines; ///< `ExplanationLines(words)`, for the report
    FindingsOverlay candidate; ///< the first candidate group's outline; its lists stay empty
};

/// The results of a Diagnosis as values, with the texts the faces show.
struct DiagnosisResults {
    LesionSites sites;
    std::string impressionText; ///< `JoinResultText(sites.impression)`
    std::string othersText; ///< `JoinResultText(sites.others)`
    std::optional<DiagnosisEvidence> evidence;
    /// The findings or the knowledge base changed since: the texts stay, to be shown greyed.
    bool outOfDate = false;
};

/// What the engine weighs of `findings`: the needle findings with their grades, the sensory
/// responses, and the days since onset of the details.
StudyFindings StudyOf(const Findings& findings);

/// Localises and explains `findings` with `table`, which the engine must accept
/// (`WhyTableCannotBeDiagnosed`).
DiagnosisResults DiagnoseFindings(const InnervationTable& table, const Findings& findings);

} // namespace tavrel
