#include "web/module/page_session.h"

#include "cli/diagnosis_json.h"
#include "cli/explain_json.h"
#include "cli/json_output.h"
#include "diagram/build_diagram.h"
#include "diagram/label_tooltip.h"
#include "render/findings_overlay.h"
#include "render/label_walk.h"
#include "render/legible_frame.h"
#include "render/picking.h"
#include "render/svg_canvas.h"
#include "report/base64.h"
#include "report/examination_file.h"
#include "report/examination_file_parts.h"
#include "report/report_text.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <sstream>

namespace tavrel::web {

namespace {

using Json = cli::Json;

// The largest frame side the page asks for; the picture's text stays a few megabytes.
constexpr std::int64_t largestSide = 8192;

// Requests are parsed without exceptions: a text that is not JSON is a discarded value.
Json ParseRequest(std::string_view request)
{
    Json parsed = Json::parse(request, nullptr, false);
    return parsed.is_object() ? parsed : Json::object();
}

std::optional<std::string> TextMember(const Json& request, const char* key)
{
    const auto found = request.find(key);
    if (found == request.end() || !found->is_string())
        return std::nullopt;
    return found->get_ref<const std::string&>();
}

// The bytes of a base64 text, so that a file reaches the reader byte for byte whatever its
// encoding; nothing when the text is not base64.
std::optional<std::string> DecodeBase64(std::string_view text)
{
    constexpr std::string_view alphabet
        = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    while (text.ends_with('='))
        text.remove_suffix(1);
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3 + 3);
    std::uint32_t bits = 0;
    int count = 0;
    for (char c : text) {
        const auto value = alphabet.find(c);
        if (value == alphabet.npos)
            return std::nullopt;
        bits = (bits << 6) | static_cast<std::uint32_t>(value);
        count += 6;
        if (count >= 8) {
            count -= 8;
            bytes += static_cast<char>((bits >> count) & 0xFFu);
        }
    }
    return bytes;
}

// A file's bytes, given in base64 as "bytes".
std::optional<std::string> BytesMember(const Json& request)
{
    const auto text = TextMember(request, "bytes");
    return text ? DecodeBase64(*text) : std::nullopt;
}

std::optional<std::int64_t> NumberMember(const Json& request, const char* key)
{
    const auto found = request.find(key);
    if (found == request.end() || !found->is_number())
        return std::nullopt;
    const double value = found->get<double>();
    if (!(value >= -1e9 && value <= 1e9)) // NaN too
        return std::nullopt;
    return static_cast<std::int64_t>(value);
}

bool FlagMember(const Json& request, const char* key)
{
    const auto found = request.find(key);
    return found != request.end() && found->is_boolean() && found->get<bool>();
}

std::optional<FindingList> ListMember(const Json& request)
{
    const auto list = TextMember(request, "list");
    if (list == "normal")
        return FindingList::normal;
    if (list == "abnormal")
        return FindingList::abnormal;
    return std::nullopt;
}

std::optional<FrameRect> FrameMember(const Json& request)
{
    const auto width = NumberMember(request, "width");
    const auto height = NumberMember(request, "height");
    if (!width || !height)
        return std::nullopt;
    const auto side = [](std::int64_t value) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 1, largestSide));
    };
    return FrameRect{0, 0, side(*width), side(*height)};
}

std::string Dump(const Json& document)
{
    std::ostringstream out;
    cli::WriteJson(out, document);
    return out.str();
}

std::string Refusal(const std::string& why)
{
    return Dump(Json{{"error", why}});
}

std::string_view ListName(FindingList list)
{
    return list == FindingList::normal ? "normal" : "abnormal";
}

std::string_view OutcomeName(AddOutcome outcome)
{
    switch (outcome) {
    case AddOutcome::added:
        return "added";
    case AddOutcome::alreadyListed:
        return "alreadyListed";
    case AddOutcome::moved:
        return "moved";
    }
    return "";
}

Json EvidenceJson(const ExplanationWords& words)
{
    Json next = Json::array();
    for (const NextMuscleWords& muscle : words.nextMuscles)
        next.push_back({{"muscle", muscle.muscle}, {"text", muscle.text}});
    return {{"localisation", words.localisation}, {"reasons", words.reasons},
        {"warnings", words.warnings}, {"candidates", words.candidates},
        {"ruledOut", words.ruledOut}, {"cannotTellApart", words.cannotTellApart},
        {"nextMuscles", std::move(next)}};
}

Json RectJson(const Rect& rect)
{
    return {{"left", rect.left}, {"top", rect.top}, {"right", rect.right}, {"bottom", rect.bottom}};
}

