#pragma once

#include "archive/archive_entry.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>
#include <vector>

namespace velmora::cli {

// The image an entry keeps of the unit: after the operation when it changed the unit, else
// before it.
QByteArray EntryImage(const archive::Entry& entry);

// A serial as the archive lists it: the 28-bit SerialWord in hex ("0x1234567").
QString SerialText(quint32 serial);

// One entry for scripts: id, time (UTC, ISO 8601), station, program, operation (its key),
// succeeded, outcome, firmware, remotes and tokens (SerialWords), installation, registration.
QJsonObject EntryJson(const archive::Entry& entry, const QString& registration);

// Entries as a table, one a line, newest first as given; the registration of each by its
// installation.
QString EntryTable(const std::vector<archive::Entry>& entries, const std::vector<QString>& registrations);

// The head of an entry as text: what was done when, where, to which unit and car.
QString EntryHead(const archive::Entry& entry, const std::optional<archive::Installation>& installation);

// An installation's vehicle for scripts (its fields that are set).
QJsonObject VehicleJson(const archive::Vehicle& vehicle);

}  // namespace velmora::cli
