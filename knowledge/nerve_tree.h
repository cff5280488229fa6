#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavrel {

/// How a branch leaves the structure it branches from.
enum class BranchKind {
    /// A nerve of the header's nerve column that leaves its parent whole: after one of the
    /// parent nerve's muscle branches, or straight off a root, trunk or cord.
    nerve,
    /// A named run of the parent nerve's own muscles, from one muscle onward (the posterior
    /// interosseous nerve: supinator onward). The name is the file's own, not a header value.
    namedRun,
    /// A root's dorsal ramus, which supplies its paraspinal muscle: an abnormal paraspinal
    /// points to its root, and the ramus is never a lesion site of its own.
    dorsalRamus,
};

/// A point on a nerve where something leaves it: the branch to one of its muscles, or the
/// origin of a branch (a nerve or a named run) of the tree.
struct BranchPoint {
    std::int32_t muscle = -1; ///< position in `muscleRecords`, or -1
    std::int32_t branch = -1; ///< index in `NerveTree::branches`, or -1
    friend bool operator==(const BranchPoint&, const BranchPoint&) = default;
};

/// One row of the tree section.
struct NerveBranch {
    std::int64_t line = 0; ///< where the file gives it
    std::string name; ///< normalised; a header value unless `kind` is `namedRun`
    std::int32_t structure = -1; ///< index in `columnValues`; -1 for a named run
    std::int32_t parent = -1; ///< index in `columnValues`, or in `branches` + vocabulary size
    BranchKind kind = BranchKind::nerve;
    /// For a nerve leaving a nerve: the parent's muscle after whose branch it leaves (-1: it
    /// leaves where its first muscle stands in the muscle column's order). For a named run:
    /// its first muscle. Positions in `muscleRecords`.
    std::int32_t muscle = -1;
    friend bool operator==(const NerveBranch&, const NerveBranch&) = default;
};

/// One row of the sites section: the words and the prevalence of a lesion site.
struct SiteNote {
    std::int64_t line = 0;
    /// The structure (index in `columnValues`) or named run (vocabulary size + index in
    /// `branches`) the row speaks of.
    std::int32_t site = -1;
    /// Without a point, the row speaks of a lesion of the whole structure; with one, of the
    /// stretch of the nerve just proximal to that point (and distal to the point before it).
    std::optional<BranchPoint> before;
    /// How a clinician names the lesion ("anterior interosseous neuropathy"), or for a stretch
    /// where it lies ("at the wrist (carpal tunnel)"); as written, blanks trimmed.
    std::string words;
    /// How common a lesion here is, on the file's own scale (the larger, the commoner).
    std::optional<double> commonness;
    friend bool operator==(const SiteNote&, const SiteNote&) = default;
};

/// One row of the main-nerves section: a nerve of the nerve column that the picture draws as a
/// row of its own, or, with `under`, as the sub-branch drawn inside that main nerve's row.
struct PictureNerve {
    std::int64_t line = 0;
    std::string name; ///< normalised
    std::string under; ///< normalised; empty for a main nerve
    friend bool operator==(const PictureNerve&, const PictureNerve&) = default;
};

/// What a knowledge base may say after its contents section: how its nerves branch, the
/// names and prevalence of lesion sites, the muscles commonly sampled and which nerves the
/// picture draws as rows. A file without these sections gives an empty tree.
struct NerveTree {
    std::vector<NerveBranch> branches;
    std::vector<SiteNote> sites;
    std::vector<std::int32_t> commonlySampled; ///< positions in `muscleRecords`, ascending
    std::vector<PictureNerve> pictureNerves; ///< in file order; empty: the standard names

    bool empty() const
    {
        return branches.empty() && sites.empty() && commonlySampled.empty()
            && pictureNerves.empty();
    }
    friend bool operator==(const NerveTree&, const NerveTree&) = default;
};

} // namespace tavrel
