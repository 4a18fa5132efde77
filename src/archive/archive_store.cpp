/*
 * Picks the store that matches a location's kind and reports a kind it cannot open as nullptr with
 * a text in *error.
 */
#include "archive/archive_store.h"

#include "archive/sqlite_store.h"

#include <QSqlDatabase>

namespace velmora::archive {

std::unique_ptr<Store> Store::open(const Location& location, QStringList* warnings, QString* error)
{
    switch (location.kind) {
    // Off counts as a failure to open here; Recorder does not get this far with it, because
    // record() and flush() return early.
    case Location::Kind::Off:
        if (error)
            *error = QStringLiteral("Archiwum jest wyłączone.");
        return nullptr;
    case Location::Kind::Sqlite:
        return OpenSqliteStore(location.target, warnings, error);
    case Location::Kind::Postgresql:
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) {
            if (error)
                *error = QStringLiteral("Sterownik PostgreSQL nie jest dostępny: archiwum w bazie warsztatu "
                                        "nie działa na tym komputerze.");
            return nullptr;
        }
        if (error)
            *error = QStringLiteral("Archiwum w PostgreSQL nie jest jeszcze obsługiwane.");
        return nullptr;
    }
    // Reached only by a value outside the enumerators, as each case above returns.
    return nullptr;
}

}  // namespace velmora::archive
