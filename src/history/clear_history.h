#pragma once

#include "session/unit_guard.h"

namespace velmora {

class Dialogs;
class HistoryList;
class TransferView;
using HistoryWindow = TransferView;
struct HistoryContext;

// Empties the event history in DeviceImage, in the list and in the unit (clock slot 0,
// history pointer at the first slot, every slot 0), in two writes that cover the clock slot
// to the end of the ring. Refused while the unit is armed or in service. The image and the
// list are emptied before anything is written, so a failed write leaves them empty while
// the unit may keep its history until the next read brings it back.
UnitOutcome ClearHistory(const HistoryContext& context, Dialogs& dialogs, HistoryList& list, HistoryWindow& window);

}  // namespace velmora
