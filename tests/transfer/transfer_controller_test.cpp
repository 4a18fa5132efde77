/*
 * Drives a TransferController against a scripted unit and checks which commands leave, which image
 * bytes change and in what order the window, dialogs and encoder are called. The fixture sends the
 * controller's callbacks to one EventLog while FakeUnit records the commands, so tests compare two
 * lists. The two Click methods ask the unit for its state first and may refuse; the two Execute
 * methods go straight to the blocks. A read copies unit memory into the shared image and then
 * decodes it, while a write encodes into that image before sending a part of it.
 */
#include "settings/memory_map.h"
#include "session/transfer_controller.h"
#include "transfer_fakes.h"

#include <gtest/gtest.h>

#include <ostream>

namespace velmora::testing {
namespace {

// Members are built in the order they are declared. The log must come before the view, the image
// and state before the unit, and the controller last, because it is handed the state, map, dialogs
// and view above it.
class TransferTest : public ::testing::Test {
protected:
    TransferTest()
    {
        map.select("V1.61");
        for (std::size_t i = 0; i < DeviceImage::kSize; ++i)
            image.setByte(i, kOld);
        // Boxes join the same log as the view's calls, which is how a test tells status-then-box
        // from box-then-status.
        dialogs.onMessage = [this](const FakeDialogs::Shown& s) {
            log.add(QStringLiteral("box %1|%2|%3").arg(IconName(s.icon), s.title, s.text));
        };
    }

    static QString IconName(Dialogs::Icon icon)
    {
        return icon == Dialogs::Icon::Warning ? QStringLiteral("warning") : QStringLiteral("other");
    }

    // The commands sent, as "command address length".
    QStringList commands() const
    {
        QStringList out;
        for (const FakeUnit::Sent& s : unit.sent) {
            out << QStringLiteral("%1 %2 %3")
                       .arg(s.command == CMD_STATUS ? QStringLiteral("STATUS")
                            : s.command == CMD_READ ? QStringLiteral("READ")
                                                    : QStringLiteral("WRITE"))
                       .arg(s.parameter)
                       .arg(s.length);
        }
        return out;
    }

    bool imageRange(std::size_t from, std::size_t to, bool fromUnit) const
    {
        // Both ends count, so 0 to 57 is the first block. Unit memory holds 0xC0 ^ (i * 13) cut to
        // a byte, a different value at each of the 256 places, so a block stored at the wrong
        // address shows. Byte 213 equals kOld (213 * 13 = 2769, low byte 0xD1, and 0xC0 ^ 0xD1 =
        // 0x11); the rest of a range tells old from new.
        for (std::size_t i = from; i <= to; ++i) {
            if (image.byte(i) != (fromUnit ? unit.memory[i] : kOld))
                return false;
        }
        return true;
    }

    static constexpr std::uint8_t kOld = 0x11;

