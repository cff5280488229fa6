#include "report/examination_file_parts.h"

#include "knowledge/normalise_name.h"
#include "report/valid_utf8.h"

#include <cmath>
#include <unordered_set>
#include <utility>

namespace tavrel::examination_json {

namespace {

// Each value of an enumeration with its word in the file.
constexpr std::pair<MotorUnitPotentials, std::string_view> motorUnitWords[] = {
    {MotorUnitPotentials::normal, "normal"},
    {MotorUnitPotentials::neurogenic, "neurogenic"},
    {MotorUnitPotentials::chronicReinnervation, "chronicReinnervation"},
};
constexpr std::pair<Recruitment, std::string_view> recruitmentWords[] = {
    {Recruitment::normal, "normal"},
    {Recruitment::reduced, "reduced"},
    {Recruitment::discrete, "discrete"},
    {Recruitment::none, "none"},
};
constexpr std::pair<SensoryResult, std::string_view> sensoryResultWords[] = {
    {SensoryResult::normal, "normal"},
    {SensoryResult::reduced, "reduced"},
    {SensoryResult::absent, "absent"},
    {SensoryResult::notDone, "notDone"},
};

template <typename Value, std::size_t count>
std::string_view WordOf(const std::pair<Value, std::string_view> (&words)[count], Value value)
{
    for (const auto& [known, word] : words) {
        if (known == value)
            return word;
    }
    return words[0].second;
}

// The value whose word `json` is; nothing for any other value.
template <typename Value, std::size_t count>
std::optional<Value> ValueOf(
    const std::pair<Value, std::string_view> (&words)[count], const Json& json)
{
    if (!json.is_string())
        return std::nullopt;
    for (const auto& [value, word] : words) {
        if (json.get_ref<const std::string&>() == word)
            return value;
    }
    return std::nullopt;
}

// "one of the texts "a", "b" or "c"", for a message.
template <typename Value, std::size_t count>
std::string OneOf(const std::pair<Value, std::string_view> (&words)[count])
{
    std::string text = "one of the texts ";
    for (std::size_t i = 0; i < count; ++i) {
        text.append(i == 0 ? "" : i + 1 == count ? " or " : ", ");
        text.append("\"").append(words[i].second).append("\"");
    }
    return text;
}

// Reads the member `key` of `object`, when there is one, as one of `words`.
template <typename Value, std::size_t count>
Fault ReadWord(const Json& object, const JsonPath& path, const std::string& key,
    const std::pair<Value, std::string_view> (&words)[count], std::optional<Value>& read)
{
    const Json* member = OptionalMember(object, key);
    if (!member)
        return std::nullopt;
    read = ValueOf(words, *member);
    if (!read)
        return WrongValue(path / key, *member, OneOf(words));
    return std::nullopt;
}

Fault ReadText(const Json& object, const JsonPath& path, const std::string& key, std::string& text)
{
    const Json* member = OptionalMember(object, key);
    if (!member)
        return std::nullopt;
    if (!member->is_string())
        return WrongValue(path / key, *member, "a text");
    text = member->get<std::string>();
    return std::nullopt;
}

Fault ReadSensoryEntry(const Json& entry, const JsonPath& path, SensoryFinding& finding)
{
    if (!entry.is_object())
        return WrongValue(path, entry, "an object with a sensory response's name and result");
    const Json* name = OptionalMember(entry, "response");
    if (!name)
        return Where(path / "response") + " is missing; expected a sensory response's name";
    finding.response
        = name->is_string() ? NormaliseName(name->get_ref<const std::string&>()) : std::string();
    if (finding.response.empty())
        return WrongValue(path / "response", *name, "a sensory response's name");
    const Json* result = OptionalMember(entry, "result");
    if (!result)
        return Where(path / "result") + " is missing; expected " + OneOf(sensoryResultWords);
    auto value = ValueOf(sensoryResultWords, *result);
    if (!value)
        return WrongValue(path / "result", *result, OneOf(sensoryResultWords));
    finding.result = *value;
    const Json* amplitude = OptionalMember(entry, "amplitudeMicrovolts");
    if (!amplitude)
        return std::nullopt;
    if (finding.result == SensoryResult::notDone)
        return WrongValue(path / "amplitudeMicrovolts", *amplitude,
            "no amplitude for a response that was not done");
    if (!amplitude->is_number() || amplitude->get<double>() < 0)
        return WrongValue(path / "amplitudeMicrovolts", *amplitude,
            "an amplitude in microvolts, a number not below 0");
    finding.amplitudeMicrovolts = amplitude->get<double>();
    return std::nullopt;
}

Json TextJson(const std::string& text)
{
    return WithValidUtf8(text);
}

} // namespace

Fault ReadGrades(const Json& value, const JsonPath& path, NeedleGrades& grades)
{
    if (!value.is_object())
        return WrongValue(path, value, "an object with the muscle's grades");
    if (const Json* fibrillations = OptionalMember(value, "fibrillations")) {
        const auto grade = WholeNumberIn(*fibrillations, 0, 4);
        if (!grade)
            return WrongValue(path / "fibrillations", *fibrillations, "a grade from 0 to 4");
        grades.fibrillations = static_cast<int>(*grade);
    }
    if (auto fault = ReadWord(value, path, "motorUnits", motorUnitWords, grades.motorUnits))
        return fault;
    return ReadWord(value, path, "recruitment", recruitmentWords, grades.recruitment);
}

Fault ReadSensory(const Json& document, std::vector<SensoryFinding>& sensory)
{
    const JsonPath path = JsonPath() / "sensory";
    const Json* list = OptionalMember(document, "sensory");
    if (!list)
        return std::nullopt;
    if (!list->is_array())
        return WrongValue(path, *list, "an array of sensory responses");
    std::unordered_set<std::string> recorded;
    for (std::size_t i = 0; i < list->size(); ++i) {
        SensoryFinding finding;
        if (auto fault = ReadSensoryEntry((*list)[i], path / i, finding))
            return fault;
        if (!recorded.insert(finding.response).second)
            return WrongValue(path / i / "response", *OptionalMember((*list)[i], "response"),
                "a response not given before in the file");
        sensory.push_back(std::move(finding));
    }
    return std::nullopt;
}

Fault ReadDetails(const Json& document, ExaminationDetails& details)
{
    const JsonPath path = JsonPath() / "examination";
    const Json* object = OptionalMember(document, "examination");
    if (!object)
        return std::nullopt;
    if (!object->is_object())
        return WrongValue(path, *object, "an object with the examination's details");
    for (auto [key, text] : {std::pair{"patientName", &details.patientName},
             {"patientIdentifier", &details.patientIdentifier}, {"examiner", &details.examiner},
             {"clinicalQuestion", &details.clinicalQuestion}, {"comment", &details.comment}}) {
        if (auto fault = ReadText(*object, path, key, *text))
            return fault;
    }
    if (const Json* side = OptionalMember(*object, "side")) {
        details.side
            = side->is_string() ? SideOf(side->get_ref<const std::string&>()) : std::nullopt;
        if (!details.side)
            return WrongValue(
                path / "side", *side, R"(one of the texts "left", "right" or "both")");
    }
    if (const Json* date = OptionalMember(*object, "date")) {
        if (!date->is_string() || !IsCalendarDate(date->get_ref<const std::string&>()))
            return WrongValue(path / "date", *date, "a calendar date written YYYY-MM-DD");
        details.examinationDate = date->get<std::string>();
    }
    if (const Json* onset = OptionalMember(*object, "onsetDays")) {
        const auto days = WholeNumberIn(*onset, 0, maxOnsetDays);
        if (!days)
            return WrongValue(path / "onsetDays", *onset,
                "the days since onset, a whole number from 0 to " + std::to_string(maxOnsetDays));
        details.onsetDays = static_cast<int>(*days);
    }
    return std::nullopt;
}

Json GradesJson(const NeedleGrades& grades)
{
    Json json = Json::object();
    if (grades.fibrillations)
        json["fibrillations"] = *grades.fibrillations;
    if (grades.motorUnits)
        json["motorUnits"] = WordOf(motorUnitWords, *grades.motorUnits);
    if (grades.recruitment)
        json["recruitment"] = WordOf(recruitmentWords, *grades.recruitment);
    return json;
}

Json SensoryJson(const std::vector<SensoryFinding>& sensory)
{
    Json list = Json::array();
    for (const SensoryFinding& finding : sensory) {
        Json entry = {{"response", TextJson(finding.response)},
            {"result", WordOf(sensoryResultWords, finding.result)}};
        // JSON has no infinity or NaN; the model never records them.
        if (finding.amplitudeMicrovolts && std::isfinite(*finding.amplitudeMicrovolts))
            entry["amplitudeMicrovolts"] = *finding.amplitudeMicrovolts;
        list.push_back(std::move(entry));
    }
    return list;
}

Json DetailsJson(const ExaminationDetails& details)
{
    Json json = Json::object();
    auto text = [&json](const char* key, const std::string& value) {
        if (!value.empty())
            json[key] = TextJson(value);
    };
    text("patientName", details.patientName);
    text("patientIdentifier", details.patientIdentifier);
    if (details.side)
        json["side"] = SideText(*details.side);
    text("examiner", details.examiner);
    text("date", details.examinationDate);
    if (details.onsetDays)
        json["onsetDays"] = *details.onsetDays;
    text("clinicalQuestion", details.clinicalQuestion);
    text("comment", details.comment);
    return json;
}

} // namespace tavrel::examination_json
