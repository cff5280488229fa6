#include "report/base64.h"
#include "web/module/page_session.h"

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

} // namespace
} // namespace tavrel::web
