#pragma once

#include "guards/unit_guard.h"

#include <QString>

#include <optional>

namespace velmora {

struct RemotesContext;

// What refuses an operation on the records, nothing when it may go on: a map that does not place
// the unit (refused with noLayout's words), then the unit's state after a fresh status query.
std::optional<Refusal> RemotesRefusal(const RemotesContext& context, UnitOperation operation,
                                      const QString& noLayout);

// RemotesRefusal shown in the window; Done when the operation may go on, else the refusal's
// outcome.
UnitOutcome GuardRemotesOperation(const RemotesContext& context, UnitOperation operation, const QString& noLayout);

}  // namespace velmora
