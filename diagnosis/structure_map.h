#pragma once

#include "knowledge/innervation_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavrel {

/// A structure's part in a lesion: a peripheral nerve (the second column, or a named run of a
/// nerve's muscles), a root segment (the last column), or a structure of the plexus between
/// them (cords, trunks).
enum class StructureRole { nerve, plexus, root };

/// A point of a stem where something leaves it: the branch to a muscle, or another stem.
struct StemPoint {
    std::int32_t muscle = -1; ///< position in `muscleRecords`, or -1
    std::int32_t stem = -1; ///< index in `StructureMap::stems`, or -1
};

/// A nerve, or a named run of one, as a lesion meets it: its branch points from proximal to
/// distal. A lesion just proximal to point `p` reaches everything that leaves at `p` or later.
struct NerveStem {
    std::int32_t structure = -1; ///< the structure id of the nerve or run
    std::vector<StemPoint> points;
    std::int32_t parent = -1; ///< the stem it leaves, or -1
    std::int32_t parentPoint = -1; ///< where on the parent it leaves
};

/// Where a muscle stands on a stem: a lesion just proximal to `point` reaches it.
struct Placement {
    std::int32_t stem = -1;
    std::int32_t point = -1;
};

/// The words and prevalence that a file gives a stretch of a nerve.
struct StretchNote {
    std::int32_t stem = -1;
    std::int32_t point = -1; ///< the stretch just proximal to this point
    std::string words;
    std::optional<double> commonness;
};

/// The lesion sites of a table, as the analysis needs them. Structures are numbered as the
/// vocabulary (`columnValues`) is, then the named runs of the file's tree.
struct StructureMap {
    std::size_t vocabularySize = 0; ///< ids below it are the vocabulary's
    std::vector<std::string> names; ///< normalised, as the file writes them
    std::vector<StructureRole> roles;
    std::vector<std::int32_t> columnOf; ///< index in `columns` of its column
    /// False for a root's dorsal ramus: its paraspinal muscle points to the root.
    std::vector<bool> isSite;
    /// How many muscles of the table a lesion of the structure reaches: the smaller, the more
    /// focal.
    std::vector<std::int32_t> reachCount;
    std::vector<double> commonness; ///< 1 unless the file says otherwise
    std::vector<std::string> words; ///< the file's words for a lesion of it, or empty
    std::vector<std::int32_t> stemOf; ///< for a nerve or run, its index in `stems`; else -1
    std::vector<NerveStem> stems;
    std::vector<StretchNote> stretches;
    /// Per muscle record: every stem that reaches it, with its point there.
    std::vector<std::vector<Placement>> placements;
    std::vector<bool> paraspinal; ///< per muscle record: supplied by a dorsal ramus
    std::vector<bool> commonlySampled; ///< per muscle record

    std::size_t size() const { return names.size(); }
};

/// Builds the map of `table`'s structures and of the tree its file gives. Without a tree, the
/// anterior interosseous nerve branches from the median nerve, as the diagram draws it.
StructureMap MapStructures(const InnervationTable& table);

/// Where `muscle` stands on `stem`, or -1 when the stem does not reach it.
std::int32_t PointOn(const StructureMap& map, std::int32_t stem, std::int32_t muscle);

/// True when a lesion of the whole `structure` (of a nerve: at its origin) reaches `muscle`.
bool Reaches(const InnervationTable& table, const StructureMap& map, std::int32_t structure,
    std::int32_t muscle);

/// The muscles that leave at `point` of `stem` (itself, or all of a branch's), ascending.
std::vector<std::int32_t> MusclesAt(const StructureMap& map, std::int32_t stem, std::int32_t point);

/// The structure of the header's nerve column that `structure` belongs to: itself, or for a
/// named run the nerve whose muscles it takes.
std::int32_t HeaderNerveOf(const StructureMap& map, std::int32_t structure);

/// The note the file gives the stretch of `stem` just proximal to `point`, or nullptr.
const StretchNote* FindStretch(const StructureMap& map, std::int32_t stem, std::int32_t point);

} // namespace tavrel
