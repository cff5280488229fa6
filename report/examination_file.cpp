#include "report/examination_file.h"

#include "knowledge/normalise_name.h"
#include "report/examination_file_parts.h"
#include "report/fingerprint.h"
#include "report/valid_utf8.h"
#include "report/whole_file.h"

#include <algorithm>
#if !defined(TAVREL_WITHOUT_FILES)
#include <fstream>
#endif

namespace tavrel {

namespace {

using namespace examination_json;

// The member `key` of the object at `path`, which must exist and pass `holds`.
template <typename Holds>
Fault FindMember(const Json& object, const JsonPath& path, const std::string& key, Holds holds,
    std::string_view expected, const Json*& member)
{
    const Json* found = OptionalMember(object, key);
    if (!found)
        return Where(path / key) + " is missing; expected " + std::string(expected);
    if (!holds(*found))
        return WrongValue(path / key, *found, expected);
    member = found;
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

Fault CheckFormat(const Json& document, int& readVersion)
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
    const auto known = WholeNumberIn(*version, examinationVersion, examinationVersionWithDetails);
    if (!known)
        return WrongValue(root / "version", *version,
            "version " + std::to_string(examinationVersion) + " or "
                + std::to_string(examinationVersionWithDetails)
                + ", the versions this program reads");
    readVersion = static_cast<int>(*known);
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

// A muscle's name, normalised; empty when `entry` holds none.
std::string MuscleNameIn(const Json& entry)
{
    return entry.is_string() ? NormaliseName(entry.get_ref<const std::string&>()) : std::string();
}

// An entry of a version 2 list: a muscle's name, or an object with the name and its grades.
Fault ReadGradedEntry(
    const Json& entry, const JsonPath& path, std::string& name, NeedleGrades& grades)
{
    constexpr std::string_view expected
        = "a muscle name, or an object with the muscle and its grades";
    if (!entry.is_object()) {
        name = MuscleNameIn(entry);
        return name.empty() ? WrongValue(path, entry, expected) : std::nullopt;
    }
    const Json* muscle = OptionalMember(entry, "muscle");
    if (!muscle)
        return Where(path / "muscle") + " is missing; expected a muscle name";
    name = MuscleNameIn(*muscle);
    if (name.empty())
        return WrongValue(path / "muscle", *muscle, "a muscle name");
    const Json* given = OptionalMember(entry, "grades");
    return given ? ReadGrades(*given, path / "grades", grades) : std::nullopt;
}

// The list `key`: names only in version 1; names or graded entries in version 2.
Fault ReadMuscleList(const Json& document, const std::string& key, int version,
    std::vector<std::string>& names, std::vector<NeedleGrades>& grades)
{
    const JsonPath path = JsonPath() / key;
    const Json* list = nullptr;
    if (auto fault = FindMember(document, JsonPath(), key, IsArray,
            "an array of muscle names (the " + key + " muscles)", list))
        return fault;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& entry = (*list)[i];
        std::string name;
        NeedleGrades graded;
        if (version == examinationVersion) {
            name = MuscleNameIn(entry);
            if (name.empty())
                return WrongValue(path / i, entry, "a muscle name");
        } else if (auto fault = ReadGradedEntry(entry, path / i, name, graded)) {
            return fault;
        }
        names.push_back(std::move(name));
        grades.push_back(graded);
    }
    return std::nullopt;
}

bool AnyGraded(const std::vector<NeedleGrades>& grades)
{
    return std::ranges::any_of(grades, [](const NeedleGrades& each) { return !each.IsEmpty(); });
}

Fault ReadDocument(const Json& document, ExaminationFile& read)
{
    int version = examinationVersion;
    if (auto fault = CheckFormat(document, version))
        return fault;
    if (auto fault = ReadKnowledgeBase(document, read))
        return fault;
    if (auto fault
        = ReadMuscleList(document, "normal", version, read.normalMuscles, read.normalGrades))
        return fault;
    if (auto fault
        = ReadMuscleList(document, "abnormal", version, read.abnormalMuscles, read.abnormalGrades))
        return fault;
    // Grades only when some entry has them, as `ExaminationFile` keeps them.
    if (!AnyGraded(read.normalGrades) && !AnyGraded(read.abnormalGrades)) {
        read.normalGrades.clear();
        read.abnormalGrades.clear();
    }
    if (version == examinationVersion)
        return std::nullopt;
    if (auto fault = ReadDetails(document, read.details))
        return fault;
    return ReadSensory(document, read.sensory);
}

// Where the parser stopped, as a line and a column of `text`, and the parser's own words about
// what it found there (without its own prefix and position, which can name the line after).
Diagnostic ParseFault(
    const std::string& fileName, std::string_view text, std::size_t byte, std::string_view what)
{
    std::size_t stop = std::min<std::size_t>(byte, text.size() + 1);
    std::string_view before = text.substr(0, stop == 0 ? 0 : stop - 1);
    auto line = 1 + std::ranges::count(before, '\n');
    auto lineStart = before.rfind('\n');
    std::size_t column = stop - (lineStart == before.npos ? 0 : lineStart + 1);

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

// Takes nothing from a text but the parser's first error, which it is handed rather than
// thrown: the reader works the same where C++ exceptions are switched off.
class FirstParseError : public nlohmann::json_sax<Json> {
public:
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(
        std::size_t position, const std::string&, const nlohmann::detail::exception& error) override
    {
        byte = position;
        what = error.what();
        return false;
    }

    std::size_t byte = 0;
    std::string what;
};

// The JSON document of `text`, or the fault that stops its parse.
std::optional<Diagnostic> ParseDocument(
    const std::string& fileName, const std::string& text, Json& document)
{
    document = Json::parse(text, nullptr, false);
    if (!document.is_discarded())
        return std::nullopt;
    FirstParseError error;
    Json::sax_parse(text, &error);
    return ParseFault(fileName, text, error.byte, error.what);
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

// The names as an array; a muscle with grades as an object with its name and grades.
Json MuscleListJson(const std::vector<std::string>& names, const std::vector<NeedleGrades>& grades)
{
    Json list = Json::array();
    for (std::size_t i = 0; i < names.size(); ++i) {
        Json name = WithValidUtf8(names[i]);
        if (i >= grades.size() || grades[i].IsEmpty())
            list.push_back(std::move(name));
        else
            list.push_back({{"muscle", std::move(name)}, {"grades", GradesJson(grades[i])}});
    }
    return list;
}

} // namespace

int VersionNeeded(const ExaminationFile& examination)
{
    const bool graded
        = AnyGraded(examination.normalGrades) || AnyGraded(examination.abnormalGrades);
    if (graded || !examination.sensory.empty() || !examination.details.IsEmpty())
        return examinationVersionWithDetails;
    return examinationVersion;
}

std::string ExaminationJson(const ExaminationFile& examination)
{
    // Every text is made valid UTF-8 by the rule the command line's JSON follows too, which
    // leaves the dump below nothing to refuse.
    const int version = VersionNeeded(examination);
    Json document = {
        {"format", examinationFormat},
        {"version", version},
        {"knowledgeBase",
            {{"file", WithValidUtf8(examination.knowledgeBaseFile)},
                {"fingerprint", WithValidUtf8(examination.knowledgeBaseFingerprint)}}},
    };
    if (version == examinationVersionWithDetails)
        document["examination"] = DetailsJson(examination.details);
    document["normal"] = MuscleListJson(examination.normalMuscles, examination.normalGrades);
    document["abnormal"] = MuscleListJson(examination.abnormalMuscles, examination.abnormalGrades);
    if (version == examinationVersionWithDetails)
        document["sensory"] = SensoryJson(examination.sensory);
    return document.dump(2) + "\n";
}

std::optional<std::string> WhyDocumentCannotBeSaved(std::string_view text)
{
    if (text.size() <= examinationFileLimit)
        return std::nullopt;
    return "the findings would make a file larger than "
        + std::to_string(examinationFileLimit / 1024)
        + " KiB, which could not be opened again; the file is not written";
}

#if !defined(TAVREL_WITHOUT_FILES) // the browser's build has texts in memory, no files
std::optional<Diagnostic> WriteExaminationFile(
    const ExaminationFile& examination, const std::string& path)
{
    // A file the reader would refuse is not written: the findings stay unsaved, and the old
    // file, if any, as it was.
    const std::string text = ExaminationJson(examination);
    if (auto why = WhyDocumentCannotBeSaved(text))
        return Diagnostic{path, 0, *why};
    return WriteWholeFile(path, text, "the examination file");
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
    if (auto error = ParseDocument(fileName, text, document))
        return error;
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
