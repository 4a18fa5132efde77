/*
 * Opens named QPSQL connections from libpq connection strings and probes whether they still work.
 * OpenPostgres checks the driver first and the string second, and registers a connection with Qt
 * only when both pass, so these two refusals leave no name behind.
 */
#include "archive/postgres_connection.h"

#include "archive/postgres_error_text.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>

namespace velmora::archive {
namespace {

const QString kDriver = QStringLiteral("QPSQL");

void Say(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

}  // namespace

bool PostgresDriverAvailable()
{
    return QSqlDatabase::isDriverAvailable(kDriver);
}

QString PostgresDriverMissingText()
{
    return QCoreApplication::translate("velmora::PostgresConnection",
                                       "Sterownik PostgreSQL nie jest dostępny: archiwum w bazie warsztatu "
                                       "nie działa na tym komputerze.");
}

QString ConninfoProblem(const QString& conninfo)
{
    const QString trimmed = conninfo.trimmed();
    // QPSQL builds libpq's connection string from its fields and appends the connect options
    // after a space, with every ';' made a space: the whole string goes in as the options, and
    // what those two steps would change is refused rather than sent changed.
    if (trimmed.startsWith(QLatin1String("postgresql://")) || trimmed.startsWith(QLatin1String("postgres://")))
        return QCoreApplication::translate(
            "velmora::PostgresConnection",
            "Adres bazy archiwum w postaci URI (postgresql://...) nie jest obsługiwany: "
            "podaj go jako pary klucz=wartość (host=... dbname=...) albo service=NAZWA.");
    // A password such as a;b would reach libpq as "a b", that is, a shorter password followed by a
    // stray word.
    if (trimmed.contains(QLatin1Char(';')))
        return QCoreApplication::translate("velmora::PostgresConnection",
                                           "Opis połączenia z bazą archiwum nie może zawierać znaku ';': "
                                           "umieść takie wartości w pliku usług PostgreSQL (service=NAZWA).");
    return {};
}

QSqlDatabase OpenPostgres(const QString& conninfo, const QString& connectionName, QString* error)
{
    if (!PostgresDriverAvailable()) {
        Say(error, PostgresDriverMissingText());
        return {};
    }
    const QString problem = ConninfoProblem(conninfo);
    if (!problem.isEmpty()) {
        Say(error, problem);
        return {};
    }
    // addDatabase registers the connection in Qt's global list, replacing one of the same name; it
    // may be used only from the thread that created it.
    QSqlDatabase database = QSqlDatabase::addDatabase(kDriver, connectionName);
    database.setConnectOptions(conninfo.trimmed());
    if (!database.open()) {
        Say(error, QCoreApplication::translate("velmora::PostgresConnection",
                                               "Nie można połączyć się z bazą archiwum na serwerze PostgreSQL: %1")
                       .arg(PostgresReasonText(database.lastError())));
        // The handle returned here has a driver but is not open, and its name stays registered
        // until removeDatabase(), so isOpen() is what tells success from failure.
        return database;
    }
    return database;
}

bool PostgresReachable(QSqlDatabase& database)
{
    if (!database.isOpen())
        return false;
    // isOpen() does not notice that the server went away, so a real round trip is made. Call this
    // outside a failed transaction: PostgreSQL refuses every query there until the rollback, and a
    // live server would look gone.
    QSqlQuery probe(database);
    return probe.exec(QStringLiteral("SELECT 1")) && probe.next();
}

}  // namespace velmora::archive
