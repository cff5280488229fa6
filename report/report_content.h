#pragma once

#include "report/limb.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrel {

/// How a muscle was found: listed as normal, as abnormal, or in both lists.
enum class Finding { normal, abnormal, normalAndAbnormal };

/// "normal", "abnormal" or "normal and abnormal".
std::string_view FindingText(Finding finding);

/// The report's title, shared by every format (`ReportTitle`).
inline constexpr std::string_view reportTitle = "Brachial plexus needle EMG report";
/// The title of a report that names the lower limb.
inline constexpr std::string_view lowerLimbReportTitle = "Lumbosacral plexus needle EMG report";

/// The footer's sentence: what the localisation is for.
inline constexpr std::string_view interpretationNote
    = "The localisation supports, and does not replace, the examiner's interpretation of the "
      "study.";

/// One row of the report's table of examined muscles.
struct ExaminedMuscle {
    std::string muscle;
    std::string nerve; ///< the peripheral nerves that supply it, joined by ", "
    std::string roots; ///< its spinal segments, joined by ", "
    Finding finding = Finding::normal;
    bool inKnowledgeBase = true; ///< false for a listed name the table does not hold
    /// The needle grades in words (`GradeTexts`); empty texts for grades not given.
    std::string fibrillations{};
    std::string motorUnits{};
    std::string recruitment{};
    friend bool operator==(const ExaminedMuscle&, const ExaminedMuscle&) = default;
};

/// One row of the report's table of sensory responses.
struct SensoryRow {
    std::string response;
    std::string result; ///< `SensoryResultText`
    std::string amplitude; ///< in microvolts, as a number; empty when none was recorded
    friend bool operator==(const SensoryRow&, const SensoryRow&) = default;
};

/// A detail of the examination with its label ("Examiner", "Date of examination").
struct LabelledText {
    std::string label;
    std::string text;
    friend bool operator==(const LabelledText&, const LabelledText&) = default;
};

/// Everything a report shows, as plain texts: the report does no diagnosis of its own.
struct ReportContent {
    std::string knowledgeBaseName; ///< the file name
    std::string knowledgeBaseDescription; ///< its header's description line
    std::string date; ///< the day the report was made, as it should be printed
    /// The limb the report names in its title and details, when it names one.
    std::optional<Limb> limb{};
    std::vector<ExaminedMuscle> muscles;
    /// Whether the report is of a whole study: grades, sensory responses or details were
    /// recorded. Only such a report labels the day it was made "Report made" beside the date
    /// of examination, shows the grade columns and the sensory table, and ends with the
    /// footer; a report of the two lists alone is as it always was.
    bool wholeStudy = false;
    /// The examination's details that were given, in the order the report shows them.
    std::vector<LabelledText> details;
    bool hasGrades = false; ///< some muscle has grades: the table shows their columns
    std::vector<SensoryRow> sensory;
    std::string knowledgeBaseFingerprint; ///< for the footer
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

/// The title: the plexus of the limb the report names; the brachial plexus's when it names
/// none, as every report was titled before the lower limb.
std::string_view ReportTitle(const ReportContent& content);

/// The footer of a whole study's report: the knowledge base's name and fingerprint, and
/// `interpretationNote`.
std::string FooterText(const ReportContent& content);

/// The label of the day the report was made: "Report made" in a whole study's report, where
/// the date of examination may stand too, and "Date" otherwise.
std::string_view ReportDateLabel(const ReportContent& content);

} // namespace tavrel
