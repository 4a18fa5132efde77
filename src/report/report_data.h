#pragma once

#include "history/history_ring.h"
#include "remotes/remote_records.h"
#include "settings/settings.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace velmora {

// What a settings report prints. Texts left empty are not known and not printed (the
// firmware version is printed as unknown).
struct ReportData {
    QString product;       // the unit's USB strings
    QString manufacturer;
    QString firmware;      // "V1.61"
    QString devicePath;    // the system's name of the device, when a unit is held
    QString settingsFile;  // the settings file the report was made from, if any
    QDateTime madeAt;      // local time of the report

    Settings settings;                    // as the programming pages show them
    std::optional<RecordRows> records;    // page 7's rows; none when not known
    std::optional<std::vector<EventRow>> history;  // the event list; none when it was not read
};

}  // namespace velmora
