// The service archive from the real window: what the unit got (its wire log), what the window
// shows, and what an SQLite file of the test's own holds.
#include "e2e/app_fixture.h"

#include "app/window_archive.h"
#include "archive/archive_recorder.h"
#include "archive/archive_store.h"
#include "archive/archive_waiting.h"
#include "archive_ui/archive_window.h"
#include "emulator/emulated_transmitter.h"
#include "remotes/remote_records.h"
#include "settings/memory_map.h"

#include <QCheckBox>
#include <QDeadlineTimer>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QThread>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>

namespace velmora::testing {
namespace {

using emulator::EmulatedTransmitter;
using Strings = std::vector<std::string>;

constexpr std::uint8_t kButton3 = 0x04;  // heard by the unit, works nothing on the alarm
const Strings kWrite{"STATUS", "WRITE 55/34", "WRITE 55/34"};

QByteArray MemoryOf(const emulator::EmulatedUnit& unit)
{
    return QByteArray(reinterpret_cast<const char*>(unit.memory().data()), DeviceImage::kSize);
}

class ArchiveE2eTest : public AppFixture {
protected:
    ArchiveE2eTest()
    {
        archive.location = {archive::Location::Kind::Sqlite, dir.filePath(QStringLiteral("archiwum.sqlite")), {}};
        archive.station = QStringLiteral("Stanowisko testowe");
    }

    void start()
    {
        unit = &startWithUnit();
        ASSERT_NE(window->archive().recorder(), nullptr);
    }

    // Everything recorded so far, newest first, as the archive's file holds it.
    std::vector<archive::Entry> stored()
    {
        window->archive().recorder()->flush(10'000);
        settle();
        QStringList warnings;
        QString error;
        const std::unique_ptr<archive::Store> store = archive::Store::open(archive.location, &warnings, &error);
        EXPECT_NE(store, nullptr) << error.toStdString();
        if (!store)
            return {};
        return store->find(archive::Query{}, &error);
    }

    void click(const char* name)
    {
        child<QPushButton>(name)->click();
        settle();
    }
    void toggleRearm()
    {
        child<QTabWidget>("PageControl2")->setCurrentIndex(2);
        child<QCheckBox>("CKB_Dozbrajanie")->click();
        settle();
    }
    // Teaching from page 7, the transmitter pressed while the run waits.
    void teach(EmulatedTransmitter& transmitter, const char* button = "BITBTN_ZapisPilot")
    {
        child<QTabWidget>("PageControl2")->setCurrentIndex(6);
        time.singleShot(500, unit, [this, &transmitter] { unit->press(transmitter, kButton3); });
        click(button);
    }

    QByteArray settingsOf(const QByteArray& memory) const
    {
        return memory.mid(window->memoryMap()[MAP_FLAGS], kSettingsBlockLength);
    }
    QByteArray tablesOf(const QByteArray& memory) const
    {
        const RecordTable remotes = RemoteTable(window->memoryMap());
        const RecordTable tokens = TokenTable(window->memoryMap());
        return memory.mid(static_cast<qsizetype>(remotes.start), static_cast<qsizetype>(remotes.length()))
               + memory.mid(static_cast<qsizetype>(tokens.start), static_cast<qsizetype>(tokens.length()));
    }

    emulator::EmulatedUnit* unit = nullptr;
};

TEST_F(ArchiveE2eTest, EachOperationFromTheWindowLeavesOneEntryWithTheUnitsMemory)
{
    start();
    {
        const std::vector<archive::Entry> entries = stored();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].operation, archive::Operation::ConnectRead);
        EXPECT_EQ(entries[0].imageBefore, MemoryOf(*unit));
        EXPECT_TRUE(entries[0].imageAfter.isEmpty());
        EXPECT_EQ(entries[0].station, QStringLiteral("Stanowisko testowe"));
        EXPECT_EQ(entries[0].program, QStringLiteral("velmora"));
        EXPECT_EQ(entries[0].firmware, QStringLiteral("V1.61"));
    }
    enterProgrammingMode();
    EmulatedTransmitter remote = emulator::MakeRemote(2008, 4, 5, 0x0AB, 30);
    EmulatedTransmitter token = emulator::MakeToken(2009, 6, 7, 0x0CD, 60);
    struct Case {
        const char* name;
        std::function<void()> run;
        archive::Operation operation;
        bool writes;
    };
    const std::vector<Case> cases = {
        {"Odczyt", [&] { click("B_Odczyt"); }, archive::Operation::Read, false},
        {"Zapis",
         [&] {
             toggleRearm();
             click("B_Zapis");
         },
         archive::Operation::Write, true},
        {"teaching a remote", [&] { teach(remote); }, archive::Operation::TeachRemote, true},
        {"teaching a token", [&] { teach(token, "BitBtn1"); }, archive::Operation::TeachToken, true},
        {"erasing the remotes", [&] { click("BITBTN_KasPilot"); }, archive::Operation::EraseRemotes, true},
        {"erasing the tokens", [&] { click("BitBtn2"); }, archive::Operation::EraseTokens, true},
        {"clearing the history",
         [&] {
             child<QTabWidget>("PageControl2")->setCurrentIndex(7);
             click("BTN_KasowanieHistorii");
         },
         archive::Operation::ClearHistory, true},
    };
    std::size_t count = stored().size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray before = MemoryOf(*unit);
        unit->clearWireLog();
        c.run();
        EXPECT_FALSE(unit->wireLog().empty());
        const std::vector<archive::Entry> entries = stored();
        ASSERT_EQ(entries.size(), count + 1);
        count = entries.size();
        const archive::Entry& e = entries[0];
        EXPECT_EQ(e.operation, c.operation);
        EXPECT_TRUE(e.succeeded);
        EXPECT_EQ(e.outcome, statusText());
        EXPECT_EQ(e.imageBefore, before);
        if (c.writes) {
            EXPECT_NE(MemoryOf(*unit), before);
            EXPECT_EQ(e.imageAfter, MemoryOf(*unit));
        } else {
            EXPECT_TRUE(e.imageAfter.isEmpty());
        }
    }
    // Taught and erased: the serials of what the unit knew after each.
    const std::vector<archive::Entry> entries = stored();
    const auto find = [&](archive::Operation operation) {
        return *std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.operation == operation; });
    };
    EXPECT_EQ(find(archive::Operation::TeachToken).tokens, std::vector<quint32>{token.serial});
    EXPECT_TRUE(find(archive::Operation::EraseTokens).tokens.empty());
}

