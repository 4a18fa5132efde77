#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

namespace velmora {

// An INI file's text as its sections of lines, so that each program part that writes the file
// replaces only the keys it owns and keeps every other line (another part's section, a comment
// added by hand). As in any INI file, names are matched without regard to case and blanks
// around them; lines starting with ';' are comments; of a key given twice the first counts.
struct IniSection {
    QString name;       // as written between the brackets; empty for lines before the first section
    QStringList lines;  // the lines after the header, as written
};

std::vector<IniSection> ParseIniText(QString text);

std::optional<QString> IniValue(const std::vector<IniSection>& sections, QStringView section, QStringView key);

// A section as one writer owns it: these keys, in this order.
struct IniOwnedSection {
    QString name;
    std::vector<std::pair<QString, QString>> keys;
};

// The text of a file with the owned sections written as given (each followed by the lines it
// held besides its owned keys) and every other section as it was, one blank line between
// sections, '\n' line ends. The owned sections go first, in their order, or, with ownedFirst
// false, after the others.
QString RenderIniText(const std::vector<IniSection>& old, const std::vector<IniOwnedSection>& owned, bool ownedFirst);

// The line ends of the INI files written here: the system's own, as its editors and its own
// programs write them (CR LF on Windows). Reading takes either.
enum class IniLineEnds { Lf, CrLf };
#ifdef _WIN32
inline constexpr IniLineEnds kSystemIniLineEnds = IniLineEnds::CrLf;
#else
inline constexpr IniLineEnds kSystemIniLineEnds = IniLineEnds::Lf;
#endif

// The bytes of a file whose text RenderIniText gave: UTF-8, with these line ends.
QByteArray IniFileBytes(const QString& text, IniLineEnds ends = kSystemIniLineEnds);

// The text of a file that is a regular file of at most maxSize bytes, as UTF-8 (a byte-order
// mark dropped); nothing for anything else.
std::optional<QString> ReadIniFile(const QString& path, qint64 maxSize);

}  // namespace velmora
