#include "archive/postgres_error_text.h"

#include <QStringList>

#include <initializer_list>

namespace velmora::archive {

namespace {

// An SQLSTATE, or the start of one (its class), and what it means here.
struct StateText {
    const char* state;
    const char* text;
};

// The most particular first: a whole code before its class.
const StateText kStateTexts[] = {
    {"VL001", "wpisy archiwum można tylko dodawać: stanowisko nie może zmieniać ani usuwać zapisanych"},
    {"3D000", "nie ma takiej bazy danych na serwerze"},
    {"28P01", "serwer nie przyjął hasła: błędne hasło albo nazwa użytkownika"},
    {"28000", "serwer nie wpuszcza tego użytkownika z tego komputera"},
    {"42501", "użytkownik nie ma uprawnień do tabel archiwum w tej bazie"},
    {"42P01", "w bazie brak tabel archiwum"},
    {"53100", "na dysku serwera brak miejsca"},
    {"53300", "serwer ma już tyle połączeń, ile przyjmuje"},
    {"57P01", "serwer został zatrzymany"},
    {"57P02", "serwer został zatrzymany"},
    {"57P03", "serwer jeszcze się uruchamia albo właśnie się zatrzymuje"},
    {"25006", "baza na serwerze przyjmuje tylko odczyt"},
    {"40001", "zapis zderzył się z zapisem innego stanowiska i został wycofany"},
    {"40P01", "zapis zderzył się z zapisem innego stanowiska i został wycofany"},
    {"08", "połączenie z serwerem zostało przerwane"},
    {"53", "serwerowi zabrakło pamięci, miejsca albo połączeń"},
    {"23", "zapis narusza ograniczenia danych w bazie"},
    {"22", "baza nie przyjęła wartości"},
    {"42", "serwer odrzucił polecenie"},
};

// libpq's own messages (a connection that fails has no SQLSTATE): the fragments that tell
// the reason apart, all of them to be found, and what it means here. The order matters where
// one message holds several (libpq adds "Is the server running...?" to a refused connection).
struct MessageText {
    std::initializer_list<const char*> fragments;
    const char* text;
};

const MessageText kMessageTexts[] = {
    {{"database \"", "does not exist"}, "nie ma takiej bazy danych na serwerze"},
    {{"role \"", "does not exist"}, "nie ma takiego użytkownika na serwerze"},
    {{"password authentication failed"}, "serwer nie przyjął hasła: błędne hasło albo nazwa użytkownika"},
    {{"no password supplied"}, "serwer wymaga hasła, a nie ma go w opisie połączenia ani w pliku .pgpass"},
    {{"no pg_hba.conf entry"}, "serwer nie wpuszcza tego komputera albo użytkownika: nie ma ich w jego pg_hba.conf"},
    {{"server does not support SSL"}, "serwer nie obsługuje szyfrowania TLS, którego wymaga opis połączenia"},
    {{"SSL", "required"}, "serwer nie obsługuje szyfrowania TLS, którego wymaga opis połączenia"},
    {{"root certificate file"}, "brak pliku certyfikatu głównego, którym sprawdza się serwer"},
    {{"does not match host name"}, "certyfikat serwera nie należy do tej nazwy serwera"},
    {{"certificate verify failed"}, "certyfikat serwera nie przeszedł sprawdzenia"},
    {{"definition of service"}, "nie ma takiej usługi w pliku usług PostgreSQL"},
    {{"could not translate host name"}, "nieznana nazwa serwera"},
    {{"Is the server running locally"}, "serwer nie działa na tym komputerze albo jego gniazdo jest w innym folderze"},
    {{"Connection refused"}, "serwer nie przyjmuje połączeń pod tym adresem: nie działa albo słucha na innym porcie"},
    {{"timeout expired"}, "serwer nie odpowiedział w wyznaczonym czasie"},
    {{"timed out"}, "serwer nie odpowiedział w wyznaczonym czasie"},
    {{"No route to host"}, "serwer jest nieosiągalny w sieci"},
    {{"Network is unreachable"}, "serwer jest nieosiągalny w sieci"},
    {{"the database system is starting up"}, "serwer jeszcze się uruchamia"},
    {{"the database system is shutting down"}, "serwer właśnie się zatrzymuje"},
    {{"too many clients"}, "serwer ma już tyle połączeń, ile przyjmuje"},
    {{"remaining connection slots"}, "serwer ma już tyle połączeń, ile przyjmuje"},
    {{"server closed the connection unexpectedly"}, "serwer nieoczekiwanie przerwał połączenie"},
    {{"terminating connection"}, "serwer przerwał połączenie"},
    {{"no connection to the server"}, "połączenie z serwerem zostało przerwane"},
    {{"connection to server was lost"}, "połączenie z serwerem zostało przerwane"},
    {{"invalid connection option"}, "błędny opis połączenia z bazą"},
    {{"missing \"=\""}, "błędny opis połączenia z bazą"},
    {{"invalid", "value"}, "błędny opis połączenia z bazą"},
};

const char* ByState(const QString& state)
{
    if (state.isEmpty())
        return nullptr;
    for (const StateText& s : kStateTexts) {
        if (state.startsWith(QLatin1StringView(s.state)))
            return s.text;
    }
    return nullptr;
}

const char* ByMessage(const QString& message)
{
    for (const MessageText& m : kMessageTexts) {
        bool all = true;
        for (const char* fragment : m.fragments)
            all = all && message.contains(QLatin1StringView(fragment));
        if (all)
            return m.text;
    }
    return nullptr;
}

}  // namespace

QString PostgresReasonText(const QSqlError& error)
{
    QString message = error.databaseText().simplified();
    if (message.isEmpty())
        message = error.driverText().simplified();
    const char* known = ByState(error.nativeErrorCode().trimmed());
    if (!known)
        known = ByMessage(message);
    const QString reason = known ? QString::fromUtf8(known) : QStringLiteral("nieznana przyczyna");
    if (message.isEmpty())
        return reason + QLatin1Char('.');
    return QStringLiteral("%1 (PostgreSQL: %2).").arg(reason, message);
}

QString PostgresServerErrorText(const QSqlError& error)
{
    return QStringLiteral("Błąd bazy archiwum na serwerze PostgreSQL: %1").arg(PostgresReasonText(error));
}

}  // namespace velmora::archive
