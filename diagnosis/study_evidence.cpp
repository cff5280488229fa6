#include "diagnosis/study_evidence.h"

#include "knowledge/normalise_name.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>

namespace tavrel {

namespace {

constexpr int daysOfAcuteLesion = 21; // before fibrillations appear
constexpr int daysOfSubacuteLesion = 90; // before reinnervation makes chronic motor units

void SortUnique(std::vector<std::int32_t>& values)
{
    std::ranges::sort(values);
    values.erase(std::unique(values.begin(), values.end()), values.end());
}

bool IsRootSite(const StructureMap& map, const LesionSite& site)
{
    return map.roles[static_cast<std::size_t>(site.structure)] == StructureRole::root;
}

} // namespace

ExaminedResponses ReadExaminedResponses(const InnervationTable& table,
    const std::vector<SensoryFinding>& sensory, std::optional<int> onsetDays)
{
    ExaminedResponses examined;
    if (sensory.empty())
        return examined;
    std::unordered_map<std::string, std::int32_t> indexOf;
    for (std::size_t i = 0; i < table.sensoryResponses.size(); ++i)
        indexOf.try_emplace(table.sensoryResponses[i].name, static_cast<std::int32_t>(i));
    std::vector<std::int32_t> low;
    for (const SensoryFinding& finding : sensory) {
        if (finding.result == SensoryResult::notDone)
            continue;
        auto found = indexOf.find(NormaliseName(finding.response));
        if (found == indexOf.end()) {
            if (std::ranges::find(examined.notInTable, finding.response)
                == examined.notInTable.end())
                examined.notInTable.push_back(finding.response);
            continue;
        }
        (finding.result == SensoryResult::normal ? examined.normal : low).push_back(found->second);
    }
    SortUnique(examined.normal);
    SortUnique(low);
    std::ranges::set_difference(low, examined.normal, std::back_inserter(examined.low));
    examined.normalCounts = !onsetDays || *onsetDays >= daysBeforeSensoryFalls;
    examined.onsetAssumed = !onsetDays && !examined.normal.empty();
    return examined;
}

SensoryFit FitResponses(const StructureMap& map, const std::vector<ResponsePath>& paths,
    const ExaminedResponses& responses, const std::vector<LesionSite>& sites)
{
    SensoryFit fit;
    auto outcome = [&](std::int32_t response) {
        Outcome strongest = Outcome::normal;
        for (const LesionSite& site : sites) {
            const Outcome here
                = PredictResponse(map, paths[static_cast<std::size_t>(response)], site);
            if (here == Outcome::abnormal
                || (here == Outcome::either && strongest == Outcome::normal))
                strongest = here;
        }
        return strongest;
    };
    for (std::int32_t response : responses.low) {
        const bool reached = outcome(response) != Outcome::normal;
        (reached ? fit.explains : fit.unexplained).push_back(response);
    }
    if (responses.normalCounts) {
        for (std::int32_t response : responses.normal) {
            if (outcome(response) == Outcome::abnormal) {
                fit.spares.push_back(response);
                continue;
            }
            const ResponsePath& path = paths[static_cast<std::size_t>(response)];
            const bool rootOfPath = std::ranges::any_of(sites, [&](const LesionSite& site) {
                return IsRootSite(map, site) && IsRootOfPath(path, site.structure);
            });
            if (rootOfPath)
                fit.favourRoot.push_back(response);
        }
    }
    fit.cost = static_cast<double>(fit.unexplained.size() + fit.spares.size());
    return fit;
}

LesionSite NarrowByResponses(const StructureMap& map, const std::vector<ResponsePath>& paths,
    const ExaminedResponses& responses, LesionSite site)
{
    if (!site.level || (responses.low.empty() && responses.normal.empty()))
        return site;
    const std::int32_t stem = map.stemOf[static_cast<std::size_t>(site.structure)];
    auto placementOf = [&](std::int32_t response) -> const ResponsePlacement* {
        const auto& placements = paths[static_cast<std::size_t>(response)].placements;
        auto found = std::ranges::find(placements, stem, &ResponsePlacement::stem);
        return found == placements.end() ? nullptr : &*found;
    };
    NerveLevel& level = *site.level;
    for (std::int32_t response : responses.low) {
        const ResponsePlacement* placement = placementOf(response);
        if (placement && placement->maybe >= level.upper)
            level.lower = std::min(level.lower, placement->maybe);
    }
    if (!responses.normalCounts)
        return site;
    for (std::int32_t response : responses.normal) {
        const ResponsePlacement* placement = placementOf(response);
        if (placement && placement->sure + 1 <= level.lower)
            level.upper = std::max(level.upper, placement->sure + 1);
    }
    return site;
}

double EvidenceWeight(const NeedleGrades& grades)
{
    const bool fibrillations = grades.fibrillations && *grades.fibrillations > 0;
    const bool reinnervated
        = grades.motorUnits && *grades.motorUnits != MotorUnitPotentials::normal;
    // Graded, with neither fibrillations nor abnormal units: reduced recruitment at most.
    return grades.IsEmpty() || fibrillations || reinnervated ? 1.0 : 0.5;
}

std::optional<AcuityReading> ReadAcuity(
    const std::vector<const NeedleGrades*>& grades, std::optional<int> onsetDays)
{
    bool chronic = false;
    bool fibrillations = false;
    bool lowRecruitment = false;
    for (const NeedleGrades* graded : grades) {
        chronic = chronic || graded->motorUnits == MotorUnitPotentials::chronicReinnervation
            || (graded->motorUnits == MotorUnitPotentials::neurogenic
                && graded->fibrillations == 0);
        fibrillations = fibrillations || graded->fibrillations > 0;
        lowRecruitment = lowRecruitment
            || (graded->recruitment && *graded->recruitment != Recruitment::normal);
    }
    if (onsetDays) {
        const Acuity acuity = *onsetDays < daysOfAcuteLesion ? Acuity::acute
            : *onsetDays < daysOfSubacuteLesion              ? Acuity::subacute
                                                             : Acuity::chronic;
        return AcuityReading{acuity, true, acuity == Acuity::chronic && fibrillations};
    }
    if (chronic)
        return AcuityReading{Acuity::chronic, false, fibrillations};
    if (fibrillations)
        return AcuityReading{Acuity::subacute, false};
    if (lowRecruitment)
        return AcuityReading{Acuity::acute, false};
    return std::nullopt;
}

} // namespace tavrel
