// Textbook needle-EMG patterns run through the localisation engine on the shipped knowledge
// base: the impression must name the lesion site, or the set of sites that the sampled
// muscles cannot tell apart.

#include "diagnosis/localise_lesion.h"
#include "knowledge/innervation_reader.h"
#include "standard_kb.h"
#include "standard_muscles.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>

namespace tavrel {
namespace {

using namespace testing::muscles;

using Names = std::vector<std::string>;

const std::string nerve = " PERIPHERAL  NERVE";

class StandardKnowledgeBase : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        table_ = new InnervationTable;
        std::vector<Diagnostic> warnings;
        auto error = ReadInnervationFile(*table_, testing::StandardKbPath(), &warnings);
        ASSERT_FALSE(error) << FormatError(*error);
        for (const Diagnostic& warning : warnings)
            ADD_FAILURE() << FormatWarning(warning);
    }
    static void TearDownTestSuite()
    {
        delete table_;
        table_ = nullptr;
    }

    struct Result {
        Names impression;
        Names others;
    };

    static Result Localise(const Names& normal, const Names& abnormal)
    {
        Result result;
        LocaliseLesion(*table_, normal, abnormal, result.impression, result.others);
        return result;
    }

    static InnervationTable* table_;
};

InnervationTable* StandardKnowledgeBase::table_ = nullptr;

// Every name a test uses must be a muscle of the table: a misspelt name would be skipped by
// the engine and quietly change what a pattern tests.
TEST_F(StandardKnowledgeBase, KnowsEveryMuscleTheTestsName)
{
    for (const std::string& name :
        {c5Paraspinal, c6Paraspinal, c7Paraspinal, c8Paraspinal, t1Paraspinal, rhomboids, serratus,
            pectoralisClavicular, latissimus, teresMajor, deltoid, teresMinor, biceps, brachialis,
            supraspinatus, infraspinatus, triceps, anconeus, brachioradialis, ecrLongus, ecrBrevis,
            supinator, edc, epb, epl, eip, pronatorTeres, fcr, fds, fpl, fdpIndexMiddle,
            pronatorQuadratus, apb, opponens, fcu, fdpRingLittle, adm, adductorPollicis, fdi})
        EXPECT_GE(table_->MuscleIndexOf(name), 0) << name;
}

// The anterior interosseous muscles belong to their own nerve only, so that a lesion of that
// nerve does not implicate the median nerve's own rows.
TEST_F(StandardKnowledgeBase, InterosseousMusclesAreNotMedianMuscles)
{
    const auto& values = table_->columnValues;
    auto position = [&](const std::string& value) {
        return static_cast<std::size_t>(
            std::find(values.begin(), values.end(), value) - values.begin());
    };
    std::size_t median = position("MEDIAN");
    std::size_t interosseous = position("ANTERIOR INTEROSSEUS NERVE OF MEDIAN");
    ASSERT_LT(median, values.size());
    ASSERT_LT(interosseous, values.size());
    for (const std::string& name : {fpl, fdpIndexMiddle, pronatorQuadratus}) {
        const auto& flags
            = table_->muscleRecords[static_cast<std::size_t>(table_->MuscleIndexOf(name))].flags;
        EXPECT_EQ(flags[interosseous], 1) << name;
        EXPECT_EQ(flags[median], 0) << name;
    }
}

struct PatternCase {
    std::string name;
    Names normal;
    Names abnormal;
    Names impression;
};

std::ostream& operator<<(std::ostream& out, const PatternCase& c)
{
    return out << c.name;
}

class TextbookPattern : public StandardKnowledgeBase,
                        public ::testing::WithParamInterface<PatternCase> { };

TEST_P(TextbookPattern, ImpressionNamesTheSite)
{
    const PatternCase& c = GetParam();
    EXPECT_EQ(Localise(c.normal, c.abnormal).impression, c.impression);
}

std::string PatternName(const ::testing::TestParamInfo<PatternCase>& info)
{
    return info.param.name;
}

