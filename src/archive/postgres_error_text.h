#pragma once

#include <QSqlError>
#include <QString>

namespace velmora::archive {

// Why the PostgreSQL server or libpq refused, in Polish, as a sentence that follows a colon:
// the reason told by the error's SQLSTATE or by libpq's (English) message, then that message
// itself as a detail in brackets, for whoever looks after the server. A reason not known here
// is said to be unknown, with the message.
QString PostgresReasonText(const QSqlError& error);
// The same as a whole sentence: "Błąd bazy archiwum na serwerze PostgreSQL: <reason>".
QString PostgresServerErrorText(const QSqlError& error);

}  // namespace velmora::archive
