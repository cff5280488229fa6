// The dialog's report and examination-file commands: the report in a file, on a printer or on
// the clipboard, and the finding lists saved to and opened from an examination file.
#include "app/diagram_frame.h"
#include "app/main_dialog.h"
#include "app/printable_text.h"
#include "app/standard_knowledge_base.h"
#include "render/image_export.h"
#include "report/pdf_report.h"
#include "report/report_text.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace tavrel::app {

namespace {

std::string LocalPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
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

std::string RepeatsWarning(const std::vector<std::string>& repeated)
{
    std::string warning = "The file lists ";
    for (std::size_t i = 0; i < repeated.size(); ++i)
        warning.append(i == 0 ? "" : ", ").append(repeated[i]);
    return warning
        + " more than once; the lists keep each muscle once (abnormal for a muscle listed as "
          "both).";
}

} // namespace

bool MainDialog::ResultsReady()
{
    if (!model_.ResultsCurrent())
        OnDiagnosis();
    return model_.ResultsCurrent();
}

ReportContent MainDialog::GatherReport() const
{
    ReportContent content
        = model_.BuildReport(QDate::currentDate().toString(Qt::ISODate).toStdString());
    const FindingsOverlay none;
    content.diagramPng = PngBytes(RenderDesignedFrame(
        model_.Diagram(), pictureFrame_->OverlayShown() ? model_.Overlay() : none));
    return content;
}

bool MainDialog::SaveReport(const QString& path)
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

void MainDialog::OnSaveReport()
{
    const QString path = AskForFile(this, "Save report", QFileDialog::AcceptSave,
        {"PDF (*.pdf)", "HTML (*.html *.htm)", "Text (*.txt)"}, "pdf");
    if (!path.isEmpty())
        SaveReport(path);
}

void MainDialog::OnPrint()
{
    if (!ResultsReady())
        return;
    QPrinter printer;
    QPrintDialog ask(&printer, this);
    ask.setObjectName("printDialog");
    if (ask.exec() == QDialog::Accepted)
        PrintReport(GatherReport(), printer);
}

void MainDialog::OnCopyReport()
{
    if (ResultsReady())
        QApplication::clipboard()->setText(QString::fromStdString(PlainTextReport(GatherReport())));
}

bool MainDialog::SaveFindings(const QString& path)
{
    if (auto error = model_.SaveFindings(LocalPath(path))) {
        ReportError(
            QString("The findings were not saved.\n\n%1").arg(PrintableText(FormatError(*error))));
        return false;
    }
    return true;
}

QString MainDialog::AskWhereToSaveFindings()
{
    return AskForFile(
        this, "Save findings", QFileDialog::AcceptSave, {"Findings (*.json)"}, "json");
}

void MainDialog::OnSaveFindings()
{
    const QString path = AskWhereToSaveFindings();
    if (!path.isEmpty())
        SaveFindings(path);
}

namespace {

// The shipped knowledge base of `limb`: beside the loaded one, since the shipped files lie
// together, or where the program finds its shipped files; empty when neither holds it.
QString ShippedFileBeside(const std::string& loadedPath, Limb limb)
{
    const QString name = QUtf8StringView(ShippedKnowledgeBaseFile(limb)).toString();
    const QFileInfo beside(QFileInfo(QFile::decodeName(loadedPath.c_str())).dir().filePath(name));
    if (beside.isFile())
        return beside.filePath();
    return FindStandardKnowledgeBase(
        QCoreApplication::applicationDirPath(), BuiltKnowledgeBasePlaces(), limb);
}

} // namespace

// Asks whether to load the shipped knowledge base of `limb` before opening findings saved with
// it, and loads it if so. False when the user cancels or the load fails: nothing is opened.
bool MainDialog::OfferTheLimbsKnowledgeBase(Limb limb)
{
    const QString shipped = ShippedFileBeside(model_.KnowledgeBasePath(), limb);
    if (shipped.isEmpty())
        return true;
    const QString name = QUtf8StringView(ShippedKnowledgeBaseFile(limb)).toString();
    const QString loaded = QString::fromStdString(model_.Identity().fileName);
    QMessageBox ask(QMessageBox::Question, windowTitle(),
        QString("These findings were saved with %1, the knowledge base of the %2 limb; %3 is "
                "loaded. Load %1 first?")
            .arg(name, QUtf8StringView(LimbText(limb)).toString(), loaded),
        QMessageBox::Cancel, this);
    ask.setObjectName("loadLimbBox");
    QPushButton* load = ask.addButton("Load " + name, QMessageBox::AcceptRole);
    load->setObjectName("loadLimbButton");
    QPushButton* keep = ask.addButton("Keep " + loaded, QMessageBox::RejectRole);
    keep->setObjectName("keepKnowledgeBaseButton");
    ask.setDefaultButton(load);
    ask.exec();
    if (ask.clickedButton() == keep)
        return true;
    if (ask.clickedButton() != load)
        return false;
    if (auto error = model_.Load(LocalPath(shipped), PictureFrameRect())) {
        ReportError(QString("The knowledge base was not loaded; nothing has changed.\n\n%1")
                        .arg(PrintableText(FormatError(*error))));
        return false;
    }
    return true;
}

bool MainDialog::OpenFindings(const QString& path)
{
    if (const auto limb = model_.OtherLimbOfFindings(LocalPath(path));
        limb && !OfferTheLimbsKnowledgeBase(*limb))
        return false;
    // The window keeps each muscle once, also from a file saved with repeats.
    const OpenedFindings opened = model_.OpenFindings(LocalPath(path), Repeats::dropped);
    if (opened.refusal) {
        ReportError(QString("The findings were not opened; the lists are as they were.\n\n%1")
                        .arg(PrintableText(FormatError(*opened.refusal))));
        return false;
    }
    QStringList warnings;
    if (!opened.mismatchWarning.empty())
        warnings << PrintableText(opened.mismatchWarning);
    if (!opened.droppedRepeats.empty())
        warnings << PrintableText(RepeatsWarning(opened.droppedRepeats));
    if (!warnings.isEmpty())
        ReportError(warnings.join("\n\n"));
    return true;
}

void MainDialog::OnOpenFindings()
{
    if (HasFindings() && !ConfirmDiscardFindings("Replace them with the opened findings?"))
        return;
    const QString path = AskForFile(this, "Open findings", QFileDialog::AcceptOpen,
        {"Findings (*.json)", "All files (*)"}, "json");
    if (!path.isEmpty())
        OpenFindings(path);
}

} // namespace tavrel::app