TEST_F(ArchiveE2eTest, AUnitWhoseRemotesWereArchivedIsRecognisedWhenItConnectsAgain)
{
    start();
    EXPECT_FALSE(statusText().startsWith(QStringLiteral("Znana instalacja")));
    enterProgrammingMode();
    EmulatedTransmitter remote = emulator::MakeRemote(2010, 3, 12, 0x345, 20);
    teach(remote);
    const std::vector<archive::Entry> entries = stored();
    ASSERT_FALSE(entries.empty());
    ASSERT_EQ(entries[0].operation, archive::Operation::TeachRemote);
    {
        QStringList warnings;
        QString error;
        const auto store = archive::Store::open(archive.location, &warnings, &error);
        ASSERT_NE(store, nullptr);
        archive::Vehicle vehicle;
        vehicle.registration = QStringLiteral("WX 12345");
        ASSERT_TRUE(store->setVehicle(entries[0].installation, vehicle, &error)) << error.toStdString();
    }

    backend.unplug(*unit);
    ASSERT_TRUE(waitForReleases(1));
    backend.plug(*unit);
    ASSERT_TRUE(waitForConnections(2));
    stored();
    const QString when = entries[0].timeUtc.toLocalTime().toString(QStringLiteral("dd.MM.yyyy"));
    EXPECT_EQ(statusText(), QStringLiteral("Znana instalacja: WX 12345, ostatnio %1").arg(when));
}

