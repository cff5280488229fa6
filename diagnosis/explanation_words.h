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
    /// Where the findings place the lesion, in one line for the head of the evidence panel and
    /// of the report: the leading candidate ("median neuropathy at the wrist (carpal tunnel)"),
    /// or the leading tie and what would decide it. Empty when nothing is abnormal.
    std::string localisation;
    /// Why, one line each: what the leading candidates explain and spare, what the sensory
    /// responses say of them and how old their findings read; then the responses that would
    /// decide the tie, and how the onset was taken.
    std::vector<std::string> reasons;
    /// "1. upper trunk plexopathy: explains deltoid, biceps", best first.
    std::vector<std::string> candidates;
    /// "lateral cord plexopathy: would have to spare normal triceps, …", for the roots, trunks
    /// and cords that reach abnormal muscles but spare too much to be candidates.
    std::vector<std::string> ruledOut;
    /// "upper trunk, C5: the muscles sampled cannot tell these apart".
    std::vector<std::string> cannotTellApart;
    std::vector<NextMuscleWords> nextMuscles;
    /// "ulnar digit 5, medial antebrachial cutaneous responses: if normal, C8 radiculopathy; if
    /// low, lower trunk plexopathy", for the sensory responses not recorded that split the
    /// leading tie.
    std::vector<std::string> nextResponses;
    /// "IMPRESSION entry X leaves deltoid unexplained", the muscles no site explains, the low
    /// responses no candidate explains, and findings the onset does not account for.
    std::vector<std::string> warnings;
};

ExplanationWords DescribeExplanation(const InnervationTable& table, const Explanation& explanation);

/// All of it as lines under headings, for a report; empty when there is nothing to say.
std::vector<std::string> ExplanationLines(const ExplanationWords& words);

} // namespace tavrel
