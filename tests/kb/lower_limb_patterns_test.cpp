// Textbook lower-limb needle-EMG patterns explained on the shipped lumbosacral knowledge base:
// foot drop (L5 root, lumbosacral trunk, sciatic nerve, common fibular nerve at the fibular
// head, deep fibular nerve), the weak knee (L4 root, femoral nerve), the calf (S1 root, tibial
// nerve), the gluteal nerves and the tarsal tunnel. Each row states the localisation that an
// electromyographer reads from the pattern, and the sites that the muscles sampled leave tied
// with it.

#include "diagnosis/explain.h"
#include "diagnosis/explanation_words.h"
#include "explanation_support.h"
#include "lower_limb_muscles.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace tavrel {
namespace {

using namespace testing::leg;
using testing::LeadingStructures;
using testing::LowerLimbTable;
using testing::Names;

struct Pattern {
    std::string name;
    Names normal;
    Names abnormal;
    std::string localisation; ///< the leading candidate's words
    Names alsoLeading = {}; ///< structures that tie with it, as the file names them
    Names alsoWorded = {}; ///< words of other candidates the explanation must offer
};

std::ostream& operator<<(std::ostream& out, const Pattern& pattern)
{
    return out << pattern.name;
}

class LowerLimbPattern : public ::testing::TestWithParam<Pattern> { };

TEST_P(LowerLimbPattern, LocalisesAsAnElectromyographerDoes)
{
    const Pattern& pattern = GetParam();
    const InnervationTable& table = LowerLimbTable();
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
    for (const std::string& words : pattern.alsoWorded) {
        EXPECT_TRUE(std::ranges::any_of(explanation.candidates, [&](const Candidate& candidate) {
            return candidate.text == words;
        })) << words;
    }
    const ExplanationWords words = DescribeExplanation(table, explanation);
    for (const std::string& line : words.reasons) {
        EXPECT_EQ(line.find("  "), std::string::npos) << line;
        EXPECT_EQ(line.find("plexus plexus"), std::string::npos) << line;
        EXPECT_EQ(line.find("trunk trunk"), std::string::npos) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(Roots, LowerLimbPattern,
    ::testing::Values(
        // Tibialis posterior and gluteus medius are L5 muscles outside the fibular nerve, the
        // paraspinal muscle places the lesion at the root.
        Pattern{"L5", {medialGastrocnemius, vastusLateralis, gluteusMaximus, bicepsLongHead},
            {tibialisAnterior, extensorHallucisLongus, tibialisPosterior, gluteusMedius,
                l5Paraspinal},
            "L5 radiculopathy"},
        // Adductor longus (obturator nerve) is abnormal with the quadriceps: not the femoral
        // nerve alone.
        Pattern{"L4RatherThanFemoral", {gluteusMedius, tibialisPosterior, extensorHallucisLongus},
            {vastusLateralis, vastusMedialis, adductorLongus, tibialisAnterior, l4Paraspinal},
            "L4 radiculopathy"},
        // Biceps femoris long head and gluteus maximus are outside the tibial nerve.
        Pattern{"S1RatherThanTibial", {tibialisAnterior, tibialisPosterior, gluteusMedius},
            {medialGastrocnemius, soleus, bicepsLongHead, gluteusMaximus, s1Paraspinal},
            "S1 radiculopathy"}),
    [](const auto& testCase) { return testCase.param.name; });

INSTANTIATE_TEST_SUITE_P(Plexus, LowerLimbPattern,
    ::testing::Values(
        // The L4 and L5 muscles of the sacral plexus with normal paraspinals and S1 muscles:
        // the needle cannot tell the trunk from an L5 root whose paraspinals are spared, the
        // superficial fibular response does.
        Pattern{"LumbosacralTrunk",
            {l5Paraspinal, l4Paraspinal, medialGastrocnemius, gluteusMaximus, vastusLateralis},
            {tibialisAnterior, extensorHallucisLongus, tibialisPosterior, gluteusMedius,
                tensorFasciaeLatae, peroneusLongus},
            "partial L5 radiculopathy sparing L5 paraspinal", {"LUMBOSACRAL TRUNK"},
            {"lumbosacral trunk lesion"}},
        Pattern{"LumbarPlexus", {l3Paraspinal, l4Paraspinal, tibialisAnterior, gluteusMedius},
            {iliopsoas, vastusLateralis, rectusFemoris, adductorLongus},
            "partial L3 radiculopathy sparing L3 paraspinal", {"LUMBAR PLEXUS"},
            {"lumbar plexopathy"}}),
    [](const auto& testCase) { return testCase.param.name; });

INSTANTIATE_TEST_SUITE_P(Nerves, LowerLimbPattern,
    ::testing::Values(
        // The short head of biceps femoris is the one thigh muscle of the fibular division:
        // normal, the lesion lies below it, at the fibular head.
        Pattern{"CommonFibularAtTheFibularHead",
            {bicepsShortHead, tibialisPosterior, gluteusMedius, bicepsLongHead},
            {tibialisAnterior, extensorHallucisLongus, extensorDigitorumBrevis, peroneusLongus},
            "common fibular neuropathy at the fibular head"},
        Pattern{"SciaticFibularDivisionPredominant",
            {tibialisPosterior, bicepsLongHead, medialGastrocnemius, gluteusMedius, gluteusMaximus},
            {tibialisAnterior, extensorHallucisLongus, extensorDigitorumBrevis, peroneusLongus,
                bicepsShortHead},
            "sciatic neuropathy, fibular division predominant"},
        Pattern{"SciaticTibialDivisionPredominant",
            {bicepsShortHead, tibialisAnterior, gluteusMaximus, gluteusMedius},
            {bicepsLongHead, semitendinosus, medialGastrocnemius, tibialisPosterior},
            "sciatic neuropathy with the tibial division predominant"},
        Pattern{"SciaticAboveTheHamstrings", {gluteusMaximus, gluteusMedius, tensorFasciaeLatae},
            {bicepsLongHead, bicepsShortHead, medialGastrocnemius, tibialisAnterior,
                peroneusLongus},
            "sciatic neuropathy above the hamstring branches (buttock or thigh)"},
        Pattern{"DeepFibular", {peroneusLongus, bicepsShortHead, tibialisPosterior},
            {tibialisAnterior, extensorHallucisLongus, extensorDigitorumBrevis},
            "deep fibular neuropathy at or below the fibular head"},
        // A normal iliopsoas places a femoral lesion below the iliacus branch; a normal
        // adductor longus rules out the L4 root and the lumbar plexus.
        Pattern{"FemoralAtTheInguinalLigament",
            {iliopsoas, adductorLongus, tibialisAnterior, l3Paraspinal, l4Paraspinal},
            {vastusLateralis, vastusMedialis, rectusFemoris},
            "femoral neuropathy at the inguinal ligament"},
        Pattern{"FemoralInThePelvis", {adductorLongus, l3Paraspinal, l4Paraspinal},
            {iliopsoas, vastusLateralis, vastusMedialis, rectusFemoris},
            "femoral neuropathy in the pelvis"},
        Pattern{"TibialInThePoplitealFossa",
            {bicepsLongHead, semitendinosus, gluteusMaximus, s1Paraspinal, tibialisAnterior},
            {medialGastrocnemius, lateralGastrocnemius, soleus, tibialisPosterior,
                flexorDigitorumLongus, abductorHallucis},
            "tibial neuropathy in the popliteal fossa"},
        Pattern{"TarsalTunnel",
            {medialGastrocnemius, flexorDigitorumLongus, tibialisPosterior,
                extensorDigitorumBrevis},
            {abductorHallucis, abductorDigitiQuinti},
            "tibial neuropathy at the ankle (tarsal tunnel)"},
        Pattern{"SuperiorGluteal",
            {tibialisAnterior, tibialisPosterior, gluteusMaximus, l5Paraspinal},
            {gluteusMedius, tensorFasciaeLatae}, "superior gluteal neuropathy in the buttock"},
        Pattern{"InferiorGluteal",
            {gluteusMedius, bicepsLongHead, medialGastrocnemius, s1Paraspinal}, {gluteusMaximus},
            "inferior gluteal neuropathy in the buttock"}),
    [](const auto& testCase) { return testCase.param.name; });

} // namespace
} // namespace tavrel
