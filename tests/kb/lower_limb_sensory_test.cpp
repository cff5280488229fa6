// Textbook lower-limb patterns with their sensory responses, explained on the shipped
// lumbosacral knowledge base. The superficial fibular response is low in fibular, sciatic,
// sacral plexus and lumbosacral trunk lesions and normal in an L5 root lesion; the saphenous
// response is low in a femoral neuropathy and normal in an L3 or L4 root lesion; the sural
// response is normal in an S1 root lesion and low in a sacral plexopathy.

#include "diagnosis/explain.h"
#include "diagnosis/explanation_words.h"
#include "explanation_support.h"
#include "lower_limb_muscles.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace tavrel {
namespace {

using namespace testing::leg;
using testing::Described;
using testing::LeadingStructures;
using testing::LowerLimbTable;
using testing::Names;
using testing::Needle;
using testing::StructuresOf;

const std::string sural = "SURAL";
const std::string superficialFibular = "SUPERFICIAL FIBULAR SENSORY";
const std::string saphenous = "SAPHENOUS";
const std::string lateralFemoralCutaneous = "LATERAL FEMORAL CUTANEOUS";

struct SensoryPattern {
    std::string name;
    Names normal;
    Names abnormal;
    Names normalResponses;
    Names lowResponses;
    Names leading; ///< the first candidate's structures, as the file names them
    Names notLeading = {}; ///< structures that must not tie with it
    std::string localisation = {}; ///< the first candidate's words, when they matter
    Names unexplainedResponses = {}; ///< low responses no candidate explains
};

std::ostream& operator<<(std::ostream& out, const SensoryPattern& pattern)
{
    return out << pattern.name;
}

// Weeks after the onset, as most studies are.
StudyFindings StudyOf(const SensoryPattern& pattern)
{
    StudyFindings study{Needle(pattern.normal), Needle(pattern.abnormal), {}, 30};
    for (const std::string& response : pattern.normalResponses)
        study.sensory.push_back({response, SensoryResult::normal, std::nullopt});
    for (const std::string& response : pattern.lowResponses)
        study.sensory.push_back({response, SensoryResult::reduced, 2.0});
    return study;
}

class LowerLimbSensory : public ::testing::TestWithParam<SensoryPattern> { };

TEST_P(LowerLimbSensory, LocalisesAsAnElectromyographerDoes)
{
    const SensoryPattern& pattern = GetParam();
    const InnervationTable& table = LowerLimbTable();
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
    for (const std::string& structure : pattern.notLeading)
        EXPECT_EQ(std::ranges::find(leading, structure), leading.end()) << structure << "\n"
                                                                        << described;
    Names unexplained;
    for (std::int32_t response : explanation.unexplainedResponses)
        unexplained.push_back(table.sensoryResponses[static_cast<std::size_t>(response)].name);
    EXPECT_EQ(unexplained, pattern.unexplainedResponses) << described;
}

// Foot drop: the superficial fibular response is made past the L5 ganglion.
const Names fibularMuscles
    = {tibialisAnterior, extensorHallucisLongus, extensorDigitorumBrevis, peroneusLongus};
// The L5 muscles of the sacral plexus, with normal paraspinals and S1 muscles.
const Names trunkSample
    = {l5Paraspinal, l4Paraspinal, medialGastrocnemius, gluteusMaximus, vastusLateralis};
const Names trunkAbnormal = {tibialisAnterior, extensorHallucisLongus, tibialisPosterior,
    gluteusMedius, tensorFasciaeLatae, peroneusLongus};

INSTANTIATE_TEST_SUITE_P(FootDrop, LowerLimbSensory,
    ::testing::Values(
        SensoryPattern{"CommonFibularWithLowSuperficialFibular",
            {bicepsShortHead, tibialisPosterior, gluteusMedius, bicepsLongHead}, fibularMuscles,
            {sural}, {superficialFibular}, {"COMMON FIBULAR"}, {"L5", "LUMBOSACRAL TRUNK"},
            "common fibular neuropathy at the fibular head"},
        SensoryPattern{"SciaticFibularDivisionWithLowSuperficialFibular",
            {tibialisPosterior, bicepsLongHead, medialGastrocnemius, gluteusMedius, gluteusMaximus},
            {tibialisAnterior, extensorHallucisLongus, extensorDigitorumBrevis, peroneusLongus,
                bicepsShortHead},
            {}, {superficialFibular}, {"COMMON FIBULAR"}, {"L5"},
            "sciatic neuropathy, fibular division predominant"},
        // Only the fibular muscles sampled abnormal: a normal superficial fibular response
        // argues against the nerve and leaves the root.
        SensoryPattern{"FibularMusclesWithNormalSuperficialFibularPointToTheRoot",
            {medialGastrocnemius, vastusLateralis}, fibularMuscles, {superficialFibular}, {},
            {"L5"}, {"COMMON FIBULAR", "DEEP FIBULAR"}},
        // A normal response in the territory of abnormal muscles favours a lesion proximal to
        // the ganglion, more than a normal paraspinal argues against it: the root leads alone.
        SensoryPattern{"L5RootWithNormalSuperficialFibular", trunkSample, trunkAbnormal,
            {superficialFibular}, {}, {"L5"}, {"SACRAL PLEXUS", "LUMBOSACRAL TRUNK"}},
        SensoryPattern{"DeepFibularAtTheFibularHeadWithNormalSuperficialFibular",
            {bicepsShortHead, tibialisPosterior, peroneusLongus},
            {tibialisAnterior, extensorHallucisLongus, extensorDigitorumBrevis},
            {superficialFibular, sural}, {}, {"DEEP FIBULAR"}, {"L5", "COMMON FIBULAR"},
            "deep fibular neuropathy at or below the fibular head"},
        SensoryPattern{"LumbosacralTrunkWithLowSuperficialFibular", trunkSample, trunkAbnormal,
            {sural}, {superficialFibular}, {"LUMBOSACRAL TRUNK"}, {"L5"},
            "lumbosacral trunk lesion"},
        // A low sural response lies beyond the reach of an L5 root lesion: a second lesion.
        SensoryPattern{"L5RootLeavesALowSuralUnexplained", {medialGastrocnemius, vastusLateralis},
            {tibialisAnterior, extensorHallucisLongus, tibialisPosterior, gluteusMedius,
                l5Paraspinal},
            {superficialFibular}, {sural}, {"L5"}, {}, "L5 radiculopathy", {sural}}),
    [](const auto& testCase) { return testCase.param.name; });

INSTANTIATE_TEST_SUITE_P(Thigh, LowerLimbSensory,
    ::testing::Values(
        SensoryPattern{"FemoralWithLowSaphenous", {adductorLongus, l3Paraspinal, l4Paraspinal},
            {vastusLateralis, vastusMedialis, rectusFemoris}, {lateralFemoralCutaneous},
            {saphenous}, {"FEMORAL"}, {"L3", "L4", "LUMBAR PLEXUS"}},
        // The quadriceps alone abnormal: a normal saphenous response leaves the L3 and L4
        // roots, the commoner L4 first.
        SensoryPattern{"QuadricepsWithNormalSaphenousPointToTheRoots", {},
            {vastusLateralis, vastusMedialis, rectusFemoris}, {saphenous}, {}, {"L4"},
            {"FEMORAL", "LUMBAR PLEXUS"}},
        // The iliopsoas branches leave the femoral nerve above the inguinal ligament.
        SensoryPattern{"FemoralAtTheInguinalLigamentSparingIliopsoas",
            {iliopsoas, adductorLongus, tibialisAnterior, l3Paraspinal, l4Paraspinal},
            {vastusLateralis, vastusMedialis, rectusFemoris}, {}, {saphenous}, {"FEMORAL"},
            {"L3", "L4", "LUMBAR PLEXUS"}, "femoral neuropathy at the inguinal ligament"},
        // Tibialis anterior and adductor longus abnormal with the quadriceps: outside the
        // femoral nerve, and a normal saphenous response, so the L4 root.
        SensoryPattern{"L4RootWithTibialisAnteriorAndNormalSaphenous",
            {extensorHallucisLongus, medialGastrocnemius, gluteusMedius},
            {tibialisAnterior, vastusLateralis, vastusMedialis, adductorLongus}, {saphenous}, {},
            {"L4"}, {"FEMORAL", "OBTURATOR", "LUMBAR PLEXUS"}, "L4 radiculopathy"},
        SensoryPattern{"LumbarPlexusWithLowSaphenousAndLateralFemoralCutaneous",
            {l3Paraspinal, l4Paraspinal, tibialisAnterior, gluteusMedius},
            {iliopsoas, vastusLateralis, rectusFemoris, adductorLongus}, {},
            {saphenous, lateralFemoralCutaneous}, {"LUMBAR PLEXUS"}, {"L3", "L4"},
            "lumbar plexopathy"}),
    [](const auto& testCase) { return testCase.param.name; });

INSTANTIATE_TEST_SUITE_P(CalfAndFoot, LowerLimbSensory,
    ::testing::Values(SensoryPattern{"S1RootWithNormalSural", {tibialisAnterior, tibialisPosterior},
                          {medialGastrocnemius, soleus, bicepsLongHead, gluteusMaximus}, {sural},
                          {}, {"S1"}, {"SACRAL PLEXUS"}},
        SensoryPattern{"S1RootWithGluteusMaximusAndNormalSural",
            {tibialisAnterior, gluteusMedius, vastusLateralis},
            {medialGastrocnemius, gluteusMaximus, soleus}, {sural}, {}, {"S1"},
            {"SACRAL PLEXUS", "TIBIAL", "INFERIOR GLUTEAL"}, "S1 radiculopathy"},
        SensoryPattern{"SacralPlexusWithShortHeadAndGluteusMedius", {l5Paraspinal, s1Paraspinal},
            {gluteusMedius, tibialisAnterior, medialGastrocnemius, bicepsShortHead}, {},
            {sural, superficialFibular}, {"SACRAL PLEXUS"}, {"L5", "S1"}, "sacral plexopathy"},
        SensoryPattern{"SacralPlexusWithLowSuralAndSuperficialFibular",
            {l5Paraspinal, s1Paraspinal, vastusLateralis},
            {gluteusMaximus, gluteusMedius, medialGastrocnemius, tibialisAnterior, bicepsLongHead},
            {}, {sural, superficialFibular}, {"SACRAL PLEXUS"}, {"L5", "S1"}, "sacral plexopathy"},
        // The sural fibres leave the tibial nerve in the popliteal fossa, above the tarsal
        // tunnel.
        SensoryPattern{"TarsalTunnelWithNormalSural",
            {medialGastrocnemius, flexorDigitorumLongus, tibialisPosterior},
            {abductorHallucis, abductorDigitiQuinti}, {sural}, {}, {"TIBIAL"}, {},
            "tibial neuropathy at the ankle (tarsal tunnel)"}),
    [](const auto& testCase) { return testCase.param.name; });

// Lumbar canal stenosis: the L4, L5 and S1 roots together, their paraspinals abnormal and the
// sensory responses normal, read as one multilevel radiculopathy, not three lesions.
INSTANTIATE_TEST_SUITE_P(ContiguousRoots, LowerLimbSensory,
    ::testing::Values(SensoryPattern{"MultilevelL4ToS1Radiculopathy", {iliopsoas},
        {l4Paraspinal, l5Paraspinal, s1Paraspinal, vastusMedialis, tibialisAnterior,
            extensorHallucisLongus, gluteusMedius, medialGastrocnemius, gluteusMaximus},
        {sural, superficialFibular, saphenous}, {}, {"L4", "L5", "S1"},
        {"LUMBOSACRAL TRUNK", "SACRAL PLEXUS"}, "L4\u2013S1 radiculopathies"}),
    [](const auto& testCase) { return testCase.param.name; });

// The L5 root and the lumbosacral trunk tied by the needle: the superficial fibular response,
// which a normal result makes decisive, is named before the L5 paraspinal, whose normal result
// weighs only half a muscle.
TEST(LowerLimbNextResponses, SuperficialFibularDecidesTheFootDropTieBeforeTheParaspinal)
{
    const InnervationTable& table = LowerLimbTable();
    const Explanation explanation = ExplainFindings(table,
        StudyFindings{{{vastusLateralis, {}}, {medialGastrocnemius, {}}},
            {{tibialisAnterior, {}}, {extensorHallucisLongus, {}}, {tibialisPosterior, {}},
                {gluteusMedius, {}}},
            {}, std::nullopt});
    EXPECT_EQ(DescribeExplanation(table, explanation).localisation,
        "L5 radiculopathy or lumbosacral trunk lesion (superficial fibular sensory response "
        "would help decide)");
}

// Every muscle normal and one response low: a lesion of that response's own sensory nerve,
// beyond the nerves of the file, comes first in the localisation line, with the sites of the
// file after it.
class LowerLimbSensoryOnlyLine : public ::testing::TestWithParam<SensoryPattern> { };

TEST_P(LowerLimbSensoryOnlyLine, NamesTheLikeliestSiteFirst)
{
    const SensoryPattern& pattern = GetParam();
    const InnervationTable& table = LowerLimbTable();
    const Explanation explanation = ExplainFindings(table, StudyOf(pattern));
    ASSERT_FALSE(explanation.candidates.empty());
    const std::string described = Described(table, explanation);
    EXPECT_EQ(StructuresOf(explanation, explanation.candidates.front()), pattern.leading)
        << described;
    const std::string line = DescribeExplanation(table, explanation).localisation;
    EXPECT_EQ(line.substr(0, pattern.localisation.size()), pattern.localisation) << described;
}

INSTANTIATE_TEST_SUITE_P(PureSensory, LowerLimbSensoryOnlyLine,
    ::testing::Values(
        // Meralgia paresthetica: the lateral femoral cutaneous nerve is no nerve of the file,
        // which gives only its plexus part, sparing the normal quadriceps.
        SensoryPattern{"MeralgiaParestheticaOnlyLateralFemoralCutaneousLow",
            {vastusLateralis, iliopsoas, tensorFasciaeLatae}, {}, {saphenous},
            {lateralFemoralCutaneous}, {"LUMBAR PLEXUS"}, {},
            "lateral femoral cutaneous neuropathy or partial lumbar plexopathy sparing "
            "iliopsoas, vastus lateralis"},
        SensoryPattern{"SuralNeuropathyOnlySuralLow",
            {medialGastrocnemius, extensorDigitorumBrevis}, {}, {superficialFibular}, {sural},
            {"TIBIAL"}, {}, "sural neuropathy or tibial neuropathy in the popliteal fossa"},
        // Only the superficial fibular response low, the fibular muscles normal: a lesion of
        // the superficial fibular sensory nerve in the leg is likelier than one of the common
        // fibular nerve sparing every motor fibre. The common fibular nerve's commonness is
        // that of the fibular head, not of the stretch below the deep fibular origin.
        SensoryPattern{"SuperficialFibularSensoryNeuropathyOnlySuperficialFibularLow",
            {tibialisAnterior, peroneusLongus, extensorDigitorumBrevis}, {}, {sural},
            {superficialFibular}, {"COMMON FIBULAR"}, {}, "superficial fibular neuropathy or "}),
    [](const auto& testCase) { return testCase.param.name; });

// Five days after the onset of an L5 radiculopathy the weak muscles show reduced recruitment
// only, and normal sensory responses argue nothing yet: the root leads, read as acute.
TEST(LowerLimbGradedStudy, AcuteL5RadiculopathyWithReducedRecruitmentOnly)
{
    const NeedleGrades reduced{0, std::nullopt, Recruitment::reduced};
    StudyFindings study{Needle({medialGastrocnemius, vastusLateralis, bicepsShortHead}),
        {{tibialisAnterior, reduced}, {extensorHallucisLongus, reduced},
            {tibialisPosterior, reduced}, {gluteusMedius, reduced}},
        {{superficialFibular, SensoryResult::normal, std::nullopt},
            {sural, SensoryResult::normal, std::nullopt}},
        5};
    const InnervationTable& table = LowerLimbTable();
    const Explanation explanation = ExplainFindings(table, study);
    ASSERT_FALSE(explanation.candidates.empty());
    const Candidate& first = explanation.candidates.front();
    const std::string described = Described(table, explanation);
    EXPECT_EQ(StructuresOf(explanation, first), Names{"L5"}) << described;
    EXPECT_TRUE(first.weakUnexplained.empty()) << described;
    EXPECT_TRUE(first.sensory.spares.empty()) << described;
    EXPECT_TRUE(first.sensory.favourRoot.empty()) << described;
    ASSERT_TRUE(first.acuity.has_value()) << described;
    EXPECT_EQ(*first.acuity, (AcuityReading{Acuity::acute, true, false})) << described;
}

} // namespace
} // namespace tavrel
