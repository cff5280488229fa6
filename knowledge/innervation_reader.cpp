#include "knowledge/innervation_reader.h"

#include "knowledge/byte_strings.h"
#include "knowledge/content_line_parser.h"
#include "knowledge/first_position_index.h"
#include "knowledge/header_parser.h"
#include "knowledge/line_reader.h"
#include "knowledge/muscle_records.h"
#include "knowledge/nerve_tree_reader.h"
#include "knowledge/normalise_name.h"
#include "knowledge/stream_size.h"
#include "knowledge/text.h"

#include <algorithm>
#include <fstream>
#include <functional>

namespace tavrel {

namespace {

constexpr std::string_view headerEndTag = "</HEADER>";
constexpr std::string_view contentsTag = "<CONTENTS>";
constexpr std::string_view contentsEndTag = "</CONTENTS>";

// A hostile file could raise a warning on every field; the first ones say enough.
constexpr std::size_t warningLimit = 200;

// Why line 1 is not the header tag, in the words most likely to help the author.
std::string ExplainBadFirstLine(std::string_view line)
{
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (line.starts_with(byteOrderMark)) {
        return "the first line starts with a UTF-8 byte-order mark; save the file without it so "
               "that the line is exactly \"<HEADER>\"";
    }
    if (line.find(headerTag) != std::string_view::npos)
        return "the first line must be exactly \"<HEADER>\", without blanks or other text, "
               "but it is "
            + Quoted(line);
    if (AsciiUpper(line) == headerTag)
        return "the first line must be \"<HEADER>\" in capitals; tags are case-sensitive, "
               "found "
            + Quoted(line);
    return "the first line must be exactly \"<HEADER>\", but it is " + Quoted(line);
}

std::string SizeLimitExceeded(std::uint64_t sizeLimit)
{
    constexpr std::uint64_t megabyte = 1 << 20;
    std::string limit = sizeLimit % megabyte == 0 ? std::to_string(sizeLimit / megabyte) + " MB"
                                                  : std::to_string(sizeLimit) + " bytes";
    return "the file is larger than " + limit
        + ", the most a knowledge base may hold; it is not read";
}

// Where each line of the header starts in the joined header text, and its line number.
struct HeaderLineStart {
    std::size_t offset = 0;
    std::int64_t line = 0;
};
using HeaderLineStarts = std::vector<HeaderLineStart>;

// The number of the header line that holds `offset` of the joined header text.
std::int64_t HeaderLineAt(const HeaderLineStarts& lineStarts, std::size_t offset)
{
    auto after = std::ranges::upper_bound(lineStarts, offset, std::less<>{},
        [](const HeaderLineStart& start) { return start.offset; });
    return after == lineStarts.begin() ? 0 : std::prev(after)->line;
}

class FileReading {
public:
    FileReading(LineReader& lines, const std::string& fileName, std::vector<Diagnostic>* warnings)
        : lines_(lines)
        , fileName_(fileName)
        , warnings_(warnings)
    { }

    std::optional<Diagnostic> Read(InnervationTable& table);
    /// The line after the header tag, trimmed; empty when line 1 is not the tag or is the last.
    const std::string& Description() const { return description_; }

private:
    std::optional<Diagnostic> ReadHeader(InnervationTable& table);
    std::optional<Diagnostic> ReadContents(InnervationTable& table);
    std::optional<Diagnostic> ReadContentLine(InnervationTable& table);
    bool PlaceMuscle(const std::vector<std::string>& muscles, std::string_view name);
    const FirstPositionIndex& MuscleIndex(const std::vector<std::string>& muscles);
    void MergeAndReview(InnervationTable& table);
    void ReadTreeSections(InnervationTable& table);
    void WarnAboutTagLikeValues(std::string_view headerText, const HeaderLineStarts& lineStarts);
    void WarnAboutRepeatedValues(const InnervationTable& table);
    void WarnAboutMusclesWithoutRows(const InnervationTable& table);

    Diagnostic ErrorAt(std::int64_t line, std::string message) const
    {
        return {fileName_, line, std::move(message)};
    }
    void Warn(std::int64_t line, std::string message);