// An archived teaching entry goes back onto a unit that has since had other settings and other
// remotes: through the Archiwum window, the pending changes and Zapis.
TEST_F(ArchiveE2eTest, RestoreWithRecordsPutsTheArchivedMemoryOntoTheUnitThroughZapis)
{
    start();
    enterProgrammingMode();
    EmulatedTransmitter archivedRemote = emulator::MakeRemote(2009, 1, 2, 0x111, 10);
    EmulatedTransmitter ownRemote = emulator::MakeRemote(2010, 3, 4, 0x222, 10);
    click("BITBTN_KasPilot");
    toggleRearm();
    click("B_Zapis");
    teach(archivedRemote);
    const QByteArray archived = MemoryOf(*unit);
    const bool archivedRearm = child<QCheckBox>("CKB_Dozbrajanie")->isChecked();

    click("BITBTN_KasPilot");
    teach(ownRemote);
    toggleRearm();
    click("B_Zapis");
    ASSERT_NE(settingsOf(MemoryOf(*unit)), settingsOf(archived));
    ASSERT_NE(tablesOf(MemoryOf(*unit)), tablesOf(archived));
    stored();

    child<QToolButton>("B_Archiwum")->click();
    settle();
    ArchiveWindow* archiveWindow = window->archive().window();
    ASSERT_NE(archiveWindow, nullptr);
    ASSERT_TRUE(archiveWindow->isVisible());
    // The window's requests run on a thread of their own, on real time: waited for without
    // moving the virtual time on.
    const auto answered = [archiveWindow] {
        QDeadlineTimer deadline(20000);
        while (archiveWindow->busy() && !deadline.hasExpired()) {
            QThread::msleep(2);
            QCoreApplication::processEvents();
        }
        return !archiveWindow->busy();
    };
    archiveWindow->search();
    ASSERT_TRUE(answered());
    const std::vector<archive::Entry>& listed = archiveWindow->entries();
    const auto taught = std::find_if(listed.begin(), listed.end(), [&](const archive::Entry& e) {
        return e.operation == archive::Operation::TeachRemote && e.imageAfter == archived;
    });
    ASSERT_NE(taught, listed.end());
    auto* list = archiveWindow->findChild<QTreeWidget*>(QStringLiteral("LV_Wpisy"));
    ASSERT_NE(list, nullptr);
    list->setCurrentItem(list->topLevelItem(static_cast<int>(taught - listed.begin())));
    ASSERT_TRUE(answered());
    dialogs.askAnswers.push_back(QStringLiteral("Ustawienia oraz piloty i tokeny"));
    unit->clearWireLog();
    archiveWindow->findChild<QPushButton*>(QStringLiteral("B_Przywroc"))->click();
    settle();

    // On the pages, as changes; nothing sent yet.
    EXPECT_TRUE(unit->wireLog().empty());
    EXPECT_TRUE(window->session().recordsPending());
    EXPECT_EQ(child<QCheckBox>("CKB_Dozbrajanie")->isChecked(), archivedRearm);
    EXPECT_EQ(child<QTabWidget>("PageControl1")->currentIndex(), 1);
    EXPECT_EQ(statusText(), QStringLiteral("Ustawienia, piloty i tokeny z archiwum czekają na zapis do centrali"));

    click("B_Zapis");
    EXPECT_EQ(Commands(unit->wireLog()), (Strings{"STATUS", "WRITE 55/34", "WRITE 55/34", "WRITE 3/24", "WRITE 27/28"}));
    EXPECT_EQ(statusText(), QStringLiteral("Zapisano"));
    EXPECT_EQ(settingsOf(MemoryOf(*unit)), settingsOf(archived));
    EXPECT_EQ(tablesOf(MemoryOf(*unit)), tablesOf(archived));
    EXPECT_TRUE(unit->recognises(archivedRemote));
    EXPECT_FALSE(unit->recognises(ownRemote));
    EXPECT_FALSE(window->session().recordsPending());
    const std::vector<archive::Entry> entries = stored();
    EXPECT_EQ(entries[0].operation, archive::Operation::Write);
    EXPECT_EQ(entries[0].imageAfter, MemoryOf(*unit));
}

TEST_F(ArchiveE2eTest, TheArchiveWindowOpensWithoutAUnit)
{
    startWindow();
    auto* button = child<QToolButton>("B_Archiwum");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled());
    button->click();
    settle();
    ASSERT_NE(window->archive().window(), nullptr);
    EXPECT_TRUE(window->archive().window()->isVisible());
    EXPECT_TRUE(backend.enumerate().empty());
}

TEST_F(ArchiveE2eTest, RestoreAsksForTheProgrammerPasswordFirst)
{
    start();
    QByteArray archived = MemoryOf(*unit);
    unit->clearWireLog();
    window->restoreFromArchive(archived, true);
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(dialogs.shown.back().text, QStringLiteral("Przywrócenie ustawień na centralę wymaga trybu programowania.\n"
                                                        "Najpierw podaj hasło na stronie „Programowanie”."));
    EXPECT_FALSE(window->session().recordsPending());
    EXPECT_TRUE(unit->wireLog().empty());
}

