#include "report/pdf_report.h"

#include "report/report_text.h"
#include "report/whole_file.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPdfWriter>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QUrl>

namespace tavrel {

namespace {

// The document's own name for the diagram; it never leaves the document.
const QString diagramResource = QStringLiteral("tavrel-diagram.png");

// The page the block's first line stands on.
int PageOf(const QTextDocument& document, const QTextBlock& block)
{
    // A line that does not fit moves to the next page inside its block, whose top stays.
    qreal top = document.documentLayout()->blockBoundingRect(block).top();
    if (block.layout() != nullptr && block.layout()->lineCount() > 0)
        top += block.layout()->lineAt(0).y();
    return static_cast<int>(top / document.pageSize().height());
}

// Whether a heading stands on a page before the block it heads: that block did not fit under
// it, as a diagram or a table often does not.
bool HeadingLeftBehind(const QTextDocument& document, const QTextBlock& block)
{
    const QTextBlock next = block.next();
    return block.blockFormat().headingLevel() > 0 && next.isValid()
        && PageOf(document, next) > PageOf(document, block);
}

// Starts a new page at each heading the page break would part from what it heads. Qt's text
// document knows no "keep with next", so the document is laid out and looked at, heading by
// heading from the top, as each break moves what follows it.
void KeepHeadingsWithWhatFollows(QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (!HeadingLeftBehind(document, block))
            continue;
        QTextBlockFormat breakBefore;
        breakBefore.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(block).mergeBlockFormat(breakBefore);
    }
}

} // namespace

std::unique_ptr<QTextDocument> ReportDocument(const ReportContent& content, const QSizeF& pageSize)
{
    auto document = std::make_unique<QTextDocument>();
    document->setPageSize(pageSize);
    QImage diagram;
    if (!content.diagramPng.empty()) {
        diagram.loadFromData(reinterpret_cast<const uchar*>(content.diagramPng.data()),
            static_cast<int>(content.diagramPng.size()), "PNG");
    }
    if (!diagram.isNull()) {
        // A wide diagram is shown at the text's width, with all its pixels kept for the print.
        qreal textWidth = pageSize.width() - 2 * document->documentMargin();
        if (textWidth > 0 && diagram.width() > textWidth)
            diagram.setDevicePixelRatio(diagram.width() / textWidth);
        document->addResource(QTextDocument::ImageResource, QUrl(diagramResource), diagram);
    }
    std::string source = diagram.isNull() ? std::string() : diagramResource.toStdString();
    document->setHtml(QString::fromStdString(HtmlReport(content, source)));
    KeepHeadingsWithWhatFollows(*document);
    return document;
}

void PrintReport(const ReportContent& content, QPagedPaintDevice& device)
{
    // The document is laid out in pixels of the screen's resolution, as Qt lays out text
    // without a device, on pages of the device's printable size; printing scales it to the
    // device.
    const QScreen* screen = QGuiApplication::primaryScreen();
    qreal layoutDpi = screen != nullptr ? screen->logicalDotsPerInchY() : 96;
    QSizeF pageSize(qreal(device.width()) / device.logicalDpiX() * layoutDpi,
        qreal(device.height()) / device.logicalDpiY() * layoutDpi);
    ReportDocument(content, pageSize)->print(&device);
}

QByteArray PdfReport(const ReportContent& content)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        const std::string_view title = ReportTitle(content);
        writer.setTitle(QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())));
        writer.setCreator(QStringLiteral("Tavrel"));
        PrintReport(content, writer);
    }
    return pdf;
}

std::optional<Diagnostic> WritePdfReport(const ReportContent& content, const std::string& path)
{
    QByteArray pdf = PdfReport(content);
    return WriteWholeFile(path,
        std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())), "the report");
}

} // namespace tavrel
