#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavrel {

/// How a muscle was found: listed as normal, as abnormal, or in both lists.
enum class Finding { normal, abnormal, normalAndAbnormal };

/// "normal", "abnormal" or "normal and abnormal".
std::string_view FindingText(Finding finding);

/// One row of the report's table of examined muscles.
struct ExaminedMuscle {
    std::string muscle;
    std::string nerve; ///< the peripheral nerves that supply it, joined by ", "
    std::string roots; ///< its spinal segments, joined by ", "
    Finding finding = Finding::normal;
    bool inKnowledgeBase = true; ///< false for a listed name the table does not hold
    friend bool operator==(const ExaminedMuscle&, const ExaminedMuscle&) = default;
};

/// Everything a report shows, as plain texts: the report does no diagnosis of its own.
struct ReportContent {
    std::string knowledgeBaseName; ///< the file name
    std::string knowledgeBaseDescription; ///< its header's description line
    std::string date; ///< as it should be printed
    std::vector<ExaminedMuscle> muscles;
    /// Where the findings place the lesion, in one line that heads the report; empty when
    /// nothing is abnormal, and the report then has no localisation section.
    std::string localisation;
    std::vector<std::string> localisationReasons; ///< why, one line each
    /// The rest of the reasoning behind the results, as lines under their headings.
    std::vector<std::string> evidence;
    std::string impressionText; ///< the IMPRESSION text exactly as the window shows it
    std::string othersText; ///< the "Other possibilities" text exactly as the window shows it
    std::string diagramPng; ///< the diagram as PNG bytes; empty for a report without it
};

} // namespace tavrel
