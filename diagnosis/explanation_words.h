#pragma once

#include "diagnosis/explain.h"
#include "knowledge/innervation_table.h"

#include <string>
#include <vector>

namespace tavrel {

/// A muscle to sample next and, in words, what each finding would leave.
struct NextMuscleWords {
    std::string muscle; ///< the name as the table holds it
    std::string text;
};

/// An explanation in a clinician's words, one line per fact, for the evidence panel and the
/// report.
struct ExplanationWords {
    /// "1. upper trunk lesion: explains deltoid, biceps", best first.
    std::vector<std::string> candidates;
    /// "lateral cord lesion: ruled out by normal triceps", for the structures that would
    /// account for some abnormal muscle but that a normal one rules out.
    std::vector<std::string> ruledOut;
    /// "upper trunk lesion, C5 radiculopathy: explain the same muscles".
    std::vector<std::string> cannotTellApart;
    std::vector<NextMuscleWords> nextMuscles;
    /// "IMPRESSION entry X leaves deltoid unexplained", and the muscles no site explains.
    std::vector<std::string> warnings;
};

ExplanationWords DescribeExplanation(const InnervationTable& table, const Explanation& explanation);

/// All of it as lines under headings, for a report; empty when there is nothing to say.
std::vector<std::string> ExplanationLines(const ExplanationWords& words);

} // namespace tavrel
