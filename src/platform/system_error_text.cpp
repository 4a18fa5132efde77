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

struct ErrnoText {
    int number;
    const char* text;
    // What Qt says instead of the C library for a few of them.
    const char* qtText;
};

const ErrnoText kErrnoTexts[] = {
    {ENOENT, "Nie ma takiego pliku ani folderu", "No such file or directory"},
    {EACCES, "Brak uprawnień", "Permission denied"},
    {EPERM, "Operacja niedozwolona", nullptr},
    {EISDIR, "To jest folder, a nie plik", nullptr},
    {ENOTDIR, "Część ścieżki nie jest folderem", nullptr},
    {ENOSPC, "Brak miejsca na dysku", "No space left on device"},
#ifdef EDQUOT
    {EDQUOT, "Wyczerpany przydział miejsca na dysku", nullptr},
#endif
    {EROFS, "System plików jest tylko do odczytu", nullptr},
    {EEXIST, "Plik już istnieje", nullptr},
    {EBUSY, "Urządzenie albo zasób jest zajęty", nullptr},
    {EMFILE, "Za dużo otwartych plików", "Too many open files"},
    {ENFILE, "Za dużo otwartych plików w systemie", nullptr},
    {ENAMETOOLONG, "Za długa nazwa pliku", nullptr},
    {EIO, "Błąd wejścia-wyjścia", nullptr},
#ifdef ELOOP
    {ELOOP, "Za dużo dowiązań symbolicznych", nullptr},
#endif
    {ETXTBSY, "Plik jest w użyciu", nullptr},
    {ENXIO, "Nie ma takiego urządzenia albo adresu", nullptr},
    {ENODEV, "Nie ma takiego urządzenia", nullptr},
    {EAGAIN, "Zasób chwilowo niedostępny", nullptr},
    {EINVAL, "Nieprawidłowy argument", nullptr},
    {EPIPE, "Przerwany potok", nullptr},
    {ETIMEDOUT, "Przekroczony czas oczekiwania", nullptr},
    {EINTR, "Przerwane wywołanie systemowe", nullptr},
    {ENOMEM, "Brak pamięci", nullptr},
    {EFBIG, "Plik jest za duży", nullptr},
    {EBADF, "Błędny deskryptor pliku", nullptr},
    {EXDEV, "Nie można przenieść pliku do innego systemu plików", nullptr},
};

const ErrnoText* find(int errorNumber)
{
    for (const ErrnoText& e : kErrnoTexts) {
        if (e.number == errorNumber)
            return &e;
    }
    return nullptr;
}

QString kindText(QFileDevice::FileError error)
{
    switch (error) {
    case QFileDevice::NoError:
        break;
    case QFileDevice::ReadError:
        return QStringLiteral("Błąd odczytu");
    case QFileDevice::WriteError:
        return QStringLiteral("Błąd zapisu");
    case QFileDevice::FatalError:
        return QStringLiteral("Błąd krytyczny");
    case QFileDevice::ResourceError:
        return QStringLiteral("Brak zasobów systemu (miejsca na dysku albo pamięci)");
    case QFileDevice::OpenError:
        return QStringLiteral("Nie można otworzyć pliku");
    case QFileDevice::AbortError:
        return QStringLiteral("Operację przerwano");
    case QFileDevice::TimeOutError:
        return QStringLiteral("Przekroczony czas oczekiwania");
    case QFileDevice::RemoveError:
        return QStringLiteral("Nie można usunąć pliku");
    case QFileDevice::RenameError:
        return QStringLiteral("Nie można zmienić nazwy pliku");
    case QFileDevice::PositionError:
        return QStringLiteral("Błąd położenia w pliku");
    case QFileDevice::ResizeError:
        return QStringLiteral("Nie można zmienić rozmiaru pliku");
    case QFileDevice::PermissionsError:
        return QStringLiteral("Brak uprawnień");
    case QFileDevice::CopyError:
        return QStringLiteral("Nie można skopiować pliku");
    case QFileDevice::UnspecifiedError:
        break;
    }
    return QStringLiteral("Nieznany błąd");
}

}  // namespace

QString SystemErrorText(int errorNumber)
{
    if (const ErrnoText* e = find(errorNumber))
        return QString::fromUtf8(e->text);
    return QStringLiteral("Błąd systemu nr %1").arg(errorNumber);
}

QString FileErrorText(const QIODevice& file)
{
    const QString said = file.errorString().trimmed();
#ifdef _WIN32
    const QString windows = WindowsFileErrorText(said);
    const auto* named = qobject_cast<const QFileDevice*>(&file);
    // Windows refuses a folder opened as a file as "access denied".
    if (named && !named->fileName().isEmpty() && QFileInfo(named->fileName()).isDir())
        return QStringLiteral("To jest folder, a nie plik");
    if (!windows.isEmpty())
        return windows;
#endif
    if (const QString known = KnownSystemReasonText(said); !known.isEmpty())
        return known;
    if (const auto* f = qobject_cast<const QFileDevice*>(&file))
        return kindText(f->error());
    return kindText(QFileDevice::UnspecifiedError);
}

QString KnownSystemReasonText(const QString& said)
{
    const QString text = said.trimmed();
    if (text.isEmpty())
        return {};
    for (const ErrnoText& e : kErrnoTexts) {
        // Qt's own few come translated once Qt's translations are installed.
        if (text == QString::fromLocal8Bit(std::strerror(e.number)).trimmed()
            || (e.qtText
                && (text == QLatin1StringView(e.qtText) || text == QCoreApplication::translate("QIODevice", e.qtText))))
            return QString::fromUtf8(e.text);
    }
    return {};
}

}  // namespace velmora
