/*
 * Turns a Qt SQL error into a Polish reason followed by PostgreSQL's own words. PostgresReasonText
 * tries the SQLSTATE first, then fragments of the message, and settles for an unknown reason when
 * neither is recognised. Both lookups scan a constant table from the top and return the first
 * match, so the order of the rows is part of the logic. The tables hold source texts that are only
 * marked for translation; they are translated when a message is built.
 */
#include "archive/postgres_error_text.h"

#include <QCoreApplication>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <initializer_list>

namespace velmora::archive {

namespace {

// An SQLSTATE, or the start of one (its class), and what it means here.
struct StateText {
    // Compared as a prefix: five characters stand for one code, two for its whole class, so "08"
    // also covers 08006.
    const char* state;
    // A Polish source text. Its context in QT_TRANSLATE_NOOP must be the same as the one given to
    // translate() in PostgresReasonText, or no translation is found for it.
    const char* text;
};

// The most particular first: a whole code before its class.
const StateText kStateTexts[] = {
    {"VL001",
     QT_TRANSLATE_NOOP("velmora::PostgresErrorText",
                       "wpisy archiwum można tylko dodawać: stanowisko nie może zmieniać ani usuwać zapisanych")},
    {"3D000", QT_TRANSLATE_NOOP("velmora::PostgresErrorText", "nie ma takiej bazy danych na serwerze")},
    {"28P01",
     QT_TRANSLATE_NOOP("velmora::PostgresErrorText", "serwer nie przyjął hasła: błędne hasło albo nazwa użytkownika")},
    {"28000", QT_TRANSLATE_NOOP("velmora::PostgresErrorText", "serwer nie wpuszcza tego użytkownika z tego komputera")},
    {"42501",
     QT_TRANSLATE_NOOP("velmora::PostgresErrorText", "użytkownik nie ma uprawnień do tabel archiwum w tej bazie")},
    {"42P01", QT_TRANSLATE_NOOP("velmora::PostgresErrorText", "w bazie brak tabel archiwum")},
    {"53100", QT_TRANSLATE_NOOP("velmora::PostgresErrorText", "na dysku serwera brak miejsca")},
    {"53300", QT_TRANSLATE_NOOP("velmora::PostgresErrorText", "serwer ma już tyle połączeń, ile przyjmuje")},
    {"57P01", QT_TRANSLATE_NOOP("velmora::PostgresErrorText", "serwer został zatrzymany")},
    {"57P02", QT_TRANSLATE_NOOP("velmora::PostgresErrorText", "serwer został zatrzymany")},
    {"57P03",
     QT_TRANSLATE_NOOP("velmora::PostgresErrorText", "serwer jeszcze się uruchamia albo właśnie się zatrzymuje")},
    {"25006", QT_TRANSLATE_NOOP("velmora::PostgresErrorText", "baza na serwerze przyjmuje tylko odczyt")},
    {"40001", QT_TRANSLATE_NOOP("velmora::PostgresErrorText",
                                "zapis zderzył się z zapisem innego stanowiska i został wycofany")},
    {"40P01", QT_TRANSLATE_NOOP("velmora::PostgresErrorText",
                                "zapis zderzył się z zapisem innego stanowiska i został wycofany")},
    {"08", QT_TRANSLATE_NOOP("velmora::PostgresErrorText", "połączenie z serwerem zostało przerwane")},
    {"53", QT_TRANSLATE_NOOP("velmora::PostgresErrorText", "serwerowi zabrakło pamięci, miejsca albo połączeń")},
    {"23", QT_TRANSLATE_NOOP("velmora::PostgresErrorText", "zapis narusza ograniczenia danych w bazie")},
    {"22", QT_TRANSLATE_NOOP("velmora::PostgresErrorText", "baza nie przyjęła wartości")},
    {"42", QT_TRANSLATE_NOOP("velmora::PostgresErrorText", "serwer odrzucił polecenie")},
};

// libpq's own messages (a connection that fails has no SQLSTATE): the fragments that tell
// the reason apart, all of them to be found, and what it means here. The order matters where
// one message holds several (libpq adds "Is the server running...?" to a refused connection).
// A reason libpq takes from the system (a refused or unreachable socket) comes in the system's
// language, as strerror gives it: such a line also names its error number, and matches the
// system's own words for it as well as the English fragment.
struct MessageText {
    // Compared in exact case and found in any order. Each row needs at least one, because an empty
    // list would match every message.
    std::initializer_list<const char*> fragments;
    const char* text;
    // An errno value whose system text also selects this row, or 0 where only the fragments count.
    int systemError = 0;
};

// A refusal on a local socket can hold both "Is the server running locally" and "Connection
// refused"; the socket row stands above so that its more exact reason wins. The pair "invalid" and
// "value" is the loosest test and stands last, where it catches only what no other row has
// explained. Put a new row above any row whose fragments its message could also contain.
const MessageText kMessageTexts[] = {
    {{"database \"", "does not exist"},
     QT_TRANSLATE_NOOP("velmora::PostgresErrorText", "nie ma takiej bazy danych na serwerze")},
    {{"role \"", "does not exist"},
     QT_TRANSLATE_NOOP("velmora::PostgresErrorText", "nie ma takiego użytkownika na serwerze")},
    {{"password authentication failed"},
     QT_TRANSLATE_NOOP("velmora::PostgresErrorText", "serwer nie przyjął hasła: błędne hasło albo nazwa użytkownika")},
    {{"no password supplied"},
     QT_TRANSLATE_NOOP("velmora::PostgresErrorText",
                       "serwer wymaga hasła, a nie ma go w opisie połączenia ani w pliku .pgpass")},
    {{"no pg_hba.conf entry"},
     QT_TRANSLATE_NOOP("velmora::PostgresErrorText",
                       "serwer nie wpuszcza tego komputera albo użytkownika: nie ma ich w jego pg_hba.conf")},
    {{"server does not support SSL"},
     QT_TRANSLATE_NOOP("velmora::PostgresErrorText",
                       "serwer nie obsługuje szyfrowania TLS, którego wymaga opis połączenia")},
    {{"SSL", "required"},
     QT_TRANSLATE_NOOP("velmora::PostgresErrorText",
                       "serwer nie obsługuje szyfrowania TLS, którego wymaga opis połączenia")},
    {{"root certificate file"},
     QT_TRANSLATE_NOOP("velmora::PostgresErrorText", "brak pliku certyfikatu głównego, którym sprawdza się serwer")},
    {{"does not match host name"},
     QT_TRANSLATE_NOOP("velmora::PostgresErrorText", "certyfikat serwera nie należy do tej nazwy serwera")},
    {{"certificate verify failed"},
     QT_TRANSLATE_NOOP("velmora::PostgresErrorText", "certyfikat serwera nie przeszedł sprawdzenia")},
    {{"definition of service"},
     QT_TRANSLATE_NOOP("velmora::PostgresErrorText", "nie ma takiej usługi w pliku usług PostgreSQL")},
    {{"could not translate host name"}, QT_TRANSLATE_NOOP("velmora::PostgresErrorText", "nieznana nazwa serwera")},
    {{"Is the server running locally"},
     QT_TRANSLATE_NOOP("velmora::PostgresErrorText",
                       "serwer nie działa na tym komputerze albo jego gniazdo jest w innym folderze")},
    {{"Connection refused"},
     QT_TRANSLATE_NOOP("velmora::PostgresErrorText",
                       "serwer nie przyjmuje połączeń pod tym adresem: nie działa albo słucha na innym porcie"), ECONNREFUSED},
    {{"timeout expired"},
     QT_TRANSLATE_NOOP("velmora::PostgresErrorText", "serwer nie odpowiedział w wyznaczonym czasie")},
    {{"timed out"}, QT_TRANSLATE_NOOP("velmora::PostgresErrorText", "serwer nie odpowiedział w wyznaczonym czasie"), ETIMEDOUT},
    {{"No route to host"}, QT_TRANSLATE_NOOP("velmora::PostgresErrorText", "serwer jest nieosiągalny w sieci"), EHOSTUNREACH},
    {{"Network is unreachable"}, QT_TRANSLATE_NOOP("velmora::PostgresErrorText", "serwer jest nieosiągalny w sieci"), ENETUNREACH},
    {{"the database system is starting up"},
     QT_TRANSLATE_NOOP("velmora::PostgresErrorText", "serwer jeszcze się uruchamia")},
    {{"the database system is shutting down"},
     QT_TRANSLATE_NOOP("velmora::PostgresErrorText", "serwer właśnie się zatrzymuje")},
    {{"too many clients"},
     QT_TRANSLATE_NOOP("velmora::PostgresErrorText", "serwer ma już tyle połączeń, ile przyjmuje")},
    {{"remaining connection slots"},
     QT_TRANSLATE_NOOP("velmora::PostgresErrorText", "serwer ma już tyle połączeń, ile przyjmuje")},
    {{"server closed the connection unexpectedly"},
     QT_TRANSLATE_NOOP("velmora::PostgresErrorText", "serwer nieoczekiwanie przerwał połączenie")},
    {{"terminating connection"}, QT_TRANSLATE_NOOP("velmora::PostgresErrorText", "serwer przerwał połączenie")},
    {{"no connection to the server"},
     QT_TRANSLATE_NOOP("velmora::PostgresErrorText", "połączenie z serwerem zostało przerwane")},
    {{"connection to server was lost"},
     QT_TRANSLATE_NOOP("velmora::PostgresErrorText", "połączenie z serwerem zostało przerwane")},
    {{"invalid connection option"}, QT_TRANSLATE_NOOP("velmora::PostgresErrorText", "błędny opis połączenia z bazą")},
    {{"missing \"=\""}, QT_TRANSLATE_NOOP("velmora::PostgresErrorText", "błędny opis połączenia z bazą")},
    {{"invalid", "value"}, QT_TRANSLATE_NOOP("velmora::PostgresErrorText", "błędny opis połączenia z bazą")},
};

// Returns null for an empty or unlisted code, which sends the caller on to the message text.
const char* ByState(const QString& state)
{
    if (state.isEmpty())
        return nullptr;
    // 53300 stops at its own row, while 53200 has none and runs on to "53". With the class placed
    // first, both would get the general text.
    for (const StateText& s : kStateTexts) {
        if (state.startsWith(QLatin1StringView(s.state)))
            return s.text;
    }
    return nullptr;
}

// Returns the source text of the first row that fits, or null; an empty message fits none.
const char* ByMessage(const QString& message)
{
    for (const MessageText& m : kMessageTexts) {
        bool all = true;
        for (const char* fragment : m.fragments)
            all = all && message.contains(QLatin1StringView(fragment));
        // On a system set to Polish, a refused connection lacks the English fragment, but it
        // contains what strerror(ECONNREFUSED) gives here, so the second test finds the row.
        // strerror returns bytes in the locale's encoding, hence fromLocal8Bit. Rows with 0 skip
        // this test, since the system's text for 0 describes no failure.
        if (all || (m.systemError != 0 && message.contains(QString::fromLocal8Bit(std::strerror(m.systemError)))))
            return m.text;
    }
    return nullptr;
}

}  // namespace

QString PostgresReasonText(const QSqlError& error)
{
    // libpq's messages can run over several lines. simplified() folds line breaks and runs of
    // spaces into single spaces, which keeps the result on one line and lets a fragment match
    // across a break. The driver's own text serves only when the database gave none.
    QString message = error.databaseText().simplified();
    if (message.isEmpty())
        message = error.driverText().simplified();
    // The code goes first because it is the same in every server language, whereas the server may
    // translate its messages and the fragments are English.
    const char* known = ByState(error.nativeErrorCode().trimmed());
    if (!known)
        known = ByMessage(message);
    // The Polish source text itself comes out when no translation is loaded.
    const QString reason = known ? QCoreApplication::translate("velmora::PostgresErrorText", known)
                                 : QCoreApplication::translate("velmora::PostgresErrorText", "nieznana przyczyna");
    // With nothing to quote, the reason stands alone, without empty brackets after it.
    if (message.isEmpty())
        return reason + QLatin1Char('.');
    // Both values go into one arg() call so that a "%1" or "%2" inside the server's message is
    // left as it is. A message of FATAL: database "x" does not exist gives: nie ma takiej bazy
    // danych na serwerze (PostgreSQL: FATAL: database "x" does not exist).
    return QStringLiteral("%1 (PostgreSQL: %2).").arg(reason, message);
}

// Puts a general heading before the reason. PostgresReasonText already ends its text with a full
// stop, so the template adds none.
QString PostgresServerErrorText(const QSqlError& error)
{
    return QCoreApplication::translate("velmora::PostgresErrorText", "Błąd bazy archiwum na serwerze PostgreSQL: %1")
        .arg(PostgresReasonText(error));
}

}  // namespace velmora::archive
