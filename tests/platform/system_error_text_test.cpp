/*
 * Checks that failures of the system are explained in Polish, first from errno numbers and then
 * from file objects that really failed. The file tests provoke each failure on disk, let Qt record
 * it, and pass the file to FileErrorText.
 */
#include "platform/system_error_text.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cerrno>

namespace velmora {
namespace {

struct ErrnoCase {
    int number;
    const char* expected;
};

class SystemErrorTextTest : public ::testing::TestWithParam<ErrnoCase> {};

TEST_P(SystemErrorTextTest, SaysTheReasonInPolish)
{
    EXPECT_EQ(SystemErrorText(GetParam().number), QString::fromUtf8(GetParam().expected));
}

// 99999 stands for a number without a text of its own: the answer then names the number.
INSTANTIATE_TEST_SUITE_P(
    Errno, SystemErrorTextTest,
    ::testing::Values(ErrnoCase{ENOENT, "Nie ma takiego pliku ani folderu"}, ErrnoCase{EACCES, "Brak uprawnień"},
                      ErrnoCase{EISDIR, "To jest folder, a nie plik"}, ErrnoCase{ENOSPC, "Brak miejsca na dysku"},
                      ErrnoCase{EROFS, "System plików jest tylko do odczytu"},
                      ErrnoCase{ENODEV, "Nie ma takiego urządzenia"}, ErrnoCase{EIO, "Błąd wejścia-wyjścia"},
                      ErrnoCase{99999, "Błąd systemu nr 99999"}));

// What Qt reports in English for real files, said in Polish (files a test can make fail
// even when run as root).
TEST(FileErrorText, SaysWhyARealFileFailedInPolish)
{
    QTemporaryDir dir;
    QFile missing(dir.filePath(QStringLiteral("brak.alm")));
    ASSERT_FALSE(missing.open(QIODevice::ReadOnly));
    EXPECT_EQ(FileErrorText(missing), QStringLiteral("Nie ma takiego pliku ani folderu"));

    QFile inMissingFolder(dir.filePath(QStringLiteral("brak/plik.alm")));
    ASSERT_FALSE(inMissingFolder.open(QIODevice::WriteOnly));
    EXPECT_EQ(FileErrorText(inMissingFolder), QStringLiteral("Nie ma takiego pliku ani folderu"));

    QFile folder(dir.path());
    ASSERT_FALSE(folder.open(QIODevice::WriteOnly));
    EXPECT_EQ(FileErrorText(folder), QStringLiteral("To jest folder, a nie plik"));

#ifndef _WIN32
    // On Linux this device opens normally and fails writes with ENOSPC. Without Unbuffered, the 64
    // bytes would sit in QFile's buffer and the write would seem to succeed.
    QFile full(QStringLiteral("/dev/full"));
    if (full.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        EXPECT_EQ(full.write(QByteArray(64, 'x')), -1);
        EXPECT_EQ(FileErrorText(full), QStringLiteral("Brak miejsca na dysku"));
    }
#endif
}

TEST(FileErrorText, DescribesAReasonItDoesNotKnowByTheKindOfFailure)
{
    QTemporaryDir dir;
    QSaveFile file(dir.filePath(QStringLiteral("plik.alm")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Cancelling makes commit fail although no system call did, so there is no system reason to
    // translate. The result must still say something, and not in Qt's own words.
    file.cancelWriting();
    EXPECT_FALSE(file.commit());
    const QString text = FileErrorText(file);
    EXPECT_FALSE(text.isEmpty());
    EXPECT_NE(text, file.errorString());
}

}  // namespace
}  // namespace velmora
