/*
 * Finds a Polish reason for an SQLite error by its result code. Two constant tables pair codes
 * with texts, one for extended codes and one for primary codes, and the more exact table is asked
 * first. When neither knows the code, the reason is put together from the number and the text the
 * driver reported. The tables hold source texts only; translation happens when a reason is asked
 * for.
 */
#include "archive/sqlite_error_text.h"

#include <QCoreApplication>

namespace velmora::archive {

namespace {

// One row of the tables below. The text is the untranslated source string: QT_TRANSLATE_NOOP
// merely marks it for the translation tools, and the lookup is done later by translate(). The
// context named in both places has to be the same, or the translation is not found.
struct CodeText {
    int code;
    const char* text;
};

// Extended result codes that say more than their primary one (SQLite's own numbering).
const CodeText kExtendedTexts[] = {
    {266, QT_TRANSLATE_NOOP("velmora::SqliteErrorText", "błąd odczytu z dysku")},  // SQLITE_IOERR_READ
    {522,
     QT_TRANSLATE_NOOP("velmora::SqliteErrorText", "plik bazy jest krótszy, niż powinien")},  // SQLITE_IOERR_SHORT_READ
    {778, QT_TRANSLATE_NOOP("velmora::SqliteErrorText", "błąd zapisu na dysk")},  // SQLITE_IOERR_WRITE
    {1034, QT_TRANSLATE_NOOP("velmora::SqliteErrorText", "dysk nie potwierdził zapisu")},  // SQLITE_IOERR_FSYNC
    {3338,
     QT_TRANSLATE_NOOP("velmora::SqliteErrorText",
                       "plik bazy nie przyjmuje zapisu ani blokady")},  // SQLITE_IOERR_ACCESS (an immutable file, say)
    {1038,
     QT_TRANSLATE_NOOP("velmora::SqliteErrorText",
                       "nie można otworzyć pliku dziennika bazy")},  // SQLITE_CANTOPEN_ISDIR (a folder in its place)
    {1032,
     QT_TRANSLATE_NOOP("velmora::SqliteErrorText", "plik bazy jest tylko do odczytu")},  // SQLITE_READONLY_DBMOVED
    {2067, QT_TRANSLATE_NOOP("velmora::SqliteErrorText",
                             "wpis o tym samym kluczu już jest w bazie")},  // SQLITE_CONSTRAINT_UNIQUE
    {1299, QT_TRANSLATE_NOOP("velmora::SqliteErrorText", "brak wymaganej wartości")},  // SQLITE_CONSTRAINT_NOTNULL
};

// The primary result codes.
const CodeText kPrimaryTexts[] = {
    {1, QT_TRANSLATE_NOOP("velmora::SqliteErrorText", "błąd polecenia bazy")},  // SQLITE_ERROR
    {2, QT_TRANSLATE_NOOP("velmora::SqliteErrorText", "błąd wewnętrzny SQLite")},  // SQLITE_INTERNAL
    {3, QT_TRANSLATE_NOOP("velmora::SqliteErrorText", "brak uprawnień dostępu")},  // SQLITE_PERM
    {4, QT_TRANSLATE_NOOP("velmora::SqliteErrorText", "operację przerwano")},  // SQLITE_ABORT
    {5, QT_TRANSLATE_NOOP("velmora::SqliteErrorText", "baza jest zajęta przez inny program")},  // SQLITE_BUSY
    {6, QT_TRANSLATE_NOOP("velmora::SqliteErrorText", "baza jest zablokowana")},  // SQLITE_LOCKED
    {7, QT_TRANSLATE_NOOP("velmora::SqliteErrorText", "brak pamięci")},  // SQLITE_NOMEM
    {8,
     QT_TRANSLATE_NOOP("velmora::SqliteErrorText",
                       "baza nie przyjmuje zapisu: plik, folder albo dysk jest tylko do odczytu")},  // SQLITE_READONLY
    {9, QT_TRANSLATE_NOOP("velmora::SqliteErrorText", "operację przerwano")},  // SQLITE_INTERRUPT
    {10, QT_TRANSLATE_NOOP("velmora::SqliteErrorText", "błąd odczytu lub zapisu dysku")},  // SQLITE_IOERR
    {11, QT_TRANSLATE_NOOP("velmora::SqliteErrorText", "plik bazy jest uszkodzony")},  // SQLITE_CORRUPT
    {13, QT_TRANSLATE_NOOP("velmora::SqliteErrorText", "brak miejsca na dysku")},  // SQLITE_FULL
    {14, QT_TRANSLATE_NOOP("velmora::SqliteErrorText", "nie można otworzyć pliku bazy")},  // SQLITE_CANTOPEN
    {15, QT_TRANSLATE_NOOP("velmora::SqliteErrorText", "błąd blokady pliku bazy")},  // SQLITE_PROTOCOL
    {17, QT_TRANSLATE_NOOP("velmora::SqliteErrorText", "układ bazy zmienił się w trakcie")},  // SQLITE_SCHEMA
    {18, QT_TRANSLATE_NOOP("velmora::SqliteErrorText", "za duża wartość")},  // SQLITE_TOOBIG
    {19, QT_TRANSLATE_NOOP("velmora::SqliteErrorText", "naruszone ograniczenie danych w bazie")},  // SQLITE_CONSTRAINT
    {20, QT_TRANSLATE_NOOP("velmora::SqliteErrorText", "niezgodny typ danych")},  // SQLITE_MISMATCH
    {21, QT_TRANSLATE_NOOP("velmora::SqliteErrorText", "błędne użycie bazy przez program")},  // SQLITE_MISUSE
    {22,
     QT_TRANSLATE_NOOP("velmora::SqliteErrorText", "system plików nie obsługuje tak dużych plików")},  // SQLITE_NOLFS
    {23, QT_TRANSLATE_NOOP("velmora::SqliteErrorText", "brak autoryzacji")},  // SQLITE_AUTH
    {26, QT_TRANSLATE_NOOP("velmora::SqliteErrorText", "plik nie jest bazą danych")},  // SQLITE_NOTADB
};

// Searches the half-open range from begin to end in order and gives the first match. A null result
// means the code is not in that table, which lets the caller try the next one.
const char* Find(const CodeText* begin, const CodeText* end, int code)
{
    for (const CodeText* c = begin; c != end; ++c) {
        if (c->code == code)
            return c->text;
    }
    return nullptr;
}

}  // namespace

// Goes from the most exact answer to the least: the extended code, its primary code, then the bare
// number or the driver's text. The result is not empty even if the error carries neither.
QString SqliteReasonText(const QSqlError& error)
{
    bool ok = false;
    // Qt hands the code over as a string. An empty or non-numeric one leaves ok false, which skips
    // both tables.
    const int code = error.nativeErrorCode().toInt(&ok);
    if (ok) {
        // The whole code is looked up before it is masked. 778 is 3 * 256 + 10: here it is told as
        // a failed write, while its low byte, 10, would give only the general read or write error.
        if (const char* text = Find(std::begin(kExtendedTexts), std::end(kExtendedTexts), code))
            return QCoreApplication::translate("velmora::SqliteErrorText", text);
        // The low byte of an extended code is its primary code. 1555 is not in the extended table,
        // but 1555 & 0xFF is 19, so it is told as a violated constraint.
        if (const char* text = Find(std::begin(kPrimaryTexts), std::end(kPrimaryTexts), code & 0xFF))
            return QCoreApplication::translate("velmora::SqliteErrorText", text);
    }
    // Reached when there is no numeric code or neither table has it. Trimming makes a text of
    // blanks count as empty, so no empty brackets are shown.
    const QString said = error.databaseText().trimmed();
    if (!ok)
        return said.isEmpty() ? QCoreApplication::translate("velmora::SqliteErrorText", "nieznany błąd bazy")
                              : QCoreApplication::translate("velmora::SqliteErrorText", "błąd bazy (%1)").arg(said);
    // The number shown is the full code, not its low byte. The driver's text is put in last, so
    // that a percent sign and digit inside it are not taken for another place to fill.
    return said.isEmpty()
               ? QCoreApplication::translate("velmora::SqliteErrorText", "błąd SQLite nr %1").arg(code)
               : QCoreApplication::translate("velmora::SqliteErrorText", "błąd SQLite nr %1 (%2)").arg(code).arg(said);
}

}  // namespace velmora::archive
