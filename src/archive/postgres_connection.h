#pragma once

#include <QSqlDatabase>
#include <QString>

namespace velmora::archive {

// Qt SQL's PostgreSQL driver (QPSQL) is a plugin of its own, missing where Qt was built without
// libpq (the Windows build): then the archive says so instead of failing oddly.
bool PostgresDriverAvailable();
QString PostgresDriverMissingText();

// Why a connection string cannot be handed to libpq through Qt's driver unchanged (in Polish);
// empty when it can.
QString ConninfoProblem(const QString& conninfo);

// Opens a connection, named connectionName, to the PostgreSQL server that a libpq connection
// string describes ("host=... dbname=...", or "service=NAME" for pg_service.conf). The string is
// handed to libpq as it is, so libpq's own rules hold: passwords from ~/.pgpass or the service
// file, TLS whenever the server offers it (sslmode=prefer), and every option libpq knows. An
// invalid database with *error (in Polish, with the server's reason) when it cannot be opened.
QSqlDatabase OpenPostgres(const QString& conninfo, const QString& connectionName, QString* error);

// Whether the server can still be reached on this connection: false after the server went away,
// so that what was to be stored waits in the outbox rather than being refused.
bool PostgresReachable(QSqlDatabase& database);

}  // namespace velmora::archive
