#include "knowledge/picture_nerves.h"

#include "knowledge/nerve_names.h"

namespace tavrel {

PictureNerves StandardPictureNerves()
{
    PictureNerves nerves;
    for (std::string_view name : namedNerves) {
        if (name != interosseousNerve)
            nerves.mainNerves.emplace_back(name);
    }
    nerves.subBranch = interosseousNerve;
    nerves.subBranchOf = medianNerve;
    return nerves;
}

PictureNerves PictureNervesOf(const NerveTree& tree)
{
    if (tree.pictureNerves.empty())
        return StandardPictureNerves();
    PictureNerves nerves;
    for (const PictureNerve& nerve : tree.pictureNerves) {
        if (nerve.under.empty()) {
            nerves.mainNerves.push_back(nerve.name);
        } else {
            nerves.subBranch = nerve.name;
            nerves.subBranchOf = nerve.under;
        }
    }
    return nerves;
}

} // namespace tavrel
