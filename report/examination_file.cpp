#include "report/examination_file.h"

#include "knowledge/normalise_name.h"
#include "report/fingerprint.h"
#include "report/valid_utf8.h"
#include "report/whole_file.h"

#include <algorithm>
#if !defined(TAVREL_WITHOUT_FILES)
#include <fstream>
#endif
#include <nlohmann/json.hpp>

namespace tavrel {

namespace {

using Json = nlohmann::ordered_json;
using JsonPath = Json::json_pointer;

constexpr std::string_view hexDigits = "0123456789abcdef";

// Bytes of a file or a value shown in a message: control bytes and bytes past ASCII are
// written as \xNN, so that a message is printable whatever the file holds.
std::string Printable(std::string_view text, std::size_t limit = 60)
{
    std::string shown;
    for (char c : text.substr(0, limit)) {
        auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F) {
            shown += c;
            continue;
        }
        shown.append("\\x").append(1, hexDigits[byte >> 4]).append(1, hexDigits[byte & 0xFu]);
    }
    if (text.size() > limit)
        shown += "...";
    return shown;
}

std::string Where(const JsonPath& path)
{
    return path.empty() ? std::string("the document") : path.to_string();
}

// What a value is, for a message that says what was found instead.
std::string Described(const Json& value)
{
    if (value.is_string())
        return "the text \"" + Printable(value.get_ref<const std::string&>()) + "\"";
    if (value.is_object() || value.is_array())
        return std::string(value.is_object() ? "an object" : "an array");
    return Printable(value.dump());
}

// Reading stops at the first fault; the text says where it is and what is wrong.
using Fault = std::optional<std::string>;

Fault WrongValue(const JsonPath& path, const Json& value, std::string_view expected)
{
    return Where(path) + " is " + Described(value) + "; expected " + std::string(expected);
}

// The member `key` of the object at `path`, which must exist and pass `holds`.
template <typename Holds>
Fault FindMember(const Json& object, const JsonPath& path, const std::string& key, Holds holds,
    std::string_view expected, const Json*& member)
{
    auto found = object.find(key);
    if (found == object.end())
        return Where(path / key) + " is missing; expected " + std::string(expected);
    if (!holds(*found))
        return WrongValue(path / key, *found, expected);
    member = &*found;
    return std::nullopt;
}

bool IsObject(const Json& value)
{
    return value.is_object();
}
bool IsArray(const Json& value)
{
    return value.is_array();
}
bool IsText(const Json& value)
{
    return value.is_string();
}
bool IsInteger(const Json& value)
{
    return value.is_number_integer();
}

Fault CheckFormat(const Json& document)
{
    const JsonPath root;
    if (!document.is_object())
        return WrongValue(root, document, "an examination file's JSON object");
    const Json* format = nullptr;
    if (auto fault = FindMember(document, root, "format", IsText,
            "the text \"" + std::string(examinationFormat) + "\"", format))
        return fault;
    if (format->get_ref<const std::string&>() != examinationFormat)
        return WrongValue(root / "format", *format,
            "\"" + std::string(examinationFormat) + "\": this is not an examination file");
    const Json* version = nullptr;
    if (auto fault = FindMember(document, root, "version", IsInteger, "a whole number", version))
        return fault;
    if (*version != examinationVersion)
        return WrongValue(root / "version", *version,
            "version " + std::to_string(examinationVersion) + ", the one this program reads");
    return std::nullopt;
}

Fault ReadKnowledgeBase(const Json& document, ExaminationFile& read)
{
    const JsonPath path = JsonPath() / "knowledgeBase";
    const Json* knowledgeBase = nullptr;
    if (auto fault = FindMember(document, JsonPath(), "knowledgeBase", IsObject,
            "an object with the knowledge base's file name and fingerprint", knowledgeBase))
        return fault;
    const Json* file = nullptr;
    auto isFileName = [](const Json& value) {
        return value.is_string() && !value.get_ref<const std::string&>().empty();
    };
    if (auto fault = FindMember(
            *knowledgeBase, path, "file", isFileName, "the knowledge base's file name", file))
        return fault;
    const Json* fingerprint = nullptr;
    auto isFingerprint = [](const Json& value) {
        return value.is_string() && IsFingerprint(value.get_ref<const std::string&>());
    };
    if (auto fault = FindMember(*knowledgeBase, path, "fingerprint", isFingerprint,
            "16 lower-case hexadecimal digits", fingerprint))
        return fault;
    read.knowledgeBaseFile = file->get<std::string>();
    read.knowledgeBaseFingerprint = fingerprint->get<std::string>();
    return std::nullopt;
}

Fault ReadMuscleList(const Json& document, const std::string& key, std::vector<std::string>& names)
{
    const JsonPath path = JsonPath() / key;
    const Json* list = nullptr;
    if (auto fault = FindMember(document, JsonPath(), key, IsArray,
            "an array of muscle names (the " + key + " muscles)", list))
        return fault;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& entry = (*list)[i];
        std::string name = entry.is_string() ? NormaliseName(entry.get_ref<const std::string&>())
                                             : std::string();
        if (name.empty())
            return WrongValue(path / i, entry, "a muscle name");
        names.push_back(std::move(name));
    }
    return std::nullopt;
}

