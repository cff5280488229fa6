// Textbook needle-EMG patterns explained on the shipped knowledge base: each row states what a
// clinician expects of the candidates, the ties and the next muscle, not the exact output.

#include "diagnosis/explain.h"
#include "knowledge/innervation_reader.h"
#include "standard_kb.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace tavrel {
namespace {

using Names = std::vector<std::string>;

const std::string deltoid = "DELTOID";
const std::string biceps = "BICEPS";
const std::string supraspinatus = "SUPRASPINATUS";
const std::string infraspinatus = "INFRASPINATUS";
const std::string triceps = "TRICEPS";
const std::string brachioradialis = "BRACHIORADIALIS";
const std::string edc = "EXTENSOR DIGITORUM COMMUNIS";
const std::string epl = "EXTENSOR POLLICIS LONGUS";
const std::string eip = "EXTENSOR INDICIS";
const std::string pronatorTeres = "PRONATOR TERES";
const std::string fcr = "FLEXOR CARPI RADIALIS";
const std::string fpl = "FLEXOR POLLICIS LONGUS";
const std::string fdpIndexMiddle = "FLEXOR DIGITORUM PROFUNDUS INDEX AND MIDDLE";
const std::string pronatorQuadratus = "PRONATOR QUADRATUS";
const std::string apb = "ABDUCTOR POLLICIS BREVIS";
const std::string fcu = "FLEXOR CARPI ULNARIS";
const std::string fdpRingLittle = "FLEXOR DIGITORUM PROFUNDUS RING AND LITTLE";
const std::string adm = "ABDUCTOR DIGITI MINIMI";
const std::string fdi = "FIRST DORSAL INTEROSSEOUS";
const std::string t1Paraspinal = "T1 PARASPINAL";

const InnervationTable& StandardTable()
{
    static const InnervationTable table = [] {
        InnervationTable read;
        auto error = ReadInnervationFile(read, testing::StandardKbPath());
        EXPECT_FALSE(error) << FormatError(*error);
        return read;
    }();
    return table;
}

std::int32_t Muscle(const std::string& name)
{
    return StandardTable().MuscleIndexOf(name);
}

std::string StructureName(std::int32_t structure)
{
    return StandardTable().columnValues[static_cast<std::size_t>(structure)];
}

Names SiteNames(const Candidate& candidate)
{
    Names names;
    for (const LesionSite& site : candidate.sites)
        names.push_back(StructureName(site.structure));
    return names;
}

// The site of `candidate` on `nerve`; fails the test when there is none.
const LesionSite* SiteOn(const Candidate& candidate, const std::string& nerve)
{
    for (const LesionSite& site : candidate.sites) {
        if (StructureName(site.structure) == nerve)
            return &site;
    }
    ADD_FAILURE() << candidate.text << " has no site on " << nerve;
    return nullptr;
}

struct PatternCase {
    std::string name;
    Names normal;
    Names abnormal;
    std::function<void(const Explanation&)> expect;
};

std::ostream& operator<<(std::ostream& out, const PatternCase& c)
{
    return out << c.name;
}

class ExplainedPattern : public ::testing::TestWithParam<PatternCase> { };

TEST_P(ExplainedPattern, MeetsTheClinicalExpectation)
{
    const PatternCase& c = GetParam();
    for (const auto* list : {&c.normal, &c.abnormal}) {
        for (const std::string& name : *list)
            ASSERT_GE(Muscle(name), 0) << name << " is not a muscle of the shipped file";
    }
    const Explanation explanation = ExplainFindings(StandardTable(), c.normal, c.abnormal);
    ASSERT_FALSE(explanation.candidates.empty());
    c.expect(explanation);
}

// A radial lesion at the forearm, with normal controls of another nerve later in the column:
// RADIAL is the only candidate, its level lies between the branches to brachioradialis and
// extensor digitorum communis, and the muscles to sample next are radial muscles inside that
// interval.
void ExpectPosteriorInterosseousLevel(const Explanation& explanation)
{
    ASSERT_EQ(explanation.candidates.size(), 1u);
    const Candidate& radial = explanation.candidates.front();
    EXPECT_EQ(SiteNames(radial), Names{"RADIAL"});
    EXPECT_TRUE(radial.explainsAll);
    const LesionSite* site = SiteOn(radial, "RADIAL");
    ASSERT_TRUE(site && site->level);
    EXPECT_EQ(site->level->upper, 0);
    ASSERT_FALSE(explanation.nextMuscles.empty());
    for (const NextMuscle& next : explanation.nextMuscles) {
        EXPECT_GT(next.muscle, Muscle(brachioradialis));
        EXPECT_LT(next.muscle, Muscle(edc));
    }
}

// Carpal tunnel syndrome with an ulnar neuropathy at the elbow, the T1 paraspinal normal so that
// no T1 radiculopathy can stand in for the median lesion: no single site, and MEDIAN with ULNAR
// is the first pair, the median lesion just above the branch to abductor pollicis brevis
// and the ulnar one above the branch to flexor carpi ulnaris.
void ExpectMedianAndUlnar(const Explanation& explanation)
{
    const Candidate& first = explanation.candidates.front();
    EXPECT_EQ(SiteNames(first), (Names{"MEDIAN", "ULNAR"}));
    EXPECT_TRUE(first.explainsAll);
    const LesionSite* median = SiteOn(first, "MEDIAN");
    const LesionSite* ulnar = SiteOn(first, "ULNAR");
    ASSERT_TRUE(median && median->level && ulnar && ulnar->level);
    EXPECT_EQ(ulnar->level->upper, 0);
}

// An anterior interosseous lesion with a normal abductor pollicis brevis: the branch is the
// first candidate, proximal to the branch to flexor pollicis longus, and the median nerve
// itself, whose last sampled muscle is normal, explains nothing.
void ExpectAnteriorInterosseous(const Explanation& explanation)
{
    const Candidate& first = explanation.candidates.front();
    EXPECT_EQ(SiteNames(first), Names{"ANTERIOR INTEROSSEUS NERVE OF MEDIAN"});
    const LesionSite* site = SiteOn(first, "ANTERIOR INTEROSSEUS NERVE OF MEDIAN");
    ASSERT_TRUE(site && site->level);
    EXPECT_EQ(site->level->upper, 0);
    for (const Candidate& candidate : explanation.candidates)
        EXPECT_NE(SiteNames(candidate), Names{"MEDIAN"});
}

// A median lesion above the elbow, anterior interosseous muscles included: one lesion, MEDIAN
// proximal to the branch to pronator teres, and no candidate of two sites.
void ExpectOneMedianLesion(const Explanation& explanation)
{
    const Candidate& first = explanation.candidates.front();
    EXPECT_EQ(SiteNames(first), Names{"MEDIAN"});
    EXPECT_TRUE(first.explainsAll);
    const LesionSite* site = SiteOn(first, "MEDIAN");
    ASSERT_TRUE(site && site->level);
    EXPECT_EQ(site->level->upper, 0);
    for (const Candidate& candidate : explanation.candidates)
        EXPECT_EQ(candidate.sites.size(), 1u) << candidate.text;
}

// C5 radiculopathy against an upper trunk lesion without paraspinals or rhomboids: the two
// cannot be told apart, and the first muscle to sample next keeps the trunk if normal and drops
// it if abnormal (a muscle supplied before the trunk).
void ExpectRootOrTrunkTie(const Explanation& explanation)
{
    auto holdsBoth = [](const std::vector<std::int32_t>& group) {
        Names names;
        for (std::int32_t structure : group)
            names.push_back(StructureName(structure));
        return std::ranges::count(names, "UPPER") + std::ranges::count(names, "C5") == 2;
    };
    EXPECT_TRUE(std::ranges::any_of(explanation.cannotTellApart, holdsBoth));
    ASSERT_FALSE(explanation.nextMuscles.empty());
    const NextMuscle& next = explanation.nextMuscles.front();
    auto namesUpperTrunk
        = [](const Candidate& candidate) { return candidate.text == "upper trunk lesion"; };
    EXPECT_TRUE(std::ranges::any_of(next.ifNormal, namesUpperTrunk));
    EXPECT_FALSE(std::ranges::any_of(next.ifAbnormal, namesUpperTrunk));
}

INSTANTIATE_TEST_SUITE_P(StandardKnowledgeBase, ExplainedPattern,
    ::testing::Values(
        PatternCase{"RadialWithControlsLaterInTheColumn", {triceps, brachioradialis, fdi},
            {edc, eip, epl}, ExpectPosteriorInterosseousLevel},
        PatternCase{"CarpalTunnelWithUlnarAtTheElbow",
            {pronatorTeres, fcr, fpl, pronatorQuadratus, eip, t1Paraspinal},
            {apb, fcu, fdpRingLittle, adm, fdi}, ExpectMedianAndUlnar},
        PatternCase{"AnteriorInterosseousWithNormalThenar", {apb, pronatorTeres},
            {fpl, fdpIndexMiddle, pronatorQuadratus}, ExpectAnteriorInterosseous},
        PatternCase{"MedianAboveTheElbow", {fdi, edc}, {pronatorTeres, fcr, fpl, apb},
            ExpectOneMedianLesion},
        PatternCase{"C5OrUpperTrunkWithoutParaspinals", {fdi, edc},
            {deltoid, biceps, supraspinatus, infraspinatus}, ExpectRootOrTrunkTie}),
    [](const auto& testCase) { return testCase.param.name; });

} // namespace
} // namespace tavrel
