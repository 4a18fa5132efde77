// Every operation of the real window that talks to the unit, with every fault the emulated
// unit can inject, at every command of the operation: the window must not hang past its
// timeouts, must say what failed in its own words, must leave DeviceImage and the unit's
// memory as the failed step leaves them, and must work again afterwards.
#include "e2e/programming_pages_fixture.h"

#include "app/texts.h"
#include "emulator/emulated_transmitter.h"
#include "remotes/teaching_wait_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QProgressBar>
#include <QPushButton>

#include <stdexcept>
#include <string>

namespace velmora::testing::pages {
namespace {

using emulator::EmulatedTransmitter;

enum class Op { Connect, Gate, Read, Write, TeachRemotes, TeachTokens, EraseRemotes, EraseTokens, ClearHistory };
enum class Fault { None, NoReply, FailingWrite, Unplug, Garbage, OtherReply, SlowReply };

struct OpInfo {
    Op op;
    const char* name;
    Strings commands;  // what the unit receives when nothing goes wrong
};

// Teaching with one transmitter pressed: the erase, one record, the end of the run.
const OpInfo kOps[] = {
    {Op::Connect, "Connect", {"MONITOR 1", "STATUS", "READ 0/58", "READ 58/58", "READ 116/58", "READ 174/58",
                              "READ 232/24", "STATUS", "MONITOR 1"}},
    {Op::Gate, "Gate", {"STATUS"}},
    {Op::Read, "Read", kRead},
    {Op::Write, "Write", kWrite},
    {Op::TeachRemotes, "TeachRemotes",
     {"STATUS", "MONITOR 1", "WRITE 3/24", "MONITOR 0", "WRITE 3/6", "MONITOR 1", "MONITOR 0"}},
    {Op::TeachTokens, "TeachTokens",
     {"STATUS", "MONITOR 1", "WRITE 27/28", "MONITOR 0", "WRITE 27/7", "MONITOR 1", "MONITOR 0"}},
    {Op::EraseRemotes, "EraseRemotes", {"STATUS", "WRITE 3/24"}},
    {Op::EraseTokens, "EraseTokens", {"STATUS", "WRITE 27/28"}},
    {Op::ClearHistory, "ClearHistory", {"STATUS", "WRITE 164/58", "WRITE 222/34"}},
};

const OpInfo& Info(Op op)
{
    for (const OpInfo& i : kOps) {
        if (i.op == op)
            return i;
    }
    throw std::logic_error("unknown operation");
}

const char* FaultName(Fault f)
{
    switch (f) {
    case Fault::None: return "None";
    case Fault::NoReply: return "NoReply";
    case Fault::FailingWrite: return "FailingWrite";
    case Fault::Unplug: return "Unplug";
    case Fault::Garbage: return "Garbage";
    case Fault::OtherReply: return "OtherReply";
    case Fault::SlowReply: return "SlowReply";
    }
    return "?";
}

struct Case {
    Op op;
    Fault fault;
    int position;  // 1 = the operation's first command; 0 with Fault::None
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << Info(c.op).name << " with " << FaultName(c.fault) << " at command " << c.position;
}

std::vector<Case> AllCases()
{
    std::vector<Case> out;
    for (const OpInfo& i : kOps) {
        out.push_back({i.op, Fault::None, 0});
        for (Fault f : {Fault::NoReply, Fault::FailingWrite, Fault::Unplug, Fault::Garbage, Fault::OtherReply,
                        Fault::SlowReply}) {
            for (int p = 1; p <= static_cast<int>(i.commands.size()); ++p)
                out.push_back({i.op, f, p});
        }
    }
    return out;
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info)
{
    return std::string(Info(info.param.op).name) + "_" + FaultName(info.param.fault) + "_"
           + std::to_string(info.param.position);
}

// Reports no firmware sends: none starts with a reply code, one starts with the code of a
// command, one is a single byte.
const QByteArray kGarbage[] = {
    QByteArray(64, '\x5A'),
    QByteArray("\xFF", 1),
    QByteArray("\x80\x81\x82\x83\x84\x00\x3A", 7),
};

const QString kUsbWriteFailure = QStringLiteral("Błąd zapisu do USB: Urządzenie nie działa poprawnie. (1F)");
const QString kReadError = QStringLiteral("Błąd odczytu z urządzenia");
const QString kWriteError = QStringLiteral("Błąd zapisu do urządzenia");
const QString kClearError = QStringLiteral("Błąd kasowania historii zdarzeń");

enum class Colour { Any, Red, ButtonText, WindowText };

// The bytes where two memories differ, as "offset: actual/expected", empty when equal.
std::string Differences(const Memory& actual, const Memory& expected)
{
    std::string out;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        if (actual[i] != expected[i])
            out += std::to_string(i) + ": " + std::to_string(actual[i]) + "/" + std::to_string(expected[i]) + "  ";
    }
    return out;
}

// Four records of each kind in the unit, so that an erase that reaches it shows.
Memory FullTables()
{
    Memory m = emulator::EmulatedUnit::factoryMemory();
    for (std::size_t i = layout::kRemotes + 6; i < layout::kTokens + 28; ++i)
        m[i] = static_cast<std::uint8_t>(0x11 + i);
    return m;
}

class FaultMatrixTest : public ProgrammingPagesTest, public ::testing::WithParamInterface<Case> {
protected:
    static constexpr int kReplyTimeoutMs = 5000;
    static constexpr int kCountdownMs = 10'000;
    static constexpr int kPressAfterMs = 1500;
    // A wait gives up between four and five seconds after its command.
    static constexpr int kSlowReplyMs = 3900;

