#pragma once

#include "monitor/status_report.h"
#include "session/status_tone.h"
#include "session/unit_guard.h"

#include <QString>

#include <functional>
#include <optional>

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

// Shows a refusal of the unit's state: its warning box and its status line (an error), in the
// order the refusal gives.
void ShowRefusal(const UnitRefusal& refusal, Dialogs& dialogs, const ShowStatusFn& showStatus);

// The guards' view of the unit after a status query: answered, and the state its report gave.
UnitConditions ConditionsOf(bool answered, const UnitState& state);

// Judges the operation and shows its refusal, if any; the outcome of the refusal, or nothing
// when the operation may go on.
std::optional<UnitOutcome> RefuseByState(UnitOperation operation, bool answered, const UnitState& state,
                                         Dialogs& dialogs, const ShowStatusFn& showStatus);

}  // namespace velmora
