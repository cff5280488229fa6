// Text from a file shown in a message: what prints stays, every other byte is escaped.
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
}

void PrintableTextTest::escapesWhatDoesNotPrint()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    QCOMPARE(PrintableText(bytes.toStdString()), shown);
}

QTEST_MAIN(PrintableTextTest)
#include "printable_text_test.moc"