// A folder the archive cannot be made in: the window warns once the connection has said its
// own lines, and the unit is served as ever.
TEST_F(ArchiveE2eTest, AnArchiveThatCannotBeWrittenWarnsAndZapisStillGoesThrough)
{
    QFile notAFolder(dir.filePath(QStringLiteral("plik")));
    ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();
    archive.location.target = dir.filePath(QStringLiteral("plik/archiwum.sqlite"));
    unit = &addUnit(QStringLiteral("V1.61"));
    startWindow();
    QSignalSpy warnings(window->archive().recorder(), &archive::Recorder::warning);
    backend.plug(*unit);
    ASSERT_TRUE(waitForConnections(1));
    window->archive().recorder()->flush(10'000);
    settle();
    ASSERT_EQ(warnings.size(), 1);
    const QString warning = warnings[0][0].toString();
    EXPECT_TRUE(warning.startsWith(QStringLiteral("Archiwum: "))) << warning.toStdString();
    EXPECT_EQ(statusText(), warning);

    enterProgrammingMode();
    const QByteArray before = MemoryOf(*unit);
    unit->clearWireLog();
    toggleRearm();
    click("B_Zapis");
    EXPECT_EQ(Commands(unit->wireLog()), kWrite);
    EXPECT_EQ(statusText(), QStringLiteral("Zapisano"));
    EXPECT_NE(settingsOf(MemoryOf(*unit)), settingsOf(before));
}

// Which archive a run of the window uses: --archive, else VELMORA_ARCHIVE, else Velmora.ini,
// else the file in the user's data folder; a setting that names no archive leaves it off and
// says why. The station is Velmora.ini's, else the host name.
TEST(WindowArchiveChoiceTest, TheOptionThenTheEnvironmentThenTheIniThenTheDataFolder)
{
    QTemporaryDir folder;
    const QString ini = folder.filePath(QStringLiteral("Velmora.ini"));
    {
        QFile file(ini);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[ARCHIWUM]\nBAZA=sqlite:/srv/warsztat/ini.sqlite\nSTANOWISKO=Stanowisko 2\n");
    }
    const QString data = folder.path() + QLatin1Char('/');
    struct Case {
        const char* name;
        QString option;
        QString environment;
        QString iniFile;
        archive::Location::Kind kind;
        QString target;
        bool problem;
    };
    const std::vector<Case> cases = {
        {"option", QStringLiteral("sqlite:/tmp/opcja.sqlite"), QStringLiteral("off"), ini,
         archive::Location::Kind::Sqlite, QStringLiteral("/tmp/opcja.sqlite"), false},
        {"environment", {}, QStringLiteral("off"), ini, archive::Location::Kind::Off, {}, false},
        {"ini", {}, {}, ini, archive::Location::Kind::Sqlite, QStringLiteral("/srv/warsztat/ini.sqlite"), false},
        {"data folder", {}, {}, folder.filePath(QStringLiteral("brak.ini")), archive::Location::Kind::Sqlite,
         data + QStringLiteral("archiwum.sqlite"), false},
        {"nonsense", {}, QStringLiteral("mysql:x"), ini, archive::Location::Kind::Off, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WindowArchiveChoice choice = ResolveWindowArchive(c.option, c.environment, c.iniFile, data);
        EXPECT_EQ(choice.location.kind, c.kind);
        if (c.kind == archive::Location::Kind::Sqlite) {
            EXPECT_EQ(choice.location.target, c.target);
        }
        EXPECT_EQ(!choice.problem.isEmpty(), c.problem) << choice.problem.toStdString();
    }
    EXPECT_EQ(ResolveWindowArchive({}, {}, ini, data).station, QStringLiteral("Stanowisko 2"));
    EXPECT_FALSE(ResolveWindowArchive({}, {}, folder.filePath(QStringLiteral("brak.ini")), data).station.isEmpty());
}

TEST(WindowArchiveChoiceTest, WaitingEntriesAreCountedInPolish)
{
    const std::vector<std::pair<int, QString>> cases = {
        {1, QStringLiteral("Archiwum: 1 wpis czeka na wysłanie")},
        {3, QStringLiteral("Archiwum: 3 wpisy czekają na wysłanie")},
        {5, QStringLiteral("Archiwum: 5 wpisów czeka na wysłanie")},
        {12, QStringLiteral("Archiwum: 12 wpisów czeka na wysłanie")},
        {22, QStringLiteral("Archiwum: 22 wpisy czekają na wysłanie")},
    };
    for (const auto& [count, text] : cases)
        EXPECT_EQ(archive::WaitingText(count), text) << count;
}

}  // namespace
}  // namespace velmora::testing
