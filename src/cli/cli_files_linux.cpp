// The files of velmora-cli on Linux: POSIX calls on the names' own bytes.
#include "cli/cli_files.h"

#include "platform/system_error_text.h"
#include "settings/device_image.h"

#include <QFile>
#include <QCoreApplication>
#include <QIODevice>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora::cli {

namespace {

QString systemError(int error)
{
    return SystemErrorText(error);
}

// Closes its descriptor when it goes out of scope, on each return path; -1 means there is nothing
// to close. A copy would close the same descriptor twice.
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
        *error = QCoreApplication::translate("velmora-cli", "Nie można otworzyć pliku %1.\n%2").arg(ShownName(name), systemError(errno));
        return -1;
    }
    if (::fstat(fd, st) != 0 || !S_ISREG(st->st_mode)) {
        ::close(fd);
        *error = QCoreApplication::translate("velmora-cli", "Nie można otworzyć pliku %1.\nTo nie jest zwykły plik.").arg(ShownName(name));
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

// write may take only part of the data, so the loop goes on from where it stopped and retries
// after a signal. On failure errno holds the reason for the caller.
bool writeAll(int fd, const QByteArray& data)
{
    const char* rest = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, rest, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A write of 0 bytes sets no errno, so one is supplied for the message.
            if (written == 0)
                errno = EIO;
            return false;
        }
        rest += written;
        left -= written;
    }
    return true;
}

// "a/b" gives "a", "/b" gives "/", and a bare "b" gives ".".
QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

constexpr char kTemporaryPrefix[] = ".velmora-";
constexpr int kTemporaryRandom = 6;  // mkstemp's XXXXXX

// A temporary file of ours is locked for as long as its writer lives: one that nobody holds
// was left by a run that was killed (SIGKILL, power lost) before it could remove it.
void removeLeftTemporaries(const QByteArray& folder)
{
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return;
    while (const dirent* item = ::readdir(dir)) {
        const QByteArray name(item->d_name);
        if (!name.startsWith(kTemporaryPrefix) || name.size() != qsizetype(sizeof kTemporaryPrefix - 1) + kTemporaryRandom)
            continue;
        const QByteArray path = folder + '/' + name;
        FileDescriptor left{::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
        struct stat held {}, named {};
        if (left.fd < 0 || ::fstat(left.fd, &held) != 0 || !S_ISREG(held.st_mode) || held.st_uid != ::geteuid())
            continue;
        if (::flock(left.fd, LOCK_EX | LOCK_NB) != 0)
            continue;  // its writer is at work
        // Still the file that was locked, not one made under the same name since.
        if (::lstat(path.constData(), &named) == 0 && named.st_dev == held.st_dev && named.st_ino == held.st_ino)
            ::unlink(path.constData());
    }
    ::closedir(dir);
}

// A new temporary file in the folder, locked as its writer's: -1 with errno when none can be made.
int makeTemporary(QByteArray* temporary, const QByteArray& folder)
{
    for (;;) {
        *temporary = folder + '/' + kTemporaryPrefix + QByteArray(kTemporaryRandom, 'X');
        const int fd = ::mkostemp(temporary->data(), O_CLOEXEC);
        if (fd < 0)
            return -1;
        // Another run that cleans up may have taken it for a left one between its making and
        // the lock: then it is made again.
        struct stat held {}, named {};
        if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &held) == 0 && ::lstat(temporary->constData(), &named) == 0
            && named.st_dev == held.st_dev && named.st_ino == held.st_ino)
            return fd;
        ::close(fd);
    }
}

}  // namespace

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
                QCoreApplication::translate("velmora-cli", "Nie można otworzyć pliku %1.\n%2").arg(ShownName(name), FileErrorText(file))};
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
        *error = QCoreApplication::translate("velmora-cli", "Plik %1 jest za duży (%2 B).").arg(ShownName(name)).arg(st.st_size);
        return false;
    }
    data->clear();
    char chunk[4096];
    for (;;) {
        const ssize_t got = ::read(file.fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            *error = QCoreApplication::translate("velmora-cli", "Błąd odczytu pliku %1.\n%2").arg(ShownName(name), systemError(errno));
            return false;
        }
        if (got == 0)
            return true;
        data->append(chunk, got);
        if (data->size() > maxSize) {
            *error = QCoreApplication::translate("velmora-cli", "Plik %1 jest za duży.").arg(ShownName(name));
            return false;
        }
    }
}