    bool teaching() const { return c().op == Op::TeachRemotes || c().op == Op::TeachTokens; }
    bool tokens() const { return c().op == Op::TeachTokens || c().op == Op::EraseTokens; }
    const Case& c() const { return GetParam(); }
    const Strings& faultFree() const { return Info(c().op).commands; }

    void prepare()
    {
        switch (c().op) {
        case Op::Connect:
            startWindow();
            ASSERT_TRUE(waitUntil([this] { return deviceChanges >= 1; }));
            // What the pages and the history list show is compared with what they showed
            // before the connection: they are built now, as the connection would build them.
            window->buildProgrammingPages();
            unit = &addUnit(QStringLiteral("V1.61"));
            unit->memory() = FullTables();
            break;
        case Op::Gate:
            unit = &addUnit(QStringLiteral("V1.61"));
            backend.plug(*unit);
            startWindow();
            ASSERT_TRUE(waitForConnections(1));
            child<QTabWidget>("PageControl1")->setCurrentIndex(1);
            settle();
            unit->clearWireLog();
            break;
        default:
            connectAndEnter(FullTables());
            break;
        }
        if (c().op == Op::Read)
            unit->memory() = OtherMemory();
        if (teaching())
            child<QTabWidget>("PageControl2")->setCurrentIndex(6);
        if (c().op == Op::ClearHistory)
            child<QTabWidget>("PageControl2")->setCurrentIndex(7);
        settle();
        unit->clearWireLog();
        dialogs.shown.clear();
        dialogs.beeps = 0;
    }

    // Starts the operation as the fitter would; returns when it is over.
    void start()
    {
        switch (c().op) {
        case Op::Connect:
            backend.plug(*unit);
            waitUntil([this, seen = deviceChanges] { return deviceChanges > seen; });
            break;
        case Op::Gate:
            child<QLineEdit>("ED_HasloProg")->setText(QString::fromLatin1(kPassword));
            click("B_HasloOK");
            break;
        case Op::Read: click("B_Odczyt"); break;
        case Op::Write:
            // A box that only "Zapis" encodes: the unit learns of it by the write alone.
            child<QCheckBox>("CKB_KanakDBagaznik")->click();
            click("B_Zapis");
            break;
        case Op::TeachRemotes:
        case Op::TeachTokens: {
            EmulatedTransmitter& t = tokens() ? token : remote;
            time.singleShot(kPressAfterMs, unit, [this, &t] { unit->press(t, 0x04); });
            click(tokens() ? "BitBtn1" : "BITBTN_ZapisPilot");
            break;
        }
        case Op::EraseRemotes:
            child<QAction>("ActionKasowaniePilot")->trigger();
            settle();
            break;
        case Op::EraseTokens:
            child<QAction>("ActionKasowanieToken")->trigger();
            settle();
            break;
        case Op::ClearHistory: click("BTN_KasowanieHistorii"); break;
        }
    }

