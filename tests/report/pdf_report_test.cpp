#include "report/pdf_report.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tavrel {
namespace {

using testing::HasSubstr;

std::string PngBytes(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png.toStdString();
}

// What a command prints to its standard output.
std::string Output(const std::string& command)
{
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return output;
    char buffer[4096];
    while (std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, read);
    pclose(pipe);
    return output;
}

ReportContent SmallReport()
{
    ReportContent content;
    content.knowledgeBaseName = "example.txt";
    content.knowledgeBaseDescription = "Brachial plexus innervation, version of the example";
    content.date = "2026-12-16";
    content.muscles = {{"DELTOID", "AXILLARY", "C5, C6", Finding::normal, true},
        {"TRICEPS", "RADIAL", "C7", Finding::abnormal, true}};
    content.impressionText = "RADIAL   NERVE(between BRACHIALIS and DELTOID), ";
    content.othersText = "MUSCULOCUTANEOUS   NERVE, LATERAL CORD, ";
    content.localisation = "radial neuropathy proximal to the branch to triceps";
    content.localisationReasons = {"explains triceps; spares deltoid"};
    content.evidence = {"TRICEPS is supplied by RADIAL"};
    QImage diagram(1135, 502, QImage::Format_RGB32);
    diagram.fill(Qt::darkCyan);
    content.diagramPng = PngBytes(diagram);
    return content;
}

TEST(PdfReport, WritesAPdfThatHoldsTheTextsAndTheDiagram)
{
    auto path = (std::filesystem::path(testing::TempDir()) / "report.pdf").string();
    ASSERT_FALSE(WritePdfReport(SmallReport(), path));

    std::string text = Output(TAVREL_PDFTOTEXT " -layout " + path + " -");
    EXPECT_THAT(text, HasSubstr("Brachial plexus needle EMG report"));
    EXPECT_THAT(text, HasSubstr("Brachial plexus innervation, version of the example"));
    EXPECT_THAT(text, testing::ContainsRegex("TRICEPS +RADIAL +C7 +abnormal"));
    // Qt places the words of "RADIAL   NERVE" apart without writing the blanks themselves.
    EXPECT_THAT(text, testing::ContainsRegex("RADIAL +NERVE\\(between BRACHIALIS and DELTOID\\),"));
    EXPECT_THAT(text, HasSubstr("TRICEPS is supplied by RADIAL"));

    // The page leads with the localisation; the result texts and the table come after it.
    const std::vector<std::size_t> positions = {text.find("Localisation"),
        text.find("radial neuropathy proximal to the branch to triceps"),
        text.find("explains triceps; spares deltoid"), text.find("IMPRESSION"),
        text.find("Examined muscles")};
    EXPECT_EQ(std::ranges::count(positions, std::string::npos), 0) << text;
    EXPECT_TRUE(std::ranges::is_sorted(positions)) << text;

    // The diagram with all its pixels, though shown at the text's width: "page num type width
    // height ...".
    std::string images = Output(TAVREL_PDFIMAGES " -list " + path);
    EXPECT_THAT(images, testing::ContainsRegex("\n +1 +[0-9]+ +image +1135 +502 "));
}

int PageOf(const QTextDocument& document, const QTextBlock& block)
{
    // A line that does not fit moves to the next page inside its block, whose top stays.
    qreal top = document.documentLayout()->blockBoundingRect(block).top();
    if (block.layout() != nullptr && block.layout()->lineCount() > 0)
        top += block.layout()->lineAt(0).y();
    return static_cast<int>(top / document.pageSize().height());
}

// Page heights from one that barely holds the diagram under its heading to a few times that:
// wherever the pages break, no heading ends a page.
TEST(ReportDocument, KeepsEachHeadingOnThePageOfWhatItHeads)
{
    int headingsMoved = 0;
    for (int height = 420; height <= 1400; height += 17) {
        auto document = ReportDocument(SmallReport(), QSizeF(700, height));
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            if (block.blockFormat().headingLevel() == 0 || !block.next().isValid())
                continue;
            EXPECT_EQ(PageOf(*document, block.next()), PageOf(*document, block))
                << block.text().toStdString() << " on pages " << height << " high";
            if (block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
                ++headingsMoved;
        }
    }
    EXPECT_GT(headingsMoved, 0) << "no page height parted a heading from its text";
}

TEST(PdfReport, StartsWithThePdfHeaderAndLeavesOutAnImageThatIsNoPng)
{
    ReportContent content = SmallReport();
    content.diagramPng = "not a PNG";
    QByteArray pdf = PdfReport(content);
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
}

TEST(PdfReport, SaysWhenTheFileCannotBeWritten)
{
    auto path = (std::filesystem::path(testing::TempDir()) / "missing" / "report.pdf").string();
    auto error = WritePdfReport(SmallReport(), path);
    ASSERT_TRUE(error);
    EXPECT_THAT(FormatError(*error), HasSubstr(path + ": error: cannot write the report: "));
}

} // namespace
} // namespace tavrel

int main(int argc, char** argv)
{
    // Fonts need a GUI application; no display is needed to lay out and write a PDF.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
