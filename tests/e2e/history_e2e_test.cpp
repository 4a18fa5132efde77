// The event history on page 8 of the real window: events the emulated unit records while
// armed, listed after a read and dated from the unit's clock; clearing it in the unit.
#include "e2e/app_fixture.h"

#include "app/texts.h"
#include "link/command_report.h"

#include <QDateTime>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <array>
#include <functional>

namespace velmora::testing {
namespace {

using Strings = std::vector<std::string>;
using Row = std::array<QString, 3>;
using Memory = std::array<std::uint8_t, 256>;

// The five blocks cover the unit's 256 bytes without a gap: four of 58 end at 232, and 24 more
// reach 256. The closing STATUS belongs to the history listing, which needs the unit's clock.
const Strings kRead = {"STATUS",      "READ 0/58",   "READ 58/58", "READ 116/58",
                       "READ 174/58", "READ 232/24", "STATUS"};
// Clearing touches only the tail of the memory: 164 + 58 = 222, where the second block starts, and
// 222 + 34 = 256. The STATUS in front is the guard that can still refuse.
const Strings kClear = {"STATUS", "WRITE 164/58", "WRITE 222/34"};

// Each test starts in programming mode on the history page with an empty wire log, so a test can
// compare the whole log with the commands its own clicks caused.
class HistoryE2eTest : public AppFixture {
protected:
    void SetUp() override
    {
        unit = &startProgramming();
        showProgrammingPage(7);
        ASSERT_TRUE(shown("BTN_KasowanieHistorii"));
        unit->clearWireLog();
    }

    // Reads the list as the user sees it, top row first. A cell without an item counts as empty
    // text, so a row that was only partly filled shows up as a mismatch and not as a crash.
    std::vector<Row> rows() const
    {
        auto* list = child<QTableWidget>("LV_Historia");
        std::vector<Row> out;
        for (int r = 0; r < list->rowCount(); ++r) {
            Row row;
            for (int c = 0; c < 3; ++c)
                row[static_cast<std::size_t>(c)] = list->item(r, c) ? list->item(r, c)->text() : QString();
            out.push_back(row);
        }
        return out;
    }

    void read()
    {
        child<QPushButton>("B_Odczyt")->click();
        settle();
    }
    void clear()
    {
        child<QPushButton>("BTN_KasowanieHistorii")->click();
        settle();
    }

    // The unit as if its history had never held anything.
    void emptyUnitHistory()
    {
        // Changes the unit's memory directly, so nothing appears on the wire and the window keeps
        // its old list until the next read. The pointer byte 167 becomes 0 here too, whereas
        // clearing through the window leaves 168 in it.
        for (std::size_t i = 164; i < 256; ++i)
            unit->memory()[i] = 0;
    }
    // An input turning on while armed is an event, stamped with the unit's clock then.
    void eventAt(std::uint32_t clock, const emulator::UnitInputs& inputs)
    {
        // The clock has to be set before the inputs change, because the event takes its stamp at
        // that moment.
        unit->setClock(clock);
        unit->setInputs(inputs);
        // Releases the inputs again, so that the next call turns them on anew. An input left on
        // would give no further event.
        unit->setInputs({});
    }
    static emulator::UnitInputs inputs(std::function<void(emulator::UnitInputs&)> set)
    {
        emulator::UnitInputs in;
        set(in);
        return in;
    }

    // The payload of a write starts at byte 7 of the report and runs for length() bytes, so "WRITE
    // 222/34" yields 34 values, the first of them meant for unit byte 222.
    std::vector<std::uint8_t> writtenData(const emulator::WireEntry& e) const
    {
        std::vector<std::uint8_t> out;
        for (int i = 0; i < e.length(); ++i)
            out.push_back(e.at(7 + i));
        return out;
    }

    QColor buttonText() const { return window->palette().color(QPalette::Active, QPalette::ButtonText); }

