#include "render/findings_overlay.h"
#include "report/base64.h"
#include "web/module/page_session.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace tavrel::web {
namespace {

using Json = nlohmann::ordered_json;

std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

const std::string exampleKb = TAVREL_KB_DIR "/example.txt";
const std::string armKb = TAVREL_KB_DIR "/brachial-plexus.txt";

Json Answer(const std::string& text)
{
    Json answer = Json::parse(text, nullptr, false);
    EXPECT_FALSE(answer.is_discarded()) << text;
    return answer;
}

std::string LoadRequest(const std::string& bytes, const std::string& fileName)
{
    return Json{{"bytes", Base64(bytes)}, {"fileName", fileName}, {"width", 1135}, {"height", 502}}
        .dump();
}

// The example loaded with DELTOID normal and BRACHIALIS, TRICEPS abnormal: a radial nerve lesion.
PageSession RadialSession()
{
    PageSession session;
    const Json loaded = Answer(session.Load(LoadRequest(FileBytes(exampleKb), "example.txt")));
    EXPECT_EQ(loaded["fileName"], "example.txt");
    session.Add(R"({"list": "normal", "muscle": "DELTOID"})");
    session.Add(R"({"list": "abnormal", "muscle": "BRACHIALIS"})");
    session.Add(R"({"list": "abnormal", "muscle": "TRICEPS"})");
    return session;
}

TEST(PageSession, LoadsTheBytesAndDiagnosesAsTheModelDoes)
{
    PageSession session = RadialSession();
    const Json state = Answer(session.Diagnose("{}"));
    ExaminationModel model;
    ASSERT_FALSE(model.Load(exampleKb, normalPictureFrame));
    model.Add(FindingList::normal, "DELTOID");
    model.Add(FindingList::abnormal, "BRACHIALIS");
    model.Add(FindingList::abnormal, "TRICEPS");
    ASSERT_FALSE(model.Diagnose());
    EXPECT_EQ(state["results"]["impressionText"], model.Results()->impressionText);
    EXPECT_EQ(state["results"]["othersText"], model.Results()->othersText);
    EXPECT_EQ(state["evidence"]["localisation"], model.Results()->evidence->words.localisation);
    EXPECT_EQ(state["abnormal"], Json::array({"BRACHIALIS", "TRICEPS"}));
    EXPECT_EQ(
        Answer(session.ExplainDocument("{}"))["impressionText"], model.Results()->impressionText);
}

TEST(PageSession, AddsEachMuscleOnceAndSaysWhatItDid)
{
    PageSession session = RadialSession();
    const Json again = Answer(session.Add(R"({"list": "abnormal", "muscle": "TRICEPS"})"));
    EXPECT_EQ(again["outcome"], "alreadyListed");
    EXPECT_EQ(again["index"], 1);
    const Json moved = Answer(session.Add(R"({"list": "abnormal", "muscle": "DELTOID"})"));
    EXPECT_EQ(moved["outcome"], "moved");
    EXPECT_EQ(moved["state"]["normal"], Json::array());
    EXPECT_EQ(Answer(session.Undo("{}"))["normal"], Json::array({"DELTOID"}));
}

TEST(PageSession, PicksTheMuscleAtItsLabelAndGivesItsTooltip)
{
    PageSession session = RadialSession();
    const Json labels = Answer(session.Labels("{}"))["labels"];
    ASSERT_FALSE(labels.empty());
    const Json& first = labels.front();
    const Json picked = Answer(
        session.Pick(Json{{"x", first["centre"]["x"]}, {"y", first["centre"]["y"]}}.dump()));
    EXPECT_EQ(picked["muscle"], first["name"]);
    EXPECT_TRUE(picked["tooltip"].is_string());
    EXPECT_TRUE(Answer(session.Pick(R"({"x": -500, "y": -500})"))["muscle"].is_null());
}

TEST(PageSession, ARefusedFileLeavesTheExaminationAsItWas)
{
    PageSession session = RadialSession();
    const std::string before = session.State("{}");
    const Json refused = Answer(session.Load(LoadRequest("<HEADER>\nnothing\n", "bad.txt")));
    EXPECT_EQ(refused["error"].get<std::string>().rfind("bad.txt:", 0), 0u) << refused.dump();
    const Json broken = Answer(session.OpenFindings(
        Json{{"bytes", Base64("{\"version\": 1e999}")}, {"fileName", "exam.json"}}.dump()));
    EXPECT_EQ(broken["error"],
        "exam.json:1: error: not JSON at column 17: number overflow "
        "parsing '1e999'");
    EXPECT_EQ(session.State("{}"), before);
}

// A request the page should never send still gets an answer, never a crash.
class MalformedRequest : public testing::TestWithParam<const char*> { };

TEST_P(MalformedRequest, IsRefusedWithAReason)
{
    PageSession session = RadialSession();
    EXPECT_TRUE(Answer(session.Load(GetParam())).contains("error"));
    EXPECT_TRUE(Answer(session.Add(GetParam())).contains("error"));
    EXPECT_TRUE(Answer(session.Remove(GetParam())).contains("error"));
    EXPECT_TRUE(Answer(session.Pick(GetParam())).contains("error"));
    EXPECT_TRUE(Answer(session.OpenFindings(GetParam())).contains("error"));
}

INSTANTIATE_TEST_SUITE_P(Requests, MalformedRequest,
    testing::Values("", "not json", "[1, 2]", R"({"list": 3, "muscle": [], "x": "1"})",
        R"({"bytes": "@@@", "fileName": "a.txt", "width": 10, "height": 10, "list": "normal"})",
        R"({"width": 1e300, "height": -1e300, "index": -4, "x": null})"));

TEST(PageSession, SavedFindingsOpenAgain)
{
    PageSession saved = RadialSession();
    const std::string text = Answer(saved.SaveFindings("{}"))["text"];
    PageSession opened = RadialSession();
    opened.Clear("{}");
    const Json answer = Answer(
        opened.OpenFindings(Json{{"bytes", Base64(text)}, {"fileName", "radial.json"}}.dump()));
    EXPECT_EQ(answer["warning"], "");
    EXPECT_EQ(answer["state"]["abnormal"], Json::array({"BRACHIALIS", "TRICEPS"}));
}

// A control character is six bytes in JSON: a comment of 200,000 of them would make a file the
// reader refuses, so none is given and the findings stay as they were.
TEST(PageSession, RefusesToSaveFindingsTooLargeToOpenAgain)
{
    PageSession session = RadialSession();
    const Json details{{"examination", {{"comment", std::string(200'000, '\x01')}}}};
    ASSERT_FALSE(Answer(session.SetDetails(details.dump())).contains("error"));
    const Json answer = Answer(session.SaveFindings("{}"));
    EXPECT_FALSE(answer.contains("text"));
    EXPECT_NE(answer.value("error", "").find("larger than 1024 KiB"), std::string::npos);
    EXPECT_EQ(Answer(session.State("{}"))["abnormal"], Json::array({"BRACHIALIS", "TRICEPS"}));
}

// The standard arm file, with its sensory section, and FIRST DORSAL INTEROSSEOUS abnormal.
PageSession StudySession()
{
    PageSession session;
    session.Load(LoadRequest(FileBytes(armKb), "brachial-plexus.txt"));
    session.Add(R"({"list": "abnormal", "muscle": "FIRST DORSAL INTEROSSEOUS"})");
    return session;
}

// An undone load brings the earlier knowledge base back with the smallest frame its labels
// need, which the page keeps the diagram at; an undone entry says no frame.
TEST(PageSession, UndoingALoadGivesTheEarlierKnowledgeBasesSmallestFrame)
{
    PageSession session = RadialSession();
    const Json example = Answer(session.State("{}"));
    const Json arm = Answer(session.Load(LoadRequest(FileBytes(armKb), "brachial-plexus.txt")));
    ASSERT_EQ(arm["fileName"], "brachial-plexus.txt");
    const Json exampleAgain
        = Answer(session.Load(LoadRequest(FileBytes(exampleKb), "example.txt")));

    const Json undone = Answer(session.Undo("{}"));
    EXPECT_EQ(undone["fileName"], "brachial-plexus.txt");
    EXPECT_EQ(undone["smallest"], arm["smallest"]);
    const Json redone = Answer(session.Redo("{}"));
    EXPECT_EQ(redone["fileName"], "example.txt");
    EXPECT_EQ(redone["smallest"], exampleAgain["smallest"]);
    EXPECT_EQ(redone["normal"], example["normal"]);

    session.Add(R"({"list": "normal", "muscle": "BICEPS"})");
    EXPECT_FALSE(Answer(session.Undo("{}")).contains("smallest"));
}

TEST(PageSession, GradesAListedEntryInOneUndoStepAndBadgesItOnTheDiagram)
{
    PageSession session = StudySession();
    const Json state = Answer(session.SetGrades(
        R"({"list": "abnormal", "index": 0,
            "grades": {"fibrillations": 2, "motorUnits": "neurogenic", "recruitment": "reduced"}})"));
    EXPECT_EQ(state["grades"]["abnormal"],
        Json::parse(
            R"([{"fibrillations": 2, "motorUnits": "neurogenic", "recruitment": "reduced"}])"));
    const NeedleGrades grades{2, MotorUnitPotentials::neurogenic, Recruitment::reduced};
    // The badge's text as an SVG text element holds it.
    std::string badge = GradeBadgeText(grades);
    badge.insert(badge.begin(), '>');
    badge.push_back('<');
    EXPECT_NE(session.Picture(R"({"overlay": true})").find(badge), std::string::npos);
    EXPECT_EQ(session.Picture(R"({"overlay": false})").find(badge), std::string::npos);
    EXPECT_EQ(Answer(session.Undo("{}"))["grades"]["abnormal"], Json::parse("[{}]"));
    EXPECT_EQ(session.Picture(R"({"overlay": true})").find(badge), std::string::npos);
}

TEST(PageSession, ListsTheKnowledgeBasesSensoryResponsesAndRecordsThem)
{
    PageSession session = StudySession();
    const Json rows = Answer(session.State("{}"))["sensory"];
    ExaminationModel model;
    ASSERT_FALSE(model.Load(armKb, normalPictureFrame));
    ASSERT_EQ(rows.size(), model.Table().sensoryResponses.size());
    EXPECT_EQ(rows[0]["response"], model.Table().sensoryResponses[0].name);
    EXPECT_FALSE(rows[0].contains("result"));

    const Json recorded = Answer(session.SetSensory(
        R"({"response": "ulnar digit 5", "result": "reduced", "amplitudeMicrovolts": 4.5})"));
    const auto row = std::ranges::find(recorded["sensory"], "ULNAR DIGIT 5",
        [](const Json& entry) { return entry["response"].get<std::string>(); });
    ASSERT_NE(row, recorded["sensory"].end());
    EXPECT_EQ((*row)["result"], "reduced");
    EXPECT_EQ((*row)["amplitudeMicrovolts"], 4.5);
    EXPECT_TRUE(recorded["canUndo"]);
    const Json cleared = Answer(session.ClearSensory(R"({"response": "ULNAR DIGIT 5"})"));
    EXPECT_EQ(cleared["sensory"], rows);
    EXPECT_EQ(Answer(session.Undo("{}"))["sensory"], recorded["sensory"]);
}

// Each refusal names what is wrong and leaves the examination exactly as it was.
struct StudyRefusal {
    const char* name;
    std::string (PageSession::*operation)(std::string_view);
    const char* request;
    const char* error;
};

void PrintTo(const StudyRefusal& refusal, std::ostream* out)
{
    *out << refusal.name;
}

class StudyRefused : public testing::TestWithParam<StudyRefusal> { };

TEST_P(StudyRefused, NamesWhatIsWrongAndChangesNothing)
{
    PageSession session = StudySession();
    const std::string before = session.State("{}");
    const Json refused = Answer((session.*GetParam().operation)(GetParam().request));
    EXPECT_EQ(refused["error"], GetParam().error);
    EXPECT_EQ(session.State("{}"), before);
}

INSTANTIATE_TEST_SUITE_P(Requests, StudyRefused,
    testing::Values(StudyRefusal{"fibrillations out of range", &PageSession::SetGrades,
                        R"({"list": "abnormal", "index": 0, "grades": {"fibrillations": 5}})",
                        "/grades/fibrillations is 5; expected a grade from 0 to 4"},
        StudyRefusal{"no such entry", &PageSession::SetGrades,
            R"({"list": "normal", "index": 0, "grades": {}})", "the list has no entry 0"},
        StudyRefusal{"negative amplitude", &PageSession::SetSensory,
            R"({"response": "SUPERFICIAL RADIAL", "result": "normal", "amplitudeMicrovolts": -1})",
            "/sensory/0/amplitudeMicrovolts is -1; expected an amplitude in microvolts, a number "
            "not below 0"},
        StudyRefusal{"unknown result", &PageSession::SetSensory,
            R"({"response": "SUPERFICIAL RADIAL", "result": "low"})",
            R"(/sensory/0/result is the text "low"; expected one of the texts "normal", )"
            R"("reduced", "absent" or "notDone")"},
        StudyRefusal{"no calendar date", &PageSession::SetDetails,
            R"({"examination": {"patientName": "Ada", "date": "2027-02-30"}})",
            "the date of examination is not a calendar date written YYYY-MM-DD"},
        StudyRefusal{"onset out of range", &PageSession::SetDetails,
            R"({"examination": {"onsetDays": 99999}})",
            "the days since onset are not a whole number from 0 to 36525"},
        StudyRefusal{"side not a side", &PageSession::SetDetails,
            R"({"examination": {"side": "up"}})",
            R"(/examination/side is the text "up"; expected one of the texts "left", "right" or )"
            R"("both")"}),
    [](const testing::TestParamInfo<StudyRefusal>& refusal) {
        std::string name = refusal.param.name;
        std::ranges::replace(name, ' ', '_');
        return name;
    });

TEST(PageSession, SavesTheWholeStudyAsVersionTwoAndOpensItAgain)
{
    PageSession saved = StudySession();
    saved.SetGrades(R"({"list": "abnormal", "index": 0, "grades": {"fibrillations": 3}})");
    saved.SetSensory(R"({"response": "MEDIAN DIGIT 2", "result": "normal"})");
    const Json details = Answer(saved.SetDetails(
        R"({"examination": {"patientName": "Ada Example", "side": "right", "date": "2027-01-04",
            "onsetDays": 21, "clinicalQuestion": "Weak hand"}})"))["details"];
    EXPECT_EQ(details,
        Json::parse(R"({"patientName": "Ada Example", "side": "right", "date": "2027-01-04",
            "onsetDays": 21, "clinicalQuestion": "Weak hand"})"));
    const std::string text = Answer(saved.SaveFindings("{}"))["text"];
    EXPECT_EQ(Answer(text)["version"], 2);

    PageSession opened = StudySession();
    opened.Clear("{}");
    const Json answer = Answer(
        opened.OpenFindings(Json{{"bytes", Base64(text)}, {"fileName", "study.json"}}.dump()));
    EXPECT_EQ(answer["warning"], "");
    Json expected = Answer(saved.State("{}"));
    Json got = answer["state"];
    for (Json* state : {&expected, &got})
        state->erase("canUndo"); // the opened file is one step; the saved study took four
    EXPECT_EQ(got, expected);
}

} // namespace
} // namespace tavrel::web
