#pragma once

// An SQLite archive as schema version 3 left it, kept here as it was: the step to version 4
// (outcomes kept as data) is tested on an archive made by that program. On SQLite version 3
// changed only the version row (its rules are PostgreSQL's), so its tables are version 2's;
// its entries are those that program wrote, each outcome a status line alone.

#include "support/archive_schema_v2.h"

namespace velmora::archive::testing {

// Ids 3 and 4 after version 2's own: a read by velmora-cli and a failed write, in the words of
// their status lines.
inline QStringList EntriesOfVersion3()
{
    return {
        QStringLiteral("INSERT INTO entries (uid, time_ms, station, program, operation, succeeded, result, outcome,"
                       " firmware, image_before, image_after, installation_id) VALUES"
                       " ('v3-read', 1773308000000, 'Stanowisko 1', 'velmora-cli', 'read', 1, 'finished',"
                       " 'Odczytano ustawienia centrali do pliku stary.alm.', 'V1.61', NULL, NULL, 1)"),
        QStringLiteral("INSERT INTO entries (uid, time_ms, station, program, operation, succeeded, result, outcome,"
                       " firmware, image_before, image_after, installation_id) VALUES"
                       " ('v3-failed', 1773308100000, 'Stanowisko 1', 'velmora', 'write', 0, 'failed',"
                       " 'Błąd zapisu do urządzenia', 'V1.61', NULL, NULL, 1)"),
        QStringLiteral("INSERT INTO entry_serials VALUES (3, 0, 0, 17895697, 1234)"),
        QStringLiteral("INSERT INTO entry_serials VALUES (4, 0, 0, 17895697, 1234)"),
    };
}

inline QStringList SqliteSchemaVersion3()
{
    QStringList statements = SchemaVersion2(Dialect::Sqlite);
    const qsizetype version = statements.indexOf(QStringLiteral("INSERT INTO archive_schema (version) VALUES (2)"));
    statements[version] = QStringLiteral("INSERT INTO archive_schema (version) VALUES (3)");
    return statements << EntriesOfVersion3();
}

}  // namespace velmora::archive::testing
