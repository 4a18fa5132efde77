#pragma once

#include <QString>

namespace velmora {

// Why Windows refused, in Polish, for a box or a terminal, as SystemErrorText() does for an
// errno value: the project's own words for the few codes a device or file commonly fails with,
// otherwise the system's own text (FormatMessageW, in the system's language). Capitalised,
// without a full stop.
QString WindowsErrorText(unsigned long code);

}  // namespace velmora
