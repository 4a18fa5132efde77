/*
 * Splits INI text into sections of raw lines, looks values up in them and writes them back with
 * some sections replaced. An update runs ReadIniFile, ParseIniText, RenderIniText and IniFileBytes
 * in that order. Lines stay unparsed until KeyOf looks at them, which is how comments and foreign
 * keys survive a rewrite. Entry 0 of the parsed list stands for the lines before the first header,
 * and both parsing and rendering rely on that position.
 */
#include "platform/ini_text.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace velmora {

namespace {

bool Is(QStringView name, QStringView expected)
{
    return name.trimmed().compare(expected.trimmed(), Qt::CaseInsensitive) == 0;
}

// The key of a line "KEY=VALUE", or nothing for a comment, a blank or another line.
std::optional<QStringView> KeyOf(QStringView line)
{
    const QStringView trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(u';'))
        return std::nullopt;
    // The first '=' divides the line, so "a=b=c" has the key "a".
    const qsizetype eq = trimmed.indexOf(u'=');
    if (eq < 0)
        return std::nullopt;
    return trimmed.left(eq).trimmed();
}

// Rendering puts its own blank line between sections; blanks kept at a section's end would add to
// it and pile up with each rewrite.
void DropTrailingBlankLines(QStringList& lines)
{
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
}

QString SectionText(const QString& name, const QStringList& lines)
{
    QString text;
    // Null and empty differ here: a null name writes no header, while an empty one writes "[]".
    if (!name.isNull())
        text += u'[' + name + QStringLiteral("]\n");
    for (const QString& line : lines)
        text += line + u'\n';
    return text;
}

}  // namespace

std::vector<IniSection> ParseIniText(QString text)
{
    // A byte-order mark left in place would keep a header on the first line from starting with
    // '['.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // Pairs go first; replacing lone '\r' before them would turn each CR LF into two line ends.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    // Without this, split() would add an empty line after the final line end.
    if (text.endsWith(u'\n'))
        text.chop(1);

    std::vector<IniSection> sections(1);  // the lines before the first section
    if (text.isEmpty())
        return sections;
    for (const QString& line : text.split(u'\n')) {
        const QStringView trimmed = QStringView(line).trimmed();
        if (trimmed.startsWith(u'[')) {
            const qsizetype end = trimmed.indexOf(u']');
            // Text after ']' is ignored, and a header without ']' runs to the end of its line: "[
            // Main ] x" and "[Main" both give "Main".
            sections.push_back({trimmed.mid(1, end < 0 ? -1 : end - 1).trimmed().toString(), {}});
            continue;
        }
        sections.back().lines << line;
    }
    return sections;
}

std::optional<QString> IniValue(const std::vector<IniSection>& sections, QStringView section, QStringView key)
{
    for (const IniSection& s : sections) {
        // Lines before the first header can't be reached by asking for an empty section name. A
        // section that lacks the key doesn't end the search, since a later one of the same name
        // may hold it.
        if (s.name.isEmpty() || !Is(s.name, section))
            continue;
        for (const QString& line : s.lines) {
            const std::optional<QStringView> k = KeyOf(line);
            if (k && Is(*k, key)) {
                const QStringView trimmed = QStringView(line).trimmed();
                // A key with nothing after '=' gives an empty string, which callers can tell from
                // the nullopt of a missing key.
                return trimmed.mid(trimmed.indexOf(u'=') + 1).trimmed().toString();
            }
        }
    }
    return std::nullopt;
}

QString RenderIniText(const std::vector<IniSection>& old, const std::vector<IniOwnedSection>& owned, bool ownedFirst)
{
    // Gives the first owned section matching a name, or nullptr, so an old section goes to one
    // owner at most. Both loops below use it, which keeps a section from being written twice or
    // lost.
    const auto ownedNamed = [&](const QString& name) -> const IniOwnedSection* {
        for (const IniOwnedSection& o : owned) {
            if (!name.isEmpty() && Is(name, o.name))
                return &o;
        }
        return nullptr;
    };

    QStringList ownedTexts;
    for (const IniOwnedSection& o : owned) {
        QStringList lines;
        for (const auto& [key, value] : o.keys)
            lines << key + u'=' + value;
        // What else the section held: keys of no one's, comments.
        for (const IniSection& s : old) {
            // Comparing addresses gathers repeated old sections of one name under a single header.
            if (ownedNamed(s.name) != &o)
                continue;
            for (const QString& line : s.lines) {
                const std::optional<QStringView> k = KeyOf(line);
                const bool isOwnedKey =
                    k && std::any_of(o.keys.begin(), o.keys.end(), [&](const auto& kv) { return Is(*k, kv.first); });
                if (!isOwnedKey && !line.trimmed().isEmpty())
                    lines << line;
            }
        }
        ownedTexts << SectionText(o.name, lines);
    }

    // Lines before the first section (a comment at the top) stay at the top.
    QStringList leading;
    QStringList otherTexts;
    for (std::size_t i = 0; i < old.size(); ++i) {
        const IniSection& s = old[i];
        if (ownedNamed(s.name))
            continue;
        QStringList lines = s.lines;
        DropTrailingBlankLines(lines);
        // Index 0 has no header to write, and is left out altogether when it holds only blanks.
        if (i == 0) {
            if (!lines.isEmpty())
                leading << SectionText(QString(), lines);
            continue;
        }
        otherTexts << SectionText(s.name, lines);
    }

    const QStringList all = leading + (ownedFirst ? ownedTexts + otherTexts : otherTexts + ownedTexts);
    // Each text already ends in '\n', so joining with one more makes the blank line between
    // sections.
    return all.join(u'\n');
}

QByteArray IniFileBytes(const QString& text, IniLineEnds ends)
{
    QByteArray bytes = text.toUtf8();
    // The text must hold bare '\n' only; an existing "\r\n" would come out as "\r\r\n".
    if (ends == IniLineEnds::CrLf)
        bytes.replace("\n", "\r\n");
    return bytes;
}

std::optional<QString> ReadIniFile(const QString& path, qint64 maxSize)
{
    // Opening a FIFO would wait for a writer, and a device or a huge file would never end.
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > maxSize)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A file's reported size may be wrong (a /proc entry says 0): the read itself is bounded.
    QByteArray bytes;
    while (bytes.size() <= maxSize) {
        // Asking for one byte beyond the limit reveals a file that is too long: with maxSize 10,
        // an eleventh byte ends the loop and fails the check below.
        const QByteArray chunk = file.read(maxSize + 1 - bytes.size());
        if (chunk.isEmpty())
            break;
        bytes += chunk;
    }
    if (file.error() != QFileDevice::NoError || bytes.size() > maxSize)
        return std::nullopt;
    return QString::fromUtf8(bytes);
}

}  // namespace velmora
