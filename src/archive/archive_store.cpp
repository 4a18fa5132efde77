/*
 * Picks the database backend by the location's kind and passes the caller's warnings and error
 * pointers on to that backend's opener; an archive that is switched off gives no store and an
 * error text saying so.
 */
#include "archive/archive_store.h"

#include "archive/postgres_store.h"
#include "archive/sqlite_store.h"

#include <QCoreApplication>

namespace velmora::archive {

std::unique_ptr<Store> Store::open(const Location& location, QStringList* warnings, QString* error)
{
    switch (location.kind) {
    case Location::Kind::Off:
        if (error)
            *error = QCoreApplication::translate("velmora::ArchiveStore", "Archiwum jest wyłączone.");
        return nullptr;
    case Location::Kind::Sqlite:
        return OpenSqliteStore(location.target, warnings, error);
    case Location::Kind::Postgresql:
        return OpenPostgresStore(location, warnings, error);
    }
    return nullptr;
}

}  // namespace velmora::archive
