// Settings files saved and loaded through the tool bar of the real window.
#include "e2e/programming_pages_fixture.h"

#include "app/ui_state_file.h"
#include "velmora/build_constants.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>

#include <algorithm>

namespace velmora::testing::pages {
namespace {

class SettingsFilesE2eTest : public ProgrammingPagesTest {};

// Saved in one folder and loaded from another: each dialog then proposes its file last chosen
// (and so opens where it is), the report starts where the settings' dialog does, and Velmora.ini
// gets back the folders it gave at the start, untouched.
TEST_F(SettingsFilesE2eTest, TheDialogsProposeTheLastFilesAndVelmoraIniKeepsItsFolders)
{
    connectAndEnter();
    const UiState before = ReadUiStateFile(exeDir() + QStringLiteral("Velmora.ini"));
    ASSERT_TRUE(before.savePath && before.openPath);
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("klienci/zapis"))));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("klienci/odczyt"))));
    const QString saved = dir.filePath(QStringLiteral("klienci/zapis/auto.alm"));
    const QString loaded = dir.filePath(QStringLiteral("klienci/odczyt/inne.alm"));
    dialogs.saveAnswers = {saved, QString(), QString()};
    child<QAction>("ActionSaveAlarmSettings")->trigger();
    settle();
    ASSERT_TRUE(QFile::copy(saved, loaded));
    dialogs.openAnswers = {loaded, QString()};
    child<QAction>("ActionOpeAlarmSettings")->trigger();
    settle();
    ASSERT_TRUE(dialogs.shown.empty()) << dialogs.texts().join(u'\n').toStdString();

    child<QAction>("ActionSaveAlarmSettings")->trigger();
    child<QAction>("ActionOpeAlarmSettings")->trigger();
    click("TB_Raport");
    settle();
    ASSERT_EQ(dialogs.saveRequests.size(), 3u);
    ASSERT_EQ(dialogs.openRequests.size(), 2u);
    EXPECT_EQ(dialogs.saveRequests[1].fileName, saved);
    EXPECT_EQ(dialogs.openRequests[1].fileName, loaded);
    EXPECT_EQ(dialogs.saveRequests[1].directory, *before.savePath);
    EXPECT_EQ(dialogs.openRequests[1].directory, *before.openPath);
    EXPECT_EQ(dialogs.saveRequests[2].directory, *before.savePath) << "the report";

    window->close();
    const UiState kept = ReadUiStateFile(exeDir() + QStringLiteral("Velmora.ini"));
    EXPECT_EQ(kept.savePath, before.savePath);
    EXPECT_EQ(kept.openPath, before.openPath);
}

TEST_F(SettingsFilesE2eTest, SaveThenLoadRestoresImageAndPagesButNotTheEventList)
{
    connectAndEnter();
    const QStringList pagesSaved = pagesShown();
    const QString path = dir.filePath(QStringLiteral("car.alm"));
    dialogs.saveAnswers.push_back(path);
    child<QAction>("ActionSaveAlarmSettings")->trigger();
    settle();
    ASSERT_EQ(dialogs.saveRequests.size(), 1u);
    EXPECT_TRUE(dialogs.shown.empty());
    const Memory saved = image();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    file.close();
    ASSERT_EQ(content.size(), 256);
    for (int k = 0; k < 256; ++k)
        EXPECT_EQ(static_cast<std::uint8_t>(content[k]), saved[static_cast<std::size_t>(k)] ^ constants::FileScrambleKey)
            << "byte " << k;

    // Another unit's settings and history on the pages, then the file.
    unit->memory() = OtherMemory();
    click("B_Odczyt");
    ASSERT_EQ(statusText(), QStringLiteral("Odczytano"));
    const QStringList events = historyShown();
    ASSERT_NE(image(), saved);
    ASSERT_NE(pagesShown(), pagesSaved);
    unit->clearWireLog();

    dialogs.openAnswers.push_back(path);
    child<QAction>("ActionOpeAlarmSettings")->trigger();
    settle();
    ASSERT_EQ(dialogs.openRequests.size(), 1u);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(image(), saved);
    // The unit still holds the other settings: those of the file that differ are marked as
    // changes ("● " before their captions).
    QStringList pagesLoaded = pagesShown();
    pagesLoaded.replaceInStrings(QStringLiteral("=\u25CF "), QStringLiteral("="));
    EXPECT_NE(pagesLoaded, pagesShown());
    EXPECT_EQ(pagesLoaded, pagesSaved);
    EXPECT_EQ(historyShown(), events);
    EXPECT_TRUE(unit->wireLog().empty()) << "a file never talks to the unit";

    // Written to the unit, the file's settings replace the other unit's.
    click("B_Zapis");
    EXPECT_EQ(statusText(), QStringLiteral("Zapisano"));
    for (std::size_t i = kFlags; i < kFlags + kBlockLength; ++i)
        EXPECT_EQ(unit->memory()[i], saved[i]) << "byte " << i;
}

