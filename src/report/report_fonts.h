#pragma once

#include <QFont>
#include <QString>

namespace velmora {

// The report's letters: fonts that carry every Polish letter, the first one found is used and
// the PDF embeds what it uses.
QFont ReportFont(qreal pointSize, bool bold = false);

// The folder beside the executable in which a Windows copy carries its own fonts: the offscreen
// platform with which velmora-cli draws asks Windows for none, so without them it would draw
// every letter as an empty box.
inline constexpr char kCarriedFontsFolder[] = "fonts";

// Makes the fonts in folder (*.ttf, *.otf) known to the application; gives how many were taken.
// A folder that is not there is no fault (a Linux copy takes its fonts from the system).
// Needs a QGuiApplication.
int AddCarriedFonts(const QString& folder);

// Whether the report can be drawn with real letters: a font is found that has every Polish
// letter and digit. Otherwise false with *error for the user: a PDF drawn then would hold no
// text at all.
bool ReportFontFound(QString* error);

}  // namespace velmora
