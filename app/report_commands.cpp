// The dialog's report and examination-file commands: the report in a file, on a printer or on
// the clipboard, and the finding lists saved to and opened from an examination file.
#include "app/diagram_frame.h"
#include "app/printable_text.h"
#include "app/tavrel_dlg.h"
#include "render/image_export.h"
#include "report/examination_check.h"
#include "report/examined_muscles.h"
#include "report/pdf_report.h"
#include "report/report_text.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDate>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <fstream>

namespace tavrel::app {

namespace {

std::string LocalPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

std::string PngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (image.isNull() || !image.save(&buffer, "PNG"))
        return {};
    return bytes.toStdString();
}

// A file dialog of this window's kind: Qt's own, so that it looks alike everywhere.
QString AskForFile(QWidget* parent, const char* title, QFileDialog::AcceptMode mode,
    const QStringList& filters, const char* suffix)
{
    QFileDialog chooser(parent, title);
    chooser.setObjectName("findingsFileDialog");
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    chooser.setAcceptMode(mode);
    chooser.setFileMode(
        mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    chooser.setDefaultSuffix(suffix);
    chooser.setNameFilters(filters);
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return {};
    return chooser.selectedFiles().constFirst();
}

} // namespace

bool CTavrelDlg::ResultsReady()
{
    if (!resultsShown_ || resultsOutOfDate_)
        OnDiagnosis();
    return resultsShown_ && !resultsOutOfDate_;
}

ReportContent CTavrelDlg::GatherReport() const
{
    const std::vector<std::string> normal = Entries(*normalList_);
    const std::vector<std::string> abnormal = Entries(*abnormalList_);
    ReportContent content;
    content.knowledgeBaseName = identity_.fileName;
    content.knowledgeBaseDescription = identity_.description;
    content.date = QDate::currentDate().toString(Qt::ISODate).toStdString();
    content.muscles = ExaminedMuscles(table_, normal, abnormal);
    content.impressionText = impression_.text->text().toStdString();
    content.othersText = others_.text->text().toStdString();
    content.evidence = evidence_;
    const FindingsOverlay none;
    content.diagramPng = PngBytes(
        RenderFrame(diagram_, pictureFrame_->OverlayShown() ? pictureFrame_->Overlay() : none));
    return content;
}

bool CTavrelDlg::SaveReport(const QString& path)
{
    if (!ResultsReady())
        return false;
    const QString suffix = QFileInfo(path).suffix().toLower();
    const ReportContent content = GatherReport();
    const std::string localPath = LocalPath(path);
    std::optional<Diagnostic> error;
    if (suffix == "pdf")
        error = WritePdfReport(content, localPath);
    else if (suffix == "html" || suffix == "htm")
        error = WriteReportFile(HtmlReport(content), localPath);
    else if (suffix == "txt")
        error = WriteReportFile(PlainTextReport(content), localPath);
    else
        error = Diagnostic{localPath, 0, "a report file ends in .pdf, .html or .txt"};
    if (error) {
        ReportError(
            QString("The report was not saved.\n\n%1").arg(PrintableText(FormatError(*error))));
        return false;
    }
    return true;
}

void CTavrelDlg::OnSaveReport()
{
    const QString path = AskForFile(this, "Save report", QFileDialog::AcceptSave,
        {"PDF (*.pdf)", "HTML (*.html *.htm)", "Text (*.txt)"}, "pdf");
    if (!path.isEmpty())
        SaveReport(path);
}

void CTavrelDlg::OnPrint()
{
    if (!ResultsReady())
        return;
    QPrinter printer;
    QPrintDialog ask(&printer, this);
    ask.setObjectName("printDialog");
    if (ask.exec() == QDialog::Accepted)
        PrintReport(GatherReport(), printer);
}

void CTavrelDlg::OnCopyReport()
{
    if (ResultsReady())
        QApplication::clipboard()->setText(QString::fromStdString(PlainTextReport(GatherReport())));
}

bool CTavrelDlg::SaveFindings(const QString& path)
{
    const ExaminationFile examination{
        identity_.fileName, identity_.fingerprint, Entries(*normalList_), Entries(*abnormalList_)};
    if (auto error = WriteExaminationFile(examination, LocalPath(path))) {
        ReportError(
            QString("The findings were not saved.\n\n%1").arg(PrintableText(FormatError(*error))));
        return false;
    }
    return true;
}

void CTavrelDlg::OnSaveFindings()
{
    const QString path
        = AskForFile(this, "Save findings", QFileDialog::AcceptSave, {"Findings (*.json)"}, "json");
    if (!path.isEmpty())
        SaveFindings(path);
}

bool CTavrelDlg::OpenFindings(const QString& path)
{
    ExaminationFile examination;
    if (auto error = ReadExaminationFile(examination, LocalPath(path))) {
        ReportError(QString("The findings were not opened; the lists are as they were.\n\n%1")
                        .arg(PrintableText(FormatError(*error))));
        return false;
    }
    OnClear();
    for (const std::string& muscle : examination.normalMuscles)
        normalList_->addItem(QString::fromStdString(muscle));
    for (const std::string& muscle : examination.abnormalMuscles)
        abnormalList_->addItem(QString::fromStdString(muscle));
    const ExaminationMismatch mismatch
        = CheckExamination(examination, identity_.fingerprint, table_);
    if (!mismatch.empty())
        ReportError(PrintableText(MismatchWarning(examination, mismatch)));
    return true;
}

void CTavrelDlg::OnOpenFindings()
{
    if (HasFindings() && !ConfirmDiscardFindings("Replace them with the opened findings?"))
        return;
    const QString path = AskForFile(this, "Open findings", QFileDialog::AcceptOpen,
        {"Findings (*.json)", "All files (*)"}, "json");
    if (!path.isEmpty())
        OpenFindings(path);
}

} // namespace tavrel::app
