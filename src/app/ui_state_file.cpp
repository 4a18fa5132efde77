/*
 * Reads and writes the window state in an INI file that other parts of the program use too.
 * ReadUiStateFile has a small parser of its own for four fixed keys, while window positions in
 * sections named by the caller go through the general INI functions. Both writers first read the
 * present file, merge their own sections into it and hand the whole text to WriteIniFile, so what
 * they do not own is carried over.
 */
#include "app/ui_state_file.h"

#include "platform/ini_text.h"
#include "platform/system_error_text.h"

#include <QSaveFile>
#include <QStringList>

namespace velmora {

namespace {

// The four keys as the file spells them, the first occurrence of each.
struct RawKeys {
    // An empty optional means that the key was not seen, an empty text that it stood there without
    // a value. The numbers stay text until the parsing is over.
    std::optional<QString> savePath, openPath, top, left;
};

bool Is(QStringView name, QStringView expected)
{
    return name.compare(expected, Qt::CaseInsensitive) == 0;
}

// The section has to match as well, because PATH occurs in two of them. The result points into
// keys, or is null for a key this reader does not use.
std::optional<QString>* Slot(RawKeys& keys, QStringView section, QStringView key)
{
    if (Is(section, u"SAVEDIALOG") && Is(key, u"PATH"))
        return &keys.savePath;
    if (Is(section, u"OPENDIALOG1") && Is(key, u"PATH"))
        return &keys.openPath;
    if (Is(section, u"FORM1") && Is(key, u"TOP"))
        return &keys.top;
    if (Is(section, u"FORM1") && Is(key, u"LEFT"))
        return &keys.left;
    return nullptr;
}

RawKeys Parse(QString text)
{
    if (text.startsWith(QChar(0xFEFF)))  // byte-order mark of files saved by some editors
        text.remove(0, 1);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');

    RawKeys keys;
    // Empty until the first header, so a key above it matches no slot and is passed over.
    QString section;
    for (const QStringView raw : QStringView(text).split(u'\n')) {
        const QStringView line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[')) {
            // "[FORM1] x" has its bracket at 6 and gives the 5 characters "FORM1". Without a
            // closing bracket the length -1 takes the rest of the line.
            const qsizetype end = line.indexOf(u']');
            section = line.mid(1, end < 0 ? -1 : end - 1).trimmed().toString();
            continue;
        }
        // The first '=' divides the line, so a folder name may contain others: "PATH=/a=b" gives
        // "/a=b".
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0)
            continue;
        std::optional<QString>* slot = Slot(keys, section, line.left(eq).trimmed());
        // The first occurrence counts even when it is no number: "TOP=abc" followed by "TOP=5"
        // leaves the position without a top.
        if (slot && !slot->has_value())
            *slot = line.mid(eq + 1).trimmed().toString();
    }
    return keys;
}

// The whole text has to be a decimal number within int: "-40" gives -40, while "12px", an empty
// text or an overflow gives nothing.
std::optional<int> ToInt(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    bool ok = false;
    const int value = text->toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// A lone '\r' counts too, as Parse takes it for the end of a line.
bool FitsOnOneLine(const QString& value)
{
    return !value.contains(u'\n') && !value.contains(u'\r');
}

bool WriteIniFile(const QString& path, const QByteArray& bytes, QString* error);

}  // namespace

UiState ReadUiStateFile(const QString& path)
{
    const std::optional<QString> text = ReadIniFile(path, kMaxUiStateFileSize);
    if (!text)
        return {};
    const RawKeys keys = Parse(*text);
    // Filled by position, so top and left must keep the order of UiState's fields; swapped, they
    // would still compile.
    return {keys.savePath, keys.openPath, ToInt(keys.top), ToInt(keys.left)};
}

bool WriteUiStateFile(const QString& path, const QString& savePath, const QString& openPath, int top, int left,
                      QString* error)
{
    // An INI value cannot hold a line break: written out, the rest would read as other keys.
    if (!FitsOnOneLine(savePath) || !FitsOnOneLine(openPath)) {
        // The caller may pass null when it does not want the text.
        if (error)
            *error = QStringLiteral("Nazwa folderu zawiera znak nowego wiersza.");
        return false;
    }
    // The file is shared: what other parts keep in it (the archive's section, say) stays.
    const std::vector<IniSection> old = ParseIniText(ReadIniFile(path, kMaxUiStateFileSize).value_or(QString()));
    // Just these keys are replaced. A missing file parses as no sections, so the first write
    // creates it from these three.
    const std::vector<IniOwnedSection> owned = {
        {QStringLiteral("SAVEDIALOG"), {{QStringLiteral("PATH"), savePath}}},
        {QStringLiteral("OPENDIALOG1"), {{QStringLiteral("PATH"), openPath}}},
        {QStringLiteral("FORM1"),
         {{QStringLiteral("TOP"), QString::number(top)}, {QStringLiteral("LEFT"), QString::number(left)}}},
    };
    // The last argument, true, puts the owned sections at the head of the file.
    return WriteIniFile(path, IniFileBytes(RenderIniText(old, owned, true)), error);
}

std::optional<QPoint> ReadWindowPosition(const QString& path, const QString& section)
{
    const std::optional<QString> text = ReadIniFile(path, kMaxUiStateFileSize);
    if (!text)
        return std::nullopt;
    const std::vector<IniSection> sections = ParseIniText(*text);
    const std::optional<int> top = ToInt(IniValue(sections, section, u"TOP"));
    const std::optional<int> left = ToInt(IniValue(sections, section, u"LEFT"));
    if (!top || !left)
        return std::nullopt;
    // QPoint takes x first: TOP=40 and LEFT=200 give (200, 40). WriteWindowPosition makes the same
    // exchange the other way round.
    return QPoint(*left, *top);
}

bool WriteWindowPosition(const QString& path, const QString& section, QPoint corner, QString* error)
{
    const std::vector<IniSection> old = ParseIniText(ReadIniFile(path, kMaxUiStateFileSize).value_or(QString()));
    const std::vector<IniOwnedSection> owned = {
        {section, {{QStringLiteral("TOP"), QString::number(corner.y())}, {QStringLiteral("LEFT"), QString::number(corner.x())}}},
    };
    // After the main window's sections, which lead the file.
    return WriteIniFile(path, IniFileBytes(RenderIniText(old, owned, false)), error);
}

namespace {

// QSaveFile writes to a temporary file, which commit() puts in place of the old one. A write
// shorter than the bytes given counts as a failure, and leaving without commit() discards the
// temporary file.
bool WriteIniFile(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile file(path);
    // A folder that takes no new file (a shared installation) may still hold a writable file.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = FileErrorText(file);
        return false;
    }
    return true;
}

}  // namespace

}  // namespace velmora