QString OutputRefusal(const QString& name)
{
    struct stat st {};
    if (::stat(FileNameBytes(name).constData(), &st) != 0 || S_ISREG(st.st_mode))
        return {};
    return QCoreApplication::translate("velmora-cli", "Plik %1 nie jest zwykłym plikiem; nie zostanie zastąpiony.").arg(ShownName(name));
}

namespace {

// What a producer writes, straight to the file.
class DescriptorWriter : public QIODevice {
public:
    explicit DescriptorWriter(int fd) : fd_(fd) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    int failure = 0;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        if (writeAll(fd_, QByteArray::fromRawData(data, static_cast<qsizetype>(size))))
            return size;
        failure = errno;
        setErrorString(systemError(failure));
        return -1;
    }

private:
    int fd_;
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
    QByteArray target = FileNameBytes(name);
    struct stat st {};
    if (::lstat(target.constData(), &st) == 0 && S_ISLNK(st.st_mode)) {
        char resolved[PATH_MAX];
        if (::realpath(target.constData(), resolved))
            target = resolved;
    }
    const bool exists = ::stat(target.constData(), &st) == 0;
    const auto failed = [&](const char* what, int code) {
        *error = QCoreApplication::translate("velmora-cli", what).arg(ShownName(name)) + u'\n' + systemError(code);
        return false;
    };
    // false: *error is already said (the producer's own, or the file's).
    const auto produced = [&](int fd) {
        DescriptorWriter out(fd);
        QString why;
        if (produce(out, &why))
            return true;
        if (out.failure != 0)
            return failed(QT_TRANSLATE_NOOP("velmora-cli", "Błąd zapisu pliku %1."), out.failure);
        *error = why;
        return false;
    };

    const QByteArray folder = folderOf(target);
    removeLeftTemporaries(folder);
    QByteArray temporary;
    const int fd = makeTemporary(&temporary, folder);
    if (fd < 0) {
        const int cause = errno;
        if (!exists || !inPlace)
            return failed(QT_TRANSLATE_NOOP("velmora-cli", "Nie można utworzyć pliku %1."), cause);
        // A folder that takes no new file: the existing file is rewritten where it is.
        FileDescriptor in{::open(target.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC)};
        if (in.fd < 0)
            return failed(QT_TRANSLATE_NOOP("velmora-cli", "Nie można utworzyć pliku %1."), cause);
        if (beforeName)
            beforeName();
        return produced(in.fd);
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, exists ? (st.st_mode & 07777) : (0666 & ~mask));
    if (!produced(fd)) {
        ::close(fd);
        ::unlink(temporary.constData());
        return false;
    }
    if (::fsync(fd) != 0) {
        const int cause = errno;
        ::close(fd);
        ::unlink(temporary.constData());
        return failed(QT_TRANSLATE_NOOP("velmora-cli", "Błąd zapisu pliku %1."), cause);
    }
    if (beforeName)
        beforeName();
    // Renamed while still open and locked, so that no cleaning run takes it for a left one.
    if (::rename(temporary.constData(), target.constData()) != 0) {
        const int cause = errno;
        ::unlink(temporary.constData());
        ::close(fd);
        return failed(QT_TRANSLATE_NOOP("velmora-cli", "Błąd zapisu pliku %1."), cause);
    }
    // What close could still report was already asked by fsync: the file is in place.
    ::close(fd);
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
    struct stat st {};
    const int fd = openRegular(name, error, &st);
    if (fd < 0)
        return false;
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        *error = QCoreApplication::translate("velmora-cli", "Nie można otworzyć pliku %1.\n%2").arg(ShownName(name), file->errorString());
        return false;
    }
    return true;
}

bool SameFile(const QString& a, const QString& b)
{
    // Device and inode together identify a file, which also covers hard links. If either name
    // leads nowhere the answer is false.
    struct stat sa {}, sb {};
    return ::stat(FileNameBytes(a).constData(), &sa) == 0 && ::stat(FileNameBytes(b).constData(), &sb) == 0
           && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool FileExists(const QString& name)
{
    struct stat st {};
    return ::stat(FileNameBytes(name).constData(), &st) == 0;
}

}  // namespace velmora::cli
