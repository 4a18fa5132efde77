// The service archive from the real window: what the unit got (its wire log), what the window
// shows, and what an SQLite file of the test's own holds.
#include "e2e/app_fixture.h"

#include "app/window_archive.h"
#include "archive/archive_outcome.h"
#include "archive/archive_recorder.h"
#include "archive/archive_store.h"
#include "archive/archive_waiting.h"
#include "archive_ui/archive_window.h"
#include "emulator/emulated_transmitter.h"
#include "remotes/remote_records.h"
#include "settings/memory_map.h"
#include "widgets/badge_tabs.h"

#include <QAction>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTabWidget>
#include <QThread>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>

namespace velmora::testing {
namespace {

// The Archiwum window's requests run on a thread of their own, on real time: waited for
// without moving the virtual time on. False when the archive never answered.
bool Answered(ArchiveWindow& archiveWindow)
{
    QDeadlineTimer deadline(20000);
    while (archiveWindow.busy() && !deadline.hasExpired()) {
        QThread::msleep(2);
        QCoreApplication::processEvents();
    }
    return !archiveWindow.busy();
}

using emulator::EmulatedTransmitter;
using Strings = std::vector<std::string>;

constexpr std::uint8_t kButton3 = 0x04;  // heard by the unit, works nothing on the alarm
// The wire log of a Zapis that carries settings only. With records pending, the two table writes
// follow, as the restore test shows.
const Strings kWrite{"STATUS", "WRITE 55/34", "WRITE 55/34"};

// A deep copy, so an image taken before an operation stays as it was while the unit's memory
// changes under it. The size is passed because the memory may hold zero bytes.
QByteArray MemoryOf(const emulator::EmulatedUnit& unit)
{
    return QByteArray(reinterpret_cast<const char*>(unit.memory().data()), DeviceImage::kSize);
}

class ArchiveE2eTest : public AppFixture {
protected:
    ArchiveE2eTest()
    {
        // Set in the constructor, before a test starts the window, so the recorder comes up on
        // this file. The object archive hides the namespace of the same name, except before "::",
        // where only namespaces and types are looked up.
        archive.location = {archive::Location::Kind::Sqlite, dir.filePath(QStringLiteral("archiwum.sqlite")), {}};
        archive.station = QStringLiteral("Stanowisko testowe");
    }

    // Connects the unit and leaves the window outside programming mode; tests that edit or teach
    // call enterProgrammingMode() themselves. A failed ASSERT here ends start() only, not the test
    // that called it.
    void start()
    {
        unit = &startWithUnit();
        ASSERT_NE(window->archive().recorder(), nullptr);
    }

