#include "cli/cli_files.h"

#include "settings/device_image.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora::cli {

namespace {

constexpr char16_t kEscapeBase = 0xDC00;

// Length of the well-formed UTF-8 sequence at bytes[i], or 0 when it is not one.
int sequenceLength(const QByteArray& bytes, qsizetype i)
{
    const auto at = [&bytes](qsizetype k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char b = at(i);
    if (b < 0x80)
        return 1;
    int length = 0;
    char32_t cp = 0;
    if (b >= 0xC2 && b <= 0xDF) {
        length = 2;
        cp = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3;
        cp = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4;
        cp = b & 0x07;
    } else {
        return 0;
    }
    if (i + length > bytes.size())
        return 0;
    for (int k = 1; k < length; ++k) {
        if ((at(i + k) & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (at(i + k) & 0x3F);
    }
    // Overlong forms, surrogates and what lies beyond Unicode do not decode back to the same bytes.
    const char32_t least = length == 3 ? 0x800 : length == 4 ? 0x10000 : 0x80;
    if (cp < least || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
        return 0;
    return length;
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

struct FileDescriptor {
    int fd = -1;
    ~FileDescriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// Opens a regular file for reading; a FIFO is never waited on, a device never read.
int openRegular(const QString& name, QString* error, struct stat* st)
{
    const QByteArray bytes = FileNameBytes(name);
    const int fd = ::open(bytes.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *error = QStringLiteral("Nie można otworzyć pliku %1.\n%2").arg(ShownName(name), systemError(errno));
        return -1;
    }
    if (::fstat(fd, st) != 0 || !S_ISREG(st->st_mode)) {
        ::close(fd);
        *error = QStringLiteral("Nie można otworzyć pliku %1.\nTo nie jest zwykły plik.").arg(ShownName(name));
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

bool writeAll(int fd, const QByteArray& data)
{
    const char* rest = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, rest, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = EIO;
            return false;
        }
        rest += written;
        left -= written;
    }
    return true;
}

QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

}  // namespace

QString ArgumentFromBytes(const QByteArray& bytes)
{
    QString text;
    qsizetype i = 0;
    while (i < bytes.size()) {
        const int length = sequenceLength(bytes, i);
        if (length == 0) {
            text += QChar(static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(bytes[i])));
            ++i;
        } else {
            text += QString::fromUtf8(bytes.constData() + i, length);
            i += length;
        }
    }
    return text;
}

QByteArray FileNameBytes(const QString& name)
{
    QByteArray bytes;
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        const bool escaped = c >= kEscapeBase + 0x80 && c <= kEscapeBase + 0xFF
                             && !(i > 0 && name[i - 1].isHighSurrogate());
        if (!escaped)
            continue;
        bytes += QStringView(name).mid(runStart, i - runStart).toUtf8();
        bytes += static_cast<char>(c - kEscapeBase);
        runStart = i + 1;
    }
    bytes += QStringView(name).mid(runStart).toUtf8();
    return bytes;
}

QString ShownName(const QString& name)
{
    QString shown = name;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (shown[i].isLowSurrogate() && !(i > 0 && shown[i - 1].isHighSurrogate()))
            shown[i] = QChar::ReplacementCharacter;
    }
    return QDir::toNativeSeparators(shown);
}

LoadResult ReadSettingsFile(const QString& name, DeviceImage& image)
{
    QString error;
    struct stat st {};
    const int fd = openRegular(name, &error, &st);
    if (fd < 0)
        return {LoadOutcome::NotLoaded, error};
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {LoadOutcome::NotLoaded,
                QStringLiteral("Nie można otworzyć pliku %1.\n%2").arg(ShownName(name), file.errorString())};
    }
    if (st.st_size != kSettingsFileSize)
        return WrongSettingsFileSize(ShownName(name), st.st_size);
    // Nothing of a file that cannot be read to its end is taken.
    DeviceImage read = image;
    const LoadResult result = LoadSettingsData(file, ShownName(name), read);
    if (result.outcome == LoadOutcome::Loaded)
        image = read;
    return result;
}

bool ReadWholeFile(const QString& name, qint64 maxSize, QByteArray* data, QString* error)
{
    struct stat st {};
    FileDescriptor file{openRegular(name, error, &st)};
    if (file.fd < 0)
        return false;
    if (st.st_size > maxSize) {
        *error = QStringLiteral("Plik %1 jest za duży (%2 B).").arg(ShownName(name)).arg(st.st_size);
        return false;
    }
    data->clear();
    char chunk[4096];
    for (;;) {
        const ssize_t got = ::read(file.fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            *error = QStringLiteral("Błąd odczytu pliku %1.\n%2").arg(ShownName(name), systemError(errno));
            return false;
        }
        if (got == 0)
            return true;
        data->append(chunk, got);
        if (data->size() > maxSize) {
            *error = QStringLiteral("Plik %1 jest za duży.").arg(ShownName(name));
            return false;
        }
    }
}

QString OutputRefusal(const QString& name)
{
    struct stat st {};
    if (::stat(FileNameBytes(name).constData(), &st) != 0 || S_ISREG(st.st_mode))
        return {};
    return QStringLiteral("Plik %1 nie jest zwykłym plikiem; nie zostanie zastąpiony.").arg(ShownName(name));
}

bool WriteWholeFile(const QString& name, const QByteArray& data, QString* error)
{
    if (const QString refusal = OutputRefusal(name); !refusal.isEmpty()) {
        *error = refusal;
        return false;
    }
    QByteArray target = FileNameBytes(name);
    struct stat st {};
    if (::lstat(target.constData(), &st) == 0 && S_ISLNK(st.st_mode)) {
        char resolved[PATH_MAX];
        if (::realpath(target.constData(), resolved))
            target = resolved;
    }
    const bool exists = ::stat(target.constData(), &st) == 0;
    const auto failed = [&](const char* what, int code) {
        *error = QStringLiteral("%1 %2.\n%3").arg(QString::fromUtf8(what), ShownName(name), systemError(code));
        return false;
    };

    QByteArray temporary = folderOf(target) + "/.velmora-XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        const int cause = errno;
        if (!exists)
            return failed("Nie można utworzyć pliku", cause);
        // A folder that takes no new file: the existing file is rewritten where it is.
        FileDescriptor in{::open(target.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC)};
        if (in.fd < 0)
            return failed("Nie można utworzyć pliku", cause);
        if (!writeAll(in.fd, data))
            return failed("Błąd zapisu pliku", errno);
        return true;
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, exists ? (st.st_mode & 07777) : (0666 & ~mask));
    if (!writeAll(fd, data) || ::fsync(fd) != 0) {
        const int cause = errno;
        ::close(fd);
        ::unlink(temporary.constData());
        return failed("Błąd zapisu pliku", cause);
    }
    if (::close(fd) != 0 || ::rename(temporary.constData(), target.constData()) != 0) {
        const int cause = errno;
        ::unlink(temporary.constData());
        return failed("Błąd zapisu pliku", cause);
    }
    return true;
}

bool SameFile(const QString& a, const QString& b)
{
    struct stat sa {}, sb {};
    return ::stat(FileNameBytes(a).constData(), &sa) == 0 && ::stat(FileNameBytes(b).constData(), &sb) == 0
           && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

}  // namespace velmora::cli
