#include "diagram/node_linking.h"

#include "diagram/bundle_index.h"
#include "diagram/muscle_lookup.h"
#include "knowledge/flat_hash_map.h"

#include <algorithm>
#include <span>

namespace tavrel {

namespace {

using Positions = std::span<const std::int32_t>;

// Which node already lists which member in its bundle of a key, so that a level-to-level line
// is added once without scanning the members.
struct MemberSlot {
    std::int32_t node;
    std::int32_t key;
    std::int32_t member;
    friend bool operator==(const MemberSlot&, const MemberSlot&) = default;
};

struct MemberSlotHash {
    std::uint64_t operator()(const MemberSlot& slot) const
    {
        // Node, key and member are each below two million but in the largest files, so one
        // mix of the three side by side spreads them; beyond, they only overlap.
        return MixBits((std::uint64_t{static_cast<std::uint32_t>(slot.node)} << 42)
            ^ (std::uint64_t{static_cast<std::uint32_t>(slot.key)} << 21)
            ^ std::uint64_t{static_cast<std::uint32_t>(slot.member)});
    }
};

class RowLinker {
public:
    explicit RowLinker(DiagramGraph& graph);

    void LinkRow(const RowView& row);
    // Hands the last muscle's bundles over to its node.
    void Finish() { HandOverMuscleBundles(); }

private:
    void HandOverMuscleBundles();
    void LinkMuscleToLevel1(std::int32_t muscle, std::int32_t key, Positions flagged);
    bool LinkLevelToDeeper(
        std::int32_t level, std::int32_t key, Positions flagged, bool fromHasBundle);
    void JoinLevelNode(std::int32_t from, std::int32_t to, std::int32_t key);
    // The position in `to`'s bundles of its bundle with `key`, appended when missing.
    std::size_t BundleOf(std::int32_t node, std::int32_t key);
    DiagramNode& Node(std::int32_t node) { return graph_.Node(node); }
    void FindColumnsInRow(Positions flagged);
    // The row's flagged positions in column `column` and the columns after it.
    Positions FlaggedFrom(Positions flagged, std::int32_t column) const
    {
        return flagged.subspan(firstFlagOfColumn_[static_cast<std::size_t>(column)]);
    }
    std::int32_t ColumnStart(std::int32_t index) const
    {
        return graph_.columnStarts[static_cast<std::size_t>(index)];
    }

