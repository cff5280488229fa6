#include "diagram/bundle_weights.h"

#include "diagram/bundle_index.h"
#include "diagram/wide_arithmetic.h"

#include <algorithm>

namespace tavrel {

namespace {

void WeighMuscles(DiagramGraph& graph, std::size_t muscleCount)
{
    for (std::size_t muscle = 0; muscle < muscleCount; ++muscle) {
        DiagramNode& node = graph.nodes[muscle];
        for (LineBundle& bundle : node.bundles)
            bundle.weight = 1;
        node.weight = Narrow(static_cast<Wide>(node.bundles.size()));
    }
}

// The keys of every muscle's bundles, sorted and once each per muscle: a muscle has a bundle
// per row, so a file of millions of rows is answered from one array instead of a hash of every
// bundle, and since a muscle's rows mostly share their key, the array holds a few keys per
// muscle rather than one per row.
class MuscleKeys {
public:
    MuscleKeys(const DiagramGraph& graph, std::size_t muscleCount)
    {
        starts_.reserve(muscleCount + 1);
        starts_.push_back(0);
        for (std::size_t muscle = 0; muscle < muscleCount; ++muscle) {
            const std::size_t first = keys_.size();
            for (const LineBundle& bundle : graph.nodes[muscle].bundles) {
                if (keys_.size() == first || keys_.back() != bundle.key)
                    keys_.push_back(bundle.key);
            }
            const auto begin = keys_.begin() + static_cast<std::ptrdiff_t>(first);
            std::sort(begin, keys_.end());
            keys_.erase(std::unique(begin, keys_.end()), keys_.end());
            starts_.push_back(keys_.size());
        }
    }
    bool Has(std::size_t muscle, std::int32_t key) const
    {
        auto begin = keys_.begin() + static_cast<std::ptrdiff_t>(starts_[muscle]);
        auto end = keys_.begin() + static_cast<std::ptrdiff_t>(starts_[muscle + 1]);
        return std::binary_search(begin, end, key);
    }

private:
    std::vector<std::size_t> starts_;
    std::vector<std::int32_t> keys_;
};

// Members lie at shallower levels, which have lower indices, so their weights are final. A
// muscle's bundles all weigh 1.
Wide WeighBundle(const DiagramGraph& graph, const MuscleKeys& muscleKeys, const BundleIndex& index,
    const LineBundle& bundle)
{
    const auto muscleCount = static_cast<std::size_t>(graph.MuscleCount());
    Wide weight = 0;
    for (std::int32_t member : bundle.members) {
        if (member < 0 || static_cast<std::size_t>(member) >= graph.nodes.size())
            continue;
        if (static_cast<std::size_t>(member) < muscleCount) {
            weight += muscleKeys.Has(static_cast<std::size_t>(member), bundle.key) ? 1 : 0;
            continue;
        }
        const auto& memberBundles = graph.Node(member).bundles;
        auto position = static_cast<std::size_t>(index.Find(graph, member, bundle.key));
        if (position < memberBundles.size())
            weight += memberBundles[position].weight;
    }
    return weight;
}

} // namespace

void ComputeBundleWeights(DiagramGraph& graph)
{
    auto muscleCount = std::min(static_cast<std::size_t>(graph.MuscleCount()), graph.nodes.size());
    WeighMuscles(graph, muscleCount);
    const MuscleKeys muscleKeys(graph, muscleCount);
    const BundleIndex index(graph, muscleCount);
    for (std::size_t node = muscleCount; node < graph.nodes.size(); ++node) {
        DiagramNode& weighed = graph.nodes[node];
        Wide total = 0;
        for (LineBundle& bundle : weighed.bundles) {
            bundle.weight = Narrow(WeighBundle(graph, muscleKeys, index, bundle));
            total += bundle.weight;
        }
        weighed.weight = Narrow(total);
    }
}

} // namespace tavrel
