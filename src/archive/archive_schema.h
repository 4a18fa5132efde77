#pragma once

#include <QString>
#include <QStringList>

namespace velmora::archive {

// The SQL dialects the archive is kept in. Everything said differently by the two lives in
// archive_schema.cpp (the DDL, one function per dialect); the queries elsewhere are the same text
// for both.
enum class Dialect { Sqlite, Postgresql };

// The version of the tables this program creates and understands. A database with a higher
// version was made by a newer program: it is refused and left as it is.
// 2: entries carry how they ended (result: finished, failed, uncertain, interrupted).
// 3: on PostgreSQL, an entry is kept as written by anyone but the tables' owner: only a record
//    of intent may be closed (once, by the login that wrote it), and only the entry being
//    written has its serials written.
// 4: entries carry their outcome as data as well as text: its kind (outcome_kind), the status
//    line's id (outcome_id) and values (outcome_args), shown in each reader's language.
inline constexpr int kSchemaVersion = 4;

// The table that holds the version, one row.
inline constexpr const char* kSchemaVersionTable = "archive_schema";

// Statements that create every table of kSchemaVersion in an empty database, the version row
// last.
QStringList CreateStatements(Dialect dialect);

// Statements that take a database of version `from` to `from + 1` (and set its version row).
// Empty for a version this program cannot migrate.
QStringList MigrationStatements(Dialect dialect, int from);

// The SQLSTATE with which PostgreSQL refuses a change to an entry already written.
inline constexpr const char* kKeptEntryState = "VL001";

// The PostgreSQL role whose members are the workshop's stations: made by the owner's setup,
// and given what a station needs and no more.
inline constexpr const char* kStationRole = "velmora_station";

// The rights of kStationRole on the tables of kSchemaVersion, given afresh (whatever it held
// before is taken back first). Run by the tables' owner.
QStringList StationGrantStatements();

}  // namespace velmora::archive
