#include "report/report_fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>

namespace velmora {

QFont ReportFont(qreal pointSize, bool bold)
{
    QFont f;
    f.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Verdana"), QStringLiteral("Arial")});
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

int AddCarriedFonts(const QString& folder)
{
    int added = 0;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files)) {
        if (QFontDatabase::addApplicationFont(dir.filePath(name)) >= 0)
            ++added;
    }
    return added;
}

bool ReportFontFound(QString* error)
{
    // A system without fonts still hands out a font engine, one that draws boxes and writes no
    // text into a PDF: only a font that really holds the letters counts.
    static const QString kLetters = QStringLiteral("AaZz09ĄąĆćĘęŁłŃńÓóŚśŹźŻż");
    for (const bool bold : {false, true}) {
        const QFont font = ReportFont(10, bold);
        // The box engine has no family; only then may the raw font be asked about letters.
        bool found = !QFontInfo(font).family().isEmpty();
        if (found) {
            const QRawFont raw = QRawFont::fromFont(font);
            found = raw.isValid();
            for (const QChar c : kLetters)
                found = found && raw.supportsCharacter(c);
        }
        if (!found) {
            *error = QCoreApplication::translate(
                "velmora::ReportFonts",
                "Nie znaleziono czcionki z polskimi literami, którą można narysować raport "
                "(DejaVu Sans, Verdana albo Arial): raport byłby bez tekstu, więc nie został zapisany.");
            return false;
        }
    }
    return true;
}

}  // namespace velmora
