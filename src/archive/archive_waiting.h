#pragma once

#include <QString>

namespace velmora::archive {

// The status line for entries that wait for the archive's server, in Polish with its plural
// forms: "Archiwum: 1 wpis czeka na wysłanie", "Archiwum: 3 wpisy czekają na wysłanie",
// "Archiwum: 5 wpisów czeka na wysłanie". Empty when nothing waits (count 0 or less).
QString WaitingText(int count);

}  // namespace velmora::archive