    EventLog log;
    DeviceImage image;
    MemoryMap map;
    // What the controller believes about the unit. An answered status query overwrites it from
    // unit.state, so tests set unit.state to describe the unit and this field to describe stale
    // knowledge.
    UnitState state;
    FakeDialogs dialogs;
    FakeTransferView view{log};
    FakeUnit unit{image, state};
    bool encodeAnswer = true;
    TransferController controller{
        [this](std::uint8_t c, std::uint8_t p, std::uint8_t l) { return unit.send(c, p, l); },
        state,
        map,
        dialogs,
        view,
        [this](bool rebuild) { log.add(QStringLiteral("decode %1").arg(rebuild ? "with events" : "pages only")); },
        [this] {
            log.add(QStringLiteral("encode"));
            // What encoding would do: the pages go into SettingsBlock.
            image.setByte(55, 0xE5);
            // Bytes 55 and 88 are the first and last of the 34 sent (55 + 34 - 1 = 88), so both
            // ends show that encoding came before sending.
            image.setByte(88, 0x02);
            return encodeAnswer;
        }};
};

// Four blocks of 58 bytes reach 232, and the last takes the remaining 24, up to 256.
const QStringList kFullRead = {"READ 0 58", "READ 58 58", "READ 116 58", "READ 174 58", "READ 232 24"};

// ---------------------------------------------------------------------------------------
// Guards

struct GuardCase {
    const char* name;
    // The flags stand in the order armed, service, anti-theft unauthorised, anti-hijack
    // unauthorised, as the named cases below show.
    UnitState state;
    QStringList log;  // empty: the transfer runs
};

void PrintTo(const GuardCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReadGuardTest : public TransferTest, public ::testing::WithParamInterface<GuardCase> {};

// Armed or service refuses a read; the two unauthorised locks let it through. A refusal ends after
// the status query with the image untouched.
TEST_P(ReadGuardTest, RefusesArmedOrServiceWithStatusBeforeBox)
{
    unit.state = GetParam().state;
    controller.bOdczytClick();
    if (GetParam().log.isEmpty()) {
        EXPECT_EQ(commands(), QStringList{"STATUS 0 0"} + kFullRead);
        EXPECT_TRUE(imageRange(0, 255, true));
    } else {
        EXPECT_EQ(log.lines, GetParam().log);
        EXPECT_EQ(commands(), QStringList{"STATUS 0 0"});
        EXPECT_TRUE(imageRange(0, 255, false));
    }
}

const QString kArmedReadStatus = "status Alarm w stanie uzbrojonym. Odczyt nie jest możliwy. [error]";
const QString kArmedReadBox = "box warning|Ostrzeżenie|Alarm w stanie uzbrojonym!\nOdczyt nie jest możliwy";

// Armed is tested before service: with both set, the armed texts appear. The service row also sets
// both lock flags, which changes nothing in its messages.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadGuardTest,
    ::testing::Values(
        GuardCase{"idle", {}, {}},
        GuardCase{"antiTheftUnauthorised", {false, false, true, false}, {}},
        GuardCase{"antiHijackUnauthorised", {false, false, false, true}, {}},
        GuardCase{"armed", {true, false, false, false}, {kArmedReadStatus, kArmedReadBox}},
        GuardCase{"service",
                  {false, true, true, true},
                  {"status Alarm w stanie serwisowym. Odczyt nie jest możliwy. [error]",
                   "box warning|Ostrzeżenie|Alarm w stanie serwisowym!\nOdczyt nie jest możliwy"}},
        GuardCase{"armedAndService", {true, true, false, false}, {kArmedReadStatus, kArmedReadBox}}),
    [](const auto& info) { return std::string(info.param.name); });

class WriteGuardTest : public TransferTest, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(WriteGuardTest, RefusesFirstSetStateWithBoxBeforeStatus)
{
    unit.state = GetParam().state;
    controller.bZapisClick();
    if (GetParam().log.isEmpty()) {
        EXPECT_EQ(commands(), (QStringList{"STATUS 0 0", "WRITE 55 34", "WRITE 55 34"}));
        // value(0) gives an empty string on an empty log, so a missing entry fails the comparison
        // instead of reading past the end.
        EXPECT_EQ(log.lines.value(0), "encode");
    } else {
        EXPECT_EQ(log.lines, GetParam().log);  // nothing encoded
        EXPECT_EQ(commands(), QStringList{"STATUS 0 0"});
        EXPECT_TRUE(imageRange(0, 255, false));
    }
}

QStringList WriteRefusal(const QString& box, const QString& status)
{
    return {"box warning|Ostrzeżenie|" + box, "status " + status + " [error]"};
}

const QStringList kArmedWrite = WriteRefusal("Alarm w stanie uzbrojonym!\nZapis nie jest możliwy",
                                             "Alarm w stanie uzbrojonym. Zapis nie jest możliwy.");
const QStringList kServiceWrite = WriteRefusal("Alarm w stanie serwisowym!\nZapis nie jest możliwy",
                                               "Alarm w stanie serwisowym. Zapis nie jest możliwy.");
const QStringList kAntiTheftWrite = WriteRefusal(
    "Blokada antykradzieżowa nieautoryzowana!\nZapis nie jest możliwy\nAutoryzuj blokadę antykradzieżową",
    "Blokada antykradzieżowa nieautoryzowana. Zapis nie jest możliwy.");
const QStringList kAntiHijackWrite = WriteRefusal(
    "Blokada antynapadowa nieautoryzowana!\nZapis nie jest możliwy\nAutoryzuj blokadę antynapadową",
    "Blokada antynapadowa nieautoryzowana. Zapis nie jest możliwy.");

// Each refusal row also sets the flags that rank below it, so the expected text proves the order
// armed, service, anti-theft, anti-hijack. {false, false, true, true} has to give the anti-theft
// texts.
INSTANTIATE_TEST_SUITE_P(Table, WriteGuardTest,
                         ::testing::Values(GuardCase{"idle", {}, {}},
                                           GuardCase{"armed", {true, true, true, true}, kArmedWrite},
                                           GuardCase{"service", {false, true, true, true}, kServiceWrite},
                                           GuardCase{"antiTheft", {false, false, true, true}, kAntiTheftWrite},
                                           GuardCase{"antiHijack", {false, false, false, true}, kAntiHijackWrite}),
                         [](const auto& info) { return std::string(info.param.name); });

// B_Zapis takes the pages before it asks the unit for its state (a slow unit may take seconds
// to answer); the toolbar's Zapis, which asks nothing, takes them as it starts. Each Zapis takes
// them once, afresh.
TEST_F(TransferTest, ZapisTakesThePagesBeforeTheStateQuery)
{
    // The returned encoder copies the number, so its log line names the capture that made it even
    // after the counter moves on.
    int captures = 0;
    controller.setCapture([this, &captures]() -> TransferController::Encode {
        const int taken = ++captures;
        log.add(QStringLiteral("capture %1 (%2 sent)").arg(taken).arg(unit.sent.size()));
        return [this, taken] {
            log.add(QStringLiteral("encode capture %1").arg(taken));
            image.setByte(55, 0xE5);
            return true;
        };
    });
    EXPECT_EQ(controller.bZapisClick(), UnitOutcome::Done);
    EXPECT_EQ(commands(), (QStringList{"STATUS 0 0", "WRITE 55 34", "WRITE 55 34"}));
    EXPECT_EQ(log.lines.value(0), QStringLiteral("capture 1 (0 sent)"));
    EXPECT_EQ(log.lines.value(1), QStringLiteral("encode capture 1"));
    // Once a capture is set, the encoder it returns replaces the fixture's own, whose line would
    // be plain "encode".
    EXPECT_FALSE(log.lines.contains(QStringLiteral("encode")));

    // Clearing the log leaves unit.sent alone. The first write sent one STATUS and two WRITEs,
    // hence "3 sent" when the second one starts.
    log.lines.clear();
    EXPECT_EQ(controller.actionZapisDoUrzadzeniaExecute(), UnitOutcome::Done);
    EXPECT_EQ(log.lines.value(0), QStringLiteral("capture 2 (3 sent)"));
    EXPECT_EQ(log.lines.value(1), QStringLiteral("encode capture 2"));
}

TEST_F(TransferTest, GuardsReportAStatusQueryWithoutReplyInTheirOwnWords)
{
    // Commands are counted per kind over the whole test: query 1 belongs to the read click and
    // query 2 to the write click.
    unit.silence(CMD_STATUS, 1);
    unit.silence(CMD_STATUS, 2);
    controller.bOdczytClick();
    controller.bZapisClick();
    EXPECT_EQ(log.lines, (QStringList{"status Błąd odczytu z urządzenia [error]",
                                      "status Błąd zapisu do urządzenia [error]"}));
    EXPECT_EQ(commands(), (QStringList{"STATUS 0 0", "STATUS 0 0"}));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(TransferTest, GuardTestsTheStateTheStatusQueryBrought)
{
    state.armed = true;  // left from an earlier report; the unit is idle now
    // The answer to STATUS replaces the stale flag before the guard looks at it. A guard that
    // looked first would refuse this read.
    controller.bOdczytClick();
    EXPECT_EQ(commands(), QStringList{"STATUS 0 0"} + kFullRead);
}

// ---------------------------------------------------------------------------------------
// Read

TEST_F(TransferTest, ReadFetchesFiveBlocksWithProgressAndDecodesWithTheEventList)
{
    // The toolbar read sends no STATUS. Decoding follows the success text, and the buttons come
    // back last, after the bar is hidden.
    controller.actionOdczytExecute();
    EXPECT_EQ(commands(), kFullRead);
    EXPECT_TRUE(imageRange(0, 255, true));
    EXPECT_EQ(log.lines, (QStringList{"buttons off", "status Odczyt... [information]", "progress 5 1 1", "progress show",
                                      "progress step", "progress step", "progress step", "progress step",
                                      "progress step", "status Odczytano [success]", "decode with events",
                                      "progress hide", "buttons on"}));
}

TEST_F(TransferTest, ReadStoppedAtBlockTwoKeepsThePagesAndOnlyTheFirstBlockIsNew)
{
    // With the second request unanswered, the other three are not sent and the log has no "decode"
    // line. Bytes 0 to 57 are already overwritten in the image and stay so.
    unit.silence(CMD_READ, 2);
    controller.actionOdczytExecute();
    EXPECT_EQ(commands(), (QStringList{"READ 0 58", "READ 58 58"}));
    EXPECT_TRUE(imageRange(0, 57, true));
    EXPECT_TRUE(imageRange(58, 255, false));
    EXPECT_EQ(log.lines, (QStringList{"buttons off", "status Odczyt... [information]", "progress 5 1 1", "progress show",
                                      "progress step", "status Błąd odczytu z urządzenia [error]", "progress hide",
                                      "buttons on"}));
}

TEST_F(TransferTest, ReadWithoutTheLastBlockStillRefreshesThePages)
{
    // Losing the fifth block differs from losing the second: the error is shown, yet decoding
    // still runs, with the event list. mid(4) below skips the lines up to "progress show".
    unit.silence(CMD_READ, 5);
    controller.actionOdczytExecute();
    EXPECT_EQ(commands(), kFullRead);
    EXPECT_TRUE(imageRange(0, 231, true));
    EXPECT_TRUE(imageRange(232, 255, false));
    EXPECT_EQ(log.lines.mid(4), (QStringList{"progress step", "progress step", "progress step", "progress step",
                                             "status Błąd odczytu z urządzenia [error]", "decode with events",
                                             "progress hide", "buttons on"}));
}

TEST_F(TransferTest, ButtonsStayDisabledWhileEveryBlockIsRead)
{
    // A second controller shares the view but wraps send, noting the button state as each command
    // leaves. Five reads and two writes give the seven entries expected below.
    std::vector<bool> enabledDuringSend;
    TransferController watched(
        [&](std::uint8_t c, std::uint8_t p, std::uint8_t l) {
            enabledDuringSend.push_back(view.buttonsEnabled);
            return unit.send(c, p, l);
        },
        state, map, dialogs, view, [](bool) {}, [] { return true; });
    watched.actionOdczytExecute();
    watched.actionZapisDoUrzadzeniaExecute();
    EXPECT_EQ(enabledDuringSend, std::vector<bool>(7, false));
    EXPECT_TRUE(view.buttonsEnabled);
}

// ---------------------------------------------------------------------------------------
// Write

TEST_F(TransferTest, WriteEncodesFirstThenSendsSettingsBlockTwice)
{
    controller.actionZapisDoUrzadzeniaExecute();
    const auto writes = unit.sentOf(CMD_WRITE);
    ASSERT_EQ(writes.size(), 2u);
    for (const FakeUnit::Sent& w : writes) {
        EXPECT_EQ(w.parameter, 55);
        EXPECT_EQ(w.length, 34);
        const auto expected = image.bytes().subspan(55, 34);
        EXPECT_TRUE(std::equal(w.data.begin(), w.data.end(), expected.begin(), expected.end()));
        EXPECT_EQ(w.data.front(), 0xE5);  // encoded before it went out
        EXPECT_EQ(w.data.back(), 0x02);
    }
    EXPECT_EQ(unit.sent.size(), 2u);  // nothing read back
    // The success text comes before the last progress step, whereas a read finishes its steps
    // first.
    EXPECT_EQ(log.lines, (QStringList{"encode", "buttons off", "status Zapis... [information]", "progress 2 1 1",
                                      "progress show", "progress step", "status Zapisano [success]", "progress step",
                                      "progress hide", "buttons on"}));
}

TEST_F(TransferTest, RefusedEncodingSendsNothingAndTouchesNothing)
{
    // Encoding runs before the buttons and the progress bar are touched, so a refusal leaves
    // nothing to undo in the window.
    encodeAnswer = false;
    controller.actionZapisDoUrzadzeniaExecute();
    EXPECT_TRUE(unit.sent.empty());
    EXPECT_EQ(log.lines, QStringList{"encode"});
}

struct WriteFailureCase {
    const char* name;
    std::size_t silentWrite;
    QStringList commands;
    QStringList tail;  // the log after the progress bar was shown
};

void PrintTo(const WriteFailureCase& c, std::ostream* os)
{
    *os << c.name;
}

class WriteFailureTest : public TransferTest, public ::testing::WithParamInterface<WriteFailureCase> {};

TEST_P(WriteFailureTest, IsReportedInRedAndKeepsTheEncodedImage)
{
    unit.silence(CMD_WRITE, GetParam().silentWrite);
    controller.actionZapisDoUrzadzeniaExecute();
    EXPECT_EQ(commands(), GetParam().commands);
    // Five lines precede the tail: encode, buttons off, the status, the progress range and
    // progress show.
    EXPECT_EQ(log.lines.mid(5), GetParam().tail);
    EXPECT_EQ(image.byte(55), 0xE5);
}

// If the first write gets no reply, the second is not sent and the bar makes no step. If the
// second gets none, one step is logged and the success text does not appear.
INSTANTIATE_TEST_SUITE_P(
    Writes, WriteFailureTest,
    ::testing::Values(WriteFailureCase{"first",
                                       1,
                                       {"WRITE 55 34"},
                                       {"status Błąd zapisu do urządzenia [error]", "progress hide", "buttons on"}},
                      WriteFailureCase{"second",
                                       2,
                                       {"WRITE 55 34", "WRITE 55 34"},
                                       {"progress step", "status Błąd zapisu do urządzenia [error]", "progress hide",
                                        "buttons on"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora::testing
