// Textbook needle-EMG patterns explained on the shipped knowledge base, its nerve tree, site
// names and prevalence included. Each row states what an electromyographer reads from the
// pattern: the localisation that leads, the sites that tie with it, and the muscles whose
// result a normal muscle on the same path already decides, which are never suggested next.

#include "diagnosis/explain.h"
#include "diagnosis/explanation_words.h"
#include "explanation_support.h"
#include "standard_muscles.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace tavrel {
namespace {

using namespace testing::muscles;

using testing::LeadingStructures;
using testing::Names;
using testing::StandardTable;

struct Pattern {
    std::string name;
    Names normal;
    Names abnormal;
    std::string localisation; ///< the leading candidate's words
    Names alsoLeading = {}; ///< structures that tie with it, as the file names them
    Names neverNext = {}; ///< muscles whose result the findings already decide
};

std::ostream& operator<<(std::ostream& out, const Pattern& pattern)
{
    return out << pattern.name;
}

class ExplainedPattern : public ::testing::TestWithParam<Pattern> { };

TEST_P(ExplainedPattern, LocalisesAsAnElectromyographerDoes)
{
    const Pattern& pattern = GetParam();
    const InnervationTable& table = StandardTable();
    for (const auto* list : {&pattern.normal, &pattern.abnormal}) {
        for (const std::string& name : *list)
            ASSERT_GE(table.MuscleIndexOf(name), 0) << name << " is not a muscle of the file";
    }
    const Explanation explanation = ExplainFindings(table, pattern.normal, pattern.abnormal);
    ASSERT_FALSE(explanation.candidates.empty());
    EXPECT_EQ(explanation.candidates.front().text, pattern.localisation);
    EXPECT_TRUE(explanation.candidates.front().explainsAll);
    const Names leading = LeadingStructures(explanation);
    for (const std::string& structure : pattern.alsoLeading)
        EXPECT_NE(std::ranges::find(leading, structure), leading.end()) << structure;
    for (const NextMuscle& next : explanation.nextMuscles) {
        const std::string& name = table.muscleRecords[static_cast<std::size_t>(next.muscle)].muscle;
        EXPECT_EQ(std::ranges::find(pattern.neverNext, name), pattern.neverNext.end()) << name;
    }
    // No site is worded twice, and no words are doubled or left empty.
    const ExplanationWords words = DescribeExplanation(table, explanation);
    for (const std::string& line : words.reasons) {
        EXPECT_EQ(line.find("  "), std::string::npos) << line;
        EXPECT_EQ(line.find("()"), std::string::npos) << line;
        EXPECT_EQ(line.find("nerve nerve"), std::string::npos) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(Roots, ExplainedPattern,
    ::testing::Values(Pattern{"C5WithParaspinal", {pronatorTeres, triceps, fdi},
                          {c5Paraspinal, rhomboids, deltoid, biceps, supraspinatus, infraspinatus},
                          "C5 radiculopathy"},
        // Normal paraspinals, as in many proven radiculopathies; the rhomboids leave the root
        // before the trunk forms, so the trunk cannot explain them.
        Pattern{"C5WithNormalParaspinals", {c5Paraspinal, c6Paraspinal, triceps, fdi},
            {rhomboids, deltoid, biceps, supraspinatus, infraspinatus, brachioradialis},
            "partial C5 radiculopathy sparing C5 paraspinal"},
        Pattern{"C6", {triceps, fdi, apb},
            {c6Paraspinal, pronatorTeres, biceps, deltoid, brachioradialis}, "C6 radiculopathy"},
        Pattern{"C7", {deltoid, biceps, fdi, apb}, {c7Paraspinal, triceps, fcr, pronatorTeres},
            "C7 radiculopathy"},
        // Without its paraspinal the C7 root ties with the middle trunk, which is rare alone.
        Pattern{"C7OrMiddleTrunk", {c7Paraspinal, deltoid, biceps, fdi}, {triceps, fcr, anconeus},
            "partial C7 radiculopathy sparing C7 paraspinal", {"MIDDLE"}},
        Pattern{"C8", {deltoid, triceps, biceps}, {c8Paraspinal, fdi, adm, eip, fpl},
            "C8 radiculopathy"},
        Pattern{"C8OrLowerTrunkWithoutParaspinals", {c8Paraspinal, triceps, biceps},
            {fdi, adm, eip, fpl}, "partial C8 radiculopathy sparing C8 paraspinal", {"LOWER"}},
        // An abnormal C6 paraspinal points to its root, never to a dorsal ramus.
        Pattern{"ParaspinalPointsToItsRoot", {biceps}, {c6Paraspinal},
            "partial C6 radiculopathy sparing biceps"}),
    [](const auto& testCase) { return testCase.param.name; });

INSTANTIATE_TEST_SUITE_P(TrunksAndCords, ExplainedPattern,
    ::testing::Values(
        Pattern{"UpperTrunk", {rhomboids, serratus, c5Paraspinal, c6Paraspinal, triceps, fdi},
            {deltoid, biceps, supraspinatus, infraspinatus, brachioradialis},
            "upper trunk plexopathy"},
        // Axon loss is often incomplete: a spared pronator teres leaves a partial trunk lesion,
        // not three mononeuropathies.
        Pattern{"UpperTrunkSparingPronatorTeres",
            {rhomboids, serratus, c5Paraspinal, c6Paraspinal, triceps, fdi, pronatorTeres},
            {deltoid, biceps, supraspinatus, infraspinatus, brachioradialis},
            "partial upper trunk plexopathy sparing pronator teres"},
        Pattern{"LowerTrunk", {c8Paraspinal, t1Paraspinal, triceps, deltoid},
            {fdi, adm, apb, fpl, eip}, "partial C8 radiculopathy sparing C8 paraspinal", {"LOWER"}},
        Pattern{"PosteriorCord",
            {biceps, pronatorTeres, fdi, c5Paraspinal, c6Paraspinal, c7Paraspinal, rhomboids},
            {deltoid, latissimus, triceps, brachioradialis, edc}, "posterior cord plexopathy"},
        Pattern{"LateralCord", {deltoid, triceps, fdi, apb},
            {biceps, pronatorTeres, fcr, pectoralisClavicular}, "lateral cord plexopathy"},
        Pattern{"MedialCord", {eip, edc, triceps}, {fdi, adm, apb, fpl, fcu},
            "medial cord plexopathy"}),
    [](const auto& testCase) { return testCase.param.name; });

INSTANTIATE_TEST_SUITE_P(Nerves, ExplainedPattern,
    ::testing::Values(
        // The normal flexor pollicis longus already says the anterior interosseous muscles are
        // normal; a T1 root would show in the first dorsal interosseous.
        Pattern{"CarpalTunnel", {fpl, pronatorTeres, fdi}, {apb, opponens},
            "median neuropathy at the wrist (carpal tunnel)", {},
            {fdpIndexMiddle, pronatorQuadratus}},
        // Without a sampled ulnar hand muscle the T1 root fits as well; the single nerve and the
        // commonest mononeuropathy leads.
        Pattern{"CarpalTunnelOrT1", {fpl, pronatorTeres}, {apb, opponens},
            "median neuropathy at the wrist (carpal tunnel)", {"T1"},
            {fdpIndexMiddle, pronatorQuadratus}},
        Pattern{"AnteriorInterosseous", {apb, pronatorTeres, fcr},
            {fpl, fdpIndexMiddle, pronatorQuadratus},
            "anterior interosseous neuropathy proximal to the branch to flexor pollicis longus"},
        Pattern{"MedianAboveTheElbow", {fdi, edc}, {pronatorTeres, fcr, fpl, apb},
            "median neuropathy above the elbow"},
        Pattern{"UlnarAtTheElbow", {apb, eip, fpl}, {fcu, fdpRingLittle, adm, fdi},
            "ulnar neuropathy at or above the elbow"},
        Pattern{"UlnarAtTheElbowSparingFlexorCarpiUlnaris", {fcu, apb, eip},
            {fdpRingLittle, adm, fdi},
            "ulnar neuropathy at the elbow sparing flexor carpi ulnaris"},
        Pattern{"UlnarAtTheWrist", {fdpRingLittle, fcu, apb}, {adm, fdi, adductorPollicis},
            "deep ulnar branch lesion proximal to the branch to abductor digiti minimi", {"ULNAR"}},
        Pattern{"DeepUlnarBranchInThePalm", {adm, fdpRingLittle, apb}, {fdi, adductorPollicis},
            "deep ulnar branch lesion in the palm distal to the hypothenar branches"},
        Pattern{"RadialAtTheSpiralGroove", {triceps, anconeus, deltoid},
            {brachioradialis, ecrLongus, edc, eip}, "radial neuropathy at the spiral groove"},
        Pattern{"PosteriorInterosseous", {brachioradialis, ecrLongus, triceps, supinator},
            {edc, eip, epl},
            "posterior interosseous neuropathy at the arcade of Frohse or within the supinator"},
        Pattern{"Axillary", {infraspinatus, supraspinatus, biceps, triceps, latissimus},
            {deltoid, teresMinor}, "axillary neuropathy proximal to the branch to deltoid"},
        Pattern{"SuprascapularAtTheSpinoglenoidNotch", {supraspinatus, deltoid}, {infraspinatus},
            "suprascapular neuropathy at the spinoglenoid notch"},
        Pattern{"LongThoracic", {c6Paraspinal, deltoid, biceps, pronatorTeres}, {serratus},
            "long thoracic neuropathy proximal to the branch to serratus anterior"},
        Pattern{"Musculocutaneous", {deltoid, pronatorTeres, brachioradialis}, {biceps, brachialis},
            "musculocutaneous neuropathy proximal to the branch to biceps"}),
    [](const auto& testCase) { return testCase.param.name; });

INSTANTIATE_TEST_SUITE_P(TwoLesions, ExplainedPattern,
    ::testing::Values(
        // Carpal tunnel and ulnar neuropathy at the elbow, the commonest pair; a lower plexus or
        // root lesion would have to spare both anterior interosseous and radial C8 muscles.
        Pattern{"CarpalTunnelAndUlnarAtTheElbow",
            {pronatorTeres, fcr, fpl, pronatorQuadratus, eip, t1Paraspinal, c8Paraspinal},
            {apb, opponens, fcu, fdpRingLittle, adm, fdi},
            "median neuropathy at the wrist (carpal tunnel); ulnar neuropathy at or above the "
            "elbow"}),
    [](const auto& testCase) { return testCase.param.name; });

INSTANTIATE_TEST_SUITE_P(ThreeLesions, ExplainedPattern,
    ::testing::Values(
        // Neuralgic amyotrophy: whole nerves of the shoulder girdle and the anterior
        // interosseous nerve. Three mononeuropathies that spare nothing cost less than a root or
        // trunk with another lesion that must spare deltoid, biceps and pronator teres.
        Pattern{"NeuralgicAmyotrophy",
            {deltoid, biceps, triceps, pronatorTeres, apb, c5Paraspinal, c6Paraspinal},
            {supraspinatus, infraspinatus, serratus, fpl, pronatorQuadratus},
            "anterior interosseous neuropathy proximal to the branch to flexor pollicis longus; "
            "long thoracic neuropathy proximal to the branch to serratus anterior; "
            "suprascapular neuropathy at the suprascapular notch"}),
    [](const auto& testCase) { return testCase.param.name; });

// Once a mononeuropathy leads and its level cannot be narrowed, the next muscles confirm it:
// each leaves the leader alone on one side against every root, trunk and cord behind it, as
// an ulnar muscle does for an anterior interosseous neuropathy, rather than one that only
// splits the plexus candidates among themselves.
TEST(NextMuscles, ConfirmTheLeadingMononeuropathy)
{
    const InnervationTable& table = StandardTable();
    const Explanation explanation = ExplainFindings(
        table, {pronatorTeres, fcr, apb, fds}, {fpl, pronatorQuadratus, fdpIndexMiddle});
    ASSERT_FALSE(explanation.candidates.empty());
    ASSERT_EQ(explanation.candidates.front().text,
        "anterior interosseous neuropathy proximal to the branch to flexor pollicis longus");
    ASSERT_FALSE(explanation.nextMuscles.empty());
    for (const NextMuscle& next : explanation.nextMuscles) {
        const std::string& name = table.muscleRecords[static_cast<std::size_t>(next.muscle)].muscle;
        ASSERT_EQ(next.ifNormal.size(), 1u) << name;
        EXPECT_EQ(next.ifNormal.front().text, explanation.candidates.front().text) << name;
        EXPECT_GE(next.ifAbnormal.size(), 2u) << name;
    }
}

} // namespace
} // namespace tavrel
