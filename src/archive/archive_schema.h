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
inline constexpr int kSchemaVersion = 2;

// The table that holds the version, one row.
inline constexpr const char* kSchemaVersionTable = "archive_schema";

// Statements that create every table of kSchemaVersion in an empty database, the version row
// last.
QStringList CreateStatements(Dialect dialect);

// Statements that take a database of version `from` to `from + 1` (and set its version row).
// Empty for a version this program cannot migrate.
QStringList MigrationStatements(Dialect dialect, int from);

}  // namespace velmora::archive
