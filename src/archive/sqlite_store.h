#pragma once

#include "archive/sql_store.h"

#include <QSqlError>
#include <QString>
#include <QStringList>

#include <memory>

namespace velmora::archive {

// How long a writer waits for another connection that holds the file (a second station's
// program, the command line) before the write is given up and tried again later.
inline constexpr int kSqliteBusyTimeoutMs = 3000;

// The archive in an SQLite file: the folder and the file are made on first use. A file that is
// not a database or is damaged is moved aside (never over an earlier one) and a new one
// started, which *warnings says.
std::unique_ptr<SqlStore> OpenSqliteStore(const QString& path, QStringList* warnings, QString* error);

// The file is damaged or is not a database (SQLITE_CORRUPT, SQLITE_NOTADB).
bool IsSqliteDamage(const QSqlError& error);

// Moves a damaged archive aside (MoveAside) and says so in *warnings, in the words the user
// hears whenever that happens; false with *error when it cannot be moved.
bool SetAsideDamaged(const QString& path, QStringList* warnings, QString* error);

// An SQLite error in the user's words, naming the file.
QString SqliteErrorText(const QSqlError& error, const QString& path);

// Renames a damaged archive file (and its journal) to a free name beside it,
// "<name>-uszkodzone-<date>-<time>[-n].<suffix>"; the new path, or empty with *error.
QString MoveAside(const QString& path, QString* error);

}  // namespace velmora::archive
