/*
 * Tests how the settings files controller opens and saves settings files, with fake dialogs and
 * real files in a temporary folder. Answers queued in dialogs stand for the user's choices, and
 * the controller's decode and encode callbacks write to the same log as the message boxes, so a
 * test can check what happened and in which order. The earlier tests cover the dialogs, refused or
 * failing files and remembered names; the last two give the controller a memory map and check at
 * which bytes a file's settings land.
 */
#include "settings/device_image.h"
#include "settings/firmware_profile.h"
#include "settings/memory_map.h"
#include "settings/settings_codec.h"
#include "settings/settings_file.h"
#include "config/settings_files_controller.h"
#include "support/fake_dialogs.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "velmora/build_constants.h"

namespace velmora::testing {
namespace {

// controller is declared last because it is built from image and dialogs and its callbacks use log
// and encodeAnswer: these must exist before it and outlive it.
class SettingsFilesTest : public ::testing::Test {
protected:
    SettingsFilesTest()
    {
        // Every byte starts as its own index, so a test can tell a byte left alone from one that
        // was written: byte 86 holds 86 until something changes it.
        for (std::size_t i = 0; i < DeviceImage::kSize; ++i)
            image.setByte(i, static_cast<std::uint8_t>(i));
        dialogs.onMessage = [this](const FakeDialogs::Shown& s) {
            log << QStringLiteral("box %1|%2").arg(s.title, s.text.section(u'\n', 0, 0));
        };
        controller.setOpenFolder(QStringLiteral("/katalog/odczyt/"));
        controller.setSaveFolder(QStringLiteral("/katalog/zapis/"));
    }

    QString path(const QString& name) const { return dir.filePath(name); }

    void writeFile(const QString& name, const QByteArray& data)
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }

