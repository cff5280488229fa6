// Textbook patterns with nerve conduction findings, explained on the shipped knowledge base.
// A sensory response is made by the dorsal root ganglion's axons: a root lesion leaves it
// normal, an axon-losing lesion distal to the ganglion on its path lowers it after about 10 days.
// Each row states what an electromyographer reads from the needle and sensory findings together.

#include "diagnosis/explain.h"
#include "diagnosis/explanation_words.h"
#include "explanation_support.h"
#include "standard_muscles.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace tavrel {
namespace {

using namespace testing::muscles;

using testing::Described;
using testing::LeadingStructures;
using testing::Names;
using testing::Needle;
using testing::StandardTable;
using testing::StructuresOf;

const std::string labc = "LATERAL ANTEBRACHIAL CUTANEOUS";
const std::string mabc = "MEDIAL ANTEBRACHIAL CUTANEOUS";
const std::string superficialRadial = "SUPERFICIAL RADIAL";
const std::string medianDigit1 = "MEDIAN DIGIT 1";
const std::string medianDigit2 = "MEDIAN DIGIT 2";
const std::string medianDigit3 = "MEDIAN DIGIT 3";
const std::string ulnarDigit5 = "ULNAR DIGIT 5";
const std::string dorsalUlnarCutaneous = "DORSAL ULNAR CUTANEOUS";

struct SensoryPattern {
    std::string name;
    Names normal;
    Names abnormal;
    Names normalResponses;
    Names lowResponses;
    std::optional<int> onsetDays;
    Names leading; ///< the first candidate's structures, as the file names them
    Names alsoLeading = {}; ///< structures that tie with it
    Names notLeading = {}; ///< structures that must not tie with it
    std::string localisation = {}; ///< the first candidate's words, when they matter
    Names unexplainedResponses = {}; ///< low responses no candidate explains
};

std::ostream& operator<<(std::ostream& out, const SensoryPattern& pattern)
{
    return out << pattern.name;
}

StudyFindings StudyOf(const SensoryPattern& pattern)
{
    StudyFindings study{Needle(pattern.normal), Needle(pattern.abnormal), {}, pattern.onsetDays};
    for (const std::string& response : pattern.normalResponses)
        study.sensory.push_back({response, SensoryResult::normal, std::nullopt});
    for (const std::string& response : pattern.lowResponses)
        study.sensory.push_back({response, SensoryResult::reduced, 4.0});
    return study;
}

class SensoryExplained : public ::testing::TestWithParam<SensoryPattern> { };

TEST_P(SensoryExplained, LocalisesAsAnElectromyographerDoes)
{
    const SensoryPattern& pattern = GetParam();
    const InnervationTable& table = StandardTable();
    const Explanation explanation = ExplainFindings(table, StudyOf(pattern));
    ASSERT_EQ(explanation.study.responses.notInTable, Names{});
    ASSERT_FALSE(explanation.candidates.empty());
    const std::string described = Described(table, explanation);
    EXPECT_EQ(StructuresOf(explanation, explanation.candidates.front()), pattern.leading)
        << described;
    if (!pattern.localisation.empty()) {
        EXPECT_EQ(explanation.candidates.front().text, pattern.localisation) << described;
    }
    const Names leading = LeadingStructures(explanation);
    for (const std::string& structure : pattern.alsoLeading)
        EXPECT_NE(std::ranges::find(leading, structure), leading.end()) << structure << "\n"
                                                                        << described;
    for (const std::string& structure : pattern.notLeading)
        EXPECT_EQ(std::ranges::find(leading, structure), leading.end()) << structure << "\n"
                                                                        << described;
    Names unexplained;
    for (std::int32_t response : explanation.unexplainedResponses)
        unexplained.push_back(table.sensoryResponses[static_cast<std::size_t>(response)].name);
    EXPECT_EQ(unexplained, pattern.unexplainedResponses) << described;
}

// The lower plexus: ulnar digit 5 and the medial antebrachial cutaneous response tell a C8
// root (normal) from the lower trunk (both low) and the medial cord (both low, the radial C8
// muscles spared).
const Names c8Sample = {deltoid, triceps, biceps};
const Names c8Abnormal = {fdi, adm, eip, fpl, apb};

INSTANTIATE_TEST_SUITE_P(LowerPlexus, SensoryExplained,
    ::testing::Values(SensoryPattern{"C8RootWithNormalResponses", c8Sample, c8Abnormal,
                          {ulnarDigit5, mabc}, {}, std::nullopt, {"C8"}, {}, {"LOWER", "MEDIAL"}},
        SensoryPattern{"LowerTrunkWithLowResponses", c8Sample, c8Abnormal, {}, {ulnarDigit5, mabc},
            std::nullopt, {"LOWER"}, {}, {"C8", "T1"}},
        SensoryPattern{"MedialCordWithLowResponses", {eip, edc, triceps}, {fdi, adm, apb, fpl, fcu},
            {superficialRadial}, {ulnarDigit5, mabc}, std::nullopt, {"MEDIAL"}, {},
            {"C8", "LOWER"}},
        // Without the responses, the root and the trunk tie.
        SensoryPattern{"C8OrLowerTrunkWithoutResponses", c8Sample, c8Abnormal, {}, {}, std::nullopt,
            {"C8"}, {"LOWER"}},
        // Within 10 days of the onset a normal response argues nothing: the tie stays.
        SensoryPattern{"NormalResponsesTooEarlyToCount", c8Sample, c8Abnormal, {ulnarDigit5, mabc},
            {}, 5, {"C8"}, {"LOWER"}},
        // A low response counts however early: Wallerian degeneration has begun.
        SensoryPattern{"LowResponsesCountEarly", c8Sample, c8Abnormal, {}, {ulnarDigit5, mabc}, 5,
            {"LOWER"}, {}, {"C8"}},
        // Neurogenic thoracic outlet syndrome takes T1 before C8: thenar and ulnar hand
        // muscles abnormal, the C8-only radial muscle spared, the medial antebrachial
        // cutaneous and ulnar digit 5 responses low, the median digital responses normal. The
        // lower trunk spared on its C8 fibres ties with the medial cord and leads as the
        // commoner site.
        SensoryPattern{"NeurogenicThoracicOutletT1BeforeC8", {deltoid, biceps, triceps, fcr, eip},
            {apb, opponens, adm, fdi}, {medianDigit2, medianDigit3}, {mabc, ulnarDigit5}, 300,
            {"LOWER"}, {"MEDIAL"}, {"T1", "C8"},
            "partial lower trunk plexopathy sparing extensor indicis"}),
    [](const auto& testCase) { return testCase.param.name; });

// The upper plexus: the lateral antebrachial cutaneous, median digit 1 and superficial radial
// responses tell a C5-C6 root lesion from the upper trunk.
const Names upperSample = {triceps, fdi, apb};
const Names upperAbnormal = {deltoid, biceps, supraspinatus, infraspinatus, brachioradialis};

INSTANTIATE_TEST_SUITE_P(UpperPlexus, SensoryExplained,
    ::testing::Values(
        SensoryPattern{"C5C6RootsWithNormalResponses", upperSample, upperAbnormal,
            {labc, medianDigit1, superficialRadial}, {}, std::nullopt, {"C6"}, {"C5"}, {"UPPER"}},
        SensoryPattern{"UpperTrunkWithLowResponses", upperSample, upperAbnormal, {},
            {labc, medianDigit1, superficialRadial}, 30, {"UPPER"}, {}, {"C5", "C6"},
            "upper trunk plexopathy"},
        // The middle trunk carries median digit 3's fibres; the C7 root does not lower it.
        SensoryPattern{"MiddleTrunkWithLowMedianDigit3", {c7Paraspinal, deltoid, biceps, fdi},
            {triceps, fcr, anconeus}, {}, {medianDigit3}, std::nullopt, {"MIDDLE"}, {}, {"C7"}},
        SensoryPattern{"C7RootWithNormalMedianDigit3", {deltoid, biceps, fdi},
            {triceps, fcr, anconeus}, {medianDigit3, medianDigit2}, {}, std::nullopt, {"C7"}, {},
            {"MIDDLE"}},
        SensoryPattern{"LateralCordWithItsLowResponses", {deltoid, triceps, fdi, apb},
            {biceps, pronatorTeres, fcr, pectoralisClavicular}, {superficialRadial, ulnarDigit5},
            {labc, medianDigit1, medianDigit2, medianDigit3}, std::nullopt, {"LATERAL"}, {},
            {"C6", "C7", "UPPER"}, "lateral cord plexopathy"},
        SensoryPattern{"LateralCordWithLowLateralAntebrachialAndMedianDigit1",
            {deltoid, triceps, apb, fdi, c6Paraspinal, edc}, {biceps, pronatorTeres, fcr},
            {superficialRadial}, {labc, medianDigit1}, 30, {"LATERAL"}, {},
            {"MUSCULOCUTANEOUS", "C6", "C7", "UPPER"}, "lateral cord plexopathy"},
        SensoryPattern{"MedialCordWithExtensorIndicisNormal", {eip, triceps, c8Paraspinal},
            {fdi, adm, apb, fcu}, {}, {mabc, ulnarDigit5}, 30, {"MEDIAL"}, {}, {"C8"},
            "medial cord plexopathy"},
        SensoryPattern{"PosteriorCordWithLowSuperficialRadial",
            {biceps, pronatorTeres, fdi, c5Paraspinal, c6Paraspinal, c7Paraspinal, rhomboids},
            {deltoid, latissimus, triceps, brachioradialis, edc}, {labc, medianDigit2},
            {superficialRadial}, std::nullopt, {"POSTERIOR"}, {}, {}, "posterior cord plexopathy"}),
    [](const auto& testCase) { return testCase.param.name; });

// The nerves: where a response leaves the nerve places the lesion above or below it.
const Names ulnarHandSample = {apb, eip, fpl};
const Names ulnarHandAbnormal = {adm, fdi, adductorPollicis};

INSTANTIATE_TEST_SUITE_P(Nerves, SensoryExplained,
    ::testing::Values(
        // The dorsal ulnar cutaneous branch leaves above the wrist: low in a lesion at the
        // elbow, normal in one at the wrist.
        SensoryPattern{"UlnarAboveTheWristByLowDorsalUlnarCutaneous", ulnarHandSample,
            ulnarHandAbnormal, {mabc}, {dorsalUlnarCutaneous, ulnarDigit5}, std::nullopt, {"ULNAR"},
            {}, {"DEEP BRANCH OF ULNAR NERVE", "C8", "LOWER", "MEDIAL"}},
        SensoryPattern{"UlnarAtTheWristByNormalDorsalUlnarCutaneous", ulnarHandSample,
            ulnarHandAbnormal, {dorsalUlnarCutaneous, mabc}, {ulnarDigit5}, std::nullopt, {"ULNAR"},
            {}, {"C8", "LOWER", "MEDIAL"}, "ulnar neuropathy at the wrist (Guyon's canal)"},
        SensoryPattern{"UlnarAtTheElbow", {apb, eip, fpl}, {fcu, fdpRingLittle, adm, fdi}, {mabc},
            {dorsalUlnarCutaneous, ulnarDigit5}, std::nullopt, {"ULNAR"}, {}, {},
            "ulnar neuropathy at or above the elbow"},
        // The superficial radial leaves at the elbow: low in a spiral groove lesion, normal in
        // a posterior interosseous neuropathy.
        // A normal flexor carpi ulnaris is common in ulnar neuropathy at the elbow (its
        // fascicles are spared): the low dorsal ulnar cutaneous response still places it there.
        SensoryPattern{"UlnarAtTheElbowSparingFlexorCarpiUlnaris", {fcu, apb, eip, c8Paraspinal},
            {fdi, adm, fdpRingLittle}, {mabc, medianDigit2}, {ulnarDigit5, dorsalUlnarCutaneous},
            21, {"ULNAR"}, {}, {"C8", "LOWER", "MEDIAL"},
            "ulnar neuropathy at the elbow sparing flexor carpi ulnaris"},
        SensoryPattern{"RadialAboveTheElbowByLowSuperficialRadial", {triceps, anconeus, deltoid},
            {edc, eip, epl}, {}, {superficialRadial}, std::nullopt, {"RADIAL"}, {},
            {"POSTERIOR INTEROSSEOUS NERVE"}},
        SensoryPattern{"RadialBelowTheElbowByNormalSuperficialRadial", {triceps, anconeus, deltoid},
            {edc, eip, epl}, {superficialRadial}, {}, std::nullopt,
            {"POSTERIOR INTEROSSEOUS NERVE"}},
        SensoryPattern{"RadialAtTheSpiralGroove", {triceps, anconeus, deltoid},
            {brachioradialis, ecrLongus, edc, eip}, {}, {superficialRadial}, std::nullopt,
            {"RADIAL"}, {}, {}, "radial neuropathy at the spiral groove"},
        SensoryPattern{"PosteriorInterosseousWithNormalSuperficialRadial",
            {brachioradialis, ecrLongus, triceps, supinator}, {edc, eip, epl}, {superficialRadial},
            {}, std::nullopt, {"POSTERIOR INTEROSSEOUS NERVE"}},
        // Severe: only the thenar muscle sampled abnormal, the median digits low or absent.
        SensoryPattern{"SevereCarpalTunnelOnlyAbductorPollicisBrevis",
            {fpl, pronatorTeres, fcr, fdi, adm, c6Paraspinal, c7Paraspinal}, {apb},
            {ulnarDigit5, superficialRadial}, {medianDigit1, medianDigit2, medianDigit3}, 180,
            {"MEDIAN"}, {}, {"C8", "T1", "LOWER", "MEDIAL"},
            "median neuropathy at the wrist (carpal tunnel)"},
        SensoryPattern{"RadialAtTheSpiralGrooveThreeWeeks",
            {triceps, anconeus, deltoid, biceps, c7Paraspinal},
            {brachioradialis, ecrLongus, edc, eip, supinator}, {}, {superficialRadial}, 21,
            {"RADIAL"}, {}, {"POSTERIOR INTEROSSEOUS NERVE", "C7", "POSTERIOR"},
            "radial neuropathy at the spiral groove"},
        SensoryPattern{"CarpalTunnelWithLowMedianDigits", {fpl, pronatorTeres, fdi},
            {apb, opponens}, {ulnarDigit5}, {medianDigit1, medianDigit2, medianDigit3},
            std::nullopt, {"MEDIAN"}, {}, {"T1", "C8"},
            "median neuropathy at the wrist (carpal tunnel)"},
        // The anterior interosseous nerve carries no skin fibres: the digits stay normal.
        // Only the hand muscles sampled: the low dorsal ulnar cutaneous response bounds the
        // lesion by its own branch, above the wrist.
        SensoryPattern{"UlnarBoundedByTheDorsalUlnarCutaneousBranch", ulnarHandSample, {adm, fdi},
            {mabc}, {dorsalUlnarCutaneous, ulnarDigit5}, std::nullopt, {"ULNAR"}, {},
            {"MEDIAL", "LOWER"},
            "ulnar neuropathy proximal to the origin of the dorsal ulnar cutaneous branch"},
        SensoryPattern{"AnteriorInterosseousWithNormalMedianDigits", {apb, pronatorTeres, fcr},
            {fpl, fdpIndexMiddle, pronatorQuadratus}, {medianDigit2, medianDigit3}, {},
            std::nullopt, {"ANTERIOR INTEROSSEUS NERVE OF MEDIAN"}}),
    [](const auto& testCase) { return testCase.param.name; });

INSTANTIATE_TEST_SUITE_P(TwoLesions, SensoryExplained,
    ::testing::Values(
        // A C7 radiculopathy with carpal tunnel syndrome: the median digital responses are low
        // from the wrist, which the root cannot explain.
        SensoryPattern{"CarpalTunnelAndC7Root", {fpl, fdi, deltoid, biceps},
            {apb, opponens, c7Paraspinal, triceps, fcr}, {superficialRadial, ulnarDigit5},
            {medianDigit1, medianDigit2, medianDigit3}, std::nullopt, {"MEDIAN", "C7"}, {},
            {"MIDDLE"}, "median neuropathy at the wrist (carpal tunnel); C7 radiculopathy"},
        // Carpal tunnel syndrome and ulnar neuropathy at the elbow: each lowers its own
        // responses, and the medial antebrachial cutaneous response, off the medial cord, stays
        // normal.
        SensoryPattern{"CarpalTunnelAndUlnarAtTheElbow",
            {pronatorTeres, fcr, fpl, pronatorQuadratus, eip, t1Paraspinal, c8Paraspinal},
            {apb, opponens, fcu, fdpRingLittle, adm, fdi}, {mabc, superficialRadial},
            {medianDigit2, ulnarDigit5, dorsalUlnarCutaneous}, 60, {"MEDIAN", "ULNAR"}, {},
            {"LOWER", "MEDIAL", "C8", "T1"},
            "median neuropathy at the wrist (carpal tunnel); ulnar neuropathy at or above the "
            "elbow"},
        // A low response that no candidate reaches is reported: a second lesion on its path.
        SensoryPattern{"LowResponseNoCandidateReaches", {fpl, pronatorTeres, fdi}, {apb, opponens},
            {}, {medianDigit2, superficialRadial}, std::nullopt, {"MEDIAN"}, {}, {},
            "median neuropathy at the wrist (carpal tunnel)", {superficialRadial}}),
    [](const auto& testCase) { return testCase.param.name; });

// Every muscle normal, only sensory responses low: the lesion lies on the responses' common
// path distal to the ganglion. A compression lowers the sensory responses before the motor
// fibres fail, so a nerve's normal muscles do not argue against it; a trunk or cord must spare
// its normal muscles.
INSTANTIATE_TEST_SUITE_P(SensoryOnly, SensoryExplained,
    ::testing::Values(
        SensoryPattern{"MildCarpalTunnelOnlyMedianDigitsLow", {apb, fdi, pronatorTeres}, {},
            {ulnarDigit5, superficialRadial}, {medianDigit1, medianDigit2, medianDigit3},
            std::nullopt, {"MEDIAN"}, {}, {"LATERAL", "UPPER", "MIDDLE"},
            "median neuropathy at the wrist (carpal tunnel)"},
        // A low dorsal ulnar cutaneous response puts the lesion above the wrist; the normal
        // medial antebrachial cutaneous response argues against the medial cord.
        SensoryPattern{"SensoryUlnarAboveTheWristByLowDorsalUlnarCutaneous", {fdi, adm, apb}, {},
            {mabc}, {ulnarDigit5, dorsalUlnarCutaneous}, std::nullopt, {"ULNAR"}, {},
            {"LOWER", "MEDIAL"}},
        // A normal dorsal ulnar cutaneous response and a low ulnar digit 5: at the wrist.
        SensoryPattern{"SensoryCarpalTunnelAndGuyonCanal", {fdi, apb, pronatorTeres}, {},
            {dorsalUlnarCutaneous, mabc}, {medianDigit2, ulnarDigit5}, std::nullopt,
            {"MEDIAN", "ULNAR"}, {}, {},
            "median neuropathy at the wrist (carpal tunnel); ulnar neuropathy at the wrist "
            "(Guyon's canal)"}),
    [](const auto& testCase) { return testCase.param.name; });

// One response low with every muscle normal: its own sensory nerve comes first, unless a common
// entrapment that spares nothing explains it (a low median digit 2 stays the carpal tunnel).
class SensoryOnlyLine : public ::testing::TestWithParam<SensoryPattern> { };

TEST_P(SensoryOnlyLine, NamesTheLikeliestSiteFirst)
{
    const SensoryPattern& pattern = GetParam();
    const InnervationTable& table = StandardTable();
    const Explanation explanation = ExplainFindings(table, StudyOf(pattern));
    ASSERT_FALSE(explanation.candidates.empty());
    const std::string described = Described(table, explanation);
    EXPECT_EQ(StructuresOf(explanation, explanation.candidates.front()), pattern.leading)
        << described;
    const std::string line = DescribeExplanation(table, explanation).localisation;
    EXPECT_EQ(line.substr(0, pattern.localisation.size()), pattern.localisation) << described;
}

INSTANTIATE_TEST_SUITE_P(PureSensory, SensoryOnlyLine,
    ::testing::Values(
        SensoryPattern{"SuperficialRadialNeuropathyOnlySuperficialRadialLow",
            {brachioradialis, edc, triceps}, {}, {labc}, {superficialRadial}, std::nullopt,
            {"RADIAL"}, {}, {}, "superficial radial neuropathy or radial neuropathy"},
        SensoryPattern{"LowMedianDigit2AloneStaysCarpalTunnel", {apb, pronatorTeres, biceps}, {},
            {ulnarDigit5}, {medianDigit2}, std::nullopt, {"MEDIAN"}, {}, {},
            "median neuropathy at the wrist (carpal tunnel)"}),
    [](const auto& testCase) { return testCase.param.name; });

// Neuralgic amyotrophy: several nerves of the shoulder girdle and the anterior interosseous
// nerve, each whole, with normal responses. Three mononeuropathies that spare nothing come
// before two sites that spare three muscles.
INSTANTIATE_TEST_SUITE_P(MultipleMononeuropathies, SensoryExplained,
    ::testing::Values(
        SensoryPattern{"NeuralgicAmyotrophySuprascapularLongThoracicAnteriorInterosseous",
            {deltoid, biceps, triceps, pronatorTeres, apb, c5Paraspinal, c6Paraspinal},
            {supraspinatus, infraspinatus, serratus, fpl, pronatorQuadratus},
            {labc, superficialRadial, medianDigit2}, {}, std::nullopt,
            {"ANTERIOR INTEROSSEUS NERVE OF MEDIAN", "LONG THORACIC", "SUPRASCAPULAR"}, {},
            {"C6", "C8", "LOWER", "MEDIAL"}}),
    [](const auto& testCase) { return testCase.param.name; });

// Lesions spanning adjacent roots or trunks read as one lesion, as electromyographers word
// them: a C5-C8 avulsion (paraspinals abnormal, every sensory response normal) and a
// pan-plexopathy (paraspinals normal, the responses low).
const Names wholeArm
    = {deltoid, biceps, supraspinatus, infraspinatus, triceps, edc, fcr, fdi, eip, fpl};
const Names everyResponse
    = {labc, superficialRadial, medianDigit2, medianDigit3, ulnarDigit5, mabc};

INSTANTIATE_TEST_SUITE_P(ContiguousLesions, SensoryExplained,
    ::testing::Values(
        SensoryPattern{"RootAvulsionsC5ToC8", {t1Paraspinal},
            [] {
                Names abnormal = wholeArm;
                abnormal.insert(abnormal.end(),
                    {c5Paraspinal, c6Paraspinal, c7Paraspinal, c8Paraspinal, rhomboids, serratus});
                return abnormal;
            }(),
            everyResponse, {}, 60, {"C5", "C6", "C7", "C8"}, {}, {"UPPER", "MIDDLE", "LOWER"},
            "C5\u2013C8 radiculopathies"},
        SensoryPattern{"PanPlexopathyUpperMiddleAndLowerTrunk",
            {c5Paraspinal, c6Paraspinal, c7Paraspinal, c8Paraspinal, rhomboids, serratus}, wholeArm,
            {}, everyResponse, 60, {"UPPER", "MIDDLE", "LOWER"}, {}, {"C5", "C6", "C7", "C8"},
            "pan-plexopathy (upper, middle and lower trunk)"}),
    [](const auto& testCase) { return testCase.param.name; });

// Needle grades weigh the evidence and date it.
NeedleGrades Fibrillating(int grade, MotorUnitPotentials units = MotorUnitPotentials::normal)
{
    return {grade, units, Recruitment::reduced};
}

const NeedleGrades reducedRecruitmentOnly{0, MotorUnitPotentials::normal, Recruitment::reduced};

struct GradedPattern {
    std::string name;
    std::vector<NeedleFinding> abnormal;
    std::optional<int> onsetDays;
    Names leading;
    Names weakUnexplained; ///< of the first candidate
    std::optional<Acuity> acuity; ///< of the first candidate
    bool acuityFromOnset = false;
};

std::ostream& operator<<(std::ostream& out, const GradedPattern& pattern)
{
    return out << pattern.name;
}

class GradedExplained : public ::testing::TestWithParam<GradedPattern> { };

// Carpal tunnel syndrome sampled with the usual controls, and a triceps whose finding decides
// whether a second lesion is needed.
const Names carpalTunnelControls = {fpl, pronatorTeres, fdi, deltoid, biceps};

TEST_P(GradedExplained, WeighsAndDatesTheFindings)
{
    const GradedPattern& pattern = GetParam();
    const InnervationTable& table = StandardTable();
    const StudyFindings study{
        Needle(carpalTunnelControls), pattern.abnormal, {}, pattern.onsetDays};
    const Explanation explanation = ExplainFindings(table, study);
    ASSERT_FALSE(explanation.candidates.empty());
    const Candidate& first = explanation.candidates.front();
    const std::string described = Described(table, explanation);
    EXPECT_EQ(StructuresOf(explanation, first), pattern.leading) << described;
    Names weak;
    for (std::int32_t muscle : first.weakUnexplained)
        weak.push_back(table.muscleRecords[static_cast<std::size_t>(muscle)].muscle);
    EXPECT_EQ(weak, pattern.weakUnexplained) << described;
    ASSERT_EQ(first.acuity.has_value(), pattern.acuity.has_value()) << described;
    if (pattern.acuity) {
        EXPECT_EQ(first.acuity->acuity, *pattern.acuity) << described;
        EXPECT_EQ(first.acuity->fromOnset, pattern.acuityFromOnset) << described;
    }
}

INSTANTIATE_TEST_SUITE_P(Grades, GradedExplained,
    ::testing::Values(
        // Reduced recruitment alone in triceps is weak evidence: one lesion that leaves it is
        // likelier than a second lesion for it.
        GradedPattern{"WeakFindingLeftToOneLesion",
            {{apb, Fibrillating(2)}, {opponens, Fibrillating(1)},
                {triceps, reducedRecruitmentOnly}},
            std::nullopt, {"MEDIAN"}, {triceps}, Acuity::subacute},
        // Fibrillations in triceps are strong evidence: it needs a lesion of its own.
        GradedPattern{"FibrillatingTricepsNeedsASecondLesion",
            {{apb, Fibrillating(2)}, {opponens, Fibrillating(1)}, {triceps, Fibrillating(1)}},
            std::nullopt, {"RADIAL", "MEDIAN"}, {}, Acuity::subacute},
        GradedPattern{"UngradedTricepsCountsInFull", {{apb, {}}, {opponens, {}}, {triceps, {}}},
            std::nullopt, {"RADIAL", "MEDIAN"}, {}, std::nullopt},
        GradedPattern{"ChronicReinnervation",
            {{apb, Fibrillating(1, MotorUnitPotentials::chronicReinnervation)},
                {opponens, Fibrillating(0, MotorUnitPotentials::chronicReinnervation)}},
            std::nullopt, {"MEDIAN"}, {}, Acuity::chronic},
        GradedPattern{"ReducedRecruitmentWithoutFibrillationsIsAcute",
            {{apb, reducedRecruitmentOnly}, {opponens, reducedRecruitmentOnly}}, std::nullopt,
            {"MEDIAN"}, {}, Acuity::acute},
        GradedPattern{"TheOnsetDatesTheLesionWhenGiven",
            {{apb, Fibrillating(2)}, {opponens, Fibrillating(2)}}, 200, {"MEDIAN"}, {},
            Acuity::chronic, true}),
    [](const auto& testCase) { return testCase.param.name; });

// A study of names only, and the same study given as needle findings without grades, sensory
// responses or onset, explain the same.
TEST(StudyFindings, WithoutGradesOrResponsesExplainAsTheNamesDo)
{
    const InnervationTable& table = StandardTable();
    const Names normal = {c8Paraspinal, triceps, biceps};
    const Names abnormal = {fdi, adm, eip, fpl};
    const Explanation byNames = ExplainFindings(table, normal, abnormal);
    const Explanation byStudy
        = ExplainFindings(table, StudyFindings{Needle(normal), Needle(abnormal), {}, {}});
    EXPECT_EQ(Described(table, byStudy), Described(table, byNames));
    ASSERT_EQ(byStudy.candidates.size(), byNames.candidates.size());
    for (std::size_t i = 0; i < byNames.candidates.size(); ++i) {
        EXPECT_EQ(byStudy.candidates[i].sites, byNames.candidates[i].sites);
        EXPECT_EQ(byStudy.candidates[i].cost, byNames.candidates[i].cost);
    }
}

bool HasLine(const std::vector<std::string>& lines, const std::string& line)
{
    return std::ranges::find(lines, line) != lines.end();
}

// The words name the responses that would decide a tie, and what they would say.
TEST(SensoryWords, NameTheResponsesThatDecideATie)
{
    const InnervationTable& table = StandardTable();
    const Explanation explanation = ExplainFindings(table, c8Sample, c8Abnormal);
    const ExplanationWords words = DescribeExplanation(table, explanation);
    EXPECT_TRUE(HasLine(words.reasons,
        "medial antebrachial cutaneous, ulnar digit 5 and dorsal ulnar cutaneous responses: "
        "normal in C8 radiculopathy, low in lower trunk plexopathy"))
        << Described(table, explanation);
    EXPECT_TRUE(HasLine(words.nextResponses,
        "medial antebrachial cutaneous, ulnar digit 5, dorsal ulnar cutaneous responses: if "
        "normal, C8 radiculopathy; if low, lower trunk plexopathy"));
}

// With every muscle sampled, no muscle can split the lower trunk from the C8 root (whose
// paraspinal is normal, as in many proven radiculopathies): the localisation names the
// responses instead.
TEST(SensoryWords, TheLocalisationNamesResponsesWhenNoMuscleDecides)
{
    const InnervationTable& table = StandardTable();
    const auto lowerTrunk = static_cast<std::size_t>(
        std::ranges::find(table.columnValues, "LOWER") - table.columnValues.begin());
    StudyFindings study;
    for (const InnervationRow& record : table.muscleRecords)
        (record.flags[lowerTrunk] ? study.abnormal : study.normal).push_back({record.muscle, {}});
    const Explanation explanation = ExplainFindings(table, study);
    const ExplanationWords words = DescribeExplanation(table, explanation);
    EXPECT_TRUE(explanation.nextMuscles.empty());
    EXPECT_EQ(words.localisation,
        "partial C8 radiculopathy sparing C8 paraspinal or lower trunk plexopathy (medial "
        "antebrachial cutaneous, ulnar digit 5, dorsal ulnar cutaneous responses would help "
        "decide)");
}

// Five days after the onset the normal ulnar digit 5 and medial antebrachial cutaneous
// responses argue nothing, and a further response could decide only if low: the localisation
// names no response, and the one listed keeps both candidates if normal.
TEST(SensoryWords, TooEarlyForANormalResponseTheLocalisationNamesNone)
{
    const InnervationTable& table = StandardTable();
    const SensoryPattern early{
        "EarlyLowerPlexus", c8Sample, c8Abnormal, {ulnarDigit5, mabc}, {}, 5, {}};
    const Explanation explanation = ExplainFindings(table, StudyOf(early));
    const ExplanationWords words = DescribeExplanation(table, explanation);
    EXPECT_EQ(words.localisation.find("response"), std::string::npos) << words.localisation;
    ASSERT_FALSE(explanation.nextResponses.empty());
    EXPECT_FALSE(explanation.nextResponses.front().beforeMuscles);
    EXPECT_EQ(explanation.nextResponses.front().ifNormal.size(), 2u);
}

TEST(SensoryWords, ReportALowResponseNoCandidateExplainsAndTheAssumedOnset)
{
    const InnervationTable& table = StandardTable();
    StudyFindings study{Needle({fpl, pronatorTeres, fdi}), Needle({apb, opponens}), {}, {}};
    study.sensory = {{superficialRadial, SensoryResult::absent, std::nullopt},
        {ulnarDigit5, SensoryResult::normal, 20.0}};
    const ExplanationWords words = DescribeExplanation(table, ExplainFindings(table, study));
    EXPECT_TRUE(HasLine(words.warnings,
        "No candidate explains the low superficial radial response: a root lesion leaves it "
        "normal, so another lesion lies on its path distal to the dorsal root ganglion (radial, "
        "posterior cord, upper trunk)"));
    EXPECT_TRUE(HasLine(words.reasons,
        "normal ulnar digit 5 response counted as weeks after the onset, which the study does "
        "not give: a normal response argues nothing within 10 days of it"));
}

TEST(SensoryWords, WarnAboutFibrillationsTooEarlyForTheOnset)
{
    const InnervationTable& table = StandardTable();
    StudyFindings study{Needle({fpl, pronatorTeres, fdi}),
        {{apb, {2, MotorUnitPotentials::normal, Recruitment::reduced}}, {opponens, {}}}, {}, 5};
    const ExplanationWords words = DescribeExplanation(table, ExplainFindings(table, study));
    EXPECT_TRUE(HasLine(words.warnings,
        "Fibrillations in abductor pollicis brevis 5 days after the onset: they appear 2 to 3 "
        "weeks after axon loss, so the lesion may be older than the onset says"));
}

// Large, long, polyphasic units take months to form: three weeks after the onset they point to
// an older lesion beneath, and with fibrillations the reading is chronic with ongoing
// denervation.
TEST(SensoryWords, WarnAboutChronicReinnervationTooEarlyForTheOnset)
{
    const InnervationTable& table = StandardTable();
    const NeedleGrades chronicActive{
        2, MotorUnitPotentials::chronicReinnervation, Recruitment::reduced};
    StudyFindings early{
        Needle({fpl, pronatorTeres, fdi}), {{apb, chronicActive}, {opponens, {}}}, {}, 21};
    const ExplanationWords words = DescribeExplanation(table, ExplainFindings(table, early));
    EXPECT_TRUE(HasLine(words.warnings,
        "Chronic reinnervation in abductor pollicis brevis 21 days after the onset: it takes "
        "months to form, so an older lesion lies beneath this one or the onset is earlier than "
        "stated"));
    StudyFindings unstated = early;
    unstated.onsetDays.reset();
    const Explanation explanation = ExplainFindings(table, unstated);
    ASSERT_TRUE(explanation.candidates.front().acuity);
    EXPECT_TRUE(explanation.candidates.front().acuity->ongoingDenervation);
    const ExplanationWords later = DescribeExplanation(table, explanation);
    EXPECT_TRUE(std::ranges::none_of(later.warnings,
        [](const std::string& line) { return line.starts_with("Chronic reinnervation"); }));
    EXPECT_TRUE(std::ranges::any_of(later.reasons, [](const std::string& line) {
        return line.find("reads as chronic with ongoing denervation") != std::string::npos;
    }));
}

// Only the radial C8 muscles abnormal, the superficial radial, ulnar digit 5 and medial
// antebrachial cutaneous responses normal: the lower trunk is decided against, the posterior
// interosseous nerve ties with the C8 root, and the next muscles are the C8 muscles outside
// the radial nerve. A normal C8 paraspinal would leave the root tied (it weighs half a muscle),
// so it splits the tie no better than a limb muscle and is not named before one.
TEST(NextMuscles, SplitAPosteriorInterosseousNeuropathyFromAC8RootByLimbMuscles)
{
    const InnervationTable& table = StandardTable();
    const SensoryPattern pattern{"PosteriorInterosseousOrC8Root",
        {triceps, brachioradialis, ecrLongus}, {eip, epl, epb},
        {superficialRadial, ulnarDigit5, mabc}, {}, std::nullopt, {}};
    const Explanation explanation = ExplainFindings(table, StudyOf(pattern));
    const std::string described = Described(table, explanation);
    ASSERT_FALSE(explanation.candidates.empty());
    EXPECT_EQ(StructuresOf(explanation, explanation.candidates.front()),
        Names{"POSTERIOR INTEROSSEOUS NERVE"})
        << described;
    const Names leading = LeadingStructures(explanation);
    EXPECT_NE(std::ranges::find(leading, "C8"), leading.end()) << described;
    EXPECT_EQ(std::ranges::find(leading, "LOWER"), leading.end()) << described;
    ASSERT_FALSE(explanation.nextMuscles.empty()) << described;
    Names next;
    for (const NextMuscle& muscle : explanation.nextMuscles)
        next.push_back(table.muscleRecords[static_cast<std::size_t>(muscle.muscle)].muscle);
    EXPECT_EQ(next.front(), fpl) << described;
    EXPECT_EQ(std::ranges::find(next, c8Paraspinal), next.end()) << described;
}

// A response the file does not name takes no part and is reported.
TEST(StudyFindings, AResponseTheFileLacksIsReported)
{
    const InnervationTable& table = StandardTable();
    StudyFindings study{Needle({fpl}), Needle({apb}), {}, {}};
    study.sensory.push_back({"SURAL", SensoryResult::absent, std::nullopt});
    const Explanation explanation = ExplainFindings(table, study);
    EXPECT_EQ(explanation.study.responses.notInTable, Names{"SURAL"});
    const ExplanationWords words = DescribeExplanation(table, explanation);
    EXPECT_NE(std::ranges::find(
                  words.warnings, "The knowledge base has no sensory response named \"SURAL\""),
        words.warnings.end());
}

// Months after a C7 radiculopathy the needle finds only large, long, polyphasic units without
// fibrillations: the root still leads, and the candidate reads chronic, without ongoing
// denervation.
TEST(GradedStudy, ChronicC7RadiculopathyWithoutFibrillations)
{
    const NeedleGrades reinnervated{0, MotorUnitPotentials::chronicReinnervation, std::nullopt};
    StudyFindings study{
        Needle({deltoid, biceps, brachioradialis, fdi, apb, c6Paraspinal, c8Paraspinal}),
        {{triceps, reinnervated}, {pronatorTeres, reinnervated}, {fcr, reinnervated},
            {edc, reinnervated}},
        {{medianDigit3, SensoryResult::normal, std::nullopt},
            {superficialRadial, SensoryResult::normal, std::nullopt}},
        std::nullopt};
    const InnervationTable& table = StandardTable();
    const Explanation explanation = ExplainFindings(table, study);
    ASSERT_FALSE(explanation.candidates.empty());
    const Candidate& first = explanation.candidates.front();
    const std::string described = Described(table, explanation);
    EXPECT_EQ(StructuresOf(explanation, first), Names{"C7"}) << described;
    ASSERT_TRUE(first.acuity.has_value()) << described;
    EXPECT_EQ(*first.acuity, (AcuityReading{Acuity::chronic, false, false})) << described;
}

} // namespace
} // namespace tavrel