Fault ReadDocument(const Json& document, ExaminationFile& read)
{
    if (auto fault = CheckFormat(document))
        return fault;
    if (auto fault = ReadKnowledgeBase(document, read))
        return fault;
    if (auto fault = ReadMuscleList(document, "normal", read.normalMuscles))
        return fault;
    return ReadMuscleList(document, "abnormal", read.abnormalMuscles);
}

// Where and why the parser stopped.
struct ParseError {
    std::size_t byte = 0;
    std::string what;
};

// Builds the document as the parser's own builder does, but keeps the parser's error instead
// of throwing it, so that reading works where exceptions are switched off (the browser's
// module) and a number too large for a double is refused like any other fault.
class DocumentBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    explicit DocumentBuilder(Json& document)
        : json_sax_dom_parser(document, false)
    { }

    // Hides the base's, which throws: the parser calls the builder it is given.
    template <typename Exception>
    bool parse_error(std::size_t position, const std::string&, const Exception& error)
    {
        error_ = ParseError{position, error.what()};
        return false;
    }

    const std::optional<ParseError>& Error() const { return error_; }

private:
    std::optional<ParseError> error_;
};

// Where the parser stopped, as a line and a column of `text`, and the parser's own words about
// what it found there (without its own prefix and position, which can name the line after).
Diagnostic ParseFault(const std::string& fileName, std::string_view text, const ParseError& error)
{
    std::size_t stop = std::min<std::size_t>(error.byte, text.size() + 1);
    std::string_view before = text.substr(0, stop == 0 ? 0 : stop - 1);
    auto line = 1 + std::ranges::count(before, '\n');
    auto lineStart = before.rfind('\n');
    std::size_t column = stop - (lineStart == before.npos ? 0 : lineStart + 1);

    std::string_view what = error.what;
    if (auto position = what.find("parse error"); position != what.npos) {
        if (auto colon = what.find(": ", position); colon != what.npos)
            what.remove_prefix(colon + 2);
    } else if (what.starts_with("[json.exception.")) {
        if (auto bracket = what.find("] "); bracket != what.npos)
            what.remove_prefix(bracket + 2);
    }
    return {fileName, line,
        "not JSON at column " + std::to_string(column) + ": " + Printable(what, what.size())};
}

// Faults that make the text no JSON document at all, in clearer words than a parser's.
Fault CheckText(std::string_view text)
{
    if (text.size() > examinationFileLimit)
        return "the file is larger than " + std::to_string(examinationFileLimit / 1024)
            + " KiB; an examination file holds a few kilobytes of JSON text";
    if (text.find_first_not_of(" \t\r\n") == text.npos)
        return std::string("the file is empty; an examination file holds a JSON object");
    if (auto nul = text.find('\0'); nul != text.npos)
        return "the file is binary (a NUL byte at offset " + std::to_string(nul)
            + "); an examination file is JSON text";
    return std::nullopt;
}

// At most one byte past the limit, so that an oversized file is told from one at the limit.
std::string ReadLimited(std::istream& in)
{
    std::string text(examinationFileLimit + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

std::vector<std::string> EachWithValidUtf8(const std::vector<std::string>& texts)
{
    std::vector<std::string> valid;
    valid.reserve(texts.size());
    for (const std::string& text : texts)
        valid.push_back(WithValidUtf8(text));
    return valid;
}

} // namespace

std::string ExaminationJson(const ExaminationFile& examination)
{
    // Every text is made valid UTF-8 by the rule the command line's JSON follows too, which
    // leaves the dump below nothing to refuse.
    Json document = {
        {"format", examinationFormat},
        {"version", examinationVersion},
        {"knowledgeBase",
            {{"file", WithValidUtf8(examination.knowledgeBaseFile)},
                {"fingerprint", WithValidUtf8(examination.knowledgeBaseFingerprint)}}},
        {"normal", EachWithValidUtf8(examination.normalMuscles)},
        {"abnormal", EachWithValidUtf8(examination.abnormalMuscles)},
    };
    return document.dump(2) + "\n";
}

#if !defined(TAVREL_WITHOUT_FILES) // the browser's build has texts in memory, no files
std::optional<Diagnostic> WriteExaminationFile(
    const ExaminationFile& examination, const std::string& path)
{
    return WriteWholeFile(path, ExaminationJson(examination), "the examination file");
}
#endif

std::optional<Diagnostic> ReadExaminationFile(
    ExaminationFile& examination, std::istream& in, const std::string& fileName)
{
    std::string text = ReadLimited(in);
    if (in.bad())
        return Diagnostic{fileName, 0, "cannot read the examination file"};
    if (auto fault = CheckText(text))
        return Diagnostic{fileName, 0, *fault};

    Json document;
    DocumentBuilder builder(document);
    Json::sax_parse(text, &builder);
    if (builder.Error())
        return ParseFault(fileName, text, *builder.Error());
    ExaminationFile read;
    if (auto fault = ReadDocument(document, read))
        return Diagnostic{fileName, 0, *fault};
    examination = std::move(read);
    return std::nullopt;
}

#if !defined(TAVREL_WITHOUT_FILES) // the browser's build has texts in memory, no files
std::optional<Diagnostic> ReadExaminationFile(ExaminationFile& examination, const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return Diagnostic{path, 0, "cannot open the examination file"};
    return ReadExaminationFile(examination, in, path);
}
#endif

} // namespace tavrel