    // Arms the case's fault at its command, counting from the next report the unit receives.
    void arm()
    {
        const int k = c().position;
        const int base = unit->receivedCount();
        switch (c().fault) {
        case Fault::None: break;
        case Fault::NoReply: unit->dropReplyToNth(k); break;
        case Fault::FailingWrite: unit->failNthWrite(k); break;
        case Fault::OtherReply: unit->misnameReplyToNth(k); break;
        case Fault::Garbage:
            unit->dropReplyToNth(k);
            unit->onCommand = [this, at = base + k](int number, const emulator::WireEntry&) {
                if (number != at)
                    return;
                for (const QByteArray& g : kGarbage)
                    unit->sendGarbage(g);
            };
            break;
        case Fault::Unplug:
            unit->onCommand = [this, at = base + k](int number, const emulator::WireEntry&) {
                if (number == at)
                    backend.unplug(*unit);
            };
            break;
        case Fault::SlowReply:
            // Late, but before the wait gives up: only this reply is held back.
            unit->onCommand = [this, at = base + k](int number, const emulator::WireEntry&) {
                unit->setReplyLatencyMs(number == at ? kSlowReplyMs : 0);
            };
            break;
        }
    }

    void disarm()
    {
        unit->onCommand = nullptr;
        unit->setReplyLatencyMs(0);
        unit->dropReplyToNth(0);
        unit->failNthWrite(0);
        unit->misnameReplyToNth(0);
    }

    // Whether the command at this position still ends its wait with success: a status query
    // is answered by the next unprompted report while monitoring is on.
    bool survives(int position) const
    {
        if (c().fault == Fault::Unplug)
            return false;
        const std::string& command = faultFree()[static_cast<std::size_t>(position - 1)];
        const bool monitoring = c().op == Op::Connect && position > 1;
        return command == "STATUS" && monitoring;
    }

    // The commands an operation sends when the command at `failed` fails.
    Strings sentWhenFailing(int failed) const
    {
        const Strings& all = faultFree();
        const auto upTo = [&](int n) { return Strings(all.begin(), all.begin() + n); };
        if (failed == 0)
            return all;
        switch (c().op) {
        case Op::Connect: {
            // A lost block ends the read; monitoring is switched on all the same. A lost fifth
            // block still lists the history.
            if (failed >= 3 && failed <= 6) {
                Strings s = upTo(failed);
                s.push_back("MONITOR 1");
                return s;
            }
            if (failed == 2) {
                return {"MONITOR 1", "STATUS", "MONITOR 1"};
            }
            return all;
        }
        case Op::Read:
            return failed == 6 ? all : upTo(failed);
        case Op::TeachRemotes:
        case Op::TeachTokens:
            switch (failed) {
            case 1: return upTo(1);
            case 4: {  // the code is dropped and the run ends with monitoring switched off
                Strings s = upTo(4);
                s.push_back("MONITOR 0");
                return s;
            }
            default: return all;
            }
        default:
            return upTo(failed);
        }
    }

    bool unplugged() const { return c().fault == Fault::Unplug; }
    // Teaching whose CMD_MONITOR 1 never left the PC: the unit stays silent, no code is heard.
    bool deafRun() const { return !repeating && teaching() && c().fault == Fault::FailingWrite && c().position == 2; }

    // The position whose failure the operation reports, 0 when it gets over the fault: an
    // unchecked CMD_MONITOR, or a status query answered by monitoring.
    int failedPosition() const
    {
        const int k = c().position;
        if (c().fault == Fault::None || c().fault == Fault::SlowReply || survives(k))
            return 0;
        if (unplugged())
            return k;
        if (c().op == Op::Connect && (k == 1 || k == 9))
            return 0;
        if (teaching() && (k == 2 || k == 6 || k == 7))
            return 0;
        return k;
    }

    Strings expectedCommands() const
    {
        const int failed = failedPosition();
        Strings s = deafRun() ? Strings{"STATUS", "MONITOR 1", faultFree()[2], "MONITOR 0"} : sentWhenFailing(failed);
        if (unplugged())
            s.resize(std::min(s.size(), static_cast<std::size_t>(c().position)));
        if (c().fault == Fault::FailingWrite) {
            // That report never left the PC.
            s.erase(s.begin() + (c().position - 1));
        }
        return s;
    }

