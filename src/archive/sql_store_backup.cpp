/*
 * Answers both backup and import with false and a Polish message for the user, touching neither
 * the device, the counts nor the database.
 */
#include "archive/sql_store.h"

#include <QIODevice>

namespace velmora::archive {

bool SqlStore::backup(QIODevice&, QString* error)
{
    if (error)
        *error = QStringLiteral("Kopia archiwum nie jest jeszcze dostępna.");
    return false;
}

bool SqlStore::import(QIODevice&, int*, int*, QString* error)
{
    if (error)
        *error = QStringLiteral("Wczytywanie kopii archiwum nie jest jeszcze dostępne.");
    return false;
}

}  // namespace velmora::archive