    DiagramGraph& graph_;
    MuscleLookup muscles_;
    const std::int32_t muscleCount_; // asked for at every link, so kept
    const std::int32_t levelCount_;
    BundleIndex bundles_;
    FlatHashMap<MemberSlot, MemberSlotHash> members_; // positions unused: a set
    std::vector<std::size_t> columnOf_; // the column of each vocabulary position
    std::vector<std::size_t> flagsInColumn_; // of the row being linked
    std::vector<std::size_t> firstFlagOfColumn_;
    // A muscle gets a bundle per row and nerve, and its rows mostly stand together: they are
    // gathered here and handed to the node at once, sized, when the rows pass to another
    // muscle, instead of growing the node's list row by row.
    std::int32_t gatheringMuscle_ = -1;
    std::vector<LineBundle> gatheredBundles_;
};

RowLinker::RowLinker(DiagramGraph& graph)
    : graph_(graph)
    , muscles_(graph)
    , muscleCount_(graph.MuscleCount())
    , levelCount_(graph.LevelCount())
    , flagsInColumn_(static_cast<std::size_t>(levelCount_ + 1))
    , firstFlagOfColumn_(static_cast<std::size_t>(levelCount_ + 1))
{
    for (std::int32_t column = 0; column < levelCount_; ++column) {
        columnOf_.resize(
            static_cast<std::size_t>(ColumnStart(column + 1)), static_cast<std::size_t>(column));
    }
}

void RowLinker::LinkRow(const RowView& row)
{
    std::int32_t muscle = muscles_.Find(row.muscle);
    if (muscle < 0)
        return; // the reader refuses such rows; a row without a muscle node draws nothing
    auto& annotation = Node(muscle).annotation;
    if (annotation.empty())
        annotation = row.annotation;
    if (muscle != gatheringMuscle_) {
        HandOverMuscleBundles();
        gatheringMuscle_ = muscle;
    }
    Positions flagged = row.flags;
    FindColumnsInRow(flagged);
    std::int32_t key = muscleCount_ + (flagged.empty() ? -1 : flagged.back());
    LinkMuscleToLevel1(muscle, key, flagged);
    // Each flagged nerve now has a bundle of the key; each level that links gives the first
    // node it reaches one too, and that node is where the next level starts.
    bool fromHasBundle = true;
    for (std::int32_t level = 1; level < levelCount_; ++level)
        fromHasBundle = LinkLevelToDeeper(level, key, flagged, fromHasBundle);
}

void RowLinker::HandOverMuscleBundles()
{
    if (gatheringMuscle_ < 0)
        return;
    auto& bundles = Node(gatheringMuscle_).bundles;
    bundles.reserve(bundles.size() + gatheredBundles_.size());
    bundles.insert(bundles.end(), gatheredBundles_.begin(), gatheredBundles_.end());
    gatheredBundles_.clear();
}

// Where each column's flags begin among the row's flags: they are ascending, so a column's
// flags begin after those of the columns before it, which are counted.
void RowLinker::FindColumnsInRow(Positions flagged)
{
    std::ranges::fill(flagsInColumn_, 0);
    for (std::int32_t flag : flagged) {
        auto position = static_cast<std::size_t>(flag);
        // A position past the vocabulary belongs to no column; it stands after them all.
        ++flagsInColumn_[position < columnOf_.size() ? columnOf_[position]
                                                     : flagsInColumn_.size() - 1];
    }
    std::size_t before = 0;
    for (std::size_t column = 0; column < flagsInColumn_.size(); ++column) {
        firstFlagOfColumn_[column] = before;
        before += flagsInColumn_[column];
    }
}

void RowLinker::LinkMuscleToLevel1(std::int32_t muscle, std::int32_t key, Positions flagged)
{
    if (levelCount_ < 1)
        return;
    for (std::int32_t position : FlaggedFrom(flagged, 0)) {
        if (position >= ColumnStart(1))
            break;
        gatheredBundles_.push_back({key, 0, {}});
        std::int32_t nerve = muscleCount_ + position;
        Node(nerve).bundles[BundleOf(nerve, key)].members.push_back(muscle);
    }
}

// Links the first flagged node of level `level` - 1 to the flagged nodes of `level`, or to the
// first flagged node of a deeper level when `level` has none; true when it linked any.
bool RowLinker::LinkLevelToDeeper(
    std::int32_t level, std::int32_t key, Positions flagged, bool fromHasBundle)
{
    Positions fromLevel = FlaggedFrom(flagged, level - 1);
    if (fromLevel.empty() || fromLevel.front() >= ColumnStart(level))
        return false;
    std::int32_t from = muscleCount_ + fromLevel.front();
    bool linked = false;
    for (std::int32_t position : FlaggedFrom(flagged, level)) {
        bool passedNext = position >= ColumnStart(level + 1);
        if (linked && passedNext)
            return true;
        if (!linked && !fromHasBundle)
            BundleOf(from, key);
        std::int32_t to = muscleCount_ + position;
        JoinLevelNode(from, to, key);
        linked = true;
        if (passedNext)
            Node(to).branches.push_back(from);
    }
    return linked;
}

// A member already listed was listed in the bundle, which therefore exists: most rows repeat
// the links of rows before them, and then this is one look-up.
void RowLinker::JoinLevelNode(std::int32_t from, std::int32_t to, std::int32_t key)
{
    if (!members_.Insert({to, key, from}, 0))
        return;
    Node(to).bundles[BundleOf(to, key)].members.push_back(from);
}

std::size_t RowLinker::BundleOf(std::int32_t node, std::int32_t key)
{
    auto position = bundles_.Find(graph_, node, key);
    auto& bundles = Node(node).bundles;
    if (static_cast<std::size_t>(position) == bundles.size()) {
        bundles.push_back({key, 0, {}});
        bundles_.Add(node, key, position);
    }
    return static_cast<std::size_t>(position);
}

} // namespace

void NameNodes(DiagramGraph& graph, const std::vector<std::string>& columnValues)
{
    auto muscleCount = static_cast<std::size_t>(graph.MuscleCount());
    for (std::size_t position = 0; position < columnValues.size(); ++position)
        graph.nodes[muscleCount + position].name = columnValues[position];
}

void LinkRows(DiagramGraph& graph, const ContentRows& rows)
{
    RowLinker linker(graph);
    for (std::size_t row = 0; row < rows.size(); ++row)
        linker.LinkRow(rows.View(row));
    linker.Finish();
}

void CollectLevel1Muscles(DiagramGraph& graph)
{
    if (graph.LevelCount() < 1)
        return;
    // The last nerve that took each muscle, so that each is taken once per nerve.
    std::vector<std::int32_t> takenBy(static_cast<std::size_t>(graph.MuscleCount()), -1);
    for (std::int32_t nerve = graph.LevelBegin(1); nerve < graph.LevelEnd(1); ++nerve) {
        DiagramNode& node = graph.Node(nerve);
        for (const LineBundle& bundle : node.bundles) {
            for (std::int32_t muscle : bundle.members) {
                auto& taker = takenBy[static_cast<std::size_t>(muscle)];
                if (taker == nerve)
                    continue;
                taker = nerve;
                node.muscles.push_back(muscle);
            }
        }
    }
}

} // namespace tavrel
