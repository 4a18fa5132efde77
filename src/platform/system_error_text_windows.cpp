/*
 * Turns Windows error codes and Qt's error strings into Polish wording. Two tables pair system
 * codes with texts: one is searched by number, the other by the message Qt hands over. Both are
 * scanned from the top and the first match is translated on the spot. A number without an entry
 * falls back to the system's own message and then to a line with the bare number, while an
 * unmatched message gives an empty string, which the caller has to check for.
 */
#include "platform/system_error_text_windows.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <windows.h>

namespace velmora {

namespace {

// The text is kept untranslated: QT_TRANSLATE_NOOP only marks the literal for extraction.
// Translation happens at lookup and must use the same context name, or the catalogue entry is
// missed.
struct CodeText {
    DWORD code;
    const char* text;
};

// Some of these codes also stand in the file table with other words: ERROR_ACCESS_DENIED means a
// device in use here, but missing rights there. A change to one table does not carry over to the
// other.
const CodeText kCodeTexts[] = {
    {ERROR_FILE_NOT_FOUND, QT_TRANSLATE_NOOP("velmora::SystemErrorText", "Nie ma takiego pliku ani urządzenia")},
    {ERROR_PATH_NOT_FOUND, QT_TRANSLATE_NOOP("velmora::SystemErrorText", "Nie ma takiej ścieżki")},
    {ERROR_ACCESS_DENIED, QT_TRANSLATE_NOOP("velmora::SystemErrorText",
                                            "Brak dostępu: urządzenie albo plik jest używany przez inny program")},
    {ERROR_SHARING_VIOLATION,
     QT_TRANSLATE_NOOP("velmora::SystemErrorText", "Urządzenie albo plik jest używany przez inny program")},
    {ERROR_INVALID_HANDLE, QT_TRANSLATE_NOOP("velmora::SystemErrorText", "Urządzenie nie jest otwarte")},
    {ERROR_DEVICE_NOT_CONNECTED, QT_TRANSLATE_NOOP("velmora::SystemErrorText", "Urządzenie nie jest podłączone")},
    {ERROR_GEN_FAILURE, QT_TRANSLATE_NOOP("velmora::SystemErrorText", "Urządzenie nie działa")},
    {ERROR_OPERATION_ABORTED, QT_TRANSLATE_NOOP("velmora::SystemErrorText", "Operację przerwano")},
    {ERROR_NOT_ENOUGH_MEMORY, QT_TRANSLATE_NOOP("velmora::SystemErrorText", "Brak pamięci")},
    {ERROR_OUTOFMEMORY, QT_TRANSLATE_NOOP("velmora::SystemErrorText", "Brak pamięci")},
    {ERROR_DISK_FULL, QT_TRANSLATE_NOOP("velmora::SystemErrorText", "Brak miejsca na dysku")},
    {ERROR_WRITE_PROTECT, QT_TRANSLATE_NOOP("velmora::SystemErrorText", "Nośnik jest zabezpieczony przed zapisem")},
    {ERROR_SEM_TIMEOUT, QT_TRANSLATE_NOOP("velmora::SystemErrorText", "Przekroczony czas oczekiwania")},
};

// For files, as the Linux texts say the same reasons.
const CodeText kFileCodeTexts[] = {
    {ERROR_FILE_NOT_FOUND, QT_TRANSLATE_NOOP("velmora::SystemErrorText", "Nie ma takiego pliku ani folderu")},
    {ERROR_PATH_NOT_FOUND, QT_TRANSLATE_NOOP("velmora::SystemErrorText", "Nie ma takiego pliku ani folderu")},
    {ERROR_ACCESS_DENIED, QT_TRANSLATE_NOOP("velmora::SystemErrorText", "Brak uprawnień")},
    {ERROR_SHARING_VIOLATION, QT_TRANSLATE_NOOP("velmora::SystemErrorText", "Plik jest używany przez inny program")},
    {ERROR_LOCK_VIOLATION, QT_TRANSLATE_NOOP("velmora::SystemErrorText", "Plik jest używany przez inny program")},
    {ERROR_DISK_FULL, QT_TRANSLATE_NOOP("velmora::SystemErrorText", "Brak miejsca na dysku")},
    {ERROR_HANDLE_DISK_FULL, QT_TRANSLATE_NOOP("velmora::SystemErrorText", "Brak miejsca na dysku")},
    {ERROR_WRITE_PROTECT, QT_TRANSLATE_NOOP("velmora::SystemErrorText", "Nośnik jest zabezpieczony przed zapisem")},
    {ERROR_FILENAME_EXCED_RANGE, QT_TRANSLATE_NOOP("velmora::SystemErrorText", "Za długa nazwa pliku")},
    {ERROR_INVALID_NAME, QT_TRANSLATE_NOOP("velmora::SystemErrorText", "Nieprawidłowa nazwa pliku")},
    {ERROR_TOO_MANY_OPEN_FILES, QT_TRANSLATE_NOOP("velmora::SystemErrorText", "Za dużo otwartych plików")},
};

QString systemText(DWORD code)
{
    wchar_t* buffer = nullptr;
    // With ALLOCATE_BUFFER the system allocates the text and stores its address in buffer, so it
    // has to be released with LocalFree. No arguments are passed, so inserts are ignored and
    // placeholders such as %1 stay in the message as they are.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
        reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    QString text = length ? QString::fromWCharArray(buffer, static_cast<qsizetype>(length)).trimmed() : QString();
    if (buffer)
        LocalFree(buffer);
    // trimmed() has already removed the line break that ends a system message, which leaves the
    // full stop last: "Access is denied.\r\n" ends up as "Access is denied".
    while (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

}  // namespace

QString WindowsErrorText(unsigned long code)
{
    for (const CodeText& c : kCodeTexts) {
        if (c.code == code)
            return QCoreApplication::translate("velmora::SystemErrorText", c.text);
    }
    // When the system has no message for the code, the text is empty and the number itself is
    // shown, so the result is not blank.
    const QString text = systemText(code);
    return text.isEmpty() ? QCoreApplication::translate("velmora::SystemErrorText", "Błąd systemu nr %1").arg(code)
                          : text;
}

QString WindowsFileErrorText(const QString& qtText)
{
    const QString said = qtText.trimmed();
    // The system text of each entry is produced anew and compared, so the match works in whatever
    // language Windows runs. Both sides are trimmed, because a line break left on one of them
    // would defeat the equality test.
    for (const CodeText& c : kFileCodeTexts) {
        // Qt's text for a file is the system's text for the code, word for word.
        if (said == qt_error_string(static_cast<int>(c.code)).trimmed())
            return QCoreApplication::translate("velmora::SystemErrorText", c.text);
    }
    return {};
}

}  // namespace velmora
