#include "knowledge/nerve_tree_reader.h"

#include "knowledge/content_fields.h"
#include "knowledge/normalise_name.h"
#include "knowledge/sensory_section.h"
#include "knowledge/sites_section.h"
#include "knowledge/text.h"
#include "knowledge/tree_section.h"

#include <algorithm>
#include <vector>

namespace tavrel {

namespace {

// The fields of a section's line, cut and trimmed as a content line's are; a field of blanks
// only is no field.
void CutSectionFields(std::string_view line, std::vector<std::string_view>& fields)
{
    fields.clear();
    TokenFields cut(line);
    std::string_view field;
    bool hasLower = false;
    while (cut.Next(field, hasLower)) {
        if (!field.empty())
            fields.push_back(field);
    }
}

} // namespace

// What the sections read into, with the readers of their rows.
class NerveTreeReader::Sections {
public:
    Sections(
        const InnervationTable& table, const VocabularyIndex& vocabulary, const TreeWarning& warn)
        : names_(table, vocabulary)
        , warn_(warn)
        , treeRows_(names_, warn_, tree_.branches)
        , siteRows_(names_, warn_, treeRows_, tree_.branches, tree_.sites)
        , sensoryRows_(
              names_, warn_, treeRows_, tree_.branches, table.columns.front().values, responses_)
    { }

    void ReadRow(Section section, std::int64_t lineNumber, std::string_view line)
    {
        CutSectionFields(line, fields_);
        if (fields_.empty()) // a blank line
            return;
        switch (section) {
        case Section::none:
            return;
        case Section::tree:
            treeRows_.ReadRow(lineNumber, fields_);
            return;
        case Section::sites:
            siteRows_.ReadRow(lineNumber, fields_);
            return;
        case Section::commonlySampled:
            ReadCommonlySampled(lineNumber);
            return;
        case Section::sensory:
            sensoryRows_.ReadRow(lineNumber, fields_);
            return;
        }
    }

    NerveTree Finish()
    {
        std::vector<std::int32_t>& sampled = tree_.commonlySampled;
        std::ranges::sort(sampled);
        sampled.erase(std::unique(sampled.begin(), sampled.end()), sampled.end());
        return std::move(tree_);
    }

    std::vector<SensoryResponse> TakeSensoryResponses()
    {
        sensoryRows_.Finish();
        return std::move(responses_);
    }

private:
    void ReadCommonlySampled(std::int64_t lineNumber)
    {
        for (std::string_view field : fields_) {
            const std::string name = NormaliseName(field);
            const std::int32_t muscle = names_.MuscleOf(name);
            if (muscle >= 0) {
                tree_.commonlySampled.push_back(muscle);
                continue;
            }
            warn_(lineNumber,
                "commonly sampled " + Quoted(name) + " is not a muscle of the file; it is ignored");
        }
    }

    NerveTree tree_;
    std::vector<SensoryResponse> responses_;
    TreeNames names_;
    const TreeWarning& warn_;
    TreeSection treeRows_;
    SitesSection siteRows_;
    SensorySection sensoryRows_;
    std::vector<std::string_view> fields_;
};

NerveTreeReader::NerveTreeReader(
    const InnervationTable& table, const VocabularyIndex& vocabulary, TreeWarning warn)
    : table_(table)
    , vocabulary_(vocabulary)
    , warn_(std::move(warn))
{ }

NerveTreeReader::~NerveTreeReader() = default;

struct NerveTreeReader::Tags {
    std::string_view name; // as warnings call the section
    std::string_view opening;
    std::string_view closing;
};

const NerveTreeReader::Tags& NerveTreeReader::TagsOf(Section section)
{
    static constexpr Tags none{"", "", ""};
    static constexpr Tags tree{"tree", "<TREE>", "</TREE>"};
    static constexpr Tags sites{"sites", "<SITES>", "</SITES>"};
    static constexpr Tags sampled{"commonly sampled", "<COMMONLY SAMPLED>", "</COMMONLY SAMPLED>"};
    static constexpr Tags sensory{"sensory", "<SENSORY>", "</SENSORY>"};
    switch (section) {
    case Section::none:
        return none;
    case Section::tree:
        return tree;
    case Section::sites:
        return sites;
    case Section::commonlySampled:
        return sampled;
    case Section::sensory:
        return sensory;
    }
    return none;
}

void NerveTreeReader::Take(std::int64_t lineNumber, std::string_view line)
{
    if (freeTextNext_) {
        freeTextNext_ = false;
        return;
    }
    for (Section section :
        {Section::tree, Section::sites, Section::commonlySampled, Section::sensory}) {
        if (line == TagsOf(section).opening) {
            Open(section, lineNumber);
            return;
        }
    }
    if (open_ == Section::none)
        return;
    if (line == TagsOf(open_).closing) {
        open_ = Section::none;
        return;
    }
    sections_->ReadRow(open_, lineNumber, line);
}

NerveTree NerveTreeReader::Finish()
{
    return sections_ ? sections_->Finish() : NerveTree{};
}

std::vector<SensoryResponse> NerveTreeReader::TakeSensoryResponses()
{
    return sections_ ? sections_->TakeSensoryResponses() : std::vector<SensoryResponse>{};
}

// An opening tag inside an open section ends that section: a forgotten closing tag then costs
// one warning rather than one for every row of the section after it.
void NerveTreeReader::Open(Section section, std::int64_t lineNumber)
{
    if (open_ != Section::none) {
        const Tags& open = TagsOf(open_);
        warn_(lineNumber,
            Quoted(TagsOf(section).opening) + " opens a section inside the "
                + std::string(open.name) + " section, which " + Quoted(open.closing)
                + " has not closed; the " + std::string(open.name) + " section ends here");
    }
    if (!sections_)
        sections_ = std::make_unique<Sections>(table_, vocabulary_, warn_);
    open_ = section;
    freeTextNext_ = true;
}

} // namespace tavrel
