/*
 * Exercises the reader and writer of a small INI file that holds the last dialog folders and
 * window positions. The tests work on a real file in a temporary folder of their own: put() lays
 * down raw bytes, the functions under test read or write them, and contents() and entries() show
 * what is left on disk. Tables cover what the reader accepts and what survives a round trip. The
 * remaining tests cover foreign sections, line ends, replacement of the file, failed writes and
 * odd or oversized input.
 */
#include "app/ui_state_file.h"

#include "platform/ini_text.h"

#include "support/fifo.h"
#include "support/folder_refusing_new_files.h"
#include "support/ini_line_ends.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <ostream>

namespace velmora {

// GoogleTest finds this by argument-dependent lookup, so it must stay in UiState's namespace and
// outside the unnamed one. A missing value prints as -, a present but empty path as "", which
// keeps the two apart in a failure message.
void PrintTo(const UiState& s, std::ostream* os)
{
    auto text = [](const std::optional<QString>& v) { return v ? "\"" + v->toStdString() + "\"" : "-"; };
    auto number = [](const std::optional<int>& v) { return v ? std::to_string(*v) : "-"; };
    *os << "{save " << text(s.savePath) << ", open " << text(s.openPath) << ", top " << number(s.top)
        << ", left " << number(s.left) << "}";
}

// Compares the optionals themselves, so a missing path differs from an empty one. Qt treats null
// and empty strings as equal, so QString() can stand for an empty path in the expected values.
bool operator==(const UiState& a, const UiState& b)
{
    return a.savePath == b.savePath && a.openPath == b.openPath && a.top == b.top && a.left == b.left;
}

namespace {

class UiStateFileTest : public ::testing::Test {
protected:
    QString path() const { return dir.filePath(QStringLiteral("Velmora.ini")); }

