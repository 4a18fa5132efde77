/*
 * Carries file names between raw bytes and QString without losing any byte. ArgumentFromBytes
 * decodes well-formed UTF-8 and escapes each other byte as a lone low surrogate; FileNameBytes
 * reverses that. ShownName is for messages only, as its replacement characters cannot be turned
 * back.
 */
#include "cli/cli_files.h"

#include <QDir>

namespace velmora::cli {

namespace {

// Added to the byte itself: 0xE9 travels as U+DCE9. ASCII bytes are well-formed alone, so escapes
// start at U+DC80.
constexpr char16_t kEscapeBase = 0xDC00;

// Length of the well-formed UTF-8 sequence at bytes[i], or 0 when it is not one.
int sequenceLength(const QByteArray& bytes, qsizetype i)
{
    const auto at = [&bytes](qsizetype k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char b = at(i);
    if (b < 0x80)
        return 1;
    int length = 0;
    char32_t cp = 0;
    if (b >= 0xC2 && b <= 0xDF) {
        length = 2;
        cp = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3;
        cp = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4;
        cp = b & 0x07;
    } else {
        return 0;
    }
    if (i + length > bytes.size())
        return 0;
    for (int k = 1; k < length; ++k) {
        if ((at(i + k) & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (at(i + k) & 0x3F);
    }
    // Overlong forms, surrogates and what lies beyond Unicode do not decode back to the same bytes.
    const char32_t least = length == 3 ? 0x800 : length == 4 ? 0x10000 : 0x80;
    // E0 80 80 gives 0, below 0x800; ED A0 80 gives 0xD800, a surrogate. Both are refused and
    // escaped byte by byte.
    if (cp < least || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
        return 0;
    return length;
}

}  // namespace

QString ArgumentFromBytes(const QByteArray& bytes)
{
    QString text;
    qsizetype i = 0;
    while (i < bytes.size()) {
        const int length = sequenceLength(bytes, i);
        if (length == 0) {
            text += QChar(static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(bytes[i])));
            // Only one byte is skipped, as a well-formed sequence may start at the next.
            ++i;
        } else {
            text += QString::fromUtf8(bytes.constData() + i, length);
            i += length;
        }
    }
    return text;
}

QByteArray FileNameBytes(const QString& name)
{
    QByteArray bytes;
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        // A low surrogate after a high one belongs to a real character: U+1F480 is D83D DC80, and
        // its second half must not become byte 0x80.
        const bool escaped = c >= kEscapeBase + 0x80 && c <= kEscapeBase + 0xFF
                             && !(i > 0 && name[i - 1].isHighSurrogate());
        if (!escaped)
            continue;
        bytes += QStringView(name).mid(runStart, i - runStart).toUtf8();
        bytes += static_cast<char>(c - kEscapeBase);
        runStart = i + 1;
    }
    bytes += QStringView(name).mid(runStart).toUtf8();
    return bytes;
}

QString ShownName(const QString& name)
{
    QString shown = name;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (shown[i].isLowSurrogate() && !(i > 0 && shown[i - 1].isHighSurrogate()))
            shown[i] = QChar::ReplacementCharacter;
    }
    return QDir::toNativeSeparators(shown);
}

}  // namespace velmora::cli
