// The files of velmora-cli on Windows: Win32 calls on the names' UTF-16, so that any name the
// file system holds (Polish letters whatever the code page) is reached as given.
#include "cli/cli_files.h"

#include "platform/system_error_text_windows.h"
#include "settings/device_image.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QCoreApplication>
#include <QIODevice>

#include <windows.h>

#include <algorithm>
#include <cwchar>
#include <limits>
#include <string>

namespace velmora::cli {

namespace {

std::wstring widePath(const QString& name)
{
    return QDir::toNativeSeparators(name).toStdWString();
}

// The project's words for the common reasons, else the system's own text (in its language).
QString systemError(DWORD error)
{
    return WindowsErrorText(error);
}

struct Handle {
    HANDLE h = INVALID_HANDLE_VALUE;
    ~Handle()
    {
        if (h != INVALID_HANDLE_VALUE)
            CloseHandle(h);
    }
    bool valid() const { return h != INVALID_HANDLE_VALUE; }
};

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Opens what is under the name, following links; a folder opens too, so that it can be told
// from a file. access 0 asks for nothing but the file's attributes.
HANDLE openExisting(const std::wstring& path, DWORD access)
{
    return CreateFileW(path.c_str(), access, kShareAll, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

// A name in the system's device namespace, which is never opened: CON, NUL, COM1, LPT1 (in
// any folder, with any extension), \\.\pipe\..., \\.\PhysicalDrive0, \\?\GLOBALROOT\...; the
// system itself says so by making the full name one under \\.\ or \\?\. A drive's or a
// share's path written that way (\\?\C:\..., \\?\UNC\..., \\?\Volume{...}\...) names a file.
bool namesADevice(const std::wstring& path)
{
    DWORD length = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (length == 0)
        return false;
    std::wstring full(length, L'\0');
    length = GetFullPathNameW(path.c_str(), length, full.data(), nullptr);
    full.resize(length);
    const bool deviceNamespace = full.size() >= 4 && full[0] == L'\\' && full[1] == L'\\'
                                 && (full[2] == L'.' || full[2] == L'?') && full[3] == L'\\';
    if (!deviceNamespace)
        return false;
    const std::wstring rest = full.substr(4);
    const bool drivePath = rest.size() >= 4 && iswalpha(rest[0]) && rest[1] == L':' && rest[2] == L'\\';
    const bool share = _wcsnicmp(rest.c_str(), L"UNC\\", 4) == 0;
    const std::size_t volumeEnd = rest.find(L"}\\");
    const bool volumePath = _wcsnicmp(rest.c_str(), L"Volume{", 7) == 0 && volumeEnd != std::wstring::npos
                            && rest.size() > volumeEnd + 2;
    return !drivePath && !share && !volumePath;
}

// A file on a disk, neither a folder nor a device (CON, NUL, COM1, \\.\...) nor a pipe.
bool isRegular(HANDLE h, BY_HANDLE_FILE_INFORMATION* info)
{
    return GetFileType(h) == FILE_TYPE_DISK && GetFileInformationByHandle(h, info)
           && !(info->dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

qint64 sizeOf(const BY_HANDLE_FILE_INFORMATION& info)
{
    return static_cast<qint64>((static_cast<quint64>(info.nFileSizeHigh) << 32) | info.nFileSizeLow);
}

QString notRegular(const QString& name)
{
    return QCoreApplication::translate("velmora-cli", "Nie można otworzyć pliku %1.\nTo nie jest zwykły plik.").arg(ShownName(name));
}

// Opens a regular file for reading; what is not one is closed again unread.
bool openRegular(const QString& name, Handle* file, BY_HANDLE_FILE_INFORMATION* info, QString* error)
{
    const std::wstring path = widePath(name);
    if (namesADevice(path)) {
        *error = notRegular(name);
        return false;
    }
    file->h = openExisting(path, GENERIC_READ);
    if (!file->valid()) {
        *error = QCoreApplication::translate("velmora-cli", "Nie można otworzyć pliku %1.\n%2").arg(ShownName(name), systemError(GetLastError()));
        return false;
    }
    if (!isRegular(file->h, info)) {
        *error = notRegular(name);
        return false;
    }
    return true;
}

// Up to limit bytes from the file's current position; false with the system's error.
bool readUpTo(HANDLE h, qint64 limit, QByteArray* data, DWORD* failure)
{
    char chunk[4096];
    while (data->size() < limit) {
        DWORD got = 0;
        const DWORD want = static_cast<DWORD>(std::min<qint64>(sizeof chunk, limit - data->size()));
        if (!ReadFile(h, chunk, want, &got, nullptr)) {
            *failure = GetLastError();
            return false;
        }
        if (got == 0)
            break;
        data->append(chunk, static_cast<qsizetype>(got));
    }
    return true;
}

bool writeAll(HANDLE h, const QByteArray& data, DWORD* failure)
{
    const char* rest = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        DWORD written = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<qsizetype>(left, 1 << 30));
        if (!WriteFile(h, rest, chunk, &written, nullptr)) {
            *failure = GetLastError();
            return false;
        }
        if (written == 0) {
            *failure = ERROR_WRITE_FAULT;
            return false;
        }
        rest += written;
        left -= static_cast<qsizetype>(written);
    }
    return true;
}

// Where a link leads: the name of the file itself, so that the file is replaced and the link
// kept. A name that is no link is its own.
std::wstring linkTarget(const std::wstring& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return path;
    Handle file{openExisting(path, FILE_READ_ATTRIBUTES)};
    if (!file.valid())
        return path;
    std::wstring final(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetFinalPathNameByHandleW(file.h, final.data(), static_cast<DWORD>(final.size()),
                                                       FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (length == 0)
            return path;
        if (length < final.size()) {
            final.resize(length);
            return final;
        }
        final.resize(length);
    }
}

// The folder part of a path with its separator, empty for a bare name (the current folder).
std::wstring folderOf(const std::wstring& path)
{
    const std::size_t separator = path.find_last_of(L"\\/");
    if (separator != std::wstring::npos)
        return path.substr(0, separator + 1);
    // "C:name" is in drive C's current folder.
    return path.size() >= 2 && path[1] == L':' ? path.substr(0, 2) : std::wstring();
}

// A new file of its own beside the target, made for writing; INVALID_HANDLE_VALUE with the
// error of the last try when the folder takes none.
HANDLE createBeside(const std::wstring& target, std::wstring* temporary, DWORD* failure)
{
    static unsigned counter = 0;
    const std::wstring folder = folderOf(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        *temporary = folder + L".velmora-" + std::to_wstring(GetCurrentProcessId()) + L"-"
                     + std::to_wstring(GetTickCount64()) + L"-" + std::to_wstring(++counter) + L".tmp";
        const HANDLE h = CreateFileW(temporary->c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h != INVALID_HANDLE_VALUE)
            return h;
        *failure = GetLastError();
        if (*failure != ERROR_FILE_EXISTS && *failure != ERROR_ALREADY_EXISTS)
            break;
    }
    return INVALID_HANDLE_VALUE;
}

}  // namespace

LoadResult ReadSettingsFile(const QString& name, DeviceImage& image)
{
    QString error;
    Handle file;
    BY_HANDLE_FILE_INFORMATION info{};
    if (!openRegular(name, &file, &info, &error))
        return {LoadOutcome::NotLoaded, error};
    if (sizeOf(info) != kSettingsFileSize)
        return WrongSettingsFileSize(ShownName(name), sizeOf(info));
    // One byte more than a settings file holds tells one that grew since it was sized.
    QByteArray data;
    DWORD failure = 0;
    if (!readUpTo(file.h, kSettingsFileSize + 1, &data, &failure)) {
        return {LoadOutcome::ReadFailed,
                QCoreApplication::translate("velmora-cli", "Błąd odczytu pliku %1.\n%2").arg(ShownName(name), systemError(failure))};
    }
    QBuffer read(&data);
    read.open(QIODevice::ReadOnly);
    // Nothing of a file that cannot be read to its end is taken.
    DeviceImage loaded = image;
    const LoadResult result = LoadSettingsData(read, ShownName(name), loaded);
    if (result.outcome == LoadOutcome::Loaded)
        image = loaded;
    return result;
}

bool ReadWholeFile(const QString& name, qint64 maxSize, QByteArray* data, QString* error)
{
    Handle file;
    BY_HANDLE_FILE_INFORMATION info{};
    if (!openRegular(name, &file, &info, error))
        return false;
    if (sizeOf(info) > maxSize) {
        *error = QCoreApplication::translate("velmora-cli", "Plik %1 jest za duży (%2 B).").arg(ShownName(name)).arg(sizeOf(info));
        return false;
    }
    data->clear();
    DWORD failure = 0;
    const qint64 limit = maxSize < std::numeric_limits<qint64>::max() ? maxSize + 1 : maxSize;
    if (!readUpTo(file.h, limit, data, &failure)) {
        *error = QCoreApplication::translate("velmora-cli", "Błąd odczytu pliku %1.\n%2").arg(ShownName(name), systemError(failure));
        return false;
    }
    if (data->size() > maxSize) {
        *error = QCoreApplication::translate("velmora-cli", "Plik %1 jest za duży.").arg(ShownName(name));
        return false;
    }
    return true;
}

QString OutputRefusal(const QString& name)
{
    const std::wstring path = widePath(name);
    const QString refusal = QCoreApplication::translate("velmora-cli", "Plik %1 nie jest zwykłym plikiem; nie zostanie zastąpiony.").arg(ShownName(name));
    if (namesADevice(path))
        return refusal;
    Handle file{openExisting(path, FILE_READ_ATTRIBUTES)};
    if (!file.valid()) {
        // Nothing there (the output is made), or what cannot even be looked at, which the
        // write then reports; a folder says so by its attributes.
        const DWORD attributes = GetFileAttributesW(path.c_str());
        return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) ? refusal : QString();
    }
    BY_HANDLE_FILE_INFORMATION info{};
    return isRegular(file.h, &info) ? QString() : refusal;
}

namespace {

// What a producer writes, straight to the file.
class HandleWriter : public QIODevice {
public:
    explicit HandleWriter(HANDLE h) : h_(h) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    DWORD failure = 0;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        if (writeAll(h_, QByteArray::fromRawData(data, static_cast<qsizetype>(size)), &failure))
            return size;
        setErrorString(systemError(failure));
        return -1;
    }

private:
    HANDLE h_;
};

// The file under the name replaced by what produce writes: into a new file beside it that then
// takes the name. inPlace: a folder that takes no new file has the existing file rewritten.
// beforeName, when given, runs as WriteWholeFile says.
bool ReplaceFile(const QString& name, const std::function<bool(QIODevice&, QString*)>& produce, bool inPlace,
                 QString* error, const std::function<void()>& beforeName)
{
    if (const QString refusal = OutputRefusal(name); !refusal.isEmpty()) {
        *error = refusal;
        return false;
    }
    const std::wstring target = linkTarget(widePath(name));
    const bool exists = GetFileAttributesW(target.c_str()) != INVALID_FILE_ATTRIBUTES;
    const auto failed = [&](const char* what, DWORD code) {
        *error = QCoreApplication::translate("velmora-cli", what).arg(ShownName(name)) + u'\n' + systemError(code);
        return false;
    };
    // false: *error is already said (the producer's own, or the file's).
    const auto produced = [&](HANDLE h) {
        HandleWriter out(h);
        QString why;
        if (produce(out, &why))
            return true;
        if (out.failure != 0)
            return failed(QT_TRANSLATE_NOOP("velmora-cli", "Błąd zapisu pliku %1."), out.failure);
        *error = why;
        return false;
    };

    std::wstring temporary;
    DWORD failure = 0;
    Handle fresh{createBeside(target, &temporary, &failure)};
    if (!fresh.valid()) {
        if (!exists || !inPlace)
            return failed(QT_TRANSLATE_NOOP("velmora-cli", "Nie można utworzyć pliku %1."), failure);
        // A folder that takes no new file: the existing file is rewritten where it is, once it
        // is known to be a file.
        Handle in{CreateFileW(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr)};
        if (!in.valid())
            return failed(QT_TRANSLATE_NOOP("velmora-cli", "Nie można utworzyć pliku %1."), failure);
        BY_HANDLE_FILE_INFORMATION info{};
        if (!isRegular(in.h, &info)) {
            *error = QCoreApplication::translate("velmora-cli", "Plik %1 nie jest zwykłym plikiem; nie zostanie zastąpiony.").arg(ShownName(name));
            return false;
        }
        if (beforeName)
            beforeName();
        if (!SetEndOfFile(in.h))
            return failed(QT_TRANSLATE_NOOP("velmora-cli", "Błąd zapisu pliku %1."), GetLastError());
        return produced(in.h);
    }
    const auto dropFresh = [&] {
        CloseHandle(fresh.h);
        fresh.h = INVALID_HANDLE_VALUE;
        DeleteFileW(temporary.c_str());
    };
    if (!produced(fresh.h)) {
        dropFresh();
        return false;
    }
    if (!FlushFileBuffers(fresh.h)) {
        const DWORD cause = GetLastError();
        dropFresh();
        return failed(QT_TRANSLATE_NOOP("velmora-cli", "Błąd zapisu pliku %1."), cause);
    }
    CloseHandle(fresh.h);
    fresh.h = INVALID_HANDLE_VALUE;
    if (beforeName)
        beforeName();
    if (!MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const DWORD cause = GetLastError();
        DeleteFileW(temporary.c_str());
        return failed(QT_TRANSLATE_NOOP("velmora-cli", "Błąd zapisu pliku %1."), cause);
    }
    return true;
}

}  // namespace

bool WriteWholeFile(const QString& name, const QByteArray& data, QString* error,
                    const std::function<void()>& beforeName)
{
    return ReplaceFile(
        name, [&](QIODevice& out, QString*) { return out.write(data) == data.size(); }, true, error, beforeName);
}

bool WriteFileFrom(const QString& name, const std::function<bool(QIODevice&, QString*)>& produce, QString* error)
{
    return ReplaceFile(name, produce, false, error, {});
}

bool OpenRegularFile(const QString& name, QFile* file, QString* error)
{
    // Looked at through the system's own calls first, so that a device or a pipe is never
    // opened as a file; then opened by Qt, which takes the name's UTF-16 as it is.
    {
        Handle checked;
        BY_HANDLE_FILE_INFORMATION info{};
        if (!openRegular(name, &checked, &info, error))
            return false;
    }
    file->setFileName(name);
    if (!file->open(QIODevice::ReadOnly)) {
        *error = QCoreApplication::translate("velmora-cli", "Nie można otworzyć pliku %1.\n%2").arg(ShownName(name), file->errorString());
        return false;
    }
    return true;
}

// One file is one volume and one index on it, whatever the names (hard links, symbolic links,
// short names, another spelling of the path) that lead to it.
bool SameFile(const QString& a, const QString& b)
{
    Handle first{openExisting(widePath(a), FILE_READ_ATTRIBUTES)};
    Handle second{openExisting(widePath(b), FILE_READ_ATTRIBUTES)};
    BY_HANDLE_FILE_INFORMATION ia{}, ib{};
    return first.valid() && second.valid() && GetFileInformationByHandle(first.h, &ia)
           && GetFileInformationByHandle(second.h, &ib) && ia.dwVolumeSerialNumber == ib.dwVolumeSerialNumber
           && ia.nFileIndexHigh == ib.nFileIndexHigh && ia.nFileIndexLow == ib.nFileIndexLow;
}

bool FileExists(const QString& name)
{
    return GetFileAttributesW(widePath(name).c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace velmora::cli
