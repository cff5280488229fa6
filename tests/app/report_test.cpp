// The report and examination-file commands of the window: a report in each format, the report
// on the clipboard, and the finding lists saved, opened, refused and opened against another
// knowledge base.
#include "app/resource_ids.h"
#include "report/examination_file.h"
#include "window_fixture.h"

#include <QClipboard>
#include <QDate>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace tavrel::app;
using namespace tavrel::app::testing;

class ReportTest : public QObject {
    Q_OBJECT
private slots:
    void reportSavedInEachFormat_data();
    void reportSavedInEachFormat();
    void reportEqualsTheCommandLines_data();
    void reportEqualsTheCommandLines();
    void ctrlCCopiesTheReport();
    void findingsRoundTrip();
    void otherKnowledgeBaseWarnsAndKeepsEveryName();
    void brokenFindingsFileIsRefused();
};

namespace {

// The text a report file holds; a PDF is read back through pdftotext.
QString ReportFileText(const QString& path)
{
    if (!path.endsWith(".pdf")) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    QProcess reader;
    reader.start(TAVREL_PDFTOTEXT, {"-layout", path, "-"});
    reader.waitForFinished();
    return QString::fromUtf8(reader.readAllStandardOutput());
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Examine(LoadedDialog& window)
{
    PickMuscles(window.dialog, kNormalRadio, {"TRICEPS"});
    PickMuscles(window.dialog, kAbnormalRadio, {"DELTOID", "BICEPS"});
}

} // namespace

void ReportTest::reportSavedInEachFormat_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::newRow("pdf") << "report.pdf";
    QTest::newRow("html") << "report.html";
    QTest::newRow("text") << "report.txt";
}

void ReportTest::reportSavedInEachFormat()
{
    QFETCH(QString, fileName);
    LoadedDialog window;
    Examine(window);
    QTemporaryDir dir;
    const QString path = dir.filePath(fileName);

    // The results were not shown yet: saving runs the Diagnosis first.
    QVERIFY(window.dialog.SaveReport(path));
    const QString impression = window.Text(kImpressionText);
    QVERIFY(!impression.isEmpty());
    const QString text = ReportFileText(path);
    QVERIFY2(text.contains("example.txt"), qPrintable(text));
    QVERIFY(text.contains(
        QRegularExpression("BICEPS\\W.{0,30}MUSCULOCUTANEOUS\\W.{0,30}C5, C6\\W.{0,30}abnormal")));
    QVERIFY(text.contains(impression.section(' ', 0, 0)));
    // The evidence panel's reasoning goes in too.
    QVERIFY(text.contains("upper trunk plexopathy: explains deltoid, biceps"));
}

void ReportTest::reportEqualsTheCommandLines_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("smallestWindow");
    QTest::newRow("text") << "report.txt" << false;
    // The diagram with the findings and the outlined candidate, at the window's designed size.
    QTest::newRow("html") << "report.html" << false;
    // The same diagram from a window shrunk as far as it goes.
    QTest::newRow("html from the smallest window") << "report.html" << true;
}

// Both faces build the report from the same examination: the same lists on the same knowledge
// base give the same file, evidence and overlay included.
void ReportTest::reportEqualsTheCommandLines()
{
    QFETCH(QString, fileName);
    QFETCH(bool, smallestWindow);
    LoadedDialog window;
    if (smallestWindow) {
        window.dialog.resize(window.dialog.minimumSize());
        QTRY_COMPARE(window.dialog.size(), window.dialog.minimumSize());
        QVERIFY(window.dialog.size() != window.dialog.sizeHint());
    }
    Examine(window);
    QTemporaryDir dir;
    const QString fromWindow = dir.filePath("window-" + fileName);
    QVERIFY(window.dialog.SaveReport(fromWindow));

    const QString fromCommandLine = dir.filePath("cli-" + fileName);
    QProcess cli;
    cli.start(TAVREL_CLI,
        {"report", ExampleKnowledgeBase(), "--normal", "TRICEPS", "--abnormal", "DELTOID", "BICEPS",
            "--date", QDate::currentDate().toString(Qt::ISODate), "-o", fromCommandLine});
    QVERIFY(cli.waitForFinished());
    QCOMPARE(cli.exitCode(), 0);
    const QByteArray expected = FileBytes(fromWindow);
    QVERIFY(expected.contains("Evidence"));
    QCOMPARE(FileBytes(fromCommandLine), expected);
}

void ReportTest::ctrlCCopiesTheReport()
{
    LoadedDialog window;
    Examine(window);
    window.Click(kDiagnosisButton);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&window.dialog, Qt::Key_C, Qt::ControlModifier);
    const QString copied = QGuiApplication::clipboard()->text();
    QVERIFY(copied.contains(window.Text(kImpressionText)));
    QVERIFY(copied.contains("DELTOID"));
}

void ReportTest::findingsRoundTrip()
{
    LoadedDialog window;
    PickMuscles(window.dialog, kNormalRadio, {"TRICEPS", "DELTOID"});
    PickMuscles(window.dialog, kAbnormalRadio, {"BICEPS", "BRACHIALIS"});
    QTemporaryDir dir;
    const QString path = dir.filePath("exam.json");
    QVERIFY(window.dialog.SaveFindings(path));
    window.Click(kClearButton);

    QSignalSpy errors(&window.dialog, &MainDialog::errorReported);
    QVERIFY(window.dialog.OpenFindings(path));
    QCOMPARE(Entries(window.List(kNormalList)), (QStringList{"TRICEPS", "DELTOID"}));
    QCOMPARE(Entries(window.List(kAbnormalList)), (QStringList{"BICEPS", "BRACHIALIS"}));
    QCOMPARE(errors.count(), 0);
}

void ReportTest::otherKnowledgeBaseWarnsAndKeepsEveryName()
{
    LoadedDialog window;
    QTemporaryDir dir;
    const QString path = dir.filePath("other.json");
    QVERIFY(!tavrel::WriteExaminationFile(
        {"other.txt", "0000000000000000", {"DELTOID"}, {"SUPINATOR", "BICEPS"}},
        path.toStdString()));

    QSignalSpy errors(&window.dialog, &MainDialog::errorReported);
    QVERIFY(window.dialog.OpenFindings(path));
    QCOMPARE(Entries(window.List(kNormalList)), QStringList{"DELTOID"});
    QCOMPARE(Entries(window.List(kAbnormalList)), (QStringList{"SUPINATOR", "BICEPS"}));
    QCOMPARE(errors.count(), 1);
    const QString warning = errors.at(0).at(0).toString();
    QVERIFY2(warning.contains("other.txt") && warning.contains("SUPINATOR")
            && !warning.contains("BICEPS"),
        qPrintable(warning));
}

void ReportTest::brokenFindingsFileIsRefused()
{
    LoadedDialog window;
    PickMuscles(window.dialog, kAbnormalRadio, {"BICEPS"});
    QTemporaryDir dir;
    QFile broken(dir.filePath("broken.json"));
    QVERIFY(broken.open(QIODevice::WriteOnly) && broken.write("{\"format\": [1,") > 0);
    broken.close();

    QSignalSpy errors(&window.dialog, &MainDialog::errorReported);
    QVERIFY(!window.dialog.OpenFindings(broken.fileName()));
    QCOMPARE(Entries(window.List(kAbnormalList)), QStringList{"BICEPS"});
    QCOMPARE(errors.count(), 1);
    QVERIFY(errors.at(0).at(0).toString().contains("broken.json"));
}

QTEST_MAIN(ReportTest)
#include "report_test.moc"
