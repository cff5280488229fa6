#include "app/printable_text.h"

#include <QList>

namespace tavrel::app {

namespace {

// The length of the UTF-8 sequence a byte starts; 0 for a byte that starts none.
std::size_t SequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 0;
}

// One character that prints, or nothing when the bytes are no such character (Qt decodes
// every malformed or overlong sequence to U+FFFD).
bool IsPrintableCharacter(const QString& decoded)
{
    const auto codePoints = decoded.toUcs4();
    return codePoints.size() == 1 && codePoints.front() != 0xFFFD
        && QChar::isPrint(codePoints.front());
}

} // namespace

QString PrintableText(const std::string& bytes)
{
    QString printable;
    int escaped = 0;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        const std::size_t length = SequenceLength(lead);
        if (length > 0 && at + length <= bytes.size()) {
            const QString decoded
                = QString::fromUtf8(bytes.data() + at, static_cast<qsizetype>(length));
            if (IsPrintableCharacter(decoded)) {
                printable += decoded;
                at += length;
                continue;
            }
        }
        if (escaped == kMostEscapedBytes)
            return printable + QStringLiteral("…");
        printable += QStringLiteral("\\x%1").arg(lead, 2, 16, QLatin1Char('0'));
        ++escaped;
        ++at;
    }
    return printable;
}

} // namespace tavrel::app