std::int32_t MuscleLabelCount(const PlexusDiagram& diagram)
{
    if (!diagram.built)
        return 0;
    return std::min(diagram.graph.MuscleCount(),
        static_cast<std::int32_t>(
            std::min(diagram.layout.nodes.size(), diagram.graph.muscleNames.size())));
}

std::optional<WalkDirection> DirectionOf(const std::optional<std::string>& name)
{
    if (name == "left")
        return WalkDirection::left;
    if (name == "right")
        return WalkDirection::right;
    if (name == "up")
        return WalkDirection::up;
    if (name == "down")
        return WalkDirection::down;
    return std::nullopt;
}

// Each entry's grades, in the list's order, written as the examination file writes them.
Json GradesOf(const std::vector<NeedleFinding>& list)
{
    Json grades = Json::array();
    for (const NeedleFinding& finding : list)
        grades.push_back(examination_json::GradesJson(finding.grades));
    return grades;
}

// The sensory table's rows (`SensoryTable`), each with what is recorded of it as the
// examination file writes it.
Json SensoryRowsOf(const ExaminationModel& model)
{
    Json rows = Json::array();
    for (const SensoryTableRow& row :
        SensoryTable(model.Table().sensoryResponses, model.CurrentFindings().sensory)) {
        Json json{{"response", row.response}, {"label", row.label}};
        if (row.recorded) {
            const Json written = examination_json::SensoryJson({*row.recorded}).front();
            for (const auto& [key, value] : written.items())
                json[key] = value;
        }
        rows.push_back(std::move(json));
    }
    return rows;
}

std::string SvgOf(const PlexusDiagram& diagram, const FindingsOverlay& overlay)
{
    SvgCanvas canvas(diagram.frameRect.Width(), diagram.frameRect.Height());
    PaintDiagramWithFindings(diagram, overlay, canvas);
    return canvas.Document();
}

// The findings, undo, the results and the evidence, as the page shows them.
Json StateOf(const ExaminationModel& model)
{
    const Findings& findings = model.CurrentFindings();
    const auto& results = model.Results();
    Json warnings = Json::array();
    for (const Diagnostic& warning : model.LoadWarnings())
        warnings.push_back(FormatError(warning));
    Json state{{"loaded", model.HasKnowledgeBase()}, {"fileName", model.Identity().fileName},
        {"description", model.Identity().description}, {"warnings", std::move(warnings)},
        {"frame",
            {{"width", model.Diagram().frameRect.Width()},
                {"height", model.Diagram().frameRect.Height()}}},
        {"normal", MuscleNames(findings.normal)}, {"abnormal", MuscleNames(findings.abnormal)},
        {"grades",
            {{"normal", GradesOf(findings.normal)}, {"abnormal", GradesOf(findings.abnormal)}}},
        {"sensory", SensoryRowsOf(model)},
        {"details", examination_json::DetailsJson(findings.details)}, {"canUndo", model.CanUndo()},
        {"canRedo", model.CanRedo()}};
    state["results"] = results ? Json{{"impressionText", results->impressionText},
                           {"othersText", results->othersText}, {"outOfDate", results->outOfDate}}
                               : Json(nullptr);
    state["evidence"]
        = results && results->evidence ? EvidenceJson(results->evidence->words) : Json(nullptr);
    return state;
}

// The smallest frame in which the labels stay apart, so that the page can keep the diagram at
// least that large, as the window does.
Json SmallestFrameJson(const ExaminationModel& model)
{
    const FrameRect smallest = SmallestLegibleFrame(
        model.Diagram(), model.Table(), normalPictureFrame, FrameRect{0, 0, 200, 100});
    return {{"width", smallest.Width()}, {"height", smallest.Height()}};
}

} // namespace

std::string PageSession::Load(std::string_view request)
{
    const Json parsed = ParseRequest(request);
    const auto text = BytesMember(parsed);
    const auto fileName = TextMember(parsed, "fileName");
    const auto frame = FrameMember(parsed);
    if (!text || !fileName || fileName->empty() || !frame)
        return Refusal("load takes the bytes in base64, the file name, the width and the height");
    std::istringstream in(*text, std::ios::binary);
    if (auto error = model_.Load(in, *fileName, *frame))
        return Refusal(FormatError(*error));
    Json answer = StateOf(model_);
    answer["smallest"] = SmallestFrameJson(model_);
    answer["lacking"] = model_.ListedMusclesTheTableLacks();
    return Dump(answer);
}

std::string PageSession::SetFrame(std::string_view request)
{
    const auto frame = FrameMember(ParseRequest(request));
    if (!frame)
        return Refusal("setFrame takes the width and the height");
    model_.SetFrame(*frame);
    return State({});
}

