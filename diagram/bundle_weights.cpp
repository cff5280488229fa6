#include "diagram/bundle_weights.h"

#include "diagram/bundle_index.h"
#include "diagram/wide_arithmetic.h"

#include <algorithm>

namespace tavrel {

namespace {

void WeighMuscles(PlexusDiagram& diagram, std::size_t muscleCount)
{
    for (std::size_t muscle = 0; muscle < muscleCount; ++muscle) {
        DiagramNode& node = diagram.nodes[muscle];
        for (LineBundle& bundle : node.bundles)
            bundle.weight = 1;
        node.weight = Narrow(static_cast<Wide>(node.bundles.size()));
    }
}

// Members lie at shallower levels, which have lower indices, so their weights are final.
Wide WeighBundle(const PlexusDiagram& diagram, const BundleIndex& index, const LineBundle& bundle)
{
    Wide weight = 0;
    for (std::int32_t member : bundle.members) {
        if (member < 0 || static_cast<std::size_t>(member) >= diagram.nodes.size())
            continue;
        const auto& memberBundles = diagram.Node(member).bundles;
        auto position = static_cast<std::size_t>(index.Find(diagram, member, bundle.key));
        if (position < memberBundles.size())
            weight += memberBundles[position].weight;
    }
    return weight;
}

} // namespace

void ComputeBundleWeights(PlexusDiagram& diagram)
{
    auto muscleCount
        = std::min(static_cast<std::size_t>(diagram.MuscleCount()), diagram.nodes.size());
    WeighMuscles(diagram, muscleCount);
    BundleIndex index(diagram);
    for (std::size_t node = muscleCount; node < diagram.nodes.size(); ++node) {
        DiagramNode& weighed = diagram.nodes[node];
        Wide total = 0;
        for (LineBundle& bundle : weighed.bundles) {
            bundle.weight = Narrow(WeighBundle(diagram, index, bundle));
            total += bundle.weight;
        }
        weighed.weight = Narrow(total);
    }
}

} // namespace tavrel