    LineReader& lines_;
    std::string_view line_;
    const std::string& fileName_;
    std::vector<Diagnostic>* warnings_;
    std::size_t warningCount_ = 0;
    // The muscle column by name, made only when a row's muscle is not the one the column
    // lists next, or when some entry has no row of its own: files mostly list their rows in
    // the column's order.
    std::optional<FirstPositionIndex> musclePosition_;
    std::vector<std::int32_t> firstMuscle_; // the first position of each muscle's name, with it
    std::vector<bool> muscleHasRow_; // marked at the entry a row's muscle was found at
    std::size_t expectedMuscle_ = 0; // the entry of the column after the last muscle found
    std::optional<MuscleRecordMerger> muscleRecords_;
    ContentLineScratch rowScratch_;
    std::int64_t firstRowLine_ = 0; // each later content line is a row, or the load stops there
    std::optional<VocabularyIndex> vocabulary_;
    std::string description_;
};

void FileReading::Warn(std::int64_t line, std::string message)
{
    if (!warnings_)
        return;
    ++warningCount_;
    if (warningCount_ < warningLimit)
        warnings_->push_back({fileName_, line, std::move(message)});
    else if (warningCount_ == warningLimit)
        warnings_->push_back({fileName_, 0, "further warnings are not shown"});
}

std::optional<Diagnostic> FileReading::Read(InnervationTable& table)
{
    if (auto error = ReadHeader(table))
        return error;
    if (auto error = ReadContents(table))
        return error;
    MergeAndReview(table);
    ReadTreeSections(table);
    return std::nullopt;
}

std::optional<Diagnostic> FileReading::ReadHeader(InnervationTable& table)
{
    if (!lines_.ReadLine(line_))
        return ErrorAt(0, "the file is empty; a knowledge base starts with the line \"<HEADER>\"");
    if (line_ != headerTag)
        return ErrorAt(1, ExplainBadFirstLine(line_));
    if (lines_.ReadLine(line_)) // the line after the header tag is free text
        description_ = TrimBlanks(line_);

    std::string headerText;
    HeaderLineStarts lineStarts;
    bool closed = false;
    while (lines_.ReadLine(line_)) {
        if (line_ == headerEndTag) {
            closed = true;
            break;
        }
        lineStarts.push_back({headerText.size(), lines_.LineNumber()});
        headerText += line_;
    }
    std::int64_t headerEnd = lines_.LineNumber();
    table.columns = ParseHeader(headerText);
    WarnAboutTagLikeValues(headerText, lineStarts);
    if (table.columns.empty()) {
        return ErrorAt(headerEnd,
            closed ? "the header has no column; each column ends with a closing tag such as "
                     "\"</Muscle>\""
                   : "the header has no column and no \"</HEADER>\" line");
    }
    if (table.columns.size() < 2) {
        return ErrorAt(headerEnd,
            "the header has 1 column; a knowledge base needs the muscle column and at least one "
            "column of structures that supply them");
    }
    for (std::size_t column = 1; column < table.columns.size(); ++column) {
        const auto& values = table.columns[column].values;
        table.columnValues.insert(table.columnValues.end(), values.begin(), values.end());
    }
    vocabulary_.emplace(table.columnValues);
    table.rows = ContentRows(table.columnValues.size());
    const auto& muscles = table.columns.front().values;
    muscleHasRow_.assign(muscles.size(), false);
    muscleRecords_.emplace(muscles, table.columnValues.size());
    return std::nullopt;
}

std::optional<Diagnostic> FileReading::ReadContents(InnervationTable& table)
{
    if (!lines_.ReadLine(line_)) {
        return ErrorAt(lines_.LineNumber(),
            "the file has no content rows: \"<CONTENTS>\" must follow \"</HEADER>\"");
    }
    if (line_ != contentsTag) {
        return ErrorAt(lines_.LineNumber(),
            "the file has no content rows: this line must be exactly \"<CONTENTS>\", right "
            "after \"</HEADER>\", but it is "
                + Quoted(line_));
    }
    std::int64_t contentsLine = lines_.LineNumber();
    lines_.ReadLine(line_); // the line after the contents tag is free text
    firstRowLine_ = contentsLine + 2;
    while (lines_.ReadLine(line_) && line_ != contentsEndTag) {
        if (auto error = ReadContentLine(table))
            return error;
    }
    if (table.rows.empty())
        return ErrorAt(contentsLine, "the contents section has no row");
    return std::nullopt;
}

std::optional<Diagnostic> FileReading::ReadContentLine(InnervationTable& table)
{
    std::int64_t lineNumber = lines_.LineNumber();
    ParsedRow parsed = ParseContentLine(line_, *vocabulary_, rowScratch_);
    if (parsed.fieldCount == 0)
        return ErrorAt(lineNumber, "content line is empty; a row needs the muscle and its label");
    if (parsed.fieldCount < 2) {
        return ErrorAt(
            lineNumber, "content line has 1 field; a row needs the muscle and its label");
    }
    // The rows of a muscle stand together, so most rows name the muscle of the row before,
    // which storing the row tells. A row whose muscle cannot be placed refuses the file, and
    // the table read so far with it.
    ContentRows& rows = table.rows;
    const bool newMuscle = rows.Append(parsed.muscle, parsed.annotation, parsed.flags);
    if (newMuscle && !PlaceMuscle(table.columns.front().values, parsed.muscle)) {
        return ErrorAt(lineNumber,
            "muscle " + Quoted(parsed.muscle)
                + " is not listed in the muscle column of the header, so it cannot be placed");
    }
    for (const std::string& unknown : parsed.unknownSupplies) {
        Warn(lineNumber,
            "supply " + Quoted(unknown) + " names no structure of the header; it is ignored");
    }
    muscleRecords_->Add(rows, newMuscle);
    return std::nullopt;
}

// Whether the muscle column lists `name`, whose entry is then marked as having a row. Files
// mostly list their muscles in the column's order, so the entry after the last muscle found is
// tried before the index, which gives (and marks) the first entry of a name the column repeats.
bool FileReading::PlaceMuscle(const std::vector<std::string>& muscles, std::string_view name)
{
    if (expectedMuscle_ < muscles.size() && byte_strings::Same(muscles[expectedMuscle_], name)) {
        muscleHasRow_[expectedMuscle_++] = true;
        return true;
    }
    std::int32_t first = MuscleIndex(muscles).Find(name);
    if (first < 0)
        return false;
    muscleHasRow_[static_cast<std::size_t>(first)] = true;
    expectedMuscle_ = static_cast<std::size_t>(first) + 1;
    return true;
}

const FirstPositionIndex& FileReading::MuscleIndex(const std::vector<std::string>& muscles)
{
    if (!musclePosition_) {
        musclePosition_.emplace();
        musclePosition_->Reserve(muscles.size());
        firstMuscle_.reserve(muscles.size());
        for (std::size_t position = 0; position < muscles.size(); ++position) {
            firstMuscle_.push_back(
                musclePosition_->Add(muscles[position], static_cast<std::int32_t>(position)));
        }
    }
    return *musclePosition_;
}

void FileReading::MergeAndReview(InnervationTable& table)
{
    std::size_t unmerged = muscleRecords_->Finish(table.rows, table.muscleRecords);
    if (unmerged < table.rows.size()) {
        Warn(firstRowLine_ + static_cast<std::int64_t>(unmerged),
            "the row of " + Quoted(table.rows[unmerged].muscle)
                + " stands out of the muscle column's order; it and the "
                + std::to_string(table.rows.size() - unmerged - 1)
                + " rows after it are merged into no muscle record");
    }
    WarnAboutMusclesWithoutRows(table);
    WarnAboutRepeatedValues(table);
}

// The lines after the contents may hold the sections of the nerve tree, which name the
// table's structures and muscles; any other line there is ignored.
void FileReading::ReadTreeSections(InnervationTable& table)
{
    NerveTreeReader tree(table, *vocabulary_,
        [this](std::int64_t line, std::string message) { Warn(line, std::move(message)); });
    while (lines_.ReadLine(line_))
        tree.Take(lines_.LineNumber(), line_);
    table.tree = tree.Finish();
    table.sensoryResponses = tree.TakeSensoryResponses();
}

// A muscle the column repeats has a row when any of its entries has one.
void FileReading::WarnAboutMusclesWithoutRows(const InnervationTable& table)
{
    if (std::ranges::all_of(muscleHasRow_, std::identity{}))
        return;
    const auto& muscles = table.columns.front().values;
    MuscleIndex(muscles);
    for (std::size_t position = 0; position < muscles.size(); ++position) {
        if (muscleHasRow_[position])
            muscleHasRow_[static_cast<std::size_t>(firstMuscle_[position])] = true;
    }
    for (std::size_t position = 0; position < muscles.size(); ++position) {
        if (!muscleHasRow_[static_cast<std::size_t>(firstMuscle_[position])])
            Warn(0, "muscle " + Quoted(muscles[position]) + " of the muscle column has no row");
    }
}

// The specified reading takes a tag it does not know for a value; such a value is most often
// a misspelt or wrongly capitalised column tag, which moves the values around it to another
// column.
void FileReading::WarnAboutTagLikeValues(
    std::string_view headerText, const HeaderLineStarts& lineStarts)
{
    for (const TagLikeValue& value : FindTagLikeValues(headerText)) {
        Warn(HeaderLineAt(lineStarts, value.offset),
            "column value " + Quoted(value.text)
                + " looks like a tag; a column tag names \"Muscle\", \"Cord\", "
                  "\"Peripheral  nerve\", \"Trunk\" or \"Segments\" with these capitals, "
                  "so it is read as a value");
    }
}

void FileReading::WarnAboutRepeatedValues(const InnervationTable& table)
{
    FirstPositionIndex firstColumn;
    for (std::size_t column = 1; column < table.columns.size(); ++column) {
        for (const std::string& value : table.columns[column].values) {
            auto first = static_cast<std::size_t>(
                firstColumn.Add(value, static_cast<std::int32_t>(column)));
            if (first == column)
                continue;
            Warn(0,
                Quoted(value) + " is listed in both " + Quoted(table.columns[first].name) + " and "
                    + Quoted(table.columns[column].name) + "; rows can only mark it in "
                    + Quoted(table.columns[first].name));
        }
    }
}

} // namespace

std::optional<Diagnostic> ReadInnervationFile(InnervationTable& table, std::istream& in,
    const std::string& fileName, std::vector<Diagnostic>* warnings, std::uint64_t sizeLimit,
    KnowledgeBaseSource* source)
{
    std::optional<std::uint64_t> fileSize = BytesLeftIn(in);
    if (fileSize && *fileSize > sizeLimit)
        return Diagnostic{fileName, 0, SizeLimitExceeded(sizeLimit)};
    // A small file is read in one block of its own size (one more byte meets its end).
    constexpr std::uint64_t largestBlock = 1 << 16;
    Fingerprint fingerprint;
    LineReader lines(in, sizeLimit,
        static_cast<std::size_t>(std::min(fileSize.value_or(largestBlock) + 1, largestBlock)),
        source ? &fingerprint : nullptr);
    InnervationTable fresh;
    std::vector<Diagnostic> found;
    FileReading reading(lines, fileName, &found);
    auto error = reading.Read(fresh);
    // Only the whole of a stream of unknown size tells whether it was too large, and that
    // refusal comes first, as for a file. The fingerprint takes the whole stream too.
    if (!fileSize || source)
        lines.SkipToEnd();
    if (lines.PassedLimit())
        return Diagnostic{fileName, 0, SizeLimitExceeded(sizeLimit)};
    if (source)
        *source = {fingerprint.Hex(), reading.Description()};
    if (error)
        return error;
    table = std::move(fresh);
    if (warnings)
        warnings->insert(warnings->end(), found.begin(), found.end());
    return std::nullopt;
}

std::optional<Diagnostic> ReadInnervationFile(InnervationTable& table, const std::string& path,
    std::vector<Diagnostic>* warnings, KnowledgeBaseSource* source)
{
    std::ifstream in;
    if (auto refusal = OpenForReading(path, in))
        return refusal;
    return ReadInnervationFile(table, in, path, warnings, knowledgeBaseSizeLimit, source);
}

} // namespace tavrel