TEST_F(SettingsFilesE2eTest, CancelledFileDialogsChangeNothing)
{
    connectAndEnter();
    // An edit that saving would encode.
    child<QCheckBox>("CKB_KanakDBagaznik")->click();
    const Memory before = image();
    const QStringList pagesBefore = pagesShown();
    const QStringList eventsBefore = historyShown();
    const QStringList filesBefore = QDir(dir.path()).entryList(QDir::Files);

    child<QAction>("ActionSaveAlarmSettings")->trigger();
    settle();
    child<QAction>("ActionOpeAlarmSettings")->trigger();
    settle();

    EXPECT_EQ(dialogs.saveRequests.size(), 1u);
    EXPECT_EQ(dialogs.openRequests.size(), 1u);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(image(), before);
    EXPECT_EQ(pagesShown(), pagesBefore);
    EXPECT_EQ(historyShown(), eventsBefore);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), filesBefore);
    EXPECT_TRUE(unit->wireLog().empty());
}

// The tool bar saves from either page of the window: a code refused while "&Monitoring" is
// shown brings the code's page into view, as the user would, so that its edit takes the focus.
TEST_F(SettingsFilesE2eTest, ACodeRefusedWhileMonitoringIsShownIsBroughtIntoViewWithTheFocus)
{
    connectAndEnter();
    child<QLineEdit>("ED_KodKidnaper")->setText(child<QLineEdit>("ED_KodIProgram")->text());
    auto* pages = child<QTabWidget>("PageControl2");
    auto* page1 = child<QTabWidget>("PageControl1");
    pages->setCurrentIndex(7);
    page1->setCurrentIndex(0);
    settle();
    ASSERT_FALSE(shown("B_Zapis"));
    window->showStatus(QStringLiteral("before"), StatusTone::Information);
    unit->clearWireLog();

    // The box comes first, while the window still shows what it showed.
    std::vector<int> pageAtBox;
    Strings wireAtBox;
    dialogs.onMessage = [&](const FakeDialogs::Shown&) {
        pageAtBox = {page1->currentIndex(), pages->currentIndex()};
        wireAtBox = Commands(unit->wireLog());
    };
    const QString path = dir.filePath(QStringLiteral("refused.alm"));
    dialogs.saveAnswers.push_back(path);
    child<QAction>("ActionSaveAlarmSettings")->trigger();
    settle();

    ASSERT_EQ(dialogs.saveRequests.size(), 1u);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].icon, Dialogs::Icon::Warning);
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("Kody muszą być różne od siebie."));
    EXPECT_EQ(pageAtBox, (std::vector<int>{0, 7}));
    EXPECT_TRUE(wireAtBox.empty());

    EXPECT_EQ(page1->currentIndex(), 1);
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_TRUE(shown("ED_KodKidnaper"));
    EXPECT_EQ(window->focusWidget(), child<QWidget>("ED_KodKidnaper"));
    // The programming page as the user finds it on selecting it: its buttons, monitoring off.
    for (const char* name : {"HeaderControl1", "B_Zapis", "B_Odczyt"})
        EXPECT_TRUE(shown(name)) << name;
    EXPECT_FALSE(shown("BTN_KasowanieHistorii"));
    EXPECT_EQ(Commands(unit->wireLog()), Strings{"MONITOR 0"});
    EXPECT_EQ(statusText(), QStringLiteral("before"));
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(SettingsFilesE2eTest, WhatIsNotAFileIsRefusedAndThePagesKeepTheirEdits)
{
    connectAndEnter();
    child<QCheckBox>("CKB_KanakDBagaznik")->click();
    const Memory before = image();
    const QStringList pagesBefore = pagesShown();
    for (const char* target : {"/dev/zero", "/proc/self/status"}) {
        SCOPED_TRACE(target);
        const QString path = dir.filePath(QStringLiteral("centrala.alm"));
        QFile::remove(path);
        ASSERT_TRUE(QFile::link(QString::fromLatin1(target), path));
        dialogs.shown.clear();
        dialogs.openAnswers.push_back(path);
        child<QAction>("ActionOpeAlarmSettings")->trigger();
        settle();
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Błąd"));
        EXPECT_TRUE(dialogs.shown[0].text.startsWith(QStringLiteral("Nie można otworzyć pliku ") + QDir::toNativeSeparators(path)))
            << dialogs.shown[0].text.toStdString();
        EXPECT_EQ(image(), before);
        EXPECT_EQ(pagesShown(), pagesBefore);
    }
}

