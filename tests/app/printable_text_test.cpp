// Text from a file shown in a message: what prints stays, every other byte is escaped, and a
// message full of such bytes is cut short.
#include "app/printable_text.h"

#include <QTest>

using namespace tavrel::app;

class PrintableTextTest : public QObject {
    Q_OBJECT
private slots:
    void escapesWhatDoesNotPrint_data();
    void escapesWhatDoesNotPrint();
};

void PrintableTextTest::escapesWhatDoesNotPrint_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain text") << QByteArray("Deltoid, C5") << "Deltoid, C5";
    QTest::newRow("Korean") << QByteArray("txt파일") << "txt파일";
    QTest::newRow("control characters") << QByteArray("a\tb\r\x1b", 5) << "a\\x09b\\x0d\\x1b";
    QTest::newRow("nul") << QByteArray("a\0b", 3) << "a\\x00b";
    QTest::newRow("not UTF-8") << QByteArray("\x89PNG\xff") << "\\x89PNG\\xff";
    QTest::newRow("cut sequence") << QByteArray("\xed\x8c") << "\\xed\\x8c";
    QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << "\\xc0\\xaf";
    QTest::newRow("four escapes, all shown")
        << QByteArray("a\x01\x02g\x03\x04h", 7) << "a\\x01\\x02g\\x03\\x04h";
    QTest::newRow("a fifth escape ends the text")
        << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << "\\x89PNG\\x0d\\x0a\\x1a…";
    QTest::newRow("the limit counts bytes, not runs")
        << QByteArray("x\x01y\x02z\x03w\x04v\x05u", 11) << "x\\x01y\\x02z\\x03w\\x04v…";
}

void PrintableTextTest::escapesWhatDoesNotPrint()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    QCOMPARE(PrintableText(bytes.toStdString()), shown);
}

QTEST_MAIN(PrintableTextTest)
#include "printable_text_test.moc"
