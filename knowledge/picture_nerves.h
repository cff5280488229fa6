#pragma once

#include "knowledge/nerve_tree.h"

#include <string>
#include <vector>

namespace tavrel {

/// Which nerves of the nerve column the picture draws as its rows, and the one nerve it draws
/// as a sub-branch inside a main nerve's row, by their normalised names.
struct PictureNerves {
    std::vector<std::string> mainNerves;
    std::string subBranch; ///< empty: none
    std::string subBranchOf; ///< the main nerve whose row holds `subBranch`
    friend bool operator==(const PictureNerves&, const PictureNerves&) = default;
};

/// The upper limb's: the five main nerves MUSCULOCUTANEOUS, AXILLARY, RADIAL, MEDIAN and ULNAR,
/// and the anterior interosseous nerve under the median.
PictureNerves StandardPictureNerves();

/// The nerves the tree's main-nerves section names, or the standard ones when it names none.
PictureNerves PictureNervesOf(const NerveTree& tree);

} // namespace tavrel
