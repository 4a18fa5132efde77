// What the archive keeps about a car and its owner, edited in place or removed on request.
#include "archive/sql_store.h"

#include "archive/sql_values.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QVariant>

namespace velmora::archive {

// Overwrites all the vehicle fields of one installation. The search keys are made anew from the
// same values in the same UPDATE, so a key cannot lag behind its text.
bool SqlStore::setVehicle(qint64 installation, const Vehicle& vehicle, QString* error)
{
    QSqlQuery q(database());
    // The placeholders are filled by position: six texts, four keys, then the id. A change in the
    // column order needs the same change in the two loops below.
    q.prepare(QStringLiteral(
        "UPDATE installations SET registration = ?, vin = ?, make_model = ?, owner_name = ?, owner_phone = ?,"
        " note = ?, registration_key = ?, vin_key = ?, owner_name_key = ?, note_key = ? WHERE id = ?"));
    for (const QString& value : {vehicle.registration, vehicle.vin, vehicle.makeModel, vehicle.ownerName,
                                 vehicle.ownerPhone, vehicle.note})
        q.addBindValue(SqlText(value));
    for (const QString& value : {vehicle.registration, vehicle.vin, vehicle.ownerName, vehicle.note})
        q.addBindValue(SqlText(SearchKey(value)));
    q.addBindValue(installation);
    if (!run(q, error))
        return false;
    // Both SQLite and PostgreSQL count a matched row even if its values stay the same, so zero
    // means that no installation has this id.
    if (q.numRowsAffected() == 0) {
        if (error)
            *error = QCoreApplication::translate("velmora::SqlStore", "W archiwum nie ma instalacji nr %1.")
                         .arg(installation);
        return false;
    }
    return true;
}

// Blanks the search keys along with the texts, since a key is derived from the personal data and
// would otherwise keep it in another form. Repeating the call on the same installation succeeds
// again.
bool SqlStore::removePersonalData(qint64 installation, QString* error)
{
    // The make and model stay: they say which car the technical entries are about, not whose.
    QSqlQuery q(database());
    q.prepare(QStringLiteral(
        "UPDATE installations SET registration = '', vin = '', owner_name = '', owner_phone = '', note = '',"
        " registration_key = '', vin_key = '', owner_name_key = '', note_key = '', personal_data_removed = 1"
        " WHERE id = ?"));
    q.addBindValue(installation);
    if (!run(q, error))
        return false;
    if (q.numRowsAffected() == 0) {
        if (error)
            *error = QCoreApplication::translate("velmora::SqlStore", "W archiwum nie ma instalacji nr %1.")
                         .arg(installation);
        return false;
    }
    return true;
}

}  // namespace velmora::archive