std::string PageSession::Picture(std::string_view request)
{
    const bool overlay = FlagMember(ParseRequest(request), "overlay");
    return SvgOf(model_.Diagram(), overlay ? model_.Overlay() : FindingsOverlay{});
}

std::string PageSession::Labels(std::string_view) const
{
    const PlexusDiagram& diagram = model_.Diagram();
    Json labels = Json::array();
    for (std::int32_t muscle = 0; muscle < MuscleLabelCount(diagram); ++muscle) {
        const NodeGeometry& node = diagram.layout.Node(muscle);
        labels.push_back({{"index", muscle},
            {"name", diagram.graph.muscleNames[static_cast<std::size_t>(muscle)]},
            {"label", RectJson(node.label)}, {"cell", RectJson(node.box)},
            {"centre", {{"x", node.labelCentre.x}, {"y", node.labelCentre.y}}}});
    }
    return Dump(Json{{"labels", std::move(labels)}});
}

std::string PageSession::Pick(std::string_view request) const
{
    const Json parsed = ParseRequest(request);
    const auto x = NumberMember(parsed, "x");
    const auto y = NumberMember(parsed, "y");
    if (!x || !y)
        return Refusal("pick takes x and y");
    const int atX = static_cast<int>(*x);
    const int atY = static_cast<int>(*y);
    const Findings& findings = model_.CurrentFindings();
    const FindingLists lists{MuscleNames(findings.normal), MuscleNames(findings.abnormal)};
    const auto muscle = PickMuscleAt(model_.Diagram(), model_.Table(), atX, atY);
    const auto tooltip = LabelTooltip(model_.Diagram(), model_.Table(), lists, atX, atY);
    return Dump(Json{{"muscle", muscle ? Json(*muscle) : Json(nullptr)},
        {"tooltip", tooltip ? Json(*tooltip) : Json(nullptr)}});
}

std::string PageSession::Walk(std::string_view request) const
{
    const Json parsed = ParseRequest(request);
    const auto from = NumberMember(parsed, "from");
    const auto way = DirectionOf(TextMember(parsed, "direction"));
    if (!from || !way)
        return Refusal("walk takes from and a direction");
    const std::int32_t count = MuscleLabelCount(model_.Diagram());
    const std::int32_t start = *from >= 0 && *from < count ? static_cast<std::int32_t>(*from) : -1;
    return Dump(Json{{"index", NextLabel(model_.Diagram().layout, count, start, *way)}});
}

std::string PageSession::Add(std::string_view request)
{
    const Json parsed = ParseRequest(request);
    const auto list = ListMember(parsed);
    const auto muscle = TextMember(parsed, "muscle");
    if (!list || !muscle || muscle->empty())
        return Refusal("add takes the list and the muscle");
    const AddedFinding added = model_.AddOnce(*list, *muscle);
    return Dump(Json{{"outcome", OutcomeName(added.outcome)}, {"list", ListName(added.list)},
        {"index", added.index}, {"state", StateOf(model_)}});
}

std::string PageSession::Remove(std::string_view request)
{
    const Json parsed = ParseRequest(request);
    const auto list = ListMember(parsed);
    const auto index = NumberMember(parsed, "index");
    if (!list || !index || *index < 0)
        return Refusal("remove takes the list and the entry's index");
    model_.Remove(*list, static_cast<std::size_t>(*index));
    return State({});
}

std::string PageSession::SetGrades(std::string_view request)
{
    const Json parsed = ParseRequest(request);
    const auto list = ListMember(parsed);
    const auto index = NumberMember(parsed, "index");
    const auto given = parsed.find("grades");
    if (!list || !index || *index < 0 || given == parsed.end())
        return Refusal("setGrades takes the list, the entry's index and the grades");
    NeedleGrades grades;
    if (auto fault
        = examination_json::ReadGrades(*given, examination_json::JsonPath() / "grades", grades))
        return Refusal(*fault);
    if (!model_.SetGrades(*list, static_cast<std::size_t>(*index), grades))
        return Refusal("the list has no entry " + std::to_string(*index));
    return State({});
}

std::string PageSession::SetSensory(std::string_view request)
{
    // Read as the one entry of an examination file's sensory array, by the file's own reader.
    const Json document{{"sensory", Json::array({ParseRequest(request)})}};
    std::vector<SensoryFinding> read;
    if (auto fault = examination_json::ReadSensory(document, read))
        return Refusal(*fault);
    if (!model_.SetSensory(read.front()))
        return Refusal(read.front().response + " cannot be recorded so");
    return State({});
}

std::string PageSession::ClearSensory(std::string_view request)
{
    const auto response = TextMember(ParseRequest(request), "response");
    if (!response)
        return Refusal("clearSensory takes the response");
    model_.ClearSensory(*response);
    return State({});
}