    QTemporaryDir dir;
    DeviceImage image;
    FakeDialogs dialogs;
    QStringList log;
    bool encodeAnswer = true;
    SettingsFilesController controller{
        image, dialogs,
        [this](bool rebuild) { log << (rebuild ? QStringLiteral("decode with events") : QStringLiteral("decode")); },
        [this] {
            log << QStringLiteral("encode");
            // Leaves a mark to look for in a saved file: byte 55 held 55 and becomes 0xEE, even
            // when encodeAnswer then refuses the save.
            image.setByte(55, 0xEE);
            return encodeAnswer;
        }};
};

TEST_F(SettingsFilesTest, DialogsAskWithTheirTitlesFiltersFoldersAndNames)
{
    controller.actionOpeAlarmSettingsExecute();
    controller.actionSaveAlarmSettingsExecute();
    ASSERT_EQ(dialogs.openRequests.size(), 1u);
    ASSERT_EQ(dialogs.saveRequests.size(), 1u);
    const FileDialogRequest& open = dialogs.openRequests[0];
    EXPECT_EQ(open.title, "Otwórz plik z ustawieniami");
    EXPECT_EQ(open.filter, "Pliki ustawień alarmu|*.alm|Wszystkie pliki|*.*");
    EXPECT_EQ(open.directory, "/katalog/odczyt/");
    EXPECT_EQ(open.fileName, ".alm");
    EXPECT_FALSE(open.confirmOverwrite);
    const FileDialogRequest& save = dialogs.saveRequests[0];
    EXPECT_EQ(save.title, "Zapisz plik z ustawieniami");
    EXPECT_EQ(save.filter, open.filter);
    EXPECT_EQ(save.directory, "/katalog/zapis/");
    EXPECT_EQ(save.fileName, ".alm");
    EXPECT_EQ(save.defaultSuffix, ".alm");
    EXPECT_TRUE(save.confirmOverwrite);
}

TEST_F(SettingsFilesTest, CancellingEitherDialogChangesNothing)
{
    const DeviceImage before = image;
    controller.actionOpeAlarmSettingsExecute();
    controller.actionSaveAlarmSettingsExecute();
    EXPECT_EQ(image, before);
    EXPECT_TRUE(log.isEmpty());  // neither encoded nor decoded
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(SettingsFilesTest, SaveEncodesThenWritesAndLoadDecodesWithoutTheEventList)
{
    dialogs.saveAnswers.push_back(path("a.alm"));
    controller.actionSaveAlarmSettingsExecute();
    EXPECT_EQ(log, QStringList{"encode"});
    ASSERT_EQ(QFileInfo(path("a.alm")).size(), 256);
    // Copied after the save, so it holds the byte the encode callback changed; the file must give
    // back this image and not the fixture's first one.
    const DeviceImage saved = image;
    EXPECT_EQ(saved.byte(55), 0xEE);

    // Blanks the image so that the comparison below can hold only if the bytes came back from the
    // file.
    image.fill(0);
    log.clear();
    dialogs.openAnswers.push_back(path("a.alm"));
    controller.actionOpeAlarmSettingsExecute();
    EXPECT_EQ(image, saved);
    EXPECT_EQ(log, QStringList{"decode"});
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(SettingsFilesTest, RefusedEncodingWritesNothing)
{
    encodeAnswer = false;
    dialogs.saveAnswers.push_back(path("a.alm"));
    controller.actionSaveAlarmSettingsExecute();
    // The encode callback has already run and changed image when it answers false; the refusal
    // keeps the file from being made, and no box is shown.
    EXPECT_FALSE(QFile::exists(path("a.alm")));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(SettingsFilesTest, SaveDialogProposesTheFileLastSavedAndAlmAfterACancel)
{
    // Returns the name the dialog proposed, not the answer it was given, so each call shows what
    // the previous one left behind.
    auto save = [&](const QString& answer) {
        dialogs.saveAnswers.push_back(answer);
        controller.actionSaveAlarmSettingsExecute();
        return dialogs.saveRequests.back().fileName;
    };
    // The answers a.alm, b.alm, cancel, c.alm, cancel meet the proposals .alm, a.alm, b.alm, .alm,
    // c.alm. An empty answer is a cancel, and it drops the remembered name for the next dialog.
    EXPECT_EQ(save(path("a.alm")), ".alm");
    EXPECT_EQ(save(path("b.alm")), path("a.alm"));
    EXPECT_EQ(save(QString()), path("b.alm"));
    EXPECT_EQ(save(path("c.alm")), ".alm");
    EXPECT_EQ(save(QString()), path("c.alm"));
}

// Anything but 256 bytes is not a settings file: a warning names it and its size, and neither
// the image nor the pages change.
TEST_F(SettingsFilesTest, FileOfAnotherSizeIsRefusedWithAWarningAndNothingIsDecoded)
{
    const DeviceImage before = image;
    // 255 and 257 sit on either side of the one accepted size, and 0 is an empty file.
    for (const qsizetype size : {0, 10, 255, 257, 300, 70000}) {
        SCOPED_TRACE(size);
        writeFile(QStringLiteral("inny.alm"), QByteArray(size, 'x'));
        log.clear();
        dialogs.shown.clear();
        dialogs.openAnswers.push_back(path("inny.alm"));
        controller.actionOpeAlarmSettingsExecute();
        EXPECT_EQ(image, before);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].icon, Dialogs::Icon::Warning);
        EXPECT_EQ(dialogs.shown[0].title, kWarningTitle);
        EXPECT_EQ(log, QStringList{QStringLiteral("box %1|Plik %2 nie jest plikiem ustawień alarmu: ma %3 bajtów, a plik "
                                                  "ustawień ma dokładnie 256 bajtów.")
                                       .arg(kWarningTitle, QDir::toNativeSeparators(path("inny.alm")))
                                       .arg(size)});
    }
}

TEST_F(SettingsFilesTest, MissingFileIsReportedAndNothingIsDecoded)
{
    const DeviceImage before = image;
    dialogs.openAnswers.push_back(path("brak.alm"));
    controller.actionOpeAlarmSettingsExecute();
    EXPECT_EQ(image, before);
    // One line in all means one box and no decode; this has to hold before log[0] is read below.
    ASSERT_EQ(log.size(), 1);
    for (const FakeDialogs::Shown& s : dialogs.shown) {
        EXPECT_EQ(s.icon, Dialogs::Icon::Error);
        EXPECT_EQ(s.title, "Błąd");
    }
    EXPECT_TRUE(log[0].contains("brak.alm"));
}

TEST_F(SettingsFilesTest, ReadFailingPartWayShowsWhatWasReadBeforeReportingIt)
{
    // Replaces the real read to get a failure half-way: one byte of the image is changed, then
    // ReadFailed is returned.
    controller.setLoader([](const QString&, DeviceImage& img) {
        img.setByte(0, 0x77);
        return LoadResult{LoadOutcome::ReadFailed, QStringLiteral("Błąd odczytu pliku x.\nInput/output error")};
    });
    dialogs.openAnswers.push_back(path("x.alm"));
    controller.actionOpeAlarmSettingsExecute();
    EXPECT_EQ(image.byte(0), 0x77);
    // The order is the point: the pages are decoded from the partly read image before the box
    // appears. The message's second line is absent because the fixture logs only the first.
    EXPECT_EQ(log, (QStringList{"decode", "box Błąd|Błąd odczytu pliku x."}));
}

TEST_F(SettingsFilesTest, FailedWriteIsReportedInAnErrorBox)
{
    // The folder brak does not exist in the fresh temporary folder, so the file cannot be created.
    dialogs.saveAnswers.push_back(path("brak/a.alm"));
    controller.actionSaveAlarmSettingsExecute();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].icon, Dialogs::Icon::Error);
    EXPECT_EQ(dialogs.shown[0].title, "Błąd");
    EXPECT_TRUE(dialogs.shown[0].text.contains(QDir::toNativeSeparators(path("brak/a.alm"))));
}