// Roots against trunks: the paraspinals, rhomboids and serratus (supplied before the trunks)
// tell a radiculopathy from a plexus lesion; without them the two stay tied.
INSTANTIATE_TEST_SUITE_P(RootsAndTrunks, TextbookPattern,
    ::testing::Values(
        PatternCase{"UpperTrunkWithRootMusclesNormal",
            {rhomboids, serratus, c5Paraspinal, c6Paraspinal},
            {supraspinatus, infraspinatus, deltoid, biceps, brachioradialis}, {"UPPER TRUNK"}},
        PatternCase{"UpperTrunkOrRootsWhenNoRootMuscleIsSampled", {},
            {supraspinatus, infraspinatus, deltoid, biceps, brachioradialis},
            {"UPPER TRUNK", "C5 radiculopathy", "C6 radiculopathy"}},
        PatternCase{"C5Radiculopathy", {pronatorTeres, fcr, triceps},
            {rhomboids, supraspinatus, infraspinatus, deltoid, biceps, brachioradialis,
                c5Paraspinal},
            {"C5 radiculopathy"}},
        PatternCase{"C6Radiculopathy", {rhomboids, edc, fdi, c5Paraspinal, c7Paraspinal},
            {biceps, brachioradialis, pronatorTeres, fcr, ecrLongus, c6Paraspinal},
            {"C6 radiculopathy"}},
        PatternCase{"C6RadiculopathyOrUpperTrunkWithoutParaspinals", {rhomboids, edc, fdi},
            {biceps, brachioradialis, pronatorTeres, fcr, ecrLongus},
            {"UPPER TRUNK", "C6 radiculopathy"}},
        PatternCase{"C7Radiculopathy", {deltoid, biceps, supraspinatus, infraspinatus, fdi, adm},
            {pronatorTeres, fcr, triceps, anconeus, c7Paraspinal}, {"C7 radiculopathy"}},
        PatternCase{"C7RadiculopathyOrMiddleTrunkWithoutParaspinals",
            {deltoid, biceps, supraspinatus, infraspinatus, fdi, adm},
            {pronatorTeres, fcr, triceps, anconeus}, {"MIDDLE TRUNK", "C7 radiculopathy"}},
        PatternCase{"C8Radiculopathy",
            {deltoid, biceps, pronatorTeres, fcr, c7Paraspinal, t1Paraspinal},
            {fdi, adm, apb, fpl, eip, fdpRingLittle, c8Paraspinal}, {"C8 radiculopathy"}},
        PatternCase{"LowerTrunk", {deltoid, biceps, pronatorTeres, fcr, c8Paraspinal, t1Paraspinal},
            {fdi, adm, apb, fpl, eip, fcu}, {"LOWER TRUNK"}}),
    PatternName);

// The normal muscles examiners sample as controls for their own main root: each rules out that
// root's path only, not the minor roots it also receives, so the lesion under test stays.
INSTANTIATE_TEST_SUITE_P(UsualControls, TextbookPattern,
    ::testing::Values(
        PatternCase{"UpperTrunkWithTricepsAndHandMuscleNormal",
            {c5Paraspinal, c6Paraspinal, triceps, fdi},
            {deltoid, biceps, brachioradialis, supraspinatus, infraspinatus}, {"UPPER TRUNK"}},
        PatternCase{"UpperTrunkWithFlexorCarpiRadialisNormal", {rhomboids, serratus, fcr, edc},
            {deltoid, biceps, brachioradialis, supraspinatus, infraspinatus}, {"UPPER TRUNK"}},
        PatternCase{"C7RadiculopathyWithSerratusNormal", {serratus, deltoid, biceps, fdi},
            {triceps, anconeus, pronatorTeres, fcr, c7Paraspinal}, {"C7 radiculopathy"}},
        PatternCase{"C8RadiculopathyWithTricepsNormal",
            {triceps, pronatorTeres, fcr, c7Paraspinal, t1Paraspinal},
            {fdi, adm, apb, fpl, eip, c8Paraspinal}, {"C8 radiculopathy"}},
        PatternCase{"LateralCordWithMedialCordForearmFlexorsNormal",
            {deltoid, triceps, fpl, fcu, fdpRingLittle},
            {biceps, brachialis, pronatorTeres, fcr, pectoralisClavicular}, {"LATERAL CORD"}}),
    PatternName);