    // Everything recorded so far, newest first, as the archive's file holds it.
    std::vector<archive::Entry> stored()
    {
        // Entries reach the file through the recorder, so it is flushed first; otherwise the
        // newest entry could be absent from what is read below. Some tests call stored() for this
        // effect alone and drop the result.
        window->archive().recorder()->flush(10'000);
        settle();
        QStringList warnings;
        QString error;
        const std::unique_ptr<archive::Store> store = archive::Store::open(archive.location, &warnings, &error);
        // EXPECT with a separate return, because ASSERT returns without a value and cannot be used
        // in a function that returns one.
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
    // Flips the box on the page; the unit gets the change only with a later Zapis. It is a toggle,
    // so a second call undoes the first, and the tests use it to make sure a write has something
    // to change.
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
        // Armed before the click, because the click starts the run that the press has to fall
        // into. The transmitter is captured by reference and must outlive the press.
        time.singleShot(500, unit, [this, &transmitter] { unit->press(transmitter, kButton3); });
        click(button);
    }

    // Cuts the settings block out of a memory image, so that two images can be compared by their
    // settings while all other bytes are left out.
    QByteArray settingsOf(const QByteArray& memory) const
    {
        return memory.mid(window->memoryMap()[MAP_FLAGS], kSettingsBlockLength);
    }
    // The remote table followed by the token table, each cut out by its start and length from the
    // window's memory map. A difference in either one makes the results differ.
    QByteArray tablesOf(const QByteArray& memory) const
    {
        const RecordTable remotes = RemoteTable(window->memoryMap());
        const RecordTable tokens = TokenTable(window->memoryMap());
        return memory.mid(static_cast<qsizetype>(remotes.start), static_cast<qsizetype>(remotes.length()))
               + memory.mid(static_cast<qsizetype>(tokens.start), static_cast<qsizetype>(tokens.length()));
    }

    // Null until start() or the test itself sets it; teach() and the memory comparisons need it
    // set.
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
        // Stored as data, and put together again in Polish as exactly the status line shown.
        EXPECT_EQ(e.outcomeKind, QStringLiteral("done"));
        EXPECT_FALSE(e.outcomeId.isEmpty());
        EXPECT_EQ(archive::PolishOutcomeText(e.outcomeId, e.outcomeArgs), statusText());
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
    // Nothing has been archived for this unit yet, so the first connection must not greet it as
    // known.
    EXPECT_FALSE(statusText().startsWith(QStringLiteral("Znana instalacja")));
    enterProgrammingMode();
    EmulatedTransmitter remote = emulator::MakeRemote(2010, 3, 12, 0x345, 20);
    teach(remote);
    const std::vector<archive::Entry> entries = stored();
    ASSERT_FALSE(entries.empty());
    ASSERT_EQ(entries[0].operation, archive::Operation::TeachRemote);
    {
        // The test's own store names the vehicle under the installation of the teaching entry. The
        // block closes that store before the unit is plugged in again.
        QStringList warnings;
        QString error;
        const auto store = archive::Store::open(archive.location, &warnings, &error);
        ASSERT_NE(store, nullptr);
        archive::Vehicle vehicle;
        vehicle.registration = QStringLiteral("WX 12345");
        ASSERT_TRUE(store->setVehicle(entries[0].installation, vehicle, &error)) << error.toStdString();
    }

    backend.unplug(*unit);
    // The waits count from the start of the test, so the second connection is awaited as 2. The
    // release has to be seen first, or the replug could overlap it.
    ASSERT_TRUE(waitForReleases(1));
    backend.plug(*unit);
    ASSERT_TRUE(waitForConnections(2));
    // Called for its flush and settle, so that the recorder's work on the new connection is done
    // before the status line is read.
    stored();
    // The archive keeps UTC while the greeting shows the local day: 23:30 UTC is already the next
    // day at UTC+1.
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
    const auto answered = [archiveWindow] { return Answered(*archiveWindow); };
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

    dialogs.askAnswers.push_back(QStringLiteral("Zapisz"));  // the unit's own remote goes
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

// Restoring an entry's remotes onto a unit with remotes of its own: before Zapis, page 7, its
// tab and "Zmiany" show what Zapis writes and what it erases, and Zapis asks before it erases
// them; answered no, nothing is written.
TEST_F(ArchiveE2eTest, RestoredRemotesShowWhatZapisWritesAndErasesAndZapisAsksFirst)
{
    start();
    enterProgrammingMode();
    EmulatedTransmitter archivedRemote = emulator::MakeRemote(2009, 1, 2, 1234);
    EmulatedTransmitter ownRemote = emulator::MakeRemote(2010, 3, 4, 101);
    EmulatedTransmitter ownToken = emulator::MakeToken(2010, 5, 6, 202);
    click("BITBTN_KasPilot");
    click("BitBtn2");
    teach(archivedRemote);
    const QByteArray archived = MemoryOf(*unit);
    click("BITBTN_KasPilot");
    teach(ownRemote);
    teach(ownToken, "BitBtn1");
    stored();

    auto* tabs = child<BadgeTabWidget>("PageControl2");
    ASSERT_NE(tabs, nullptr);
    QLabel* remote1 = child<QLabel>("Label34");
    QLabel* token1 = child<QLabel>("Label39");
    QLabel* note = child<QLabel>("Label_ZapisUsunie");
    ASSERT_TRUE(remote1 && token1 && note);
    ASSERT_TRUE(remote1->text().contains(QStringLiteral("Numer seryjny: 0101"))) << remote1->text().toStdString();
    ASSERT_TRUE(token1->text().contains(QStringLiteral("Numer seryjny: 0202"))) << token1->text().toStdString();
    const QString ownRemoteRow = remote1->text();
    const QString ownTokenRow = token1->text();
    EXPECT_TRUE(note->isHidden());

    child<QToolButton>("B_Archiwum")->click();
    settle();
    ArchiveWindow* archiveWindow = window->archive().window();
    ASSERT_NE(archiveWindow, nullptr);
    archiveWindow->search();
    ASSERT_TRUE(Answered(*archiveWindow));
    const std::vector<archive::Entry>& listed = archiveWindow->entries();
    const auto taught = std::find_if(listed.begin(), listed.end(), [&](const archive::Entry& e) {
        return e.operation == archive::Operation::TeachRemote && e.imageAfter == archived;
    });
    ASSERT_NE(taught, listed.end());
    auto* list = archiveWindow->findChild<QTreeWidget*>(QStringLiteral("LV_Wpisy"));
    list->setCurrentItem(list->topLevelItem(static_cast<int>(taught - listed.begin())));
    dialogs.askAnswers.push_back(QStringLiteral("Ustawienia oraz piloty i tokeny"));
    unit->clearWireLog();
    archiveWindow->findChild<QPushButton*>(QStringLiteral("B_Przywroc"))->click();
    settle();
    ASSERT_TRUE(window->session().recordsPending());
    EXPECT_TRUE(unit->wireLog().empty());

    // Page 7 shows what Zapis writes, marked, with what the unit holds now as the hint, and
    // names what it erases; the tab counts the two rows.
    const QString marker = QStringLiteral("\u25CF ");
    EXPECT_TRUE(remote1->text().startsWith(marker + QStringLiteral("1. "))) << remote1->text().toStdString();
    EXPECT_TRUE(remote1->text().contains(QStringLiteral("Numer seryjny: 1234"))) << remote1->text().toStdString();
    EXPECT_TRUE(remote1->font().bold());
    EXPECT_EQ(remote1->toolTip(), QStringLiteral("Teraz w centrali: ") + ownRemoteRow);
    EXPECT_EQ(token1->text(), marker + QStringLiteral("1. "));
    EXPECT_EQ(token1->toolTip(), QStringLiteral("Teraz w centrali: ") + ownTokenRow);
    EXPECT_FALSE(child<QLabel>("Label35")->font().bold()) << "a row that stays as it is";
    const QString erases = QStringLiteral("Zapis usunie z centrali: pilot 0101, token 0202 (przestaną działać).");
    EXPECT_EQ(note->text(), erases);
    EXPECT_FALSE(note->isHidden());
    EXPECT_EQ(tabs->badgeBar()->badge(6), 2);

    click("B_Zmiany");
    ASSERT_FALSE(dialogs.shown.empty());
    const QString listedChanges = dialogs.shown.back().text;
    EXPECT_TRUE(listedChanges.contains(QStringLiteral("\n7 Piloty i tokeny\n    Pilot 1: 0101 → 1234\n"
                                                      "    Token 1: 0202 → brak\n    ")
                                       + erases + QLatin1Char('\n')))
        << listedChanges.toStdString();

    // Answered no: nothing is written, and everything still waits.
    const QByteArray before = MemoryOf(*unit);
    unit->clearWireLog();
    click("B_Zapis");
    ASSERT_EQ(dialogs.asked.size(), 2u);
    EXPECT_EQ(dialogs.asked.back().text, QStringLiteral("Zapis pilotów i tokenów z archiwum usunie z centrali:\n"
                                                        "    pilot 0101\n    token 0202\n"
                                                        "Przestaną działać w tym samochodzie.\n\nZapisać mimo to?"));
    EXPECT_EQ(dialogs.asked.back().answers, (QStringList{QStringLiteral("Zapisz"), QStringLiteral("Anuluj")}));
    EXPECT_EQ(Commands(unit->wireLog()), (Strings{"STATUS"}));
    EXPECT_EQ(MemoryOf(*unit), before);
    EXPECT_TRUE(unit->recognises(ownRemote));
    EXPECT_TRUE(unit->recognises(ownToken));
    EXPECT_TRUE(window->session().recordsPending());
    EXPECT_EQ(tabs->badgeBar()->badge(6), 2);
    EXPECT_TRUE(remote1->text().contains(QStringLiteral("Numer seryjny: 1234")));

    // Answered yes: the archived tables go onto the unit, and nothing is pending any more.
    dialogs.askAnswers.push_back(QStringLiteral("Zapisz"));
    click("B_Zapis");
    EXPECT_EQ(Commands(unit->wireLog()), (Strings{"STATUS", "STATUS", "WRITE 55/34", "WRITE 55/34", "WRITE 3/24",
                                                  "WRITE 27/28"}));
    EXPECT_EQ(statusText(), QStringLiteral("Zapisano"));
    EXPECT_EQ(tablesOf(MemoryOf(*unit)), tablesOf(archived));
    EXPECT_TRUE(unit->recognises(archivedRemote));
    EXPECT_FALSE(unit->recognises(ownRemote));
    EXPECT_FALSE(unit->recognises(ownToken));
    EXPECT_FALSE(window->session().recordsPending());
    EXPECT_FALSE(remote1->text().startsWith(marker)) << remote1->text().toStdString();
    EXPECT_TRUE(remote1->text().contains(QStringLiteral("Numer seryjny: 1234")));
    EXPECT_FALSE(remote1->font().bold());
    EXPECT_TRUE(remote1->toolTip().isEmpty());
    EXPECT_TRUE(note->isHidden());
    EXPECT_EQ(tabs->badgeBar()->badge(6), 0);
    click("B_Zmiany");
    EXPECT_EQ(dialogs.shown.back().text, QStringLiteral("Ustawienia na stronach są takie jak ostatnio odczytane."));
}

// Przywróć forgets the restored records with the settings: the unit's own rows come back and
// Zapis neither asks nor writes the tables.
TEST_F(ArchiveE2eTest, PrzywrocForgetsRestoredRecords)
{
    start();
    enterProgrammingMode();
    EmulatedTransmitter archivedRemote = emulator::MakeRemote(2009, 1, 2, 1234);
    EmulatedTransmitter ownRemote = emulator::MakeRemote(2010, 3, 4, 101);
    click("BITBTN_KasPilot");
    teach(archivedRemote);
    const QByteArray archived = MemoryOf(*unit);
    click("BITBTN_KasPilot");
    teach(ownRemote);
    QLabel* remote1 = child<QLabel>("Label34");
    const QString ownRow = remote1->text();

    window->restoreFromArchive(archived, window->session().firmware(), true);
    settle();
    ASSERT_TRUE(remote1->text().contains(QStringLiteral("Numer seryjny: 1234")));
    click("B_Przywroc");
    EXPECT_FALSE(window->session().recordsPending());
    EXPECT_EQ(remote1->text(), ownRow);
    EXPECT_EQ(child<BadgeTabWidget>("PageControl2")->badgeBar()->badge(6), 0);
    EXPECT_TRUE(child<QLabel>("Label_ZapisUsunie")->isHidden());
    const std::size_t asked = dialogs.asked.size();
    unit->clearWireLog();
    click("B_Zapis");
    EXPECT_EQ(dialogs.asked.size(), asked);
    EXPECT_EQ(Commands(unit->wireLog()), kWrite);
    EXPECT_TRUE(unit->recognises(ownRemote));
}

// Unplugged before Zapis, the unit takes the restored records with it: page 7 no longer shows
// them as waiting, and the next unit's Zapis neither asks nor writes its tables.
TEST_F(ArchiveE2eTest, RestoredRecordsGoWithTheUnitUnplugged)
{
    start();
    enterProgrammingMode();
    EmulatedTransmitter archivedRemote = emulator::MakeRemote(2009, 1, 2, 1234);
    EmulatedTransmitter ownRemote = emulator::MakeRemote(2010, 3, 4, 101);
    click("BITBTN_KasPilot");
    teach(archivedRemote);
    const QByteArray archived = MemoryOf(*unit);
    click("BITBTN_KasPilot");
    teach(ownRemote);
    const QString ownRow = child<QLabel>("Label34")->text();
    window->restoreFromArchive(archived, window->session().firmware(), true);
    settle();
    auto* tabs = child<BadgeTabWidget>("PageControl2");
    ASSERT_EQ(tabs->badgeBar()->badge(6), 1);
    ASSERT_NE(child<QLabel>("Label34")->text(), ownRow);

    backend.unplug(*unit);
    ASSERT_TRUE(waitForReleases(1));
    settle();
    EXPECT_FALSE(window->session().recordsPending());
    EXPECT_EQ(tabs->badgeBar()->badge(6), 0);
    EXPECT_TRUE(child<QLabel>("Label_ZapisUsunie")->isHidden());
    EXPECT_FALSE(child<QLabel>("Label34")->font().bold());
    EXPECT_EQ(child<QLabel>("Label34")->text(), ownRow) << "what the unit held, not the archive";

    backend.plug(*unit);
    ASSERT_TRUE(waitForConnections(2));
    settle();
    enterProgrammingMode();
    const std::size_t asked = dialogs.asked.size();
    unit->clearWireLog();
    click("B_Zapis");
    EXPECT_EQ(dialogs.asked.size(), asked);
    EXPECT_EQ(Commands(unit->wireLog()), kWrite);
    EXPECT_TRUE(unit->recognises(ownRemote));
    EXPECT_FALSE(unit->recognises(archivedRemote));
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
    window->restoreFromArchive(archived, window->session().firmware(), true);
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(dialogs.shown.back().text, QStringLiteral("Przywrócenie ustawień na centralę wymaga trybu programowania.\n"
                                                        "Najpierw podaj hasło na stronie „Programowanie”."));
    EXPECT_FALSE(window->session().recordsPending());
    EXPECT_TRUE(unit->wireLog().empty());
}

// The password given before an unplug is not the password of the unit plugged in again: the
// restore is refused until it is given once more, and then let through.
TEST_F(ArchiveE2eTest, RestoreAsksForThePasswordAgainAfterAnUnplug)
{
    start();
    enterProgrammingMode();
    const QByteArray archived = MemoryOf(*unit);
    backend.unplug(*unit);
    ASSERT_TRUE(waitForReleases(1));
    backend.plug(*unit);
    ASSERT_TRUE(waitForConnections(2));
    settle();
    EXPECT_FALSE(window->session().programming());

    unit->clearWireLog();
    const std::size_t shown = dialogs.shown.size();
    window->restoreFromArchive(archived, window->session().firmware(), true);
    ASSERT_EQ(dialogs.shown.size(), shown + 1);
    EXPECT_EQ(dialogs.shown.back().text, QStringLiteral("Przywrócenie ustawień na centralę wymaga trybu programowania.\n"
                                                        "Najpierw podaj hasło na stronie „Programowanie”."));
    EXPECT_FALSE(window->session().recordsPending());
    EXPECT_TRUE(unit->wireLog().empty());

    enterProgrammingMode();
    window->restoreFromArchive(archived, window->session().firmware(), true);
    EXPECT_EQ(dialogs.shown.size(), shown + 1);
    EXPECT_TRUE(window->session().recordsPending());
}

// An entry of a unit that keeps its memory otherwise is refused in a box before anything of
// it reaches the pages: nothing waits for Zapis, and Zapis writes the unit's own settings.
TEST_F(ArchiveE2eTest, AnEntryOfAnotherMemoryLayoutIsRefused)
{
    start();
    enterProgrammingMode();
    QByteArray archived = MemoryOf(*unit);
    for (char& byte : archived)
        byte = static_cast<char>(~byte);
    unit->clearWireLog();
    const std::size_t shown = dialogs.shown.size();
    window->restoreFromArchive(archived, QStringLiteral("V1.00"), true);
    ASSERT_EQ(dialogs.shown.size(), shown + 1);
    EXPECT_EQ(dialogs.shown.back().text,
              QStringLiteral("Wpis pochodzi z centrali z oprogramowaniem V1.00, która przechowuje ustawienia w innym "
                             "układzie pamięci niż podłączona centrala (oprogramowanie V1.61).\n"
                             "Przywrócenie ustawień z tego wpisu na tę centralę niemożliwe."));
    EXPECT_FALSE(window->session().recordsPending());
    EXPECT_EQ(child<BadgeTabWidget>("PageControl2")->badgeBar()->badge(0), 0);
    EXPECT_TRUE(unit->wireLog().empty());
}

// Zapis announces itself in the archive before its first report reaches the unit. The file as
// it is while the write waits for the unit's slow reply is the file a killed program leaves:
// the next run's Archiwum shows that Zapis as interrupted, with the memory before and what was
// being written. The program that sees the end closes the same entry as finished.
TEST_F(ArchiveE2eTest, AZapisWhoseEndWasNeverSeenIsShownAsInterrupted)
{
    start();
    enterProgrammingMode();
    const QByteArray before = MemoryOf(*unit);
    toggleRearm();
    unit->setReplyLatencyMs(1500);
    const QString killed = dir.filePath(QStringLiteral("archiwum-w-chwili-zapisu.sqlite"));
    std::vector<archive::Entry> duringWrite;
    bool seen = false;
    unit->onCommand = [&](int, const emulator::WireEntry& entry) {
        if (entry.command() != CMD_WRITE || seen)
            return;
        seen = true;
        // Halfway through the wait for the first write's reply.
        time.singleShot(700, unit, [&] {
            QStringList warnings;
            QString error;
            const std::unique_ptr<archive::Store> store = archive::Store::open(archive.location, &warnings, &error);
            ASSERT_NE(store, nullptr) << error.toStdString();
            duringWrite = store->find(archive::Query{}, &error);
            ASSERT_TRUE(QFile::copy(archive.location.target, killed));
        });
    };
    click("B_Zapis");
    unit->onCommand = nullptr;
    unit->setReplyLatencyMs(0);
    ASSERT_EQ(statusText(), QStringLiteral("Zapisano"));
    ASSERT_FALSE(duringWrite.empty());
    const archive::Entry& intent = duringWrite[0];
    EXPECT_EQ(intent.operation, archive::Operation::Write);
    EXPECT_EQ(intent.result, archive::Result::Interrupted);
    EXPECT_EQ(intent.imageBefore, before);
    EXPECT_EQ(settingsOf(intent.imageAfter), settingsOf(MemoryOf(*unit)));
    EXPECT_NE(settingsOf(intent.imageAfter), settingsOf(before));
    // Seen to its end here: the same entry, finished.
    const std::vector<archive::Entry> entries = stored();
    EXPECT_EQ(entries[0].id, intent.id);
    EXPECT_EQ(entries[0].result, archive::Result::Finished);
    EXPECT_EQ(entries.size(), duringWrite.size());

    // The next run, on the archive as the killed program left it.
    window.reset();
    archive.location.target = killed;
    startWindow();
    ASSERT_TRUE(waitForConnections(2));
    child<QToolButton>("B_Archiwum")->click();
    settle();
    ArchiveWindow* archiveWindow = window->archive().window();
    ASSERT_NE(archiveWindow, nullptr);
    archiveWindow->search();
    ASSERT_TRUE(Answered(*archiveWindow));
    const std::vector<archive::Entry>& listed = archiveWindow->entries();
    const auto found = std::find_if(listed.begin(), listed.end(),
                                    [&](const archive::Entry& e) { return e.uid == intent.uid; });
    ASSERT_NE(found, listed.end());
    EXPECT_EQ(found->result, archive::Result::Interrupted);
    EXPECT_EQ(found->imageBefore, before);
    EXPECT_EQ(found->imageAfter, intent.imageAfter);
    auto* list = archiveWindow->findChild<QTreeWidget*>(QStringLiteral("LV_Wpisy"));
    ASSERT_NE(list, nullptr);
    const QTreeWidgetItem* item = list->topLevelItem(static_cast<int>(found - listed.begin()));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(3), QStringLiteral("przerwana"));
    EXPECT_EQ(item->toolTip(3),
              QStringLiteral("przerwana: program nie odnotował końca operacji (zamknięty, brak zasilania)"));
}

// A folder the archive cannot be made in: the window warns once the connection has said its
// own lines, and the unit is served as ever.
TEST_F(ArchiveE2eTest, AnArchiveThatCannotBeWrittenWarnsAndZapisStillGoesThrough)
{
    // A plain file used as a folder in the path below, so the database cannot be created there
    // whatever rights the test runs with.
    QFile notAFolder(dir.filePath(QStringLiteral("plik")));
    ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();
    archive.location.target = dir.filePath(QStringLiteral("plik/archiwum.sqlite"));
    unit = &addUnit(QStringLiteral("V1.61"));
    startWindow();
    // Attached after the window has made its recorder and before the unit is plugged in, so the
    // warning caused by the first entry is not missed. This is why the test does not use start().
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
    // The same commands as a settings write with a working archive.
    EXPECT_EQ(Commands(unit->wireLog()), kWrite);
    EXPECT_EQ(statusText(), QStringLiteral("Zapisano"));
    EXPECT_NE(settingsOf(MemoryOf(*unit)), settingsOf(before));
}

// An archive file made immutable (chattr +i) after the connection's read: Odczyt is done, and
// its entry, kept nowhere, marks the tool bar's "Archiwum" until a retry keeps it. Closing the
// window before then asks, naming how many entries would be lost; after the retry it does not.
TEST_F(ArchiveE2eTest, AnEntryKeptNowhereIsShownUntilKeptAndClosingAsksBeforeLosingIt)
{
    start();
    ASSERT_EQ(stored().size(), 1u);
    archive::Recorder* recorder = window->archive().recorder();
    // No retry of its own while the file is immutable: what the window shows stays put.
    recorder->setRetryInterval(600'000);
    QProcess chattr;
    chattr.start(QStringLiteral("chattr"), {QStringLiteral("+i"), archive.location.target});
    if (!chattr.waitForFinished(10'000) || chattr.exitStatus() != QProcess::NormalExit || chattr.exitCode() != 0)
        GTEST_SKIP() << "chattr +i is not supported on the filesystem of " << archive.location.target.toStdString();
    const auto mutableAgain = qScopeGuard([&] {
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), archive.location.target});
    });
    QAction* action = window->archive().action();
    const QString toolTip = action->toolTip();
    QSignalSpy unkept(recorder, &archive::Recorder::unkeptChanged);

    enterProgrammingMode();
    unit->clearWireLog();
    click("B_Odczyt");
    const Strings read = Commands(unit->wireLog());
    EXPECT_NE(std::find(read.begin(), read.end(), "READ 232/24"), read.end()) << "the whole memory was read";
    recorder->flush(10'000);
    settle();
    ASSERT_FALSE(unkept.isEmpty());
    EXPECT_EQ(unkept.last().at(0).toInt(), 1);
    const QString unkeptText =
        QStringLiteral("Nie zapisano 1 wpisu w archiwum; program wciąż ponawia próbę. Zamknięty teraz, utraci 1 wpis.");
    // The mark says why, in the recorder's words.
    EXPECT_TRUE(action->toolTip().startsWith(QStringLiteral("Archiwum: ") + unkeptText + QStringLiteral("\nArchiwum: ")))
        << action->toolTip().toStdString();
    EXPECT_TRUE(statusText().startsWith(QStringLiteral("Archiwum: ")) && statusText().contains(archive.location.target))
        << statusText().toStdString();
    // Other lines cover the status line (Odczyt's own); the mark on "Archiwum" stays, with the
    // count.
    click("B_Odczyt");
    recorder->flush(10'000);
    settle();
    const QString twoUnkept = QStringLiteral("Archiwum: Nie zapisano 2 wpisów w archiwum; program wciąż ponawia próbę. "
                                             "Zamknięty teraz, utraci 2 wpisy.");
    EXPECT_TRUE(action->toolTip().startsWith(twoUnkept)) << action->toolTip().toStdString();

    // Asked, and the safe answer keeps the window.
    EXPECT_FALSE(window->close());
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].title, QStringLiteral("Ostrzeżenie"));
    EXPECT_EQ(dialogs.asked[0].text, QStringLiteral("Nie zapisano 2 wpisów w archiwum; program wciąż ponawia próbę. "
                                                    "Zamknięty teraz, utraci 2 wpisy."));
    EXPECT_EQ(dialogs.asked[0].answers, (QStringList{QStringLiteral("Zamknij mimo to"), QStringLiteral("Nie zamykaj")}));

    // The file writable again: the recorder's own retry keeps both, and the mark goes.
    ASSERT_EQ(QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), archive.location.target}), 0);
    recorder->setRetryInterval(200);
    QDeadlineTimer deadline(20'000);
    while (!(unkept.last().at(0).toInt() == 0) && !deadline.hasExpired()) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    EXPECT_EQ(unkept.last().at(0).toInt(), 0);
    EXPECT_EQ(action->toolTip(), toolTip);
    EXPECT_EQ(statusText(), QStringLiteral("Archiwum: zaległe wpisy zostały zapisane."));
    EXPECT_EQ(stored().size(), 3u);
    EXPECT_TRUE(window->close());
    EXPECT_EQ(dialogs.asked.size(), 1u);
}

// Which archive a run of the window uses: --archive, else VELMORA_ARCHIVE, else Velmora.ini,
// else the file in the user's data folder; a setting that names no archive leaves it off and
// says why. The station is Velmora.ini's, else the host name.
TEST(WindowArchiveChoiceTest, TheOptionThenTheEnvironmentThenTheIniThenTheDataFolder)
{
    QTemporaryDir folder;
    const QString ini = folder.filePath(QStringLiteral("Velmora.ini"));
    {
        // In a block of its own, so the file is closed and its contents written out before the
        // choice reads it.
        QFile file(ini);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[ARCHIWUM]\nBAZA=sqlite:/srv/warsztat/ini.sqlite\nSTANOWISKO=Stanowisko 2\n");
    }
    // Ends with a slash, since the default file name is appended to it directly.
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
    // Each case leaves the lower-ranking sources set, so the winner shows the precedence: the
    // option beats an environment that says off, and that beats the ini. The last case shows that
    // a bad environment value does not fall through to the valid ini.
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
    // The host name differs between machines, so only its presence can be checked.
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
