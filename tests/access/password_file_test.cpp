/*
 * Exercises loading and saving of the password file against a real temporary folder, with recorded
 * dialogs in place of message boxes. A test first puts something at path(), or leaves the folder
 * empty, then calls the loader or saver with the folder and checks three things: the returned
 * value, the boxes shown and what is left on disk. Loading reports failure as nullopt, which is
 * kept apart from an empty password. Saving only replaces a file that already exists, so the
 * successful save tests write one first.
 */
#include "access/password_file.h"

#include "support/fifo.h"
#include "support/fake_dialogs.h"
#include "support/folder_refusing_new_files.h"

#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace velmora {
namespace {

using testing::FakeDialogs;

// GoogleTest builds a new fixture for each test, so every test starts with an empty folder and an
// empty list of boxes.
class PasswordFileTest : public ::testing::Test {
protected:
    QString exeDir() const { return dir.path() + u'/'; }
    QString path() const { return exeDir() + QStringLiteral("Tarnopas.bin"); }

    void writeFile(const QByteArray& content) const
    {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(content), content.size());
    }
    // Uses EXPECT because ASSERT macros need a function returning void. An unopened file would
    // read as empty, so the failed expectation is what tells it from a file that really is empty.
    QByteArray readFile() const
    {
        QFile f(path());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    // Hidden entries are listed too, so a leftover temporary file with a leading dot would also be
    // noticed.
    QStringList folderEntries() const
    {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    QString missingText() const
    {
        // The space before the line break belongs to the expected text, because callers compare
        // the whole string.
        return QStringLiteral("Brak pliku ") + path() + QStringLiteral(" \nProgram zostanie zamknięty.");
    }
    void expectOneErrorBox() const
    {
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].icon, Dialogs::Icon::Error);
        EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Błąd"));
    }

    QTemporaryDir dir;
    FakeDialogs dialogs;
};

// The explicit length of 8 keeps the zero bytes at both ends, which a plain C string would cut
// off. The CR LF pair would change under text mode translation. The space after \x1A also ends the
// hex escape, since the following a is a hex digit.
const QByteArray kOddBytes = QByteArray("\x00\xFF\r\n\x1A a\x00", 8);

TEST_F(PasswordFileTest, PathIsTheExecutableFolderAndTheFileName)
{
    // The folder is accepted with or without its trailing slash, and both forms give the same
    // path.
    EXPECT_EQ(PasswordFilePath(QStringLiteral("/opt/velmora/")), QStringLiteral("/opt/velmora/Tarnopas.bin"));
    EXPECT_EQ(PasswordFilePath(QStringLiteral("/opt/velmora")), QStringLiteral("/opt/velmora/Tarnopas.bin"));
}

TEST_F(PasswordFileTest, MissingAtStartShowsTheBoxAndEndsTheApplication)
{
    EXPECT_EQ(LoadPasswordFile(exeDir(), dialogs), std::nullopt);
    expectOneErrorBox();
    EXPECT_EQ(dialogs.shown[0].text, missingText());
    // A failed load must not create the file as a side effect.
    EXPECT_TRUE(folderEntries().isEmpty());
}

TEST_F(PasswordFileTest, UnreadableAtStartIsReportedAndEndsTheApplication)
{
    // A directory in place of the file cannot be read, even by root.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Tarnopas.bin")));
    EXPECT_EQ(LoadPasswordFile(exeDir(), dialogs), std::nullopt);
    expectOneErrorBox();
    EXPECT_TRUE(dialogs.shown[0].text.contains(path()));
    EXPECT_TRUE(dialogs.shown[0].text.endsWith(QStringLiteral("\nProgram zostanie zamknięty.")));
}

TEST_F(PasswordFileTest, ReadErrorPartWayNeverGivesAPartialPassword)
{
    // Opens fine, then every read fails with an I/O error.
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), path()));
    EXPECT_EQ(LoadPasswordFile(exeDir(), dialogs), std::nullopt);
    expectOneErrorBox();
    EXPECT_TRUE(dialogs.shown[0].text.startsWith(QStringLiteral("Nie można odczytać pliku ") + path()));
}

// What may lie where the password file should be, other than a password file.
struct NotAPasswordFileCase {
    const char* name;
    // Returns whether the object was really created, so a failed setup stops the test before the
    // loader runs.
    std::function<bool(const QString& path)> make;
    const char* reason;
};

class NotAPasswordFileTest : public PasswordFileTest, public ::testing::WithParamInterface<NotAPasswordFileCase> {};

