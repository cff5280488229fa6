#include "cli/command.h"
#include "cli/findings_options.h"
#include "cli/frame_argument.h"
#include "cli/open_examination.h"
#include "cli/png_output.h"
#include "render/findings_overlay.h"
#include "render/svg_canvas.h"
#include "report/whole_file.h"

#include <iostream>
#include <memory>
#include <optional>
#include <string_view>

namespace tavrel::cli {

namespace {

// A PNG of the largest frame still fits in a few hundred megabytes.
constexpr std::int32_t largestFrameSide = 8192;

enum class PictureFormat { svg, png };

struct RenderRequest {
    std::string path;
    std::string output;
    FrameRect frame = normalPictureFrame;
    FindingsArguments findings;
};

// The output's extension decides the format.
std::optional<PictureFormat> FormatOf(std::string_view output)
{
    if (HasExtension(output, ".svg"))
        return PictureFormat::svg;
    if (HasExtension(output, ".png"))
        return PictureFormat::png;
    return std::nullopt;
}

std::string CheckOutput(const std::string& output)
{
    auto format = FormatOf(output);
    if (!format)
        return "'" + output + "' ends in neither .svg nor .png";
    if (format == PictureFormat::png && !CanWritePng())
        return "this tavrel-cli was built without Qt and writes SVG only";
    return {};
}

std::string SvgPicture(const PlexusDiagram& diagram, const FindingsOverlay& overlay)
{
    SvgCanvas canvas(diagram.frameRect.Width(), diagram.frameRect.Height());
    PaintDiagramWithFindings(diagram, overlay, canvas);
    return canvas.Document();
}

std::string Picture(
    const PlexusDiagram& diagram, const FindingsOverlay& overlay, const std::string& output)
{
    switch (*FormatOf(output)) {
    case PictureFormat::svg:
        return SvgPicture(diagram, overlay);
    case PictureFormat::png:
        return PngPicture(diagram, overlay);
    }
    return {};
}

// What went wrong, as the error message says it.
std::optional<std::string> WritePicture(
    const PlexusDiagram& diagram, const FindingsOverlay& overlay, const std::string& output)
{
    const std::string what = "the picture to '" + output + "'";
    std::string picture = Picture(diagram, overlay, output);
    if (picture.empty())
        return "cannot write " + what + ": its pixels do not fit in memory";
    if (auto error = WriteWholeFile(output, picture, what))
        return error->message;
    return std::nullopt;
}

int RunRender(const RenderRequest& request)
{
    auto examination = OpenExamination(request.path, request.frame);
    if (!examination || !EnterFindings(request.findings, *examination))
        return exitRefused;
    // As the window shows it after Diagnosis: the findings, and the first candidate group
    // outlined. A knowledge base the engine cannot work on gets the findings alone; without
    // findings the overlay is empty and the picture is the plain diagram.
    examination->Diagnose();
    const PlexusDiagram& diagram = examination->Diagram();
    if (auto error = WritePicture(diagram, examination->Overlay(), request.output)) {
        std::cerr << "tavrel-cli: error: " << *error << '\n';
        return exitRefused;
    }
    std::cout << "wrote " << request.output << " (" << diagram.frameRect.Width() << 'x'
              << diagram.frameRect.Height() << " pixels)\n";
    return exitDone;
}

} // namespace

CommandRun DefineRender(CLI::App& command)
{
    auto request = std::make_shared<RenderRequest>();
    AddKnowledgeBaseArgument(command, request->path);
    command
        .add_option("-o,--output", request->output,
            "the picture to write; its ending, .svg or .png, chooses the format")
        ->type_name("OUT")
        ->required()
        ->check(CLI::Validator(CheckOutput, ""));
    AddFrameOption(command, request->frame, 1, largestFrameSide);
    AddFindingsOptions(command, request->findings, {.file = true, .study = false});
    return [request] { return RunRender(*request); };
}

} // namespace tavrel::cli
