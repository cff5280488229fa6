#include "cli/commands.h"
#include "cli/frame_argument.h"
#include "cli/knowledge_base.h"
#include "render/image_export.h"
#include "render/paint_diagram.h"
#include "render/svg_canvas.h"

#include <QGuiApplication>
#include <algorithm>
#include <cctype>
#include <fstream>
#include <iostream>
#include <optional>
#include <string_view>

namespace tavrel::cli {

namespace {

constexpr std::string_view renderUsage
    = "tavrel-cli: usage: tavrel-cli render FILE -o OUT.svg|OUT.png [--frame WIDTHxHEIGHT]\n"
      "  OUT ends in .svg or .png; each side of the frame from 1 to 8192 pixels\n";
// A PNG of the largest frame still fits in a few hundred megabytes.
constexpr std::int32_t largestFrameSide = 8192;

enum class PictureFormat { svg, png };

struct RenderRequest {
    std::string path;
    std::string output;
    PictureFormat format = PictureFormat::svg;
    FrameRect frame = normalPictureFrame;
};

bool EndsWithIgnoringCase(std::string_view text, std::string_view ending)
{
    return text.size() >= ending.size()
        && std::equal(ending.rbegin(), ending.rend(), text.rbegin(), [](char wanted, char found) {
               return wanted == std::tolower(static_cast<unsigned char>(found));
           });
}

// The output's extension decides the format.
std::optional<PictureFormat> FormatOf(std::string_view output)
{
    if (EndsWithIgnoringCase(output, ".svg"))
        return PictureFormat::svg;
    if (EndsWithIgnoringCase(output, ".png"))
        return PictureFormat::png;
    return std::nullopt;
}

std::optional<RenderRequest> ParseArguments(const Arguments& arguments)
{
    RenderRequest request;
    bool haveFile = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        bool hasValue = i + 1 < arguments.size();
        if ((argument == "-o" || argument == "--output") && hasValue) {
            request.output = arguments[++i];
        } else if (argument == "--frame" && hasValue) {
            auto frame = ParseFrameArgument(arguments[++i], 1, largestFrameSide);
            if (!frame)
                return std::nullopt;
            request.frame = *frame;
        } else if (!haveFile && !argument.starts_with("-")) {
            request.path = argument;
            haveFile = true;
        } else {
            return std::nullopt;
        }
    }
    auto format = FormatOf(request.output);
    if (!haveFile || !format)
        return std::nullopt;
    request.format = *format;
    return request;
}

bool WriteSvg(PlexusDiagram& diagram, const std::string& path)
{
    SvgCanvas canvas(diagram.frameRect.Width(), diagram.frameRect.Height());
    PaintDiagram(diagram, canvas);
    std::ofstream out(path, std::ios::binary);
    out << canvas.Document();
    out.close();
    return static_cast<bool>(out);
}

// Fonts need a GUI application; painting into an image needs no display.
bool WritePngOffscreen(PlexusDiagram& diagram, const std::string& path)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "tavrel-cli";
    char* argv[] = {name, nullptr};
    QGuiApplication application(argc, argv);
    return WritePng(diagram, path);
}

bool WritePicture(PlexusDiagram& diagram, const RenderRequest& request)
{
    switch (request.format) {
    case PictureFormat::svg:
        return WriteSvg(diagram, request.output);
    case PictureFormat::png:
        return WritePngOffscreen(diagram, request.output);
    }
    return false;
}

} // namespace

int RunRender(const Arguments& arguments)
{
    auto request = ParseArguments(arguments);
    if (!request) {
        std::cerr << renderUsage;
        return exitUsage;
    }
    auto loaded = LoadKnowledgeBaseForCommand(request->path, request->frame);
    if (!loaded)
        return exitRefused;
    if (!WritePicture(loaded->diagram, *request)) {
        std::cerr << "tavrel-cli: error: cannot write the picture to '" << request->output << "'\n";
        return exitRefused;
    }
    std::cout << "wrote " << request->output << " (" << loaded->diagram.frameRect.Width() << 'x'
              << loaded->diagram.frameRect.Height() << " pixels)\n";
    return exitDone;
}

} // namespace tavrel::cli