// The dialogs' folders stay as the UI-state file gave them, whatever is saved or loaded: they
// are written back so. Within the run each dialog proposes its file last chosen, and so opens
// where that file is.
TEST_F(SettingsFilesTest, TheFoldersStayAsReadAndEachDialogProposesItsLastFile)
{
    ASSERT_TRUE(QDir().mkpath(path("zapisane")));
    // The empty second answers are cancels: the second run of each dialog is there to record what
    // it proposes after the first.
    dialogs.saveAnswers = {path("zapisane/a.alm"), QString()};
    dialogs.openAnswers = {path("zapisane/a.alm"), QString()};
    controller.actionSaveAlarmSettingsExecute();
    ASSERT_TRUE(QFile::exists(path("zapisane/a.alm")));
    controller.actionSaveAlarmSettingsExecute();
    EXPECT_EQ(dialogs.saveRequests.back().directory, QStringLiteral("/katalog/zapis/"));
    EXPECT_EQ(dialogs.saveRequests.back().fileName, path("zapisane/a.alm"));
    controller.actionOpeAlarmSettingsExecute();
    controller.actionOpeAlarmSettingsExecute();
    EXPECT_EQ(dialogs.openRequests.back().directory, QStringLiteral("/katalog/odczyt/"));
    EXPECT_EQ(dialogs.openRequests.back().fileName, path("zapisane/a.alm"));
    EXPECT_EQ(controller.saveFolder(), QStringLiteral("/katalog/zapis/"));
    EXPECT_EQ(controller.openFolder(), QStringLiteral("/katalog/odczyt/"));
}

// A firmware made known for this test only, which keeps the ignition-lock delay and the arming
// delay at 160 and 161: files keep them at 86 and 87 as every file always has.
const std::array<std::uint8_t, MemoryMap::kEntries> kLayoutV170 = [] {
    auto layout = MemoryMap::kLayoutV130;
    layout[MAP_IGNITION_LOCK_DELAY] = 160;
    layout[MAP_ARMING_DELAY] = 161;
    return layout;
}();

TEST_F(SettingsFilesTest, AUnitOfAnotherLayoutGetsTheFilesSettingsAtItsOwnPlaces)
{
    // Has to come before select(), since V1.70 is known only through this row.
    const ScopedFirmwareProfileForTest row(FirmwareProfile{"V1.70", &kLayoutV170, true, false, true});
    MemoryMap map;
    ASSERT_TRUE(map.select("V1.70"));
    controller.placeUnitBy(map);
    MemoryMap fileMap;
    fileMap.select(SettingsFileFirmware().version);

    DeviceImage file;
    // The 20 at file byte 86 must land at image byte 160, and the 45 at file byte 87 at image byte
    // 161.
    file.setByte(86, 20);
    file.setByte(87, 45);
    writeFile(QStringLiteral("a.alm"), SettingsFileData(file));
    controller.openFile(path(QStringLiteral("a.alm")));
    EXPECT_EQ(image.byte(160), 20);
    EXPECT_EQ(image.byte(161), 45);
    EXPECT_EQ(image.byte(86), 86) << "nothing to this firmware: the unit's own byte stays";
    // What the pages show of the file, at the unit's places (a blank value comes as its page has it).
    EXPECT_EQ(DecodeSettings(image, map), AsPagesShow(DecodeSettings(file, fileMap)));

    encodeAnswer = true;
    // Now the way back: 50 at image byte 161 must reach file byte 87, while the 20 loaded into
    // byte 160 returns to 86.
    image.setByte(161, 50);
    dialogs.saveAnswers.push_back(path(QStringLiteral("b.alm")));
    controller.actionSaveAlarmSettingsExecute();
    DeviceImage saved;
    ASSERT_EQ(LoadSettingsFile(path(QStringLiteral("b.alm")), saved).outcome, LoadOutcome::Loaded);
    EXPECT_EQ(saved.byte(87), 50);
    EXPECT_EQ(saved.byte(86), 20);
    EXPECT_EQ(DecodeSettings(saved, fileMap), DecodeSettings(image, map));
}

TEST_F(SettingsFilesTest, AUnitOfTheFilesLayoutTakesTheFileByteForByte)
{
    MemoryMap map;
    ASSERT_TRUE(map.select(SettingsFileFirmware().version));
    controller.placeUnitBy(map);
    DeviceImage file;
    // 255 - i never equals the fixture's i, so the comparison below holds only if every byte came
    // from the file.
    for (std::size_t i = 0; i < DeviceImage::kSize; ++i)
        file.setByte(i, static_cast<std::uint8_t>(255 - i));
    writeFile(QStringLiteral("a.alm"), SettingsFileData(file));
    controller.openFile(path(QStringLiteral("a.alm")));
    EXPECT_EQ(image, file);

    dialogs.saveAnswers.push_back(path(QStringLiteral("b.alm")));
    controller.actionSaveAlarmSettingsExecute();
    QFile saved(path(QStringLiteral("b.alm")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // Compared with image and not with file, since the encode callback changed byte 55 during the
    // save: the 200 loaded from the file became 0xEE.
    EXPECT_EQ(saved.readAll(), SettingsFileData(image));
}

}  // namespace
}  // namespace velmora::testing