// Cords: muscles of two or more nerves abnormal, with the neighbouring cords' muscles normal.
INSTANTIATE_TEST_SUITE_P(Cords, TextbookPattern,
    ::testing::Values(
        PatternCase{"LateralCord", {deltoid, triceps, supraspinatus, apb, fdi},
            {biceps, brachialis, pronatorTeres, fcr, pectoralisClavicular}, {"LATERAL CORD"}},
        PatternCase{"PosteriorCord", {biceps, supraspinatus, infraspinatus, pronatorTeres, fdi},
            {deltoid, teresMinor, latissimus, triceps, brachioradialis, eip}, {"POSTERIOR CORD"}},
        PatternCase{"MedialCord", {eip, edc, triceps, pronatorTeres, biceps, deltoid},
            {fdi, adm, fcu, fdpRingLittle, apb, fpl}, {"MEDIAL CORD"}}),
    PatternName);

// Nerves: the phrase places the lesion between the last normal and the first abnormal muscle
// along the muscle column.
INSTANTIATE_TEST_SUITE_P(Nerves, TextbookPattern,
    ::testing::Values(PatternCase{"RadialAtSpiralGroove", {deltoid, triceps, anconeus},
                          {brachioradialis, ecrLongus, ecrBrevis, supinator, edc, epl, eip},
                          {"RADIAL" + nerve + "(between BRACHIORADIALIS and ANCONEUS)"}},
        PatternCase{"RadialAtElbow", {triceps, brachioradialis, ecrLongus},
            {ecrBrevis, supinator, edc, eip},
            {"RADIAL" + nerve
                + "(between EXTENSOR CARPI RADIALIS BREVIS and EXTENSOR CARPI RADIALIS LONGUS)"}},
        PatternCase{"PosteriorInterosseous",
            {triceps, brachioradialis, ecrLongus, ecrBrevis, supinator}, {edc, epb, epl, eip},
            {"RADIAL" + nerve + "(between EXTENSOR DIGITORUM COMMUNIS and SUPINATOR)"}},
        PatternCase{"MedianAtWrist", {fpl, fds, pronatorTeres}, {apb, opponens},
            {"MEDIAN" + nerve + "(between ABDUCTOR POLLICIS BREVIS and FLEXOR POLLICIS LONGUS)"}},
        PatternCase{"MedianAtWristWithC8ExtensorNormal", {eip, fpl, fds, pronatorTeres},
            {apb, opponens},
            {"MEDIAN" + nerve + "(between ABDUCTOR POLLICIS BREVIS and FLEXOR POLLICIS LONGUS)"}},
        PatternCase{"MedianAboveElbow", {biceps, triceps}, {pronatorTeres, fcr, fds, fpl, apb},
            {"MEDIAN" + nerve + "(between PRONATOR TERES and TRICEPS)"}},
        PatternCase{"AnteriorInterosseousWithoutThenarSampled", {pronatorTeres, fcr, fds},
            {fpl, pronatorQuadratus, fdpIndexMiddle},
            {"ANTERIOR INTEROSSEUS NERVE OF MEDIAN" + nerve
                + "(between FLEXOR POLLICIS LONGUS and FLEXOR DIGITORUM SUPERFICIALIS)"}},
        PatternCase{"UlnarAtElbow", {eip, fpl, apb},
            {fcu, fdpRingLittle, adm, adductorPollicis, fdi},
            {"ULNAR" + nerve + "(between FLEXOR CARPI ULNARIS and ABDUCTOR POLLICIS BREVIS)"}},
        PatternCase{"UlnarAtElbowSparingFlexorCarpiUlnaris", {eip, apb, fcu},
            {fdpRingLittle, adm, fdi},
            {"ULNAR" + nerve
                + "(between FLEXOR DIGITORUM PROFUNDUS RING AND LITTLE and FLEXOR CARPI "
                  "ULNARIS)"}},
        PatternCase{"UlnarAtWrist", {apb, fcu, fdpRingLittle}, {adm, adductorPollicis, fdi},
            {"ULNAR" + nerve
                + "(between ABDUCTOR DIGITI MINIMI and FLEXOR DIGITORUM PROFUNDUS RING AND "
                  "LITTLE)"}},
        PatternCase{"UlnarDeepPalmarBranch", {fcu, fdpRingLittle, adm}, {adductorPollicis, fdi},
            {"ULNAR" + nerve + "(between FIRST DORSAL INTEROSSEOUS and ABDUCTOR DIGITI MINIMI)"}},
        PatternCase{"Axillary", {rhomboids, latissimus, teresMajor}, {deltoid, teresMinor},
            {"AXILLARY" + nerve + "(between DELTOID and TERES MAJOR)"}},
        PatternCase{"Musculocutaneous", {pectoralisClavicular, deltoid}, {biceps, brachialis},
            {"MUSCULOCUTANEOUS" + nerve + "(between BICEPS and DELTOID)"}},
        PatternCase{"Suprascapular", {rhomboids, serratus, deltoid, biceps},
            {supraspinatus, infraspinatus},
            {"SUPRASCAPULAR" + nerve + "(between SUPRASPINATUS and BICEPS)"}},
        PatternCase{"SuprascapularAtSpinoglenoidNotch", {deltoid, supraspinatus}, {infraspinatus},
            {"SUPRASCAPULAR" + nerve + "(between INFRASPINATUS and SUPRASPINATUS)"}}),
    PatternName);

