#pragma once

#include "remotes/remote_records.h"
#include "remotes/remotes_guard.h"

namespace velmora {

struct RemotesContext;

// Empties one kind's four slots: resets its rows to "1." .. "4.", zeroes the table and its
// serial list in DeviceImage, and writes the zeroed table (not the serial list) to the unit.
// DeviceImage is zeroed before the write, so it shows empty slots even when the write fails.
// Returns whether the unit confirmed the write.
bool EraseRecords(const RemotesContext& context, const RecordTable& table);

// An erase-only action: the guard (the unit must answer and must not be armed), then
// EraseRecords for that kind.
UnitOutcome GuardedErase(const RemotesContext& context, RecordKind kind);

}  // namespace velmora
