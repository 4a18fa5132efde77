// What SQLite, the PostgreSQL server and libpq say in English, as the user reads it in Polish.
#include "archive/postgres_error_text.h"
#include "archive/sqlite_error_text.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <QSqlError>

namespace velmora::archive {
namespace {

// The extended result code is looked at before the primary one, which is its low byte. 4874 is 19
// * 256 + 10 and has no text of its own, so it gets the text of 10, while 778 and 3338 share that
// low byte and still have their own.
TEST(SqliteReasonText, SaysSqlitesReasonInPolishByItsCode)
{
    // Codes 8 and 1032 come with the same English message but expect different Polish, so the
    // choice cannot rest on the message. The last two rows are the fallbacks: an unknown code is
    // shown with its number and the message, and a missing code with the message alone.
    const struct {
        const char* code;
        const char* said;
        const char* expected;
    } cases[] = {
        {"13", "database or disk is full", "brak miejsca na dysku"},
        {"8", "attempt to write a readonly database",
         "baza nie przyjmuje zapisu: plik, folder albo dysk jest tylko do odczytu"},
        {"1032", "attempt to write a readonly database", "plik bazy jest tylko do odczytu"},
        {"10", "disk I/O error", "błąd odczytu lub zapisu dysku"},
        {"778", "disk I/O error", "błąd zapisu na dysk"},
        {"3338", "disk I/O error", "plik bazy nie przyjmuje zapisu ani blokady"},
        {"4874", "disk I/O error", "błąd odczytu lub zapisu dysku"},  // another extended I/O code: its primary one
        {"5", "database is locked", "baza jest zajęta przez inny program"},
        {"11", "database disk image is malformed", "plik bazy jest uszkodzony"},
        {"26", "file is not a database", "plik nie jest bazą danych"},
        {"14", "unable to open database file", "nie można otworzyć pliku bazy"},
        {"1299", "NOT NULL constraint failed: waiting_entry.tokens", "brak wymaganej wartości"},
        {"2067", "UNIQUE constraint failed: entries.uid", "wpis o tym samym kluczu już jest w bazie"},
        {"99", "something new", "błąd SQLite nr 99 (something new)"},
        {"", "no code at all", "błąd bazy (no code at all)"},
    };
    for (const auto& c : cases) {
        // Names the row in a failure. The check below is an EXPECT, so one wrong text does not
        // hide the rows after it.
        SCOPED_TRACE(c.code);
        // The arguments are the driver's text, the database's text, the type and the native code.
        // The driver's text must not reach the user, and comparing the whole result shows if it
        // does.
        const QSqlError error(QStringLiteral("Unable to fetch row"), QString::fromUtf8(c.said),
                              QSqlError::StatementError, QString::fromLatin1(c.code));
        EXPECT_EQ(SqliteReasonText(error), QString::fromUtf8(c.expected));
    }
}

// libpq's messages word for word as it gives them (a connection that fails has no SQLSTATE),
// and the server's errors by their SQLSTATE; the message follows as a detail.
TEST(PostgresReasonText, SaysTheServersOrLibpqsReasonInPolishWithTheMessageAfter)
{
    // Rows without a state are told apart by their wording alone, and many share words. "does not
    // exist" occurs for a database, a role and a certificate file, and "certificate" in three rows
    // with three different reasons, so a pattern that is too short would catch a neighbour's
    // message. A new pattern should be tried against all the rows. State 08006 and the message "no
    // connection to the server" lead to the same reason by the two different ways.
    const struct {
        const char* state;
        const char* said;
        const char* reason;
    } cases[] = {
        {"",
         "connection to server at \"127.0.0.1\", port 5432 failed: Connection refused\n"
         "\tIs the server running on that host and accepting TCP/IP connections?",
         "serwer nie przyjmuje połączeń pod tym adresem: nie działa albo słucha na innym porcie"},
        {"",
         "connection to server on socket \"/var/run/postgresql/.s.PGSQL.5432\" failed: No such file or directory\n"
         "\tIs the server running locally and accepting connections on that socket?",
         "serwer nie działa na tym komputerze albo jego gniazdo jest w innym folderze"},
        {"", "connection to server at \"127.0.0.1\", port 5432 failed: FATAL:  database \"warsztat\" does not exist",
         "nie ma takiej bazy danych na serwerze"},
        {"", "connection to server at \"127.0.0.1\", port 5432 failed: FATAL:  role \"jan\" does not exist",
         "nie ma takiego użytkownika na serwerze"},
        {"",
         "connection to server at \"10.0.0.5\", port 5432 failed: FATAL:  password authentication failed for user "
         "\"velmora\"",
         "serwer nie przyjął hasła: błędne hasło albo nazwa użytkownika"},
        {"", "connection to server at \"10.0.0.5\", port 5432 failed: fe_sendauth: no password supplied",
         "serwer wymaga hasła, a nie ma go w opisie połączenia ani w pliku .pgpass"},
        {"",
         "connection to server at \"10.0.0.5\", port 5432 failed: FATAL:  no pg_hba.conf entry for host "
         "\"10.0.0.7\", user \"velmora\", database \"velmora\", no encryption",
         "serwer nie wpuszcza tego komputera albo użytkownika: nie ma ich w jego pg_hba.conf"},
        {"", "connection to server at \"10.0.0.5\", port 5432 failed: server does not support SSL, but SSL was required",
         "serwer nie obsługuje szyfrowania TLS, którego wymaga opis połączenia"},
        {"",
         "connection to server at \"10.0.0.5\", port 5432 failed: root certificate file \"/root/.postgresql/root.crt\" "
         "does not exist\nEither provide the file, use the system's trusted roots with sslrootcert=system, or change "
         "sslmode to disable server certificate verification.",
         "brak pliku certyfikatu głównego, którym sprawdza się serwer"},
        {"", "connection to server at \"10.0.0.5\", port 5432 failed: SSL error: certificate verify failed",
         "certyfikat serwera nie przeszedł sprawdzenia"},
        {"",
         "connection to server at \"10.0.0.5\", port 5432 failed: server certificate for \"db\" does not match host "
         "name \"warsztat\"",
         "certyfikat serwera nie należy do tej nazwy serwera"},
        {"", "could not translate host name \"warsztat\" to address: Name or service not known",
         "nieznana nazwa serwera"},
        {"", "definition of service \"velmora\" not found", "nie ma takiej usługi w pliku usług PostgreSQL"},
        {"", "connection to server at \"10.0.0.5\", port 5432 failed: timeout expired",
         "serwer nie odpowiedział w wyznaczonym czasie"},
        {"", "server closed the connection unexpectedly\n\tThis probably means the server terminated abnormally",
         "serwer nieoczekiwanie przerwał połączenie"},
        {"", "no connection to the server", "połączenie z serwerem zostało przerwane"},
        {"57P01", "FATAL:  terminating connection due to administrator command", "serwer został zatrzymany"},
        {"53100", "ERROR:  could not extend file: No space left on device", "na dysku serwera brak miejsca"},
        {"42501", "ERROR:  permission denied for table entries",
         "użytkownik nie ma uprawnień do tabel archiwum w tej bazie"},
        {"25006", "ERROR:  cannot execute INSERT in a read-only transaction",
         "baza na serwerze przyjmuje tylko odczyt"},
        {"08006", "ERROR:  connection failure", "połączenie z serwerem zostało przerwane"},
        {"23502", "ERROR:  null value in column \"tokens\" violates not-null constraint",
         "zapis narusza ograniczenia danych w bazie"},
        {"", "something libpq has never said", "nieznana przyczyna"},
    };
    // An unknown message still has to reach the user: the last row expects "nieznana przyczyna"
    // followed by what libpq said.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        // Every row is given as a connection error, even those whose state belongs to a statement,
        // such as 42501 for missing rights. The reason therefore has to come from the state or the
        // message and not from the error's type.
        const QSqlError error(QStringLiteral("QPSQL: Unable to connect"), QString::fromUtf8(c.said),
                              QSqlError::ConnectionError, QString::fromLatin1(c.state));
        // simplified() turns each run of line breaks, tabs and spaces into one space, so
        // "Connection refused\n\tIs the server" is expected as "Connection refused Is the server",
        // and the two spaces after "FATAL:" become one. Both texts go into a single arg call,
        // which fills the two places at once, so a percent sign in the message is not taken for a
        // place.
        EXPECT_EQ(PostgresReasonText(error), QStringLiteral("%1 (PostgreSQL: %2).")
                                                 .arg(QString::fromUtf8(c.reason), QString::fromUtf8(c.said).simplified()));
    }
    // An error that carries no text gets no empty brackets, just the reason and the full stop.
    EXPECT_EQ(PostgresReasonText(QSqlError()), QStringLiteral("nieznana przyczyna."));
}

}  // namespace
}  // namespace velmora::archive