    emulator::EmulatedUnit* unit = nullptr;
};

// The fixed PC time that the expected row times are counted back from.
const QDateTime kNow(QDate(2026, 3, 15), QTime(12, 0));

TEST_F(HistoryE2eTest, EventsRecordedWhileArmedAreListedNewestFirstAndDatedFromTheUnitClock)
{
    emptyUnitHistory();
    unit->setArmed(true);
    // Recorded before the counter started over: later than the clock at the read.
    eventAt(0xFFFFF0, inputs([](auto& in) { in.sensor = true; }));
    eventAt(1920, inputs([](auto& in) { in.doorSwitch1 = true; }));
    eventAt(4990, inputs([](auto& in) { in.ignition = true; in.doorSwitch2 = true; }));
    unit->setArmed(false);
    // Disarmed, an input is no event.
    eventAt(4995, inputs([](auto& in) { in.doorSwitch1 = true; }));
    unit->setClock(5000);
    // Pairs clock value 5000 with 12:00. Both have to be in place before the read, since the
    // listing turns the distance between an event's stamp and the unit's clock into a date.
    time.setNow(kNow);

    read();

    EXPECT_EQ(Commands(unit->wireLog()), kRead);
    EXPECT_EQ(statusText(), texts::kReadDone);
    EXPECT_EQ(window->unitClock(), 5000u);
    // One clock step is a minute. 5000 - 4990 = 10 gives 11:50, and 5000 - 1920 = 3080 minutes, or
    // 2 days 3:20, gives 08:40 on the 13th. The stamp 0xFFFFF0 lies above 5000, so it is dated as
    // if it were 0: 5000 minutes, or 3 days 11:20, lead to 00:40 on the 12th. Two inputs turned on
    // together share one row.
    EXPECT_EQ(rows(), (std::vector<Row>{
                          {"1", "11:50   15.03.2026", "stacyjka, krańcówka 2"},  // 10 minutes
                          {"2", "08:40   13.03.2026", "krańcówka 1"},             // 2 days 3:20
                          {"3", "00:40   12.03.2026", "czujnik dodatkowy"},       // dated at counter 0
                      }));
    // The clock of the listing is kept in the image only.
    EXPECT_EQ(window->deviceImage().word24(164), 5000u);
    // The three bytes form a little-endian 24-bit value. It is still the zero from
    // emptyUnitHistory, because a read sends no WRITE.
    EXPECT_EQ(unit->memory()[164] | unit->memory()[165] << 8 | unit->memory()[166] << 16, 0);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(HistoryE2eTest, ClearingWritesTheClockSlotToTheRingEndAndTheNextReadListsNothing)
{
    ASSERT_FALSE(rows().empty()) << "the unit's events from the first read";
    // A copy, since the clear changes the unit's own array and the bytes below 164 are compared
    // with it afterwards.
    const Memory before = unit->memory();
    // What the window shows while a block is on its way. It has to be captured during the
    // transfer, because the buttons and the progress bar are back to normal once clear() returns.
    struct During {
        bool readEnabled, writeEnabled, teachEnabled, clearEnabled, progressShown;
        QString status;
        int progressMinimum, progressMaximum, progressValue;
        bool listEmpty;
    };
    std::vector<During> during;
    // Runs when the unit receives a command, that is, inside the click that clear() makes. Only
    // writes are recorded, so the guard's STATUS adds no entry.
    unit->onCommand = [&](int, const emulator::WireEntry& e) {
        if (e.command() == CMD_WRITE)
            during.push_back({child<QWidget>("B_Odczyt")->isEnabled(), child<QWidget>("B_Zapis")->isEnabled(),
                              child<QWidget>("BITBTN_ZapisPilot")->isEnabled(),
                              child<QWidget>("BTN_KasowanieHistorii")->isEnabled(), shown("ProgressBar1"),
                              statusText(), child<QProgressBar>("ProgressBar1")->minimum(),
                              child<QProgressBar>("ProgressBar1")->maximum(), child<QProgressBar>("ProgressBar1")->value(),
                              rows().empty()});
    };

    clear();

    EXPECT_EQ(Commands(unit->wireLog()), kClear);
    ASSERT_EQ(unit->wireLog().size(), 3u);
    // The block starts at 164, so index 3 is byte 167, the pointer to the next free slot. It gets
    // 168, the first slot; the clock slot in bytes 164 to 166 and the slots themselves become
    // zero.
    std::vector<std::uint8_t> first(58, 0);
    first[3] = 168;
    EXPECT_EQ(writtenData(unit->wireLog()[1]), first);
    EXPECT_EQ(writtenData(unit->wireLog()[2]), std::vector<std::uint8_t>(34, 0));
    for (std::size_t i = 0; i < 256; ++i) {
        // Below 164 nothing may change, 167 holds the pointer 168, and the rest up to 255 is zero.
        const std::uint8_t expected = i < 164 ? before[i] : i == 167 ? 168 : 0;
        EXPECT_EQ(unit->memory()[i], expected) << "unit byte " << i;
        if (i >= 164) {
            EXPECT_EQ(window->deviceImage().byte(i), expected) << "image byte " << i;
        }
    }
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(statusText(), QStringLiteral("Skasowano historię zdarzeń"));
    EXPECT_EQ(statusColour(), buttonText());
    EXPECT_TRUE(dialogs.shown.empty());
    // One snapshot for each of the two writes; the checks below index both.
    ASSERT_EQ(during.size(), 2u);
    for (const During& d : during) {
        EXPECT_FALSE(d.readEnabled || d.writeEnabled || d.teachEnabled || d.clearEnabled);
        EXPECT_TRUE(d.progressShown);
        EXPECT_EQ(d.status, QStringLiteral("Kasowanie historii zdarzeń..."));
        // The list emptied before the first block goes out; a step of the bar for each block.
        EXPECT_TRUE(d.listEmpty);
        EXPECT_EQ(d.progressMinimum, 1);
        EXPECT_EQ(d.progressMaximum, 2);
    }
    // The bar already stands at the number of the block being sent when the unit receives it.
    EXPECT_EQ(during[0].progressValue, 1);
    EXPECT_EQ(during[1].progressValue, 2);
    EXPECT_FALSE(shown("ProgressBar1"));
    for (const char* name : {"B_Odczyt", "B_Zapis", "BITBTN_ZapisPilot", "BitBtn1", "BTN_KasowanieHistorii"})
        EXPECT_TRUE(child<QWidget>(name)->isEnabled()) << name;

    // The hook refers to locals of this test, so it is taken away before more traffic follows.
    unit->onCommand = nullptr;
    unit->clearWireLog();
    read();
    EXPECT_EQ(Commands(unit->wireLog()), kRead);
    EXPECT_TRUE(rows().empty());

    // The unit goes on recording from the first slot.
    unit->setArmed(true);
    // The event is stamped with the current clock, so its distance at the read is zero and the row
    // shows the PC time itself, 12:00.
    eventAt(unit->clock(), inputs([](auto& in) { in.doorSwitch2 = true; }));
    unit->setArmed(false);
    time.setNow(kNow);
    read();
    EXPECT_EQ(rows(), (std::vector<Row>{{"1", "12:00   15.03.2026", "krańcówka 2"}}));
    // A slot takes four bytes: the event went into 168 to 171, and the pointer moved from 168 to
    // 172.
    EXPECT_EQ(unit->memory()[167], 172);
}

// The window lists and clears through the unit session: what the session holds of the
// history is what the window shows.
TEST_F(HistoryE2eTest, TheWindowListsAndClearsTheHistoryThroughTheUnitSession)
{
    emptyUnitHistory();
    unit->setArmed(true);
    eventAt(1920, inputs([](auto& in) { in.doorSwitch1 = true; }));
    eventAt(4990, inputs([](auto& in) { in.ignition = true; }));
    unit->setArmed(false);
    unit->setClock(5000);
    time.setNow(kNow);

    read();

    // Stops here on a wrong count, because the loop below indexes both lists.
    ASSERT_EQ(rows().size(), 2u);
    EXPECT_TRUE(window->session().historyListed());
    ASSERT_EQ(window->session().events().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const EventRow& event = window->session().events()[i];
        EXPECT_EQ((Row{QString::number(event.number), QString::fromStdString(event.time),
                       QString::fromStdString(event.names)}),
                  rows()[i])
            << i;
    }

    clear();

    // The log was not cleared between the two operations. Of the adjacent STATUS queries, the
    // first ends the read's listing and the second is the guard of the clear.
    EXPECT_EQ(Commands(unit->wireLog()), (Strings{"STATUS", "READ 0/58", "READ 58/58", "READ 116/58", "READ 174/58",
                                                  "READ 232/24", "STATUS", "STATUS", "WRITE 164/58", "WRITE 222/34"}));
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(window->session().events().empty());
}

// A situation in which the clear ends at its status query, with the message the window must give
// for it.
struct Refusal {
    const char* name;
    std::function<void(emulator::EmulatedUnit&)> arrange;
    QString status;
    QString box;  // empty: no box
};

TEST_F(HistoryE2eTest, ClearingIsRefusedWhileArmedOrInServiceAndWhenTheUnitIsSilent)
{
    const QString armedBox = QStringLiteral("Nie można skasować historii,\ngdy alarm jest w stanie uzbrojonym.");
    const QString armedStatus = QStringLiteral("Alarm w stanie uzbrojonym. Skasowanie historii niemożliwe.");
    // With both states involved, the armed texts are expected even though the unit is in service
    // at the click.
    const std::vector<Refusal> cases = {
        {"armed", [](auto& u) { u.setArmed(true); }, armedStatus, armedBox},
        {"service", [](auto& u) { u.setService(true); },
         QStringLiteral("Alarm w stanie serwisowym. Skasowanie historii niemożliwe."),
         QStringLiteral("Nie można skasować historii,\ngdy alarm jest w stanie serwisowym.")},
        // The window saw the unit armed before it went into service.
        {"armed and in service",
         [this](auto& u) {
             u.setArmed(true);
             refreshUnitState();
             u.setService(true);
         },
         armedStatus, armedBox},
        {"no answer", [](auto& u) { u.dropRepliesTo(CMD_STATUS); }, QStringLiteral("Błąd odczytu z urządzenia"), QString()},
    };
    const std::vector<Row> listed = rows();
    // An empty list would make the later comparison with the unchanged rows prove nothing.
    ASSERT_FALSE(listed.empty());
    const Memory unitBefore = unit->memory();
    const DeviceImage imageBefore = window->deviceImage();
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one unit, so whatever the previous case arranged is undone first.
        unit->setArmed(false);
        unit->setService(false);
        unit->dropRepliesTo(std::nullopt);
        // The window learns of the reset before the next case, as it would while monitoring.
        ASSERT_TRUE(refreshUnitState());
        c.arrange(*unit);
        // Cleared only after arrange, which may itself refresh the unit state and would otherwise
        // add to the log.
        unit->clearWireLog();
        dialogs.shown.clear();

        clear();

        EXPECT_EQ(Commands(unit->wireLog()), Strings{"STATUS"});
        EXPECT_EQ(statusText(), c.status);
        EXPECT_EQ(statusColour(), QColor(Qt::red));
        if (c.box.isEmpty()) {
            EXPECT_TRUE(dialogs.shown.empty());
        } else {
            ASSERT_EQ(dialogs.shown.size(), 1u);
            EXPECT_EQ(dialogs.shown[0].icon, Dialogs::Icon::Warning);
            EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Ostrzeżenie"));
            EXPECT_EQ(dialogs.shown[0].text, c.box);
        }
        // A refusal comes before the list is emptied and before the image is changed, so list,
        // unit and image must all be as they were.
        EXPECT_EQ(rows(), listed);
        EXPECT_EQ(unit->memory(), unitBefore);
        EXPECT_TRUE(window->deviceImage() == imageBefore);
    }
}

struct WriteFailure {
    const char* name;
    // Receiving this command arms the failure for the report after it: CMD_STATUS makes the first
    // block fail, CMD_WRITE the second.
    std::uint8_t failAfterCommand;  // the write after this command fails on the USB line
    Strings wire;
    bool unitKeepsItsEvents;
};

TEST_F(HistoryE2eTest, AFailedWriteShowsTheClearErrorAndLeavesTheListEmpty)
{
    const std::vector<WriteFailure> cases = {
        {"first block", CMD_STATUS, {"STATUS"}, true},
        {"second block", CMD_WRITE, {"STATUS", "WRITE 164/58"}, false},
    };
    for (const WriteFailure& c : cases) {
        SCOPED_TRACE(c.name);
        // Brings back the four factory events, and the read puts them into the window, whose list
        // the previous case left empty.
        unit->memory() = emulator::EmulatedUnit::factoryMemory();
        read();
        ASSERT_EQ(rows().size(), 4u);
        const Memory before = unit->memory();
        bool armedFailure = false;
        unit->onCommand = [&](int, const emulator::WireEntry& e) {
            // Arms only once. The flag keeps a later command of the same kind from arming a second
            // failure that would hit the following read.
            if (!armedFailure && e.command() == c.failAfterCommand) {
                armedFailure = true;
                unit->setFailingWrites(1);
            }
        };
        unit->clearWireLog();
        dialogs.shown.clear();

        clear();
        unit->onCommand = nullptr;

        // The failed report never reaches the unit, so its block is missing from the log.
        EXPECT_EQ(Commands(unit->wireLog()), c.wire);
        EXPECT_EQ(statusText(), QStringLiteral("Błąd kasowania historii zdarzeń"));
        EXPECT_EQ(statusColour(), QColor(Qt::red));
        EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Błąd zapisu do USB: Urządzenie nie działa poprawnie. (1F)")});
        EXPECT_TRUE(rows().empty());
        // The image is cleared before the first block goes out. It therefore holds an empty
        // history even when the unit received nothing and still has its events.
        EXPECT_EQ(window->deviceImage().byte(167), 168);
        EXPECT_EQ(window->deviceImage().byte(168), 0);
        EXPECT_FALSE(shown("ProgressBar1"));
        for (const char* name : {"B_Odczyt", "B_Zapis", "BITBTN_ZapisPilot", "BitBtn1", "BTN_KasowanieHistorii"})
            EXPECT_TRUE(child<QWidget>(name)->isEnabled()) << name;
        // When the second block fails, the first has already overwritten 164 to 221 in the unit,
        // the pointer included.
        EXPECT_EQ(unit->memory() == before, c.unitKeepsItsEvents);

        // The next read shows what the unit still holds.
        read();
        EXPECT_EQ(rows().size(), c.unitKeepsItsEvents ? 4u : 0u);
    }
}

}  // namespace
}  // namespace velmora::testing
