#include "render/svg_canvas.h"

#include <gtest/gtest.h>
#include <sstream>

namespace tavrel {
namespace {

constexpr Colour red{255, 0, 0};
constexpr Colour blue{0, 0, 255};

/// The lines of the document after the opening `svg` element, closing tag excluded.
std::vector<std::string> BodyLines(const SvgCanvas& canvas)
{
    std::istringstream document(canvas.Document());
    std::vector<std::string> lines;
    for (std::string line; std::getline(document, line);)
        lines.push_back(line);
    EXPECT_GE(lines.size(), 4U);
    EXPECT_EQ(lines.back(), "</svg>");
    return {lines.begin() + 2, lines.end() - 1};
}

TEST(SvgCanvas, OneElementPerPrimitiveInDrawingOrder)
{
    SvgCanvas canvas(1082, 467);
    canvas.SelectPen(red, 1);
    canvas.SelectBrush(blue);
    canvas.Polygon({{{850, 72}, {850, 75}, {775, 208}, {775, 205}}});
    canvas.SelectFont(FontSpec{});
    canvas.DrawText("Del", {300, 192, 319, 204});
    canvas.Rectangle({300, 204, 347, 205});

    std::vector<std::string> expected = {
        R"(<rect class="background" x="0" y="0" width="1082" height="467" fill="#f0f0f0"/>)",
        R"(<polygon points="850,72 850,75 775,208 775,205" stroke="#ff0000" stroke-width="1" fill="#0000ff"/>)",
        R"(<svg class="label" x="300" y="192" width="19" height="12" viewBox="300 192 19 12" overflow="hidden">)"
        R"(<text x="300" y="202" fill="#000000" font-family="Arial, Liberation Sans, sans-serif" font-size="10.74px" xml:space="preserve">Del</text></svg>)",
        R"(<rect x="300" y="204" width="47" height="1" stroke="#ff0000" stroke-width="1" fill="#0000ff"/>)",
    };
    EXPECT_EQ(BodyLines(canvas), expected);
    EXPECT_TRUE(canvas.Document().starts_with("<?xml"));
}

TEST(SvgCanvas, EmptyRectanglesDrawNothing)
{
    SvgCanvas canvas(100, 100);
    canvas.Rectangle({10, 10, 10, 20});
    canvas.Rectangle({10, 20, 20, 19});
    canvas.DrawText("hidden", {10, 10, 5, 20});
    canvas.DrawText("hidden", {10, 10, 20, 10});
    EXPECT_EQ(BodyLines(canvas).size(), 1U);
}

TEST(SvgCanvas, EscapesLabelTexts)
{
    SvgCanvas canvas(100, 100);
    canvas.DrawText("A<B> & \"C\"", {0, 0, 50, 12});
    EXPECT_NE(
        BodyLines(canvas).back().find(">A&lt;B&gt; &amp; &quot;C&quot;</text>"), std::string::npos);
}

struct EscapeCase {
    const char* name;
    std::string text;
    std::string escaped;
    friend void PrintTo(const EscapeCase& value, std::ostream* out) { *out << value.name; }
};

class EscapeXmlTest : public ::testing::TestWithParam<EscapeCase> { };

TEST_P(EscapeXmlTest, GivesWellFormedCharacterData)
{
    EXPECT_EQ(EscapeXml(GetParam().text), GetParam().escaped);
}

INSTANTIATE_TEST_SUITE_P(Texts, EscapeXmlTest,
    ::testing::Values(EscapeCase{"Plain", "BICEPS BRACHII", "BICEPS BRACHII"},
        EscapeCase{"Markup", "<a href='x'>&</a>", "&lt;a href=&apos;x&apos;&gt;&amp;&lt;/a&gt;"},
        EscapeCase{"Korean", "\xEC\x82\xBC\xEA\xB0\x81\xEA\xB7\xBC",
            "\xEC\x82\xBC\xEA\xB0\x81\xEA\xB7\xBC"},
        EscapeCase{"LoneContinuationByte",
            "A\x80"
            "B",
            "A\xEF\xBF\xBD"
            "B"},
        EscapeCase{"CutSequence", "A\xEC\x82", "A\xEF\xBF\xBD\xEF\xBF\xBD"},
        EscapeCase{"OverlongSlash", "\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        EscapeCase{"Surrogate", "\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        EscapeCase{"ControlCharacter", std::string("A\x01\0B", 4),
            "A\xEF\xBF\xBD\xEF\xBF\xBD"
            "B"},
        EscapeCase{"TabStays", "A\tB", "A\tB"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
} // namespace tavrel