    QColor colourOf(Colour colour) const
    {
        switch (colour) {
        case Colour::Red: return QColor(Qt::red);
        case Colour::ButtonText: return buttonTextColour();
        case Colour::WindowText: return window->palette().color(QPalette::Active, QPalette::WindowText);
        case Colour::Any: break;
        }
        return {};
    }

    static TProgramowaniePilotToken* waitWindow()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* wait = qobject_cast<TProgramowaniePilotToken*>(w))
                return wait;
        }
        return nullptr;
    }

    QString teachCount(int n) const
    {
        return (tokens() ? QStringLiteral("Ilość zaprogramowanych tokenów: %1 ")
                         : QStringLiteral("Ilość zaprogramowanych pilotów: %1 "))
            .arg(n);
    }

    // The last word of the status line, by operation and the command that failed for good.
    std::pair<QString, Colour> statusFor(int failed) const
    {
        const bool unplugged = c().fault == Fault::Unplug;
        switch (c().op) {
        case Op::Connect:
            if (unplugged && c().position == 9)
                return {QString(), Colour::Any};  // released after everything was done
            if (failed == 0)
                return {QStringLiteral("Odczytano"), Colour::ButtonText};
            return {kReadError, Colour::Red};
        case Op::Gate:
            return failed == 0 ? std::pair{QString(), Colour::WindowText} : std::pair{kReadError, Colour::Red};
        case Op::Read:
            return failed == 0 ? std::pair{QStringLiteral("Odczytano"), Colour::ButtonText}
                               : std::pair{kReadError, Colour::Red};
        case Op::Write:
            return failed == 0 ? std::pair{QStringLiteral("Zapisano"), Colour::ButtonText}
                               : std::pair{kWriteError, Colour::Red};
        case Op::EraseRemotes:
        case Op::EraseTokens:
            if (failed == 1)
                return {kReadError, Colour::Red};
            if (failed == 2)
                return {kWriteError, Colour::ButtonText};
            return {tokens() ? QStringLiteral("Skasowano tokeny") : QStringLiteral("Skasowano piloty"),
                    Colour::ButtonText};
        case Op::ClearHistory:
            if (failed == 1)
                return {kReadError, Colour::Red};
            if (failed > 1)
                return {kClearError, Colour::Red};
            return {QStringLiteral("Skasowano historię zdarzeń"), Colour::ButtonText};
        case Op::TeachRemotes:
        case Op::TeachTokens:
            if (unplugged && c().position >= 6)
                return {QString(), Colour::Any};  // released after the record was stored
            if (unplugged && c().position == 2)
                return {kWriteError, Colour::ButtonText};  // the erase cannot be sent
            switch (failed) {
            case 1: return {kReadError, Colour::Red};
            case 3: return unplugged ? std::pair{kWriteError, Colour::ButtonText} : std::pair{teachCount(1), Colour::WindowText};
            case 4:
            case 5: return {kWriteError, Colour::Red};
            default: break;
            }
            if (deafRun())
                return {tokens() ? QStringLiteral("Skasowano tokeny") : QStringLiteral("Skasowano piloty"),
                        Colour::ButtonText};
            return {teachCount(1), Colour::WindowText};
        }
        return {};
    }

    // The longest an operation may take: every command waiting out its timeout, teaching its
    // countdown twice (before and after the record), and a second for the free-running tick.
    qint64 bound() const
    {
        return static_cast<qint64>(faultFree().size()) * kReplyTimeoutMs + (teaching() ? 2 * kCountdownMs : 0) + 1000;
    }

    static void copyRange(Memory& to, const Memory& from, std::size_t first, std::size_t count)
    {
        std::copy_n(from.begin() + static_cast<std::ptrdiff_t>(first), count, to.begin() + static_cast<std::ptrdiff_t>(first));
    }
    static void zero(Memory& m, std::size_t first, std::size_t count)
    {
        std::fill_n(m.begin() + static_cast<std::ptrdiff_t>(first), count, 0);
    }

    // The history listing puts the unit's clock of that moment into ClockSlot.
    void expectListedClock() const
    {
        const std::uint32_t slot = Word24(image(), layout::kClockSlot);
        EXPECT_GE(slot, clockBefore);
        EXPECT_LE(slot, unit->clock());
    }

    // DeviceImage after a read that stored `blocks` blocks of the unit's memory, and whether
    // the history listing ran after them.
    void expectRead(const Memory& before, int blocks, bool listed) const
    {
        static constexpr std::size_t kBlockStart[] = {0, 58, 116, 174, 232, 256};
        Memory expected = before;
        copyRange(expected, unit->memory(), 0, kBlockStart[blocks]);
        Memory actual = image();
        if (listed) {
            expectListedClock();
            Put24(actual, layout::kClockSlot, 0);
            Put24(expected, layout::kClockSlot, 0);
        }
        EXPECT_EQ(Differences(actual, expected), "") << blocks << " blocks read";
    }

    void expectMemory(int failed)
    {
        const bool failingWrite = c().fault == Fault::FailingWrite;
        switch (c().op) {
        case Op::Connect: {
            const int blocks = failed == 0 ? 5 : failed <= 2 ? 0 : failed <= 7 ? failed - 3 : 5;
            const bool listed = failed == 0 || failed == 9 || (failed == 7 && !unplugged());
            expectRead(Memory{}, blocks, listed);
            EXPECT_EQ(Differences(unit->memory(), unitBefore), "");
            break;
        }
        case Op::Gate:
            EXPECT_EQ(window->session().programming(), failed == 0);
            EXPECT_EQ(Differences(image(), imageBefore), "");
            EXPECT_EQ(Differences(unit->memory(), unitBefore), "");
            break;
        case Op::Read: {
            const int blocks = failed == 0 ? 5 : failed == 1 ? 0 : failed <= 6 ? failed - 2 : 5;
            const bool listed = failed == 0 || (failed == 6 && !unplugged());
            expectRead(imageBefore, blocks, listed);
            // A lost block leaves the pages as they were; a lost fifth block or listing still
            // decodes what came, and a lost listing keeps the list.
            if (failed >= 1 && failed <= 5) {
                EXPECT_EQ(pagesShown(), pagesBefore);
            }
            if ((failed >= 1 && failed <= 5) || failed == 7) {
                EXPECT_EQ(historyShown(), historyBefore);
            }
            EXPECT_EQ(Differences(unit->memory(), OtherMemory()), "");
            break;
        }
        case Op::Write: {
            Memory encoded = imageBefore;
            // The box that was ticked, in the word and its copy; the scenario byte as the
            // radio group says it.
            const std::uint32_t flags = Word24(imageBefore, kFlags) ^ 0x10000;
            Put24(encoded, kFlags, flags);
            Put24(encoded, kFlagsCopy, flags);
            encoded[layout::kRemoteScenario] = imageBefore[layout::kRemoteScenario] == 2 ? 2 : 0;
            EXPECT_EQ(Differences(image(), failed == 1 ? imageBefore : encoded), "") << "nothing is encoded before the guard passed";
            Memory unitExpected = unitBefore;
            const bool landed = failed == 0 || failed == 3 || (failed == 2 && !failingWrite);
            if (landed)
                copyRange(unitExpected, encoded, kFlags, kBlockLength);
            EXPECT_EQ(Differences(unit->memory(), unitExpected), "");
            break;
        }
        case Op::TeachRemotes:
        case Op::TeachTokens: {
            const int k = c().position;
            const std::size_t table = tokens() ? layout::kTokens : layout::kRemotes;
            const std::size_t length = tokens() ? 28 : 24;
            const std::size_t serials = tokens() ? layout::kTokenSerials : layout::kRemoteSerials;
            const bool started = failed != 1;
            const bool codeHandled = started && failed != 4 && !deafRun() && !(unplugged() && k <= 3);
            const bool eraseInUnit = started && !(unplugged() && k == 2) && !(failingWrite && k == 3);
            const bool recordInUnit = codeHandled && !(failingWrite && k == 5);
            const EmulatedTransmitter& t = tokens() ? token : remote;
            Memory record{};
            Put24(record, 0, t.serial & 0xFFFFFF);
            record[3] = static_cast<std::uint8_t>(t.serial >> 24);
            Put24(record, 4, t.counter);
            const std::size_t recordLength = tokens() ? 7 : 6;

            Memory imageExpected = imageBefore;
            Memory unitExpected = unitBefore;
            if (started) {
                zero(imageExpected, table, length);
                zero(imageExpected, serials, 16);
            }
            if (codeHandled) {
                std::copy_n(record.begin(), recordLength, imageExpected.begin() + static_cast<std::ptrdiff_t>(table));
                std::copy_n(record.begin(), 4, imageExpected.begin() + static_cast<std::ptrdiff_t>(serials));
            }
            if (eraseInUnit)
                zero(unitExpected, table, length);
            if (recordInUnit)
                std::copy_n(record.begin(), recordLength, unitExpected.begin() + static_cast<std::ptrdiff_t>(table));
            EXPECT_EQ(Differences(image(), imageExpected), "");
            EXPECT_EQ(Differences(unit->memory(), unitExpected), "");
            const bool taught = codeHandled && failed != 5;
            const QString firstRow = child<QLabel>(tokens() ? "Label39" : "Label34")->text();
            if (taught) {
                EXPECT_TRUE(firstRow.startsWith(QStringLiteral("1. Data produkcji"))) << firstRow.toStdString();
            } else if (started) {
                EXPECT_EQ(firstRow, QStringLiteral("1."));
            }
            const bool erased = started && failed != 3 && !(unplugged() && k <= 3);
            EXPECT_EQ(dialogs.beeps, (erased ? 1 : 0) + (taught ? 1 : 0));
            EXPECT_EQ(waitWindow(), nullptr);
            break;
        }
        case Op::EraseRemotes:
        case Op::EraseTokens: {
            const std::size_t table = tokens() ? layout::kTokens : layout::kRemotes;
            const std::size_t length = tokens() ? 28 : 24;
            const std::size_t serials = tokens() ? layout::kTokenSerials : layout::kRemoteSerials;
            Memory imageExpected = imageBefore;
            Memory unitExpected = unitBefore;
            if (failed != 1) {
                zero(imageExpected, table, length);
                zero(imageExpected, serials, 16);
                if (!(failed == 2 && failingWrite))
                    zero(unitExpected, table, length);
            }
            EXPECT_EQ(Differences(image(), imageExpected), "");
            EXPECT_EQ(Differences(unit->memory(), unitExpected), "");
            EXPECT_EQ(dialogs.beeps, failed == 0 ? 1 : 0);
            break;
        }
        case Op::ClearHistory: {
            Memory cleared = imageBefore;
            zero(cleared, layout::kClockSlot, 256 - layout::kClockSlot);
            cleared[layout::kHistoryPointer] = layout::kHistoryFirst;
            Memory unitExpected = unitBefore;
            if (failed != 1) {
                if (!(failed == 2 && failingWrite))
                    copyRange(unitExpected, cleared, 164, 58);
                if (failed == 0 || (failed == 3 && !failingWrite))
                    copyRange(unitExpected, cleared, 222, 34);
            }
            EXPECT_EQ(Differences(image(), failed == 1 ? imageBefore : cleared), "");
            EXPECT_EQ(Differences(unit->memory(), unitExpected), "");
            if (failed == 1) {
                EXPECT_EQ(historyShown(), historyBefore);
            } else {
                EXPECT_TRUE(historyShown().isEmpty());
            }
            break;
        }
        }
    }

    // The window between operations: nothing disabled or shown that a transfer holds.
    void expectIdle() const
    {
        EXPECT_TRUE(window->isEnabled());
        EXPECT_EQ(waitWindow(), nullptr);
        EXPECT_TRUE(child<QProgressBar>("ProgressBar1")->isHidden());
        for (const char* name : {"B_Odczyt", "B_Zapis", "BITBTN_ZapisPilot", "BitBtn1", "BTN_KasowanieHistorii"})
            EXPECT_TRUE(child<QWidget>(name)->isEnabled()) << name;
    }

    // Runs the operation under the watchdog; returns the virtual milliseconds it took.
    qint64 run()
    {
        std::unique_ptr<Ticker> watchdog = time.createTicker();
        watchdog->setSingleShot(true);
        QObject::connect(watchdog.get(), &Ticker::timeout, [this] {
            ADD_FAILURE() << "still running after " << bound() << " ms";
            // Takes every wait's reply away so that the operation ends.
            backend.unplug(*unit);
            if (TProgramowaniePilotToken* w = waitWindow())
                w->close();
        });
        watchdog->start(static_cast<int>(bound()) + 1);
        const qint64 started = time.elapsedMs();
        start();
        const qint64 took = time.elapsedMs() - started;
        watchdog->stop();
        settle();
        return took;
    }

    bool repeating = false;  // the fault-free repetition after the fault
    Memory imageBefore{};
    Memory unitBefore{};
    QStringList pagesBefore;
    QStringList historyBefore;
    std::uint32_t clockBefore = 0;

    EmulatedTransmitter remote = emulator::MakeRemote(2008, 5, 17, 291, 41);
    EmulatedTransmitter token = emulator::MakeToken(2007, 11, 30, 0x0FF, 0x01A2B2);
};

