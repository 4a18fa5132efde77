#pragma once

#include "history/history_ring.h"

#include <QString>

#include <string>
#include <vector>

namespace velmora::cli {

// An estimated event time as the list shows it ("08:05   07.02.2009") in ISO 8601 local time
// ("2009-02-07T08:05"); empty when the text is not one.
QString IsoEventTime(const std::string& listTime);

// The history for scripts: a JSON array of {"number", "time" (ISO 8601), "events" (the names of
// the inputs that set the event off, a list)}.
QString HistoryJson(const std::vector<EventRow>& rows);
// The history for spreadsheets, as the timeline exports its record: UTF-8 with a byte-order
// mark, fields separated by ';', lines ended by CRLF, a field quoted only when it must be.
QString HistoryCsv(const std::vector<EventRow>& rows);
// The history as the list on page 8 shows it, one event a line.
QString HistoryText(const std::vector<EventRow>& rows);

}  // namespace velmora::cli