std::string PageSession::SetDetails(std::string_view request)
{
    const Json parsed = ParseRequest(request);
    const auto given = parsed.find("examination");
    if (given == parsed.end() || !given->is_object())
        return Refusal("setDetails takes the examination's details");
    // A typed date and a whole number of days reach the model as typed, so that a date off the
    // calendar or an onset out of range is refused in the model's words, as in the window.
    Json typed = *given;
    ExaminationDetails details;
    if (const auto date = TextMember(typed, "date")) {
        details.examinationDate = *date;
        typed.erase("date");
    }
    if (const auto onset = typed.find("onsetDays");
        onset != typed.end() && onset->is_number_integer()) {
        details.onsetDays = static_cast<int>(std::clamp<std::int64_t>(
            onset->get<std::int64_t>(), -1, std::int64_t{maxOnsetDays} + 1));
        typed.erase("onsetDays");
    }
    if (auto fault = examination_json::ReadDetails(Json{{"examination", typed}}, details))
        return Refusal(*fault);
    if (auto why = model_.SetDetails(std::move(details)))
        return Refusal(*why);
    return State({});
}

std::string PageSession::Clear(std::string_view)
{
    model_.Clear();
    return State({});
}

std::string PageSession::Undo(std::string_view)
{
    const std::string before = model_.Identity().fingerprint;
    model_.Undo();
    return StepAnswer(before);
}

std::string PageSession::Redo(std::string_view)
{
    const std::string before = model_.Identity().fingerprint;
    model_.Redo();
    return StepAnswer(before);
}

// The state after an undo or a redo; one that brought another knowledge base back also gives
// that one's smallest legible frame, as a load does.
std::string PageSession::StepAnswer(const std::string& fingerprintBefore) const
{
    Json answer = StateOf(model_);
    if (model_.Identity().fingerprint != fingerprintBefore)
        answer["smallest"] = SmallestFrameJson(model_);
    return Dump(answer);
}

std::string PageSession::Diagnose(std::string_view)
{
    if (auto why = model_.Diagnose())
        return Refusal(*why);
    return State({});
}

std::string PageSession::DiagnosisDocument(std::string_view) const
{
    if (!model_.Results())
        return Refusal("no Diagnosis has run");
    return Dump(cli::DiagnosisJson(model_.Results()->sites));
}

std::string PageSession::ExplainDocument(std::string_view) const
{
    if (!model_.ResultsCurrent() || !model_.Results()->evidence)
        return Refusal("the evidence belongs to a Diagnosis of the lists as they stand");
    const DiagnosisEvidence& evidence = *model_.Results()->evidence;
    return Dump(cli::ExplainJson(model_.Table(), evidence.explanation, evidence.words));
}

std::string PageSession::Report(std::string_view request)
{
    const Json parsed = ParseRequest(request);
    const auto date = TextMember(parsed, "date");
    if (!date)
        return Refusal("report takes the date");
    if (!model_.HasKnowledgeBase())
        return Refusal("no knowledge base is loaded");
    // As the window's report: the Diagnosis first when its texts are missing or out of date,
    // and the diagram in its designed size.
    if (!model_.ResultsCurrent())
        model_.Diagnose();
    PlexusDiagram designed = model_.Diagram();
    RelayOutDiagram(designed, normalPictureFrame);
    const bool overlay = FlagMember(parsed, "overlay");
    const std::string svg = SvgOf(designed, overlay ? model_.Overlay() : FindingsOverlay{});
    const ReportContent content = model_.BuildReport(*date);
    return HtmlReport(content, "data:image/svg+xml;base64," + Base64(svg));
}

std::string PageSession::OpenFindings(std::string_view request)
{
    const Json parsed = ParseRequest(request);
    const auto text = BytesMember(parsed);
    const auto fileName = TextMember(parsed, "fileName");
    if (!text || !fileName)
        return Refusal("openFindings takes the bytes in base64 and the file name");
    std::istringstream in(*text, std::ios::binary);
    const OpenedFindings opened = model_.OpenFindings(in, *fileName, Repeats::dropped);
    if (opened.refusal)
        return Refusal(FormatError(*opened.refusal));
    return Dump(Json{{"warning", opened.mismatchWarning}, {"droppedRepeats", opened.droppedRepeats},
        {"state", StateOf(model_)}});
}

std::string PageSession::SaveFindings(std::string_view) const
{
    const std::string text = model_.FindingsDocument();
    if (auto why = WhyDocumentCannotBeSaved(text))
        return Refusal(*why);
    return Dump(Json{{"text", text}});
}

std::string PageSession::State(std::string_view) const
{
    return Dump(StateOf(model_));
}

} // namespace tavrel::web
