/*
 * Reads each shipped knowledge base on first use and keeps it for the rest of the run, and
 * converts between plain names and the types the explainer takes and returns. Structure names come
 * out spelled as the explanation holds them, so tests can compare them with literals.
 */
#include "explanation_support.h"

#include "diagnosis/explanation_words.h"
#include "knowledge/innervation_reader.h"
#include "standard_kb.h"

#include <gtest/gtest.h>

namespace tavrel::testing {

namespace {

InnervationTable ReadWithoutWarnings(const std::string& path)
{
    InnervationTable read;
    std::vector<Diagnostic> warnings;
    auto error = ReadInnervationFile(read, path, &warnings);
    // gtest evaluates the streamed operands only when the assertion fails, so an absent error or
    // an empty warning list is not dereferenced here.
    EXPECT_FALSE(error) << FormatError(*error);
    EXPECT_TRUE(warnings.empty()) << FormatError(warnings.front());
    return read;
}

} // namespace

const InnervationTable& StandardTable()
{
    // A failed read is reported once, in the test that calls first; later callers get the same
    // table without a new failure.
    static const InnervationTable table = ReadWithoutWarnings(StandardKbPath());
    return table;
}

const InnervationTable& LowerLimbTable()
{
    static const InnervationTable table = ReadWithoutWarnings(LumbosacralKbPath());
    return table;
}

std::vector<NeedleFinding> Needle(const Names& muscles)
{
    std::vector<NeedleFinding> findings;
    for (const std::string& muscle : muscles)
        findings.push_back({muscle, {}});
    return findings;
}

Names StructuresOf(const Explanation& explanation, const Candidate& candidate)
{
    Names names;
    // Sites index this explanation's own structure list, so the candidate must come from the same
    // explanation.
    for (const LesionSite& site : candidate.sites)
        names.push_back(explanation.structures.names[static_cast<std::size_t>(site.structure)]);
    return names;
}

Names LeadingStructures(const Explanation& explanation)
{
    Names names;
    for (const Candidate& candidate : explanation.candidates) {
        // The whole list is scanned, and a structure shared by two tied candidates appears twice.
        if (candidate.tie != explanation.candidates.front().tie)
            continue;
        for (const std::string& name : StructuresOf(explanation, candidate))
            names.push_back(name);
    }
    return names;
}

std::string Described(const InnervationTable& table, const Explanation& explanation)
{
    std::string text;
    for (const std::string& line : ExplanationLines(DescribeExplanation(table, explanation)))
        text += line + "\n";
    return text;
}

} // namespace tavrel::testing
