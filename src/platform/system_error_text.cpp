/*
 * Puts system and file errors into the program's language, starting from an errno number, from a
 * device or from a message already worded by the system. One table serves both directions:
 * SystemErrorText searches it by number, KnownSystemReasonText by the wording the C library or Qt
 * gives that number. FileErrorText tries the device's own message first, as it is the most
 * specific, and falls back to the broad kind of error Qt reports.
 */
#include "platform/system_error_text.h"

#ifdef _WIN32
#include "platform/system_error_text_windows.h"
#endif

#include <QCoreApplication>
#include <QFileDevice>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <iterator>

namespace velmora {

namespace {

// The pointers refer to string literals, so rows own nothing. A null qtText means that only the C
// library's wording is compared for that number.
struct ErrnoText {
    int number;
    const char* text;
    // What Qt says instead of the C library for a few of them.
    const char* qtText;
};

// The texts are marked here and translated when looked up, under the same context string. Numbers
// that some platforms lack sit behind #ifdef. Order matters where two numbers share one wording,
// since both searches stop at the first row that matches.
const ErrnoText kErrnoTexts[] = {
    {ENOENT, QT_TRANSLATE_NOOP("velmora::SystemErrorText", "Nie ma takiego pliku ani folderu"),
     "No such file or directory"},
    {EACCES, QT_TRANSLATE_NOOP("velmora::SystemErrorText", "Brak uprawnień"), "Permission denied"},
    {EPERM, QT_TRANSLATE_NOOP("velmora::SystemErrorText", "Operacja niedozwolona"), nullptr},
    {EISDIR, QT_TRANSLATE_NOOP("velmora::SystemErrorText", "To jest folder, a nie plik"), nullptr},
    {ENOTDIR, QT_TRANSLATE_NOOP("velmora::SystemErrorText", "Część ścieżki nie jest folderem"), nullptr},
    {ENOSPC, QT_TRANSLATE_NOOP("velmora::SystemErrorText", "Brak miejsca na dysku"), "No space left on device"},
#ifdef EDQUOT
    {EDQUOT, QT_TRANSLATE_NOOP("velmora::SystemErrorText", "Wyczerpany przydział miejsca na dysku"), nullptr},
#endif
    {EROFS, QT_TRANSLATE_NOOP("velmora::SystemErrorText", "System plików jest tylko do odczytu"), nullptr},
    {EEXIST, QT_TRANSLATE_NOOP("velmora::SystemErrorText", "Plik już istnieje"), nullptr},
    {EBUSY, QT_TRANSLATE_NOOP("velmora::SystemErrorText", "Urządzenie albo zasób jest zajęty"), nullptr},
    {EMFILE, QT_TRANSLATE_NOOP("velmora::SystemErrorText", "Za dużo otwartych plików"), "Too many open files"},
    {ENFILE, QT_TRANSLATE_NOOP("velmora::SystemErrorText", "Za dużo otwartych plików w systemie"), nullptr},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("velmora::SystemErrorText", "Za długa nazwa pliku"), nullptr},
    {EIO, QT_TRANSLATE_NOOP("velmora::SystemErrorText", "Błąd wejścia-wyjścia"), nullptr},
#ifdef ELOOP
    {ELOOP, QT_TRANSLATE_NOOP("velmora::SystemErrorText", "Za dużo dowiązań symbolicznych"), nullptr},
#endif
    {ETXTBSY, QT_TRANSLATE_NOOP("velmora::SystemErrorText", "Plik jest w użyciu"), nullptr},
    {ENXIO, QT_TRANSLATE_NOOP("velmora::SystemErrorText", "Nie ma takiego urządzenia albo adresu"), nullptr},
    {ENODEV, QT_TRANSLATE_NOOP("velmora::SystemErrorText", "Nie ma takiego urządzenia"), nullptr},
    {EAGAIN, QT_TRANSLATE_NOOP("velmora::SystemErrorText", "Zasób chwilowo niedostępny"), nullptr},
    {EINVAL, QT_TRANSLATE_NOOP("velmora::SystemErrorText", "Nieprawidłowy argument"), nullptr},
    {EPIPE, QT_TRANSLATE_NOOP("velmora::SystemErrorText", "Przerwany potok"), nullptr},
    {ETIMEDOUT, QT_TRANSLATE_NOOP("velmora::SystemErrorText", "Przekroczony czas oczekiwania"), nullptr},
    {EINTR, QT_TRANSLATE_NOOP("velmora::SystemErrorText", "Przerwane wywołanie systemowe"), nullptr},
    {ENOMEM, QT_TRANSLATE_NOOP("velmora::SystemErrorText", "Brak pamięci"), nullptr},
    {EFBIG, QT_TRANSLATE_NOOP("velmora::SystemErrorText", "Plik jest za duży"), nullptr},
    {EBADF, QT_TRANSLATE_NOOP("velmora::SystemErrorText", "Błędny deskryptor pliku"), nullptr},
    {EXDEV, QT_TRANSLATE_NOOP("velmora::SystemErrorText", "Nie można przenieść pliku do innego systemu plików"),
     nullptr},
};

// Returns a pointer into the static table, valid for the whole run, or nullptr for a number
// without a row.
const ErrnoText* find(int errorNumber)
{
    for (const ErrnoText& e : kErrnoTexts) {
        if (e.number == errorNumber)
            return &e;
    }
    return nullptr;
}

// The coarse answer, used when the message itself was not recognised. NoError and UnspecifiedError
// say nothing useful, so they leave the switch and share the closing text, as would a value
// outside the enum. With no default label, compilers that check enum switches can point out a
// newly added enumerator.
QString kindText(QFileDevice::FileError error)
{
    switch (error) {
    case QFileDevice::NoError:
        break;
    case QFileDevice::ReadError:
        return QCoreApplication::translate("velmora::SystemErrorText", "Błąd odczytu");
    case QFileDevice::WriteError:
        return QCoreApplication::translate("velmora::SystemErrorText", "Błąd zapisu");
    case QFileDevice::FatalError:
        return QCoreApplication::translate("velmora::SystemErrorText", "Błąd krytyczny");
    case QFileDevice::ResourceError:
        return QCoreApplication::translate("velmora::SystemErrorText",
                                           "Brak zasobów systemu (miejsca na dysku albo pamięci)");
    case QFileDevice::OpenError:
        return QCoreApplication::translate("velmora::SystemErrorText", "Nie można otworzyć pliku");
    case QFileDevice::AbortError:
        return QCoreApplication::translate("velmora::SystemErrorText", "Operację przerwano");
    case QFileDevice::TimeOutError:
        return QCoreApplication::translate("velmora::SystemErrorText", "Przekroczony czas oczekiwania");
    case QFileDevice::RemoveError:
        return QCoreApplication::translate("velmora::SystemErrorText", "Nie można usunąć pliku");
    case QFileDevice::RenameError:
        return QCoreApplication::translate("velmora::SystemErrorText", "Nie można zmienić nazwy pliku");
    case QFileDevice::PositionError:
        return QCoreApplication::translate("velmora::SystemErrorText", "Błąd położenia w pliku");
    case QFileDevice::ResizeError:
        return QCoreApplication::translate("velmora::SystemErrorText", "Nie można zmienić rozmiaru pliku");
    case QFileDevice::PermissionsError:
        return QCoreApplication::translate("velmora::SystemErrorText", "Brak uprawnień");
    case QFileDevice::CopyError:
        return QCoreApplication::translate("velmora::SystemErrorText", "Nie można skopiować pliku");
    case QFileDevice::UnspecifiedError:
        break;
    }
    return QCoreApplication::translate("velmora::SystemErrorText", "Nieznany błąd");
}

}  // namespace

