#include "generated_kb.h"

#include <array>
#include <string_view>

namespace tavrel::testing {

namespace {

constexpr std::array<std::string_view, 5> mainNerves
    = {"Musculocutaneous", "Axillary", "Radial", "Median", "Ulnar"};

std::string NerveName(int nerve)
{
    if (nerve < static_cast<int>(mainNerves.size()))
        return std::string(mainNerves[static_cast<std::size_t>(nerve)]);
    return "BRANCH " + std::to_string(nerve);
}

std::string Numbered(std::string_view stem, int count)
{
    std::string list;
    for (int i = 0; i < count; ++i)
        list += (i ? ", " : "") + std::string(stem) + std::to_string(i);
    return list;
}

std::string NerveList(int count)
{
    std::string list;
    for (int i = 0; i < count; ++i)
        list += (i ? ", " : "") + NerveName(i);
    return list;
}

} // namespace

std::string GenerateKnowledgeBase(const KbShape& shape)
{
    std::string text = "<HEADER>\ngenerated knowledge base\n";
    text += "<Muscle>" + Numbered("MUSCLE ", shape.muscles) + "</Muscle>\n";
    text += "<Peripheral  nerve>" + NerveList(shape.nerves) + "</Peripheral  nerve>\n";
    text += "<Cord>" + Numbered("CORD ", shape.cords) + "</Cord>\n";
    text += "<Trunk>" + Numbered("TRUNK ", shape.trunks) + "</Trunk>\n";
    text += "<Segments>" + Numbered("C", shape.segments) + "</Segments>\n";
    text += "</HEADER>\n<CONTENTS>\nMuscle, Label, Supply\n";
    for (int muscle = 0; muscle < shape.muscles; ++muscle) {
        for (int row = 0; row < shape.rowsPerMuscle; ++row) {
            int nerve = (muscle + row) % shape.nerves;
            text += "MUSCLE " + std::to_string(muscle) + ", M" + std::to_string(muscle) + ", "
                + NerveName(nerve) + ", CORD " + std::to_string(nerve % shape.cords) + ", TRUNK "
                + std::to_string(muscle % shape.trunks) + ", C"
                + std::to_string(muscle % shape.segments) + ", C"
                + std::to_string((muscle + 1) % shape.segments) + "\n";
        }
    }
    text += "</CONTENTS>\n";
    return text;
}

} // namespace tavrel::testing