// A short file, a long one and a document are not settings files: a warning names each and its
// size, the image and the pages stay as they were, and Zapis writes what the pages show.
TEST_F(SettingsFilesE2eTest, AFileOfAnotherSizeIsRefusedWithAWarningAndNothingIsLoaded)
{
    connectAndEnter();
    child<QCheckBox>("CKB_KanakDBagaznik")->click();
    const Memory before = image();
    const QStringList pagesBefore = pagesShown();
    const QStringList eventsBefore = historyShown();
    unit->clearWireLog();
    QByteArray noise(300, '\0');
    for (int k = 0; k < noise.size(); ++k)
        noise[k] = static_cast<char>((k * 73 + 11) & 0xFF);
    const std::pair<const char*, QByteArray> files[] = {
        {"krotki.alm", QByteArray(10, '\x55')},
        {"szum.alm", noise},
        {"ustawienia.json", QByteArrayLiteral("{\n    \"locks.unlock.a1_ms\": 800\n}\n")},
    };
    for (const auto& [name, content] : files) {
        SCOPED_TRACE(name);
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        dialogs.shown.clear();
        dialogs.openAnswers.push_back(path);
        child<QAction>("ActionOpeAlarmSettings")->trigger();
        settle();
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].icon, Dialogs::Icon::Warning);
        EXPECT_EQ(dialogs.shown[0].title, kWarningTitle);
        EXPECT_TRUE(dialogs.shown[0].text.startsWith(
            QStringLiteral("Plik %1 nie jest plikiem ustawień alarmu: ma %2 bajt")
                .arg(QDir::toNativeSeparators(path))
                .arg(content.size())))
            << dialogs.shown[0].text.toStdString();
        EXPECT_EQ(image(), before);
        EXPECT_EQ(pagesShown(), pagesBefore);
        EXPECT_EQ(historyShown(), eventsBefore);
    }
    EXPECT_TRUE(unit->wireLog().empty());

    click("B_Zapis");
    EXPECT_EQ(statusText(), QStringLiteral("Zapisano"));
    for (std::size_t i = kFlags; i < kFlags + kBlockLength; ++i)
        EXPECT_EQ(unit->memory()[i], image()[i]) << "byte " << i;
    EXPECT_EQ(pagesShown(), pagesBefore);
}

