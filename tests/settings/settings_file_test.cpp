/*
 * Saves and loads settings files in a temporary folder and checks the file bytes, the DeviceImage
 * and the Polish error text. A whole file is 256 bytes, each being an image byte XORed with kKey.
 * The fixture fills its image with kPrevious, so a test can tell bytes a load replaced from bytes
 * it left alone. Two parameterised suites reuse that fixture for file sizes and for paths that are
 * not ordinary files. Later tests make reading or writing fail part-way and check what is left in
 * the image or on disk.
 */
#include "settings/device_image.h"
#include "settings/settings_file.h"
#include "support/fifo.h"
#include "support/folder_refusing_new_files.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <csignal>
#include <ostream>
#ifndef _WIN32
#include <sys/resource.h>
#endif

#include "velmora/build_constants.h"

namespace velmora::testing {
namespace {

constexpr std::uint8_t kKey = constants::FileScrambleKey;
constexpr std::uint8_t kPrevious = 0x3C;

class SettingsFileTest : public ::testing::Test {
protected:
    SettingsFileTest() { image.fill(kPrevious); }

    QString path(const QString& name = QStringLiteral("ustawienia.alm")) const { return dir.filePath(name); }

    // A file that cannot be opened gives the same empty array as an empty file, so callers compare
    // against contents that are not empty.
    static QByteArray ReadAll(const QString& p)
    {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // WriteOnly empties an existing file first. The ASSERT macros leave only this helper: the
    // calling test goes on, though it is already marked as failed.
    static void WriteAll(const QString& p, const QByteArray& data)
    {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(data), data.size());
    }
    // File byte k, distinct for neighbouring k.
    static char FileByte(qsizetype k) { return static_cast<char>((k * 31 + 7) & 0xFF); }
    // XOR undoes itself, so loading uses the same key as saving. FileByte(1) is 31 + 7 = 38, so
    // the image should then hold 38 ^ kKey. As 31 is odd, 256 bytes in a row all differ, and a
    // byte loaded into the wrong place shows.
    static std::uint8_t Loaded(qsizetype k) { return static_cast<std::uint8_t>(FileByte(k)) ^ kKey; }

    // Deleted with its contents when the fixture goes, and each test has its own fixture, so no
    // test sees another's files.
    QTemporaryDir dir;
    DeviceImage image;
};

TEST_F(SettingsFileTest, SaveAndLoadGiveBackTheImageByteForByte)
{
    // Byte i gets 255 - i, so each value from 0 to 255 occurs once and a shifted or swapped byte
    // cannot go unnoticed.
    for (std::size_t i = 0; i < DeviceImage::kSize; ++i)
        image.setByte(i, static_cast<std::uint8_t>(255 - i));
    QString error;
    ASSERT_TRUE(SaveSettingsFile(path(), image, &error)) << error.toStdString();

    const QByteArray file = ReadAll(path());
    ASSERT_EQ(file.size(), 256);
    // The raw file is checked apart from the loader: a save and a load that both left out the XOR
    // would still agree with each other.
    for (qsizetype k = 0; k < file.size(); ++k)
        EXPECT_EQ(static_cast<std::uint8_t>(file[k]), static_cast<std::uint8_t>((255 - k) ^ kKey)) << k;

    DeviceImage loaded;
    EXPECT_EQ(LoadSettingsFile(path(), loaded).outcome, LoadOutcome::Loaded);
    EXPECT_EQ(loaded, image);
}

TEST_F(SettingsFileTest, SaveReplacesAnExistingFile)
{
    // Longer than a settings file, so old bytes left behind the new ones would show up in the
    // comparison below.
    WriteAll(path(), QByteArray(1000, 'x'));
    QString error;
    ASSERT_TRUE(SaveSettingsFile(path(), image, &error));
    EXPECT_EQ(ReadAll(path()), QByteArray(256, static_cast<char>(kPrevious ^ kKey)));
}

struct SizeCase {
    const char* name;
    qsizetype size;
    LoadOutcome outcome;
    std::size_t replacedUpTo;   // DeviceImage[0 .. replacedUpTo) holds file bytes 0 .. replacedUpTo-1
    qsizetype lastByteSource;  // file byte found in DeviceImage[255], -1 when it is not replaced
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SizeCase.
void PrintTo(const SizeCase& c, std::ostream* os)
{
    *os << c.name;
}

class LoadSizeTest : public SettingsFileTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(LoadSizeTest, ReplacesOnlyWhatTheFileHolds)
{
    const SizeCase& c = GetParam();
    QByteArray data(c.size, '\0');
    for (qsizetype k = 0; k < c.size; ++k)
        data[k] = FileByte(k);
    WriteAll(path(), data);

