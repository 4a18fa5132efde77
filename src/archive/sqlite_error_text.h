#pragma once

#include <QSqlError>
#include <QString>

namespace velmora::archive {

// Why SQLite refused, in Polish, lower case (it follows a colon or stands in brackets): Qt
// hands on SQLite's English text and its result code, and the code is what is told. A code
// not known here is told by its number, with SQLite's own text after it.
QString SqliteReasonText(const QSqlError& error);

}  // namespace velmora::archive
