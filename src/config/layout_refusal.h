#pragma once

#include "session/status_tone.h"

#include <QString>

#include <functional>

namespace velmora {

class Dialogs;
class MemoryMap;

// The texts that refuse an operation for a unit whose firmware has no memory layout.
// notPossible ends the texts, as in "Zapis nie jest możliwy".
struct LayoutRefusalTexts {
    QString box;
    QString status;
};
LayoutRefusalTexts NoLayoutTexts(const MemoryMap& map, const QString& notPossible);

// Refuses an operation that places setting groups by the map when the map does not place
// the unit connected last: the warning box, then the text on the status line as an error, as
// the other refusals of a write. Returns whether it refused.
using ShowStatusFn = std::function<void(const QString& text, StatusTone tone)>;
bool RefuseWithoutLayout(const MemoryMap& map, const QString& notPossible, Dialogs& dialogs,
                         const ShowStatusFn& showStatus);

}  // namespace velmora
