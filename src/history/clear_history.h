#pragma once

#include "guards/unit_guard.h"

#include <optional>

namespace velmora {

class Dialogs;
class HistoryList;
class TransferView;
using HistoryWindow = TransferView;
struct HistoryContext;

// What refuses the emptying of the history, nothing when it may go on: a map that does not
// place the unit, then the unit's state, after a status query (sent here).
std::optional<Refusal> ClearHistoryRefusal(const HistoryContext& context);

// Empties the event history in DeviceImage, in the list and in the unit (clock slot 0,
// history pointer at the first slot, every slot 0), in two writes that cover the clock slot
// to the end of the ring. Refused while the unit is armed or in service (ClearHistoryRefusal,
// shown in the window). The image and the
// list are emptied before anything is written, so a failed write leaves them empty while
// the unit may keep its history until the next read brings it back.
UnitOutcome ClearHistory(const HistoryContext& context, Dialogs& dialogs, HistoryList& list, HistoryWindow& window);

}  // namespace velmora
