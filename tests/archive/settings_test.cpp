/*
 * Checks how the archive's settings are read from and written to an ini file that the window's
 * state shares. Each test gets its own temporary folder; the file is either laid down byte for
 * byte or produced by the two writers in turn, then read back through the readers or compared
 * whole. What matters throughout is that neither writer disturbs the other's sections.
 */
#include "app/ui_state_file.h"
#include "archive/archive_settings.h"
#include "support/ini_line_ends.h"

#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velmora::archive {
namespace {

class ArchiveSettingsTest : public ::testing::Test {
protected:
    QString path() const { return dir_.filePath(QStringLiteral("Velmora.ini")); }
    // Opening for writing truncates, so each call replaces the whole file. A failed assertion here
    // leaves only this helper; the test that called it goes on.
    void put(const QByteArray& bytes) const
    {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray contents() const
    {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir_;
};

TEST_F(ArchiveSettingsTest, NothingSetIsTheDefaultArchiveAndTheHostName)
{
    // With an empty host name the station check below would also pass for a station that was never
    // filled in.
    ASSERT_FALSE(QSysInfo::machineHostName().isEmpty());
    // The null array means no file at all, and must come first: put() leaves a file behind for the
    // later rounds.
    for (const QByteArray& file : {QByteArray(), QByteArray("[FORM1]\nTOP=1\n"), QByteArray("[ARCHIWUM]\nSTANOWISKO=\n")}) {
        if (!file.isNull())
            put(file);
        const ArchiveSettings s = ReadArchiveSettings(path());
        EXPECT_TRUE(s.location.isEmpty()) << file.toStdString();
        EXPECT_EQ(s.station, QSysInfo::machineHostName()) << file.toStdString();
    }
}

TEST_F(ArchiveSettingsTest, ReadsTheSectionAsAnyIniFileIsRead)
{
    // Section and key match in any letter case, spaces around key and value go, and both line ends
    // are taken. The value is cut at its first equals sign only, so host=serwer stays whole; of
    // two BAZA lines the first counts.
    put("[FORM1]\nBAZA=not this one\n"
        "[archiwum]\r\n; the workshop's server\r\n  baza = postgresql:host=serwer dbname=velmora \r\n"
        "Stanowisko=Stanowisko Łódź\r\nBAZA=sqlite:/second/is/ignored\r\n");
    const ArchiveSettings s = ReadArchiveSettings(path());
    EXPECT_EQ(s.location, QStringLiteral("postgresql:host=serwer dbname=velmora"));
    EXPECT_EQ(s.station, QStringLiteral("Stanowisko Łódź"));
}

TEST_F(ArchiveSettingsTest, TheWindowAndTheArchiveKeepEachOthersKeys)
{
    ASSERT_TRUE(WriteUiStateFile(path(), QStringLiteral("/zapis/"), QStringLiteral("/odczyt/"), 10, 20, nullptr));
    QString error;
    const ArchiveSettings mine{QStringLiteral("sqlite:/srv/archiwum.sqlite"), QStringLiteral("Stanowisko 3")};
    ASSERT_TRUE(WriteArchiveSettings(path(), mine, &error)) << error.toStdString();
    EXPECT_EQ(contents(), testing::SystemLineEnds(QByteArray("[SAVEDIALOG]\nPATH=/zapis/\n\n[OPENDIALOG1]\nPATH=/odczyt/\n\n"
                                                             "[FORM1]\nTOP=10\nLEFT=20\n\n"
                                                             "[ARCHIWUM]\nBAZA=sqlite:/srv/archiwum.sqlite\nSTANOWISKO=Stanowisko 3\n")));

    // The window closes and writes its keys: the archive's stay.
    ASSERT_TRUE(WriteUiStateFile(path(), QStringLiteral("/inny/"), QStringLiteral("/odczyt/"), 30, 40, nullptr));
    const ArchiveSettings back = ReadArchiveSettings(path());
    EXPECT_EQ(back.location, mine.location);
    EXPECT_EQ(back.station, mine.station);
    const UiState ui = ReadUiStateFile(path());
    EXPECT_EQ(ui.savePath, QStringLiteral("/inny/"));
    EXPECT_EQ(ui.top, 30);

    // And the other way round.
    ASSERT_TRUE(WriteArchiveSettings(path(), {QStringLiteral("off"), QStringLiteral("S")}, &error));
    EXPECT_EQ(ReadUiStateFile(path()).left, 40);
    EXPECT_EQ(ReadArchiveSettings(path()).location, QStringLiteral("off"));
}

TEST_F(ArchiveSettingsTest, ALineBreakInAValueIsRefusedAndTheFileKept)
{
    put("[ARCHIWUM]\nBAZA=off\n");
    QString error;
    // Written as it is, the text after the break would become a BAZA line of its own.
    EXPECT_FALSE(WriteArchiveSettings(path(), {QStringLiteral("off"), QStringLiteral("a\nBAZA=sqlite:/x")}, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(contents(), QByteArray("[ARCHIWUM]\nBAZA=off\n"));
}

}  // namespace
}  // namespace velmora::archive
