#pragma once

#include "remotes/remote_records.h"
#include "remotes/remotes_guard.h"

#include <QString>

namespace velmora {

class MemoryMap;
struct RemotesContext;

// What one teaching run is about: the table it fills and its texts. The count texts take the
// number taught as %1.
struct TeachingRun {
    RecordTable table;
    QString caption;      // of the wait window
    QString prompt;       // first line of the wait window
    QString windowCount;  // second line of the wait window
    QString statusCount;  // the status line after each taught transmitter
};

TeachingRun RemoteTeachingRun(const MemoryMap& map);
TeachingRun TokenTeachingRun(const MemoryMap& map);

enum class TeachingEnd {
    AllTaught,  // four transmitters written to the unit
    TableFull,  // every slot used, some of their writes failed
    TimedOut,   // ten seconds without an accepted code
    Aborted,    // "P&rzerwij" or the wait window closed
};

struct TeachingResult {
    int taught = 0;  // records the unit confirmed
    TeachingEnd end = TeachingEnd::TimedOut;
};

// A teaching run: erases the table, then stores, one after the other, up to four codes from
// transmitters of the table's kind that the unit does not yet know, in DeviceImage (record and
// serial-list copy) and in the unit. The wait window shows the prompt, the count and the
// seconds left; the countdown is the link's reply counter, set to ten at the start and after
// every handled code. The main window is disabled for the whole run. Returns when the run has
// ended, monitoring is off and the wait window is gone.
//
// A record whose write fails stays in DeviceImage and takes its slot; once the fourth slot has
// been used the run ends, so no record is ever stored beyond its table.
TeachingResult TeachRecords(const RemotesContext& context, const TeachingRun& run);

// A teaching action: the guard (the unit must answer and must not be armed), then TeachRecords.
UnitOutcome GuardedTeach(const RemotesContext& context, RecordKind kind, TeachingResult* result = nullptr);

}  // namespace velmora