    // Opened without text mode, so the line ends reach the disk exactly as given, and a second
    // call replaces the first content. A failed ASSERT ends only this helper, not the test that
    // called it.
    void put(const QByteArray& bytes) const
    {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A file that cannot be opened gives the same empty result as an empty file; entries() tells
    // whether one exists.
    QByteArray contents() const
    {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Hidden entries are listed too, so a leftover temporary file shows up even if its name starts
    // with a dot.
    QStringList entries() const { return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden); }

    QTemporaryDir dir;
};

TEST_F(UiStateFileTest, WritesSectionsAndKeysInTheirOrder)
{
    QString error;
    ASSERT_TRUE(WriteUiStateFile(path(), QStringLiteral("/opt/velmora/"), QStringLiteral("/opt/velmora/"), 312, 540,
                                 &error))
        << error.toStdString();
    EXPECT_EQ(contents(), testing::SystemLineEnds(QByteArray("[SAVEDIALOG]\nPATH=/opt/velmora/\n"
                                                             "\n[OPENDIALOG1]\nPATH=/opt/velmora/\n"
                                                             "\n[FORM1]\nTOP=312\nLEFT=540\n")));
    EXPECT_EQ(entries(), QStringList{QStringLiteral("Velmora.ini")});  // no temporary file left
}

TEST_F(UiStateFileTest, WritesUtf8AndNegativePositions)
{
    // The caller may pass null for the error text when it does not want one.
    ASSERT_TRUE(WriteUiStateFile(path(), QStringLiteral("/home/łucja/"), QStringLiteral("/b/"), -8, -1200, nullptr));
    EXPECT_EQ(contents(), testing::SystemLineEnds(QByteArray("[SAVEDIALOG]\nPATH=/home/\xC5\x82ucja/\n"
                                                             "\n[OPENDIALOG1]\nPATH=/b/\n"
                                                             "\n[FORM1]\nTOP=-8\nLEFT=-1200\n")));
}

TEST_F(UiStateFileTest, MissingFileGivesNothing)
{
    EXPECT_EQ(ReadUiStateFile(path()), UiState{});
    EXPECT_EQ(ReadUiStateFile(dir.path()), UiState{});  // a folder where the file should be
}

struct ReadCase {
    const char* name;
    QByteArray file;
    UiState expected;
};

class UiStateFileRead : public UiStateFileTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(UiStateFileRead, TakesWhatIsThereAndLeavesTheRestEmpty)
{
    put(GetParam().file);
    EXPECT_EQ(ReadUiStateFile(path()), GetParam().expected);
}

const QString kA = QStringLiteral("/a/");
const QString kB = QStringLiteral("/b/");

// Names match in any case, blanks around names and values are dropped, and a key counts only
// inside its own section. A number must be a whole decimal that fits an int: 12px gives nothing
// rather than 12, 99999999999 is dropped, while -2147483648 is just INT_MIN and is kept. The first
// of two equal keys wins, and a repeated section continues the earlier one, so TOP=1 and LEFT=3
// come from different [FORM1] blocks. An unclosed header still changes section: LEFT=2 then falls
// under SAVEDIALOG and is ignored.
INSTANTIATE_TEST_SUITE_P(
    Files, UiStateFileRead,
    ::testing::Values(
        ReadCase{"Complete", "[SAVEDIALOG]\nPATH=/a/\n\n[OPENDIALOG1]\nPATH=/b/\n\n[FORM1]\nTOP=10\nLEFT=20\n",
                 {kA, kB, 10, 20}},
        ReadCase{"Empty", "", {}},
        ReadCase{"OnlyForm", "[FORM1]\nTOP=10\nLEFT=20\n", {std::nullopt, std::nullopt, 10, 20}},
        ReadCase{"NoPosition", "[SAVEDIALOG]\nPATH=/a/\n\n[OPENDIALOG1]\nPATH=/b/\n\n[FORM1]\n", {kA, kB, {}, {}}},
        ReadCase{"OnlyTop", "[FORM1]\nTOP=3\n", {{}, {}, 3, {}}},
        ReadCase{"OnlySavePath", "[SAVEDIALOG]\nPATH=/a/\n", {kA, {}, {}, {}}},
        ReadCase{"NamesInAnyCase", "[form1]\ntop=5\nLeft=6\n[SaveDialog]\npath=/a/\n[openDIALOG1]\nPaTh=/b/",
                 {kA, kB, 5, 6}},
        ReadCase{"CrLfAndBlanks",
                 "[ SAVEDIALOG ]\r\nPATH = /a/ \r\n\r\n[OPENDIALOG1]\r\n\tPATH\t=/b/\r\n[FORM1]\r\n TOP = 7 \r\nLEFT=\t8\r\n",
                 {kA, kB, 7, 8}},
        ReadCase{"ByteOrderMark", "\xEF\xBB\xBF[SAVEDIALOG]\nPATH=/a/\n", {kA, {}, {}, {}}},
        ReadCase{"CommentsAndStrangers",
                 "; written by hand\n[OTHER]\nPATH=/x/\nTOP=1\n[FORM1]\n;TOP=99\nWIDTH=3\nTOP=4\n[SAVEDIALOG]\nNAME=/y/\n",
                 {{}, {}, 4, {}}},
        ReadCase{"KeysInTheWrongSection", "[FORM1]\nPATH=/x/\n[SAVEDIALOG]\nTOP=3\nLEFT=4\n", {}},
        ReadCase{"KeysBeforeAnySection", "PATH=/x/\nTOP=1\nLEFT=2\n", {}},
        ReadCase{"NotNumbers", "[FORM1]\nTOP=12px\nLEFT=\n", {}},
        ReadCase{"NotDecimalNumbers", "[FORM1]\nTOP=0x10\nLEFT=1.5\n", {}},
        ReadCase{"NumbersTooLarge", "[FORM1]\nTOP=99999999999\nLEFT=-2147483648\n", {{}, {}, {}, INT_MIN}},
        ReadCase{"FirstOfTwoCounts", "[FORM1]\nTOP=1\nTOP=2\n[FORM1]\nLEFT=3\nLEFT=4\n", {{}, {}, 1, 3}},
        ReadCase{"EmptyPathIsPresent", "[SAVEDIALOG]\nPATH=\n", {QString(), {}, {}, {}}},
        ReadCase{"UnclosedHeaderStartsASection", "[FORM1]\nTOP=1\n[SAVEDIALOG\nLEFT=2\nPATH=/a/\n", {kA, {}, 1, {}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct RoundTripCase {
    const char* name;
    QString savePath, openPath;
    int top, left;
};

class UiStateFileRoundTrip : public UiStateFileTest, public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(UiStateFileRoundTrip, ReadsBackWhatWasWritten)
{
    const RoundTripCase& c = GetParam();
    QString error;
    ASSERT_TRUE(WriteUiStateFile(path(), c.savePath, c.openPath, c.top, c.left, &error)) << error.toStdString();
    EXPECT_EQ(ReadUiStateFile(path()), (UiState{c.savePath, c.openPath, c.top, c.left}));
}

// A value runs from the first equals sign to the end of the line, so later equals signs,
// semicolons and brackets belong to it. The percent signs would be damaged by a writer that filled
// in its text with chained QString::arg calls.
INSTANTIATE_TEST_SUITE_P(
    Values, UiStateFileRoundTrip,
    ::testing::Values(
        RoundTripCase{"Plain", QStringLiteral("/home/ania/Pulpit/"), QStringLiteral("/home/ania/"), 100, 200},
        RoundTripCase{"WindowsStyle", QStringLiteral("C:\\Program Files\\Velmora\\"), QStringLiteral("D:\\alm\\"), 0, 0},
        RoundTripCase{"EqualsSigns", QStringLiteral("/tmp/a=b/c==d/"), QStringLiteral("/=/"), 1, 2},
        RoundTripCase{"Polish", QStringLiteral("/home/żółć/Ustawienia ąę/"), QStringLiteral("/dom/Łódź/"), -5, 7},
        RoundTripCase{"PercentSigns", QStringLiteral("/tmp/100%2/%1/"), QStringLiteral("/%3%4/"), 11, 22},
        RoundTripCase{"IniCharacters", QStringLiteral("/tmp/;x/[FORM1]/"), QStringLiteral("/b]/[c/"), 3, 4},
        RoundTripCase{"Extremes", QStringLiteral("/"), QStringLiteral("/"), INT_MIN, INT_MAX}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiStateFileTest, KeepsEverySectionAndKeyItDoesNotOwn)
{
    // Another part's section, a key of no one's inside an owned section, comments, a file
    // written by hand in another order with CRLF line ends.
    put("; Velmora\r\n"
        "[ARCHIWUM]\r\nBAZA=sqlite:/srv/a.sqlite\r\nSTANOWISKO=Stanowisko \xC5\x81\r\n\r\n"
        "[form1]\r\nleft=5\r\nMAXIMIZED=1\r\ntop=6\r\n"
        "[SAVEDIALOG]\r\n; ostatni folder\r\nPATH=/old/\r\n");
    ASSERT_TRUE(WriteUiStateFile(path(), kA, kB, 10, 20, nullptr));
    // The owned sections come first in fixed order and spelling, each with its own keys ahead of
    // the lines kept from the old file: MAXIMIZED=1 moves behind TOP and LEFT, and [form1] becomes
    // [FORM1]. The comment above the first section stays on top, and the foreign section follows
    // the owned ones.
    EXPECT_EQ(contents(), testing::SystemLineEnds(QByteArray("; Velmora\n"
                                                             "\n[SAVEDIALOG]\nPATH=" + kA.toUtf8() + "\n; ostatni folder\n"
                                                             "\n[OPENDIALOG1]\nPATH=" + kB.toUtf8() + "\n"
                                                             "\n[FORM1]\nTOP=10\nLEFT=20\nMAXIMIZED=1\n"
                                                             "\n[ARCHIWUM]\nBAZA=sqlite:/srv/a.sqlite\nSTANOWISKO=Stanowisko \xC5\x81\n")));
    // Written again, nothing moves.
    const QByteArray once = contents();
    ASSERT_TRUE(WriteUiStateFile(path(), kA, kB, 10, 20, nullptr));
    EXPECT_EQ(contents(), once);
}

// The file has the system's line ends (CR LF on Windows, as its own programs write INI files,
// LF elsewhere) in every line, whatever line ends it had; either is read.
TEST_F(UiStateFileTest, WritesTheSystemsLineEndsAndReadsEither)
{
    // Called directly with both kinds, so each conversion is tested on every system; the file
    // checks below see only the system's own.
    EXPECT_EQ(IniFileBytes(QStringLiteral("[A]\nK=ł\n\n[B]\n"), IniLineEnds::Lf), QByteArray("[A]\nK=\xC5\x82\n\n[B]\n"));
    EXPECT_EQ(IniFileBytes(QStringLiteral("[A]\nK=ł\n\n[B]\n"), IniLineEnds::CrLf),
              QByteArray("[A]\r\nK=\xC5\x82\r\n\r\n[B]\r\n"));
#ifdef _WIN32
    EXPECT_EQ(kSystemIniLineEnds, IniLineEnds::CrLf);
#else
    EXPECT_EQ(kSystemIniLineEnds, IniLineEnds::Lf);
#endif

    // Lines of both kinds, as a file edited by hand on another system has them.
    put("[SAVEDIALOG]\r\nPATH=/a/\n[OPENDIALOG1]\nPATH=/b/\r\n\r\n[FORM1]\r\nTOP=7\nLEFT=8\r\n[INNE]\nX=1\n");
    EXPECT_EQ(ReadUiStateFile(path()), (UiState{kA, kB, 7, 8}));
    ASSERT_TRUE(WriteUiStateFile(path(), kB, kA, 9, 10, nullptr));
    ASSERT_TRUE(WriteWindowPosition(path(), QStringLiteral("FORMARCHIWUM"), QPoint(3, 4), nullptr));
    const QByteArray written = contents();
    EXPECT_EQ(written, testing::SystemLineEnds(QByteArray("[SAVEDIALOG]\nPATH=" + kB.toUtf8() + "\n"
                                                          "\n[OPENDIALOG1]\nPATH=" + kA.toUtf8() + "\n"
                                                          "\n[FORM1]\nTOP=9\nLEFT=10\n"
                                                          "\n[INNE]\nX=1\n"
                                                          "\n[FORMARCHIWUM]\nTOP=4\nLEFT=3\n")));
    // The expected text has 16 lines, so there must be 16 CR LF pairs on Windows and none
    // elsewhere. Equal counts of CR and CR LF also rule out a stray CR, such as one doubled by
    // converting twice.
    const qsizetype lineEnds = written.count('\n');
    EXPECT_EQ(written.count("\r\n"), kSystemIniLineEnds == IniLineEnds::CrLf ? lineEnds : 0);
    EXPECT_EQ(written.count('\r'), written.count("\r\n"));
    EXPECT_EQ(ReadUiStateFile(path()), (UiState{kB, kA, 9, 10}));
    EXPECT_EQ(ReadWindowPosition(path(), QStringLiteral("FORMARCHIWUM")), QPoint(3, 4));
}

// Another window's position has a section of its own, which the main window's writer keeps,
// as the window's own writer keeps every other.
TEST_F(UiStateFileTest, AnotherWindowsPositionIsKeptInItsOwnSection)
{
    const QString section = QStringLiteral("FORMARCHIWUM");
    EXPECT_EQ(ReadWindowPosition(path(), section), std::nullopt);
    put("[ARCHIWUM]\nBAZA=sqlite:/srv/a.sqlite\n");
    ASSERT_TRUE(WriteUiStateFile(path(), kA, kB, 10, 20, nullptr));
    QString error;
    // A QPoint is x first, so -8 is written as LEFT and 31 as TOP, the reverse of the top, left
    // order of WriteUiStateFile.
    ASSERT_TRUE(WriteWindowPosition(path(), section, QPoint(-8, 31), &error)) << error.toStdString();
    EXPECT_EQ(ReadWindowPosition(path(), section), QPoint(-8, 31));
    // The main window saves again after the other section exists; this is the write that would
    // lose it if only known sections were kept.
    ASSERT_TRUE(WriteUiStateFile(path(), kA, kB, 11, 21, nullptr));
    EXPECT_EQ(contents(), testing::SystemLineEnds(QByteArray("[SAVEDIALOG]\nPATH=" + kA.toUtf8() + "\n"
                                                             "\n[OPENDIALOG1]\nPATH=" + kB.toUtf8() + "\n"
                                                             "\n[FORM1]\nTOP=11\nLEFT=21\n"
                                                             "\n[ARCHIWUM]\nBAZA=sqlite:/srv/a.sqlite\n"
                                                             "\n[FORMARCHIWUM]\nTOP=31\nLEFT=-8\n")));
    EXPECT_EQ(ReadUiStateFile(path()).top, 11);
    // Either key missing, or not a number: no position.
    put("[FORMARCHIWUM]\nTOP=31\n[formarchiwum]\nLEFT=x\n");
    EXPECT_EQ(ReadWindowPosition(path(), section), std::nullopt);
    put("[formarchiwum]\n top = 5 \nLEFT=6\n");
    EXPECT_EQ(ReadWindowPosition(path(), section), QPoint(6, 5));
}

TEST_F(UiStateFileTest, ReplacesTheFileInsteadOfRewritingIt)
{
    ASSERT_TRUE(WriteUiStateFile(path(), kA, kA, 1, 2, nullptr));
    const QByteArray old = contents();
    QFile reader(path());  // holds the old file, as a crash in mid-write would leave it
    ASSERT_TRUE(reader.open(QIODevice::ReadOnly));

    ASSERT_TRUE(WriteUiStateFile(path(), QStringLiteral("/a much longer folder name than before/"), kB, 3, 4, nullptr));

    // The open handle still gives the old bytes because the path now names a new file. Had the
    // writer truncated and refilled the old one, the new text would appear here.
    EXPECT_EQ(reader.readAll(), old);
    EXPECT_EQ(ReadUiStateFile(path()).top, 3);
    EXPECT_EQ(entries(), QStringList{QStringLiteral("Velmora.ini")});
}

TEST_F(UiStateFileTest, FolderThatTakesNoNewFileGetsTheFileRewrittenInPlace)
{
    // The old text is longer than the new one, so the write in place also has to shorten the file.
    ASSERT_TRUE(WriteUiStateFile(path(), QStringLiteral("/a much longer folder name than the new one/"), kA, 1, 2,
                                 nullptr));
    QString error;
    bool written = false;
    {
        // The guard lives only inside these braces, so the checks on the result run after it is
        // gone. The two ASSERTs make sure the situation is the intended one: no new file can be
        // made, but the existing one can be written.
        const testing::FolderRefusingNewFiles shared(dir.path());
        ASSERT_TRUE(shared.refusesNewFiles());
        ASSERT_TRUE(shared.writable(path()));
        written = WriteUiStateFile(path(), kB, kA, 30, 40, &error);
    }
    EXPECT_TRUE(written) << error.toStdString();
    EXPECT_EQ(ReadUiStateFile(path()), (UiState{kB, kA, 30, 40}));
    EXPECT_EQ(entries(), QStringList{QStringLiteral("Velmora.ini")});
}

TEST_F(UiStateFileTest, FolderThatTakesNoNewFileCannotGetAMissingOne)
{
    QString error;
    // Starts as the opposite of the expected result, so the check below depends on what the call
    // returned.
    bool written = true;
    {
        const testing::FolderRefusingNewFiles shared(dir.path());
        ASSERT_TRUE(shared.refusesNewFiles());
        // There is no old file to rewrite in place, so the write has to fail, give a reason and
        // leave nothing behind.
        written = WriteUiStateFile(path(), kA, kB, 1, 2, &error);
    }
    EXPECT_FALSE(written);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(entries().isEmpty());
}

TEST_F(UiStateFileTest, FailedWriteReportsWhyAndCreatesNothing)
{
    // The folder "gone" does not exist, and the writer must not create it on the way.
    const QString missing = dir.filePath(QStringLiteral("gone/Velmora.ini"));
    QString error;
    EXPECT_FALSE(WriteUiStateFile(missing, kA, kB, 1, 2, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_TRUE(entries().isEmpty());
}

TEST_F(UiStateFileTest, PathWithLineBreakIsRefusedAndTheOldFileKept)
{
    ASSERT_TRUE(WriteUiStateFile(path(), kA, kB, 1, 2, nullptr));
    const QByteArray old = contents();
    // Written as it stands, the first path would add a [FORM1] section with TOP=5 ahead of the
    // real one, and as the first key counts, it would replace the window's position on the next
    // read. A lone CR is refused as well.
    for (const QString& bad : {QStringLiteral("/x\n[FORM1]\nTOP=5/"), QStringLiteral("/x\r/")}) {
        QString error;
        EXPECT_FALSE(WriteUiStateFile(path(), bad, kB, 1, 2, &error));
        EXPECT_FALSE(WriteUiStateFile(path(), kA, bad, 1, 2, &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(contents(), old);
    }
}

TEST_F(UiStateFileTest, AnythingButARegularFileGivesNothingWithoutWaiting)
{
    // Opening a FIFO for reading normally blocks until someone writes to it, so a reader that
    // simply opened the path would hang the test here.
    ASSERT_TRUE(testing::MakeFifo(path()));
    EXPECT_EQ(ReadUiStateFile(path()), UiState{});
    ASSERT_TRUE(QFile::remove(path()));
    // The link leads to a device that never reaches its end, so reading until the end of the file
    // would not finish.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path()));
    EXPECT_EQ(ReadUiStateFile(path()), UiState{});
}

TEST_F(UiStateFileTest, FileLargerThanTheLimitGivesNothing)
{
    constexpr qsizetype kLimit = 1 << 20;  // far beyond any real UI-state file
    const QByteArray keys("[FORM1]\nTOP=5\nLEFT=6\n");
    const QByteArray comment = "; " + QByteArray(1000, 'x') + '\n';
    QByteArray text = keys;
    while (text.size() + comment.size() <= kLimit)
        text += comment;
    text += QByteArray(kLimit - text.size(), '\n');
    put(text);
    EXPECT_EQ(ReadUiStateFile(path()).left, 6);  // at the limit: read

    // One byte over the limit, and even the keys at the very start are not returned: the file is
    // refused whole, not cut off at the limit.
    put(text + '\n');
    EXPECT_EQ(ReadUiStateFile(path()), UiState{});
}

TEST_F(UiStateFileTest, GarbageGivesNoCrash)
{
    // Deterministic noise: every byte value, NULs, broken UTF-8, lone brackets and '=' signs,
    // and one very long line, followed by a valid key that must still be found.
    QByteArray noise;
    // A fixed seed gives the same bytes on every run, so a failure can be repeated. Unsigned
    // arithmetic wraps by definition, and the top byte is taken because the low bits of such a
    // generator repeat after short periods.
    std::uint32_t x = 12345;
    for (int i = 0; i < 200'000; ++i) {
        x = x * 1103515245u + 12345u;
        noise.append(static_cast<char>(x >> 24));
    }
    // The line feeds around this block keep the noise from merging with its first line or with the
    // valid section after it. The total is about 300000 bytes, well under the size limit, so the
    // file is really parsed and not turned away for its length.
    noise += "\n[FORM1\n=\n[\n]\n===\n[]\nTOP\n" + QByteArray(100'000, 'x') + "\n\xC5\n\xFF\xFE\n";
    put(noise + "\n[FORM1]\nLEFT=9\n");

    EXPECT_EQ(ReadUiStateFile(path()).left, 9);
}

}  // namespace
}  // namespace velmora
