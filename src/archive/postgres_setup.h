#pragma once

#include "archive/archive_location.h"

#include <QSqlDatabase>
#include <QString>

namespace velmora::archive {

// The advisory lock that creating or migrating the schema is done under, in every program.
inline constexpr qint64 kSchemaLock = 0x56454C4D4F524101;  // "VELMORA\x01"

// What the user logged in on this connection may not do that the archive's schema needs: the
// tables made in an empty database, or an older version migrated, when only their owner may
// (a station's own role). Empty when nothing is needed or the user may; otherwise the text
// for the user, in Polish, naming who may and how.
QString SchemaLeftToOwner(QSqlDatabase& database);

// The workshop's setup, by the archive's owner: the tables created or migrated, the stations'
// role (kStationRole) made when there is none, and given the rights a station needs and no
// more. Run again after Velmora is updated. *report: what was done, for the user.
bool SetUpPostgresArchive(const Location& location, QString* report, QString* error);

}  // namespace velmora::archive