// A file named on the command line (Explorer's double click, the desktop entry) is loaded as a
// file chosen in "Otwórz" is: no dialog, the file's settings on the pages as changes, nothing
// sent to the unit; a file that is none is refused with the same warning, the pages kept.
TEST_F(SettingsFilesE2eTest, AFileNamedOnTheCommandLineIsLoadedAsOtworzLoadsIt)
{
    connectAndEnter();
    const QStringList pagesSaved = pagesShown();
    const QString path = dir.filePath(QStringLiteral("z wiersza poleceń.alm"));
    dialogs.saveAnswers.push_back(path);
    child<QAction>("ActionSaveAlarmSettings")->trigger();
    settle();
    const Memory saved = image();
    unit->memory() = OtherMemory();
    click("B_Odczyt");
    ASSERT_EQ(statusText(), QStringLiteral("Odczytano"));
    ASSERT_NE(image(), saved);
    unit->clearWireLog();

    window->openSettingsFile(path);
    settle();
    EXPECT_TRUE(dialogs.openRequests.empty()) << "a named file needs no dialog";
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(image(), saved);
    QStringList pagesLoaded = pagesShown();
    pagesLoaded.replaceInStrings(QStringLiteral("=\u25CF "), QStringLiteral("="));
    EXPECT_NE(pagesLoaded, pagesShown()) << "the file's settings are shown as changes";
    EXPECT_EQ(pagesLoaded, pagesSaved);
    EXPECT_TRUE(unit->wireLog().empty());

    const Memory before = image();
    const QString notSettings = dir.filePath(QStringLiteral("notatki.alm"));
    QFile file(notSettings);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(10, '\x55'));
    file.close();
    window->openSettingsFile(notSettings);
    settle();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].icon, Dialogs::Icon::Warning);
    EXPECT_TRUE(dialogs.shown[0].text.startsWith(
        QStringLiteral("Plik %1 nie jest plikiem ustawień alarmu").arg(QDir::toNativeSeparators(notSettings))))
        << dialogs.shown[0].text.toStdString();
    EXPECT_EQ(image(), before);
    // The open dialog offers the named file next time, as after a file chosen in it.
    dialogs.openAnswers.push_back(QString());
    child<QAction>("ActionOpeAlarmSettings")->trigger();
    settle();
    ASSERT_EQ(dialogs.openRequests.size(), 1u);
    EXPECT_EQ(dialogs.openRequests[0].fileName, notSettings);
}

// Named on the command line before any unit is connected (Velmora started from Explorer, the unit
// plugged in after): the file waits, saying so, for the first unit, and is loaded after that
// unit's own settings were read, as changes to them; the unit is sent nothing of it.
TEST_F(SettingsFilesE2eTest, AFileNamedBeforeAnyUnitIsConnectedIsLoadedOnceTheFirstIs)
{
    const Memory fileMemory = OtherMemory();
    const QString path = dir.filePath(QStringLiteral("Kowalski.alm"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    for (const std::uint8_t byte : fileMemory)
        file.putChar(static_cast<char>(byte ^ constants::FileScrambleKey));
    file.close();

    startWindow();
    window->openSettingsFile(path);
    settle();
    EXPECT_EQ(statusText(),
              QStringLiteral("Plik %1 zostanie wczytany po podłączeniu centrali").arg(QDir::toNativeSeparators(path)));
    EXPECT_TRUE(dialogs.shown.empty());

    unit = &addUnit(QStringLiteral("V1.61"));
    const Memory unitMemory = unit->memory();
    backend.plug(*unit);
    ASSERT_TRUE(waitForConnections(1));
    settle();
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.shown[0].text.toStdString();
    EXPECT_EQ(image(), fileMemory);
    EXPECT_EQ(unit->memory(), unitMemory);
    const QStringList pages = pagesShown();
    EXPECT_TRUE(std::any_of(pages.begin(), pages.end(), [](const QString& line) { return line.contains(QStringLiteral("=\u25CF ")); }))
        << "the file's settings are shown as changes to the unit's";
}

}  // namespace
}  // namespace velmora::testing::pages