TEST_P(FaultMatrixTest, FailureIsReportedAndTheWindowWorksAgain)
{
    prepare();
    if (HasFatalFailure())
        return;
    imageBefore = image();
    unitBefore = unit->memory();
    pagesBefore = pagesShown();
    historyBefore = historyShown();
    clockBefore = unit->clock();

    arm();
    const qint64 took = run();
    disarm();
    EXPECT_LE(took, bound());

    const int failed = failedPosition();
    EXPECT_EQ(Commands(unit->wireLog()), expectedCommands());
    const auto [status, colour] = statusFor(failed);
    EXPECT_EQ(statusText(), status);
    if (colour != Colour::Any) {
        EXPECT_EQ(statusColour(), colourOf(colour));
    }
    if (c().fault == Fault::FailingWrite) {
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].icon, Dialogs::Icon::Error);
        EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Błąd"));
        EXPECT_EQ(dialogs.shown[0].text, kUsbWriteFailure);
    } else {
        EXPECT_EQ(dialogs.texts(), QStringList{});
    }
    expectMemory(failed);
    if (c().fault == Fault::None)
        return;

    if (unplugged()) {
        // Back in the waiting state, and the unit found again when it comes back.
        EXPECT_GE(releases, 1);
        EXPECT_FALSE(window->session().programming());
        EXPECT_FALSE(shown("PageControl1"));
        EXPECT_EQ(child<QLabel>("Label1")->text(), texts::kConnectMessage);
        EXPECT_TRUE(window->isEnabled());
        EXPECT_EQ(waitWindow(), nullptr);
        const int earlier = connections;
        backend.plug(*unit);
        ASSERT_TRUE(waitForConnections(earlier + 1));
        settle();
        EXPECT_EQ(statusText(), QStringLiteral("Odczytano"));
        EXPECT_EQ(Differences(image(), memoryExceptClock(unit->memory())), "");
        return;
    }

    expectIdle();
    // The same operation with nothing in the way.
    const QStringList pagesAfterFault = pagesShown();
    if (c().op == Op::Connect) {
        backend.unplug(*unit);
        ASSERT_TRUE(waitForReleases(releases + 1));
    }
    unit->clearWireLog();
    dialogs.shown.clear();
    dialogs.beeps = 0;
    clockBefore = unit->clock();
    repeating = true;
    EXPECT_LE(run(), bound());
    const auto [againStatus, againColour] = statusFor(0);
    EXPECT_EQ(statusText(), againStatus) << "repeated without the fault";
    EXPECT_EQ(dialogs.texts(), QStringList{});
    if (c().op != Op::Connect) {
        EXPECT_EQ(Commands(unit->wireLog()), faultFree());
    }
    expectIdle();
    if (c().op == Op::Read) {
        expectRead(Memory{}, 5, true);
        if (failed >= 6) {
            EXPECT_EQ(pagesAfterFault, pagesShown()) << "the pages were decoded from the blocks that came";
        }
    }
    if (c().op == Op::Connect)
        expectRead(Memory{}, 5, true);
    if (c().op == Op::Gate) {
        EXPECT_TRUE(window->session().programming());
    }
}

INSTANTIATE_TEST_SUITE_P(EveryOperationFaultAndCommand, FaultMatrixTest, ::testing::ValuesIn(AllCases()), CaseName);

}  // namespace
}  // namespace velmora::testing::pages
