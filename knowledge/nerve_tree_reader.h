#pragma once

#include "knowledge/content_line_parser.h"
#include "knowledge/innervation_table.h"
#include "knowledge/nerve_tree.h"
#include "knowledge/tree_names.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace tavrel {

/// Reads the sections a knowledge base may give after `</CONTENTS>` (`<TREE>`, `<SITES>`,
/// `<COMMONLY SAMPLED>`, `<SENSORY>`, as docs/knowledge-base-tree.md describes them) into a
/// `NerveTree` and the sensory responses,
/// resolving their names against the table read before them. It takes every line after the
/// contents, one at a time, and ignores those outside the sections. A row that cannot be used
/// is left out with a warning; nothing refuses the file. A file without the sections costs
/// nothing beyond looking at its remaining lines.
class NerveTreeReader {
public:
    /// `table` (with its rows merged) and `vocabulary` (its `columnValues` by name) must
    /// outlive the reader; `warn` receives each warning.
    NerveTreeReader(
        const InnervationTable& table, const VocabularyIndex& vocabulary, TreeWarning warn);
    ~NerveTreeReader();
    NerveTreeReader(const NerveTreeReader&) = delete;
    NerveTreeReader& operator=(const NerveTreeReader&) = delete;

    /// Takes line `lineNumber` of the file.
    void Take(std::int64_t lineNumber, std::string_view line);
    /// The tree the lines gave; empty when they held no section.
    NerveTree Finish();
    /// The sensory section's responses, in the order the file first names them.
    std::vector<SensoryResponse> TakeSensoryResponses();

private:
    enum class Section { none, tree, sites, commonlySampled, sensory };
    class Sections;
    struct Tags;

    static const Tags& TagsOf(Section section);

    void Open(Section section, std::int64_t lineNumber);

    const InnervationTable& table_;
    const VocabularyIndex& vocabulary_;
    TreeWarning warn_;
    Section open_ = Section::none;
    bool freeTextNext_ = false; // the line after an opening tag names the fields
    std::unique_ptr<Sections> sections_; // made when the first section opens
};

} // namespace tavrel