// Patterns for which no order of the muscle column gives the textbook impression. The engine
// still isolates the right nerve, the only structure it implicates, but a normal muscle that
// stands later in the muscle column than an abnormal one empties the branch-level phrase, so
// the nerve goes to the other possibilities with "()". The knowledge base's documentation
// explains each.
struct IsolatedCase {
    std::string name;
    Names normal;
    Names abnormal;
    std::string onlyImplicated;
};

std::ostream& operator<<(std::ostream& out, const IsolatedCase& c)
{
    return out << c.name;
}

class PhraseEmptiedByMuscleOrder : public StandardKnowledgeBase,
                                   public ::testing::WithParamInterface<IsolatedCase> { };

TEST_P(PhraseEmptiedByMuscleOrder, NerveIsTheOnlyImplicatedSite)
{
    const IsolatedCase& c = GetParam();
    Result result = Localise(c.normal, c.abnormal);
    EXPECT_EQ(result.others, Names{c.onlyImplicated + nerve + "()"});
    for (const std::string& entry : result.impression)
        EXPECT_EQ(entry.rfind(c.onlyImplicated, 0), 0u) << "the impression names " << entry;
}

std::string IsolatedName(const ::testing::TestParamInfo<IsolatedCase>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(StandardKnowledgeBase, PhraseEmptiedByMuscleOrder,
    ::testing::Values(
        // The thenar muscles follow the interosseous muscles (the median wrist lesion needs
        // that order), so a normal APB stands beyond the abnormal FPL.
        IsolatedCase{"AnteriorInterosseousWithThenarNormal", {pronatorTeres, fcr, fds, apb},
            {fpl, pronatorQuadratus, fdpIndexMiddle}, "ANTERIOR INTEROSSEUS NERVE OF MEDIAN"},
        // Ulnar muscles stand last (the ulnar lesions need the median C8 muscles before them).
        IsolatedCase{"MedianAtWristWithUlnarMuscleNormal", {fdi, fpl, pronatorTeres},
            {apb, opponens}, "MEDIAN"},
        // Radial muscles follow the axillary ones (the spiral groove lesion needs a normal
        // deltoid before them); the spinati follow the axillary nerve for the suprascapular
        // lesions.
        IsolatedCase{"AxillaryWithSpinatiNormal", {supraspinatus, infraspinatus, latissimus},
            {deltoid, teresMinor}, "AXILLARY"},
        IsolatedCase{"MusculocutaneousWithBrachioradialisNormal",
            {deltoid, brachioradialis, pronatorTeres}, {biceps, brachialis}, "MUSCULOCUTANEOUS"}),
    IsolatedName);

// A nerve that supplies a single sampled muscle counts one examined muscle, which the engine
// never puts into the impression.
TEST_F(StandardKnowledgeBase, SingleMuscleNerveStaysAmongOtherPossibilities)
{
    Result result = Localise({rhomboids, deltoid, triceps}, {serratus});
    EXPECT_TRUE(result.impression.empty());
    EXPECT_EQ(result.others, Names{"LONG THORACIC" + nerve});
}

} // namespace
} // namespace tavrel
