#pragma once

#include <QString>

namespace velmora {

// Why Windows refused, in Polish, for a box or a terminal, as SystemErrorText() does for an
// errno value: the project's own words for the few codes a device or file commonly fails with,
// otherwise the system's own text (FormatMessageW, in the system's language). Capitalised,
// without a full stop.
QString WindowsErrorText(unsigned long code);

// A file's failure as Qt reports it on Windows (the system's text for the code, in the
// system's language) said in the project's words for files, the same as on Linux where the
// reason is the same; empty when the text is not one of the common reasons.
QString WindowsFileErrorText(const QString& qtText);

}  // namespace velmora