// A number without a row still reaches the user as a figure: 200, if unlisted, reads "Błąd systemu
// nr 200" before translation.
QString SystemErrorText(int errorNumber)
{
    if (const ErrnoText* e = find(errorNumber))
        return QCoreApplication::translate("velmora::SystemErrorText", e->text);
    return QCoreApplication::translate("velmora::SystemErrorText", "Błąd systemu nr %1").arg(errorNumber);
}

// The order of attempts goes from specific to vague: on Windows the folder check and the Windows
// wording, then a known system reason, then the kind of error. The result is never the
// untranslated message itself, so an unrecognised one is reduced to its kind.
QString FileErrorText(const QIODevice& file)
{
    const QString said = file.errorString().trimmed();
#ifdef _WIN32
    // Worked out before the folder check but returned only after it, because for a folder this
    // text would tell of denied access and hide the real cause.
    const QString windows = WindowsFileErrorText(said);
    // Null for a device that is not a file, such as a buffer or a socket; the folder check is then
    // skipped.
    const auto* named = qobject_cast<const QFileDevice*>(&file);
    // Windows refuses a folder opened as a file as "access denied".
    if (named && !named->fileName().isEmpty() && QFileInfo(named->fileName()).isDir())
        return QCoreApplication::translate("velmora::SystemErrorText", "To jest folder, a nie plik");
    if (!windows.isEmpty())
        return windows;
#endif
    // An empty result means that the wording is not in the table, not that there was no error.
    if (const QString known = KnownSystemReasonText(said); !known.isEmpty())
        return known;
    // Only file devices carry a FileError; other devices get the unspecified text below.
    if (const auto* f = qobject_cast<const QFileDevice*>(&file))
        return kindText(f->error());
    return kindText(QFileDevice::UnspecifiedError);
}

// Works backwards from a message to its table row, for callers that have only the text and no
// errno. The whole message must match: "Permission denied" is recognised, but "Permission denied:
// a.txt" is not and gives an empty string.
QString KnownSystemReasonText(const QString& said)
{
    // Both sides of the strerror comparison are trimmed, so a line end or blank around either
    // wording does not prevent a match.
    const QString text = said.trimmed();
    if (text.isEmpty())
        return {};
    // The C library is asked for its wording at each call, so the comparison follows the locale in
    // force at that moment; strerror gives bytes in the local encoding, hence fromLocal8Bit.
    for (const ErrnoText& e : kErrnoTexts) {
        // Qt's own few come translated once Qt's translations are installed.
        if (text == QString::fromLocal8Bit(std::strerror(e.number)).trimmed()
            || (e.qtText
                && (text == QLatin1StringView(e.qtText) || text == QCoreApplication::translate("QIODevice", e.qtText))))
            return QCoreApplication::translate("velmora::SystemErrorText", e.text);
    }
    return {};
}

}  // namespace velmora