    const LoadResult result = LoadSettingsFile(path(), image);
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.error.isEmpty(), c.outcome == LoadOutcome::Loaded) << result.error.toStdString();
    // Stops before byte 255, which has its own expected source in lastByteSource. For the whole
    // file, replacedUpTo covers bytes 0 to 254 and the check after the loop covers the last one.
    for (std::size_t i = 0; i < 255; ++i) {
        const std::uint8_t expected = i < c.replacedUpTo ? Loaded(static_cast<qsizetype>(i)) : kPrevious;
        ASSERT_EQ(image.byte(i), expected) << "DeviceImage[" << i << "]";
    }
    EXPECT_EQ(image.byte(255), c.lastByteSource < 0 ? kPrevious : Loaded(c.lastByteSource));
}

// 255 and 257 sit on either side of the only accepted size. Each refused size expects an untouched
// image, hence 0 and -1. The names become part of the test names, so they must be unique and hold
// no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Sizes, LoadSizeTest,
    ::testing::Values(SizeCase{"empty", 0, LoadOutcome::WrongSize, 0, -1},
                      SizeCase{"oneByte", 1, LoadOutcome::WrongSize, 0, -1},
                      SizeCase{"tenBytes", 10, LoadOutcome::WrongSize, 0, -1},
                      SizeCase{"oneTooFew", 255, LoadOutcome::WrongSize, 0, -1},
                      SizeCase{"whole", 256, LoadOutcome::Loaded, 255, 255},
                      SizeCase{"oneTooMany", 257, LoadOutcome::WrongSize, 0, -1},
                      SizeCase{"threeHundred", 300, LoadOutcome::WrongSize, 0, -1},
                      SizeCase{"sixtyFourKilobytes", 65535, LoadOutcome::WrongSize, 0, -1},
                      SizeCase{"seventyThousand", 70000, LoadOutcome::WrongSize, 0, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsFileTest, FileOfAnotherSizeIsRefusedWithItsNameAndSize)
{
    for (const qsizetype size : {10, 300, 70000}) {
        WriteAll(path(), QByteArray(size, 'a'));
        const LoadResult result = LoadSettingsFile(path(), image);
        EXPECT_EQ(result.error, QStringLiteral("Plik %1 nie jest plikiem ustawień alarmu: ma %2 bajtów, a plik "
                                               "ustawień ma dokładnie 256 bajtów.\nNiczego nie wczytano.")
                                    .arg(QDir::toNativeSeparators(path()))
                                    .arg(size));
    }
}

// A file that grows or shrinks between its sizing and its reading is still refused whole.
TEST_F(SettingsFileTest, DataOfAnotherLengthIsRefusedAndTheImageKept)
{
    // LoadSettingsData takes a device that is already open, so a QBuffer can deliver a length that
    // no check of a file's size has seen.
    const DeviceImage before = image;
    for (const qsizetype length : {0, 10, 255, 257, 300}) {
        QByteArray data(length, 'b');
        QBuffer buffer(&data);
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
        EXPECT_EQ(LoadSettingsData(buffer, path(), image).outcome, LoadOutcome::WrongSize) << length;
        EXPECT_EQ(image, before) << length;
    }
}

TEST_F(SettingsFileTest, MissingFileIsReportedWithTheSystemsReasonInPolish)
{
    // Nothing was created under this name. The first line of the message holds the path with
    // native separators, the second the reason.
    const LoadResult result = LoadSettingsFile(path(QStringLiteral("brak.alm")), image);
    EXPECT_EQ(result.outcome, LoadOutcome::NotLoaded);
    EXPECT_EQ(result.error, QStringLiteral("Nie można otworzyć pliku %1.\nNie ma takiego pliku ani folderu")
                                .arg(QDir::toNativeSeparators(path(QStringLiteral("brak.alm")))));
}

struct NotAFileCase {
    const char* name;
    // Puts something at the path and tells whether that worked.
    std::function<bool(const QString& path)> make;
    const char* reason;
};

class NotASettingsFileTest : public SettingsFileTest, public ::testing::WithParamInterface<NotAFileCase> {};

TEST_P(NotASettingsFileTest, IsRefusedLikeAnUnreadableFile)
{
    // Without this check a failed setup would leave no file at all, which also gives NotLoaded.
    ASSERT_TRUE(GetParam().make(path()));
    const DeviceImage before = image;
    const LoadResult result = LoadSettingsFile(path(), image);
    EXPECT_EQ(result.outcome, LoadOutcome::NotLoaded);
    EXPECT_EQ(result.error, QStringLiteral("Nie można otworzyć pliku %1.\n%2")
                                .arg(QDir::toNativeSeparators(path()), QString::fromUtf8(GetParam().reason)));
    EXPECT_EQ(image, before);
}

// Opening a fifo for reading can wait for a writer, and /dev/zero never ends, so both must be
// refused without reading to the end. The /proc entry is a regular file that reports size 0 yet
// has contents. It gets NotLoaded, while a truly empty file gets WrongSize in LoadSizeTest.
INSTANTIATE_TEST_SUITE_P(
    Kinds, NotASettingsFileTest,
    ::testing::Values(
        NotAFileCase{"Fifo", [](const QString& p) { return testing::MakeFifo(p); },
                     "To nie jest zwykły plik."},
        NotAFileCase{"Device", [](const QString& p) { return QFile::link(QStringLiteral("/dev/zero"), p); },
                     "To nie jest zwykły plik."},
        NotAFileCase{"ProcEntryOfSizeZero",
                     [](const QString& p) { return QFile::link(QStringLiteral("/proc/self/status"), p); },
                     "Plik nie podaje swojego rozmiaru."}),
    [](const auto& info) { return std::string(info.param.name); });

// Hands out its bytes, then fails as a disk that went away would.
class FailingDevice final : public QIODevice {
public:
    explicit FailingDevice(QByteArray before) : before_(std::move(before)) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        if (before_.isEmpty()) {
            // The test below expects this English text back in Polish at the end of the message.
            setErrorString(QStringLiteral("Input/output error"));
            return -1;
        }
        // At most 7 bytes a call, so the reader has to put pieces together: 20 bytes leave as 7, 7
        // and 6 when there is room, and the call after that fails.
        const qint64 n = std::min<qint64>({maxSize, 7, before_.size()});
        std::copy_n(before_.constData(), n, data);
        before_.remove(0, n);
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray before_;
};

TEST_F(SettingsFileTest, ReadFailingPartWayKeepsTheBytesReadBefore)
{
    QByteArray before(20, '\0');
    for (qsizetype k = 0; k < before.size(); ++k)
        before[k] = FileByte(k);
    FailingDevice device(before);
    const LoadResult result = LoadSettingsData(device, path(), image);
    EXPECT_EQ(result.outcome, LoadOutcome::ReadFailed);
    // The system's reason, in Polish.
    EXPECT_TRUE(result.error.endsWith(QStringLiteral("\nBłąd wejścia-wyjścia"))) << result.error.toStdString();
    // Unlike a wrong size, a failed read keeps what arrived: bytes 0 to 19 are replaced and byte
    // 20 still holds kPrevious.
    for (std::size_t i = 0; i < 20; ++i)
        EXPECT_EQ(image.byte(i), Loaded(static_cast<qsizetype>(i)));
    EXPECT_EQ(image.byte(20), kPrevious);
}

#ifndef _WIN32
// A file-size limit stands in for a full disk: POSIX only.
// Files may grow no further than limit bytes while it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // Must come before the limit is lowered. By default SIGXFSZ ends the process; when it is
        // ignored, the write that goes too far fails with EFBIG instead.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = saved_;
        // Only the soft limit changes. The hard limit stays, so the destructor may raise the soft
        // one again without special rights.
        lowered.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit()
    {
        // The reverse of the constructor's order, so the low limit is never in force with the
        // default signal action.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST_F(SettingsFileTest, FailedSaveLeavesTheOldFileAsItWas)
{
    const QByteArray old(256, 'o');
    WriteAll(path(), old);
    QString error;
    // Starts as the opposite of the expected result and is checked after the block, once the limit
    // on the whole process is lifted.
    bool saved = true;
    {
        const FileSizeLimit limit(100);  // the disk fills up part-way through the new file
        saved = SaveSettingsFile(path(), image, &error);
    }
    EXPECT_FALSE(saved);
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(path()))) << error.toStdString();
    EXPECT_TRUE(error.endsWith(QStringLiteral("\nPlik jest za duży"))) << error.toStdString();
    EXPECT_EQ(ReadAll(path()), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"ustawienia.alm"});  // no half-written file left
}
#endif

TEST_F(SettingsFileTest, FolderThatTakesNoNewFileGetsAnExistingFileRewrittenInPlace)
{
    // Rewriting in place has to cut the file as well: 1000 old bytes must become 256.
    WriteAll(path(), QByteArray(1000, 'o'));
    image.setByte(0, 0x5A);
    QString error;
    bool saved = false;
    bool created = true;
    {
        const FolderRefusingNewFiles shared(dir.path());
        // If the folder still took new files, a save through a new file would succeed and say
        // nothing about rewriting in place.
        ASSERT_TRUE(shared.refusesNewFiles());
        ASSERT_TRUE(shared.writable(path()));
        saved = SaveSettingsFile(path(), image, &error);
        QString createError;
        created = SaveSettingsFile(path(QStringLiteral("nowy.alm")), image, &createError);
        EXPECT_TRUE(createError.startsWith(QStringLiteral("Nie można utworzyć pliku "))) << createError.toStdString();
    }
    EXPECT_TRUE(saved) << error.toStdString();
    EXPECT_FALSE(created);
    DeviceImage loaded;
    EXPECT_EQ(LoadSettingsFile(path(), loaded).outcome, LoadOutcome::Loaded);
    EXPECT_EQ(loaded, image);
    EXPECT_EQ(ReadAll(path()).size(), 256);
    // Hidden files are listed too, so a leftover whose name starts with a dot would be found, as
    // would nowy.alm.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"ustawienia.alm"});
}

TEST_F(SettingsFileTest, SaveIntoAMissingFolderFailsWithTheSystemsDescription)
{
    QString error;
    EXPECT_FALSE(SaveSettingsFile(dir.filePath(QStringLiteral("brak/ustawienia.alm")), image, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("brak"))) << error.toStdString();
}

}  // namespace
}  // namespace velmora::testing
