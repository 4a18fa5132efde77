#include "history/list_history.h"

#include "settings/device_image.h"
#include "guards/layout_refusal.h"
#include "settings/memory_map.h"
#include "history/history_context.h"
#include "history/history_texts.h"
#include "history/history_view.h"
#include "link/command_report.h"
#include "platform/time_source.h"

#include <QDateTime>

namespace velmora {

CalendarTime ToCalendarTime(const QDateTime& localTime)
{
    const QDate date = localTime.date();
    const QTime time = localTime.time();
    return {date.year(), date.month(), date.day(), time.hour(), time.minute()};
}

bool ListHistory(const HistoryContext& context, const TimeSource& time, HistoryList& list, HistoryWindow& window)
{
    // Runs inside the decoding of a read, so the refusal is the status line alone.
    if (!context.map.placesSelectedUnit()) {
        window.showStatus(NoLayoutTexts(context.map, history_texts::ListNoLayout()).status, StatusTone::Error);
        return false;
    }
    const bool answered = context.sendCommand(CMD_STATUS, 0, 0);
    // A refusal of a list has no box: it runs inside the decoding of a read.
    if (const auto refusal = JudgeOperation(UnitOperation::ListHistory, ConditionsOf(answered, context.unitState))) {
        window.showStatus(refusal->status, StatusTone::Error);
        return false;
    }
    const CalendarTime now = ToCalendarTime(time.now());
    const std::uint32_t unitClock = context.unitClock;
    context.image.setWord24(context.map[MAP_CLOCK_REF], unitClock);

    list.clearList();
    const std::vector<EventRow> rows = HistoryRows(context.image, context.map, unitClock, now);
    if (!rows.empty())
        list.appendEvents(rows);
    return true;
}

}  // namespace velmora