// Opening a fifo for reading normally waits for a writer, and /dev/zero never reaches an end. A
// loader that simply opened and read would hang here instead of failing.
TEST_P(NotAPasswordFileTest, IsRefusedLikeAnUnreadableFileWithoutWaitingOrReadingOn)
{
    ASSERT_TRUE(GetParam().make(path()));
    EXPECT_EQ(LoadPasswordFile(exeDir(), dialogs), std::nullopt);
    expectOneErrorBox();
    // A fatal failure inside expectOneErrorBox returns only from that helper. Without this check,
    // shown[0] below could be read from an empty list.
    if (HasFatalFailure())
        return;
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("Nie można odczytać pliku ") + path() + QStringLiteral(".\n")
                                         + QString::fromUtf8(GetParam().reason)
                                         + QStringLiteral("\nProgram zostanie zamknięty."));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, NotAPasswordFileTest,
    ::testing::Values(
        NotAPasswordFileCase{"Fifo", [](const QString& p) { return testing::MakeFifo(p); },
                             "To nie jest zwykły plik."},
        NotAPasswordFileCase{"Device", [](const QString& p) { return QFile::link(QStringLiteral("/dev/zero"), p); },
                             "To nie jest zwykły plik."},
        NotAPasswordFileCase{"OneByteTooMany",
                             [](const QString& p) {
                                 // 65536 is the limit of 65535 plus one. Comparing the written
                                 // count makes a short write fail the setup rather than leave an
                                 // acceptable file.
                                 QFile f(p);
                                 return f.open(QIODevice::WriteOnly) && f.write(QByteArray(65536, 'x')) == 65536;
                             },
                             "Plik jest za duży (najwyżej 65535 bajtów)."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PasswordFileTest, LargestAcceptedFileLoadsWhole)
{
    writeFile(QByteArray(65535, 'x'));
    // An optional equals a plain value only when it holds one, so nullopt fails here as well.
    EXPECT_EQ(LoadPasswordFile(exeDir(), dialogs), QByteArray(65535, 'x'));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(PasswordFileTest, EmptyFileIsTheEmptyPassword)
{
    writeFile({});
    const auto loaded = LoadPasswordFile(exeDir(), dialogs);
    // An empty file must give a present but empty value, since nullopt would mean that loading
    // failed.
    ASSERT_TRUE(loaded.has_value());
    EXPECT_TRUE(loaded->isEmpty());
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(PasswordFileTest, AnyBytesLoadAndSaveUnchanged)
{
    writeFile(kOddBytes);
    const auto loaded = LoadPasswordFile(exeDir(), dialogs);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(*loaded, kOddBytes);

    // Puts different content in place first, so the read below can only succeed if the save really
    // wrote the bytes.
    writeFile(QByteArrayLiteral("x"));
    EXPECT_EQ(SavePasswordFile(exeDir(), *loaded, dialogs), PasswordSaveResult::Saved);
    EXPECT_EQ(readFile(), kOddBytes);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(PasswordFileTest, SaveReplacesTheWholeFileWithNothingLeftBeside)
{
    // The old content is longer than the new on purpose. Overwriting without truncating would
    // leave ab23456789 instead of ab.
    writeFile(QByteArrayLiteral("0123456789"));
    EXPECT_EQ(SavePasswordFile(exeDir(), QByteArrayLiteral("ab"), dialogs), PasswordSaveResult::Saved);
    EXPECT_EQ(readFile(), QByteArrayLiteral("ab"));
    EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("Tarnopas.bin")});

    EXPECT_EQ(SavePasswordFile(exeDir(), QByteArray(), dialogs), PasswordSaveResult::Saved);
    EXPECT_TRUE(readFile().isEmpty());
}

TEST_F(PasswordFileTest, FailedWriteLeavesTheOldFileIntact)
{
    writeFile(QByteArrayLiteral("stare"));
    // A disk that fills up after the first byte.
    const PasswordWriter fullDisk = [](QIODevice& out, const QByteArray& bytes) {
        out.write(bytes.left(1));
        return false;
    };
    // The writer puts out only the n of nowe and returns false. The old content and the single
    // folder entry then show that the partial data neither reached the real file nor stayed beside
    // it.
    EXPECT_EQ(SavePasswordFile(exeDir(), QByteArrayLiteral("nowe"), dialogs, fullDisk),
              PasswordSaveResult::WriteFailed);
    EXPECT_EQ(readFile(), QByteArrayLiteral("stare"));
    EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("Tarnopas.bin")});
    expectOneErrorBox();
    EXPECT_TRUE(dialogs.shown[0].text.startsWith(QStringLiteral("Nie można zapisać pliku ") + path()));
}

TEST_F(PasswordFileTest, FolderThatTakesNoNewFileGetsTheFileRewrittenInPlace)
{
    // Eleven bytes are replaced by four, so rewriting in place without truncating would leave
    // nowee haslo.
    writeFile(QByteArrayLiteral("stare haslo"));
    PasswordSaveResult result = PasswordSaveResult::WriteFailed;
    {
        // Both conditions are asserted because in an ordinary folder the save could succeed by
        // creating a new file, and the test would prove nothing about rewriting in place.
        const testing::FolderRefusingNewFiles shared(dir.path());
        ASSERT_TRUE(shared.refusesNewFiles());
        ASSERT_TRUE(shared.writable(path()));
        result = SavePasswordFile(exeDir(), QByteArrayLiteral("nowe"), dialogs);
    }
    EXPECT_EQ(result, PasswordSaveResult::Saved);
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts().join(u'|').toStdString();
    EXPECT_EQ(readFile(), QByteArrayLiteral("nowe"));
    EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("Tarnopas.bin")});
}

TEST_F(PasswordFileTest, UnwritableAtShutdownIsReported)
{
    // A directory exists at the path, so this is WriteFailed and not FileMissing, and the
    // directory must still be there afterwards.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Tarnopas.bin")));
    EXPECT_EQ(SavePasswordFile(exeDir(), QByteArrayLiteral("nowe"), dialogs), PasswordSaveResult::WriteFailed);
    EXPECT_TRUE(QFileInfo(path()).isDir());
    expectOneErrorBox();
    EXPECT_TRUE(dialogs.shown[0].text.contains(path()));
}

TEST_F(PasswordFileTest, MissingAtShutdownIsNotCreated)
{
    EXPECT_EQ(SavePasswordFile(exeDir(), QByteArrayLiteral("nowe"), dialogs), PasswordSaveResult::FileMissing);
    EXPECT_FALSE(QFileInfo::exists(path()));
    EXPECT_TRUE(folderEntries().isEmpty());
    expectOneErrorBox();
    EXPECT_EQ(dialogs.shown[0].text, missingText());
}

}  // namespace
}  // namespace velmora
