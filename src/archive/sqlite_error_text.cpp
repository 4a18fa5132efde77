#include "archive/sqlite_error_text.h"

namespace velmora::archive {

namespace {

struct CodeText {
    int code;
    const char* text;
};

// Extended result codes that say more than their primary one (SQLite's own numbering).
const CodeText kExtendedTexts[] = {
    {266, "błąd odczytu z dysku"},                          // SQLITE_IOERR_READ
    {522, "plik bazy jest krótszy, niż powinien"},          // SQLITE_IOERR_SHORT_READ
    {778, "błąd zapisu na dysk"},                           // SQLITE_IOERR_WRITE
    {1034, "dysk nie potwierdził zapisu"},                  // SQLITE_IOERR_FSYNC
    {3338, "plik bazy nie przyjmuje zapisu ani blokady"},   // SQLITE_IOERR_ACCESS (an immutable file, say)
    {1038, "nie można otworzyć pliku dziennika bazy"},      // SQLITE_CANTOPEN_ISDIR (a folder in its place)
    {1032, "plik bazy jest tylko do odczytu"},              // SQLITE_READONLY_DBMOVED
    {2067, "wpis o tym samym kluczu już jest w bazie"},     // SQLITE_CONSTRAINT_UNIQUE
    {1299, "brak wymaganej wartości"},                      // SQLITE_CONSTRAINT_NOTNULL
};

// The primary result codes.
const CodeText kPrimaryTexts[] = {
    {1, "błąd polecenia bazy"},                                  // SQLITE_ERROR
    {2, "błąd wewnętrzny SQLite"},                               // SQLITE_INTERNAL
    {3, "brak uprawnień dostępu"},                               // SQLITE_PERM
    {4, "operację przerwano"},                                   // SQLITE_ABORT
    {5, "baza jest zajęta przez inny program"},                  // SQLITE_BUSY
    {6, "baza jest zablokowana"},                                // SQLITE_LOCKED
    {7, "brak pamięci"},                                         // SQLITE_NOMEM
    {8, "baza nie przyjmuje zapisu: plik, folder albo dysk jest tylko do odczytu"},  // SQLITE_READONLY
    {9, "operację przerwano"},                                   // SQLITE_INTERRUPT
    {10, "błąd odczytu lub zapisu dysku"},                       // SQLITE_IOERR
    {11, "plik bazy jest uszkodzony"},                           // SQLITE_CORRUPT
    {13, "brak miejsca na dysku"},                               // SQLITE_FULL
    {14, "nie można otworzyć pliku bazy"},                       // SQLITE_CANTOPEN
    {15, "błąd blokady pliku bazy"},                             // SQLITE_PROTOCOL
    {17, "układ bazy zmienił się w trakcie"},                    // SQLITE_SCHEMA
    {18, "za duża wartość"},                                     // SQLITE_TOOBIG
    {19, "naruszone ograniczenie danych w bazie"},               // SQLITE_CONSTRAINT
    {20, "niezgodny typ danych"},                                // SQLITE_MISMATCH
    {21, "błędne użycie bazy przez program"},                    // SQLITE_MISUSE
    {22, "system plików nie obsługuje tak dużych plików"},       // SQLITE_NOLFS
    {23, "brak autoryzacji"},                                    // SQLITE_AUTH
    {26, "plik nie jest bazą danych"},                           // SQLITE_NOTADB
};

const char* Find(const CodeText* begin, const CodeText* end, int code)
{
    for (const CodeText* c = begin; c != end; ++c) {
        if (c->code == code)
            return c->text;
    }
    return nullptr;
}

}  // namespace

QString SqliteReasonText(const QSqlError& error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    if (ok) {
        if (const char* text = Find(std::begin(kExtendedTexts), std::end(kExtendedTexts), code))
            return QString::fromUtf8(text);
        if (const char* text = Find(std::begin(kPrimaryTexts), std::end(kPrimaryTexts), code & 0xFF))
            return QString::fromUtf8(text);
    }
    const QString said = error.databaseText().trimmed();
    if (!ok)
        return said.isEmpty() ? QStringLiteral("nieznany błąd bazy") : QStringLiteral("błąd bazy (%1)").arg(said);
    return said.isEmpty() ? QStringLiteral("błąd SQLite nr %1").arg(code)
                          : QStringLiteral("błąd SQLite nr %1 (%2)").arg(code).arg(said);
}

}  // namespace velmora::archive
