#pragma once

#include "session/unit_guard.h"

namespace velmora {

struct RemotesContext;

// Asks the unit for a fresh status and lets the operation go on (Done) unless the unit's state
// refuses it; the refusal is shown as the guard table says.
UnitOutcome GuardRemotesOperation(const RemotesContext& context, UnitOperation operation);

}  // namespace velmora
