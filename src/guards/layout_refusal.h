#pragma once

#include "monitor/status_report.h"
#include "settings/code_checks.h"
#include "guards/status_tone.h"
#include "guards/unit_guard.h"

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

// The refusal of an operation that places setting groups by the map when the map does not
// place the unit connected last: its warning box, then its status line, as the other refusals
// of a write.
std::optional<Refusal> LayoutRefusal(const MemoryMap& map, const QString& notPossible);

// The guards' view of the unit after a status query: answered, and the state its report gave.
UnitConditions ConditionsOf(bool answered, const UnitState& state);

// The refusal of the operation by the unit's state, if any.
std::optional<Refusal> StateRefusal(UnitOperation operation, bool answered, const UnitState& state);

// The refusal of codes that may not go into the unit (two equal, one "00000"): its box alone.
Refusal CodesRefusal(const CodeRefusal& refusal);

// The window's way of showing a refusal: its warning box and its status line (an error), in
// the order the refusal gives; an empty text is not shown.
using ShowStatusFn = std::function<void(const QString& text, StatusTone tone)>;
void ShowRefusal(const Refusal& refusal, Dialogs& dialogs, const ShowStatusFn& showStatus);

// LayoutRefusal, shown the window's way. Returns whether it refused.
bool RefuseWithoutLayout(const MemoryMap& map, const QString& notPossible, Dialogs& dialogs,
                         const ShowStatusFn& showStatus);

// StateRefusal, shown the window's way; the outcome of the refusal, or nothing when the
// operation may go on.
std::optional<UnitOutcome> RefuseByState(UnitOperation operation, bool answered, const UnitState& state,
                                         Dialogs& dialogs, const ShowStatusFn& showStatus);

}  // namespace velmora
