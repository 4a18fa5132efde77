#pragma once

#include "history/event_time.h"

class QDateTime;

namespace velmora {

class HistoryList;
class TransferView;
using HistoryWindow = TransferView;
class TimeSource;
struct HistoryContext;

// Rebuilds the event list from DeviceImage, after a read of the unit. A fresh status report
// is asked for first, so the events are dated against the unit's current minute counter and
// the PC's clock of this moment; the counter is kept in the image's clock slot. Returns
// false when the unit did not answer, or when its firmware has no memory layout: the status
// line says so and the list keeps its rows.
bool ListHistory(const HistoryContext& context, const TimeSource& time, HistoryList& list, HistoryWindow& window);

CalendarTime ToCalendarTime(const QDateTime& localTime);

}  // namespace velmora
