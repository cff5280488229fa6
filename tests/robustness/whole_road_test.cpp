// Every seed of the knowledge-base fuzzer, which includes every input a fuzzer once found a
// fault with, goes down the whole road (load in three frames, paint, pick, diagnose) in the
// ordinary test run.
#include "whole_road.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace tavrel::robustness {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

struct Verdict {
    std::string file; ///< in the knowledge-base fuzzer's seed corpus
    bool accepted = false;
    std::string errorPart; ///< part of the refusal's text
};

void PrintTo(const Verdict& verdict, std::ostream* out)
{
    *out << verdict.file;
}

fs::path PathOf(const std::string& file)
{
    return fs::path(TAVREL_FUZZ_CORPUS) / file;
}

class WholeRoad : public ::testing::TestWithParam<Verdict> { };

TEST_P(WholeRoad, LoadsOrRefusesAndNeverBreaks)
{
    const Verdict& expected = GetParam();
    fs::path path = PathOf(expected.file);
    ASSERT_TRUE(fs::exists(path)) << path;

    RoadReport report = RunWholeRoad(ReadBytes(path));

    ASSERT_EQ(report.accepted, expected.accepted) << report.error;
    if (!expected.accepted) {
        EXPECT_NE(report.error.find(expected.errorPart), std::string::npos) << report.error;
        return;
    }
    EXPECT_GT(report.primitives, 0u);
    EXPECT_GE(report.diagnoses, 3u);
}

// clang-format off
const Verdict verdicts[] = {
    {"blank_value_between_tags.txt", true, ""},
    {"brachial-plexus.txt", true, ""},
    {"crlf.txt", true, ""},
    {"ctrl_z.txt", true, ""},
    {"empty_columns.txt", true, ""},
    {"example.txt", true, ""},
    {"interosseous_with_median.txt", true, ""},
    {"interosseous_without_median.txt", true, ""},
    {"k_equals_1.txt", true, ""},
    {"keyword_in_value.txt", true, ""},
    {"muscle_without_row.txt", true, ""},
    {"nine_segments.txt", true, ""},
    {"no_closing_contents.txt", true, ""},
    {"no_median.txt", true, ""},
    {"nul_in_names.txt", true, ""},
    {"repeated_values.txt", true, ""},
    {"rows_out_of_order.txt", true, ""},
    {"side_branch_of_cord.txt", true, ""},
    {"side_branch_without_muscles.txt", true, ""},
    {"single_blank_keyword.txt", true, ""},
    {"tabs_and_double_commas.txt", true, ""},
    {"utf8_korean.txt", true, ""},
    {"values_across_lines.txt", true, ""},
    {"with_finding_choices.txt", true, ""},
    {"two_medians.txt", true, ""},
    {"interosseous_as_cord.txt", true, ""},
    {"interosseous_first_muscle_last.txt", true, ""},
    {"interosseous_k_equals_1.txt", true, ""},
    {"interosseous_without_muscles.txt", true, ""},
    {"muscle_named_like_nerve.txt", true, ""},
    {"rows_skip_levels.txt", true, ""},
    {"side_branch_of_deep_node.txt", true, ""},
    {"tree_sections.txt", true, ""},
    {"sensory_rows.txt", true, ""},
    {"sensory_only_on_a_stem_without_points.txt", true, ""},
    {"lumbosacral-plexus.txt", true, ""},
    {"main_nerves_rows.txt", true, ""},
    {"all_flags_zero.txt", false, "no row names a muscle of the main nerves"},
    {"bom.txt", false, ":1: error: the first line starts with a UTF-8 byte-order mark"},
    {"commas_and_tabs_line.txt", false, ":12: error: content line is empty"},
    {"cr_only.txt", false, ":1: error: the first line must be exactly \"<HEADER>\""},
    {"ctrl_z_in_header.txt", false, "the header has 1 column"},
    {"empty.txt", false, "error: the file is empty"},
    {"empty_content_line.txt", false, ":12: error: content line is empty"},
    {"empty_contents.txt", false, ":9: error: the contents section has no row"},
    {"header_on_line_two.txt", false, "the file has no content rows"},
    {"k_equals_1_segments_only.txt", false, "column \"SEGMENTS\" names none of the main nerves"},
    {"line_between_header_and_contents.txt", false, ":9: error: the file has no content rows"},
    {"lower_case_tag.txt", false, ":1: error: the first line must be \"<HEADER>\" in capitals"},
    {"main_nerve_without_muscles.txt", false, "no row names a muscle of the main nerves"},
    {"no_closing_header.txt", false, "the file has no content rows"},
    {"no_columns.txt", false, ":4: error: the header has no column"},
    {"no_contents_tag.txt", false, ":9: error: the file has no content rows"},
    {"no_main_nerve.txt", false, "names none of the main nerves"},
    {"nul_bytes.txt", false, ":1: error: the first line must be exactly"},
    {"one_column.txt", false, ":4: error: the header has 1 column"},
    {"one_field_line.txt", false, ":12: error: content line has 1 field"},
    {"trailing_blank_tag.txt", false, ":1: error: the first line must be exactly \"<HEADER>\", without blanks"},
    {"unknown_muscle.txt", false, ":11: error: muscle \"SUPINATOR\" is not listed"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Files, WholeRoad, ::testing::ValuesIn(verdicts), [](const auto& testCase) {
    std::string name = fs::path(testCase.param.file).stem().string();
    std::ranges::replace(name, '-', '_'); // test names are letters, digits and underscores
    return name;
});

// Every stored input is checked against its verdict above (and every verdict's file must exist
// there), so a seed or finding added without a verdict fails here instead of going unchecked.
TEST(WholeRoadSweep, EveryStoredInputHasAVerdict)
{
    for (const auto& entry : fs::directory_iterator(TAVREL_FUZZ_CORPUS)) {
        std::string file = entry.path().filename().string();
        EXPECT_TRUE(std::ranges::any_of(verdicts, [&](const Verdict& v) { return v.file == file; }))
            << file << " has no verdict in whole_road_test.cpp";
    }
}

} // namespace
} // namespace tavrel::robustness
