/*
 * Follows a transmitter's press through the unit to the status report. A press advances the
 * transmitter's counter, looks its serial up in the tables of taught transmitters in memory, and
 * leaves a code to be reported. With monitoring on the code goes out at once; otherwise it waits
 * for the next status answer, and a later press replaces it. A taught remote can also arm or
 * disarm the unit. Tests compare raw report bytes as well as what DecodeRadioCode() makes of them.
 */
#include "unit_fixture.h"

#include "monitor/radio_code.h"

#include <string>

namespace velmora::emulator::testing {
namespace {

// Status report bytes of a radio code, written out here rather than taken from the decoder's
// constants, so that a slip in either shows.
constexpr int kFlags = 13;
// The low four bits hold the buttons; 0x10 marks a remote and 0x80 a token.
constexpr int kSource = 14;
constexpr std::uint8_t kAttached = 0x10;
constexpr std::uint8_t kRecognised = 0x20;
constexpr std::uint8_t kWeakBattery = 0x80;

// Needs a full-length report, because the decoder gets a bare pointer and no size.
ReceivedCode decode(const QByteArray& report)
{
    ReceivedCode code;
    DecodeRadioCode(reinterpret_cast<const std::uint8_t*>(report.constData()), code);
    return code;
}

bool carriesCode(const QByteArray& report)
{
    return byteAt(report, kFlags) & kAttached;
}

// A unit with monitoring on, its answer to CMD_MONITOR already collected.
class RadioTest : public UnitFixture {
protected:
    RadioTest()
    {
        send(commandReport(kMonitor, 1));
        // Left uncollected, this answer would be counted by pressAndCollect() as a second report.
        sent();
    }

    // The one report a press sends at once.
    QByteArray pressAndCollect(EmulatedTransmitter& t, std::uint8_t buttons)
    {
        // The transmitter is passed by reference and its counter moves on, so callers can press
        // the same one again.
        unit.press(t, buttons);
        const auto r = sent();
        EXPECT_EQ(r.size(), 1u);
        // An ASSERT cannot be used in a function that returns a value, so after a failed count the
        // test goes on; 64 zero bytes keep the later byte checks within bounds.
        return r.empty() ? QByteArray(64, '\0') : r.front();
    }

    // Puts a serial into a slot the way the application's teaching writes it.
    void teach(std::uint8_t slotOffset, std::uint32_t serial)
    {
        // The serial is stored low byte first. The rest of the slot, after these four bytes, is
        // left as it was.
        const std::vector<std::uint8_t> word{static_cast<std::uint8_t>(serial), static_cast<std::uint8_t>(serial >> 8),
                                             static_cast<std::uint8_t>(serial >> 16),
                                             static_cast<std::uint8_t>(serial >> 24)};
        send(commandReport(kWrite, slotOffset, 4, word));
        sent();
    }
};

struct PressCase {
    const char* name;
    EmulatedTransmitter transmitter;
    std::uint8_t buttons;
    bool taught;
    std::uint8_t flags;   // byte 13
    std::uint8_t source;  // byte 14
    std::uint32_t counterAfter;
};

// The remote goes from 1000 to 1001. The token goes from 0x12FFFF to 0x130000, which needs a
// counter wider than 16 bits.
const EmulatedTransmitter kNewRemote = MakeRemote(2008, 3, 9, 77, 1000);
const EmulatedTransmitter kNewToken = MakeToken(1999, 11, 30, 4095, 0x12FFFF);

// Works on a copy, so the shared constants keep their good battery.
EmulatedTransmitter weak(EmulatedTransmitter t)
{
    t.weakBattery = true;
    return t;
}

class PressTest : public RadioTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(PressTest, ReportCarriesTheCodeTheTransmitterSent)
{
    const PressCase& c = GetParam();
    // A copy, because the press changes the counter and the parameter is constant.
    EmulatedTransmitter t = c.transmitter;
    // Remote slots start at 3 and take 6 bytes each, so slot 2 is at 9; token slots start at 27
    // and take 7, so slot 3 is at 41. Four remote slots end exactly where the tokens begin.
    if (c.taught)
        teach(t.token ? 27 + 2 * 7 : 3 + 6, t.serial);  // slot 3 of tokens, slot 2 of remotes

    const QByteArray report = pressAndCollect(t, c.buttons);
    // The counter moves before sending, so the report carries the new value, not the old one.
    EXPECT_EQ(t.counter, c.counterAfter);
    EXPECT_EQ(byteAt(report, 0), kReportStatus);
    EXPECT_EQ(byteAt(report, kFlags), c.flags);
    EXPECT_EQ(byteAt(report, kSource), c.source);

    const ReceivedCode code = decode(report);
    EXPECT_EQ(code.serial, t.serial);
    EXPECT_EQ(code.counter, c.counterAfter);
    EXPECT_EQ(code.recognised, c.taught);
    EXPECT_EQ(code.fromRemote, !t.token);
    EXPECT_EQ(code.fromToken, t.token);
}

// Byte 13 adds 0x10 for a code, 0x20 for a taught transmitter and 0x80 for a weak battery; all
// three make 0xB0. Byte 14 adds the buttons to the kind: 0x0A on a remote gives 0x1A, and 0xF8
// loses its upper half and gives 0x18.
INSTANTIATE_TEST_SUITE_P(
    Transmitters, PressTest,
    ::testing::Values(PressCase{"NewRemote", kNewRemote, 0x01, false, 0x10, 0x11, 1001},
                      PressCase{"TaughtRemote", kNewRemote, 0x04, true, 0x30, 0x14, 1001},
                      PressCase{"NewToken", kNewToken, 0x01, false, 0x10, 0x81, 0x130000},
                      PressCase{"TaughtToken", kNewToken, 0x00, true, 0x30, 0x80, 0x130000},
                      PressCase{"WeakBatteryRemote", weak(kNewRemote), 0x0A, false, 0x90, 0x1A, 1001},
                      PressCase{"WeakBatteryTaughtToken", weak(kNewToken), 0x08, true, 0xB0, 0x88, 0x130000},
                      PressCase{"HighButtonBitsIgnored", kNewRemote, 0xF8, false, 0x10, 0x18, 1001}),
    [](const ::testing::TestParamInfo<PressCase>& info) { return std::string(info.param.name); });

struct WrapCase {
    const char* name;
    EmulatedTransmitter transmitter;
    std::uint32_t first;
    std::uint32_t second;
};

class CounterTest : public RadioTest, public ::testing::WithParamInterface<WrapCase> {};

// Both presses use the same object, so the second starts from the counter the first one left.
TEST_P(CounterTest, AdvancesByOnePerPressWithinItsWidth)
{
    EmulatedTransmitter t = GetParam().transmitter;
    EXPECT_EQ(decode(pressAndCollect(t, 0x01)).counter, GetParam().first);
    EXPECT_EQ(decode(pressAndCollect(t, 0x01)).counter, GetParam().second);
    EXPECT_EQ(t.counter, GetParam().second);
}

// A remote's counter has 16 bits: 0xFFFE goes to 0xFFFF and then 0. A token's has 24, so 0xFFFF
// carries on to 0x10000, and the wrap to 0 comes after 0xFFFFFF.
INSTANTIATE_TEST_SUITE_P(
    Counters, CounterTest,
    ::testing::Values(WrapCase{"Remote", MakeRemote(2007, 1, 1, 1, 41), 42, 43},
                      WrapCase{"RemoteWrapsAt16Bits", MakeRemote(2007, 1, 1, 1, 0xFFFE), 0xFFFF, 0},
                      WrapCase{"TokenCarriesInto24Bits", MakeToken(2007, 1, 1, 1, 0xFFFF), 0x10000, 0x10001},
                      WrapCase{"TokenWrapsAt24Bits", MakeToken(2007, 1, 1, 1, 0xFFFFFE), 0xFFFFFF, 0}),
    [](const ::testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

TEST_F(RadioTest, CodeTravelsInExactlyOneReport)
{
    EmulatedTransmitter t = kNewRemote;
    EXPECT_TRUE(carriesCode(pressAndCollect(t, 0x01)));
    EXPECT_FALSE(unit.codePending());

    // Monitoring sends a status report every 250 ms, so a second brings four, none of which may
    // repeat the code.
    time.advance(1000);
    const auto later = sent();
    ASSERT_EQ(later.size(), 4u);
    for (const QByteArray& r : later) {
        // Bytes 13 to 22 must be cleared completely, not just the flag that announces a code.
        for (int i = kFlags; i <= 22; ++i)
            EXPECT_EQ(byteAt(r, i), 0) << "byte " << i;
    }
    EXPECT_FALSE(carriesCode(unit.statusReport()));
}

TEST_F(RadioTest, RecognitionLooksInTheTableOfTheTransmittersKind)
{
    EmulatedTransmitter remote = kNewRemote;
    EmulatedTransmitter token = kNewToken;
    teach(27 + 3 * 7, remote.serial);  // a remote's serial in the last token slot
    teach(3 + 3 * 6, token.serial);    // a token's serial in the last remote slot
    EXPECT_FALSE(unit.recognises(remote));
    EXPECT_FALSE(unit.recognises(token));

    // These writes replace the serials put in the wrong tables above, so each one now sits in the
    // table of its own kind.
    teach(3 + 3 * 6, remote.serial);
    teach(27 + 3 * 7, token.serial);
    EXPECT_TRUE(decode(pressAndCollect(remote, 0x04)).recognised);
    EXPECT_TRUE(decode(pressAndCollect(token, 0x00)).recognised);

    // Erased slots are zero, which matches no transmitter.
    teach(3 + 3 * 6, 0);
    // The serial is gone from memory and the very next press is no longer recognised, so the
    // lookup goes by the current contents.
    EXPECT_FALSE(decode(pressAndCollect(remote, 0x04)).recognised);
}

TEST_F(RadioTest, FactoryRemoteIsTheOneTaughtInSlot1)
{
    const auto memory = EmulatedUnit::factoryMemory();
    EmulatedTransmitter t = EmulatedUnit::factoryRemote();
    EXPECT_FALSE(t.token);
    // Year code 3, month 6, day 17 and number 1234 pack to 0x036114D2.
    EXPECT_EQ(t.serial, TransmitterSerial(2009, 6, 17, 1234));
    // The top byte is widened before the shift, since a value of 0x80 or more shifted by 24 does
    // not fit an int.
    EXPECT_EQ(t.serial, memory[3] | memory[4] << 8 | memory[5] << 16 | std::uint32_t{memory[6]} << 24);
    EXPECT_EQ(t.counter, memory[7] | memory[8] << 8u);

    const ReceivedCode code = decode(pressAndCollect(t, 0x04));
    EXPECT_TRUE(code.recognised);
    // The remote starts at the counter stored in its slot, so its first press is one ahead of
    // memory.
    EXPECT_EQ(code.counter, (memory[7] | memory[8] << 8u) + 1u);
}

struct AlarmCase {
    const char* name;
    bool taught;
    bool token;
    bool service;
    bool armedBefore;
    std::uint8_t buttons;
    bool armedAfter;
};

class RemoteWorksAlarmTest : public RadioTest, public ::testing::WithParamInterface<AlarmCase> {};

TEST_P(RemoteWorksAlarmTest, OnlyATaughtRemoteArmsOrDisarms)
{
    const AlarmCase& c = GetParam();
    EmulatedTransmitter t = c.token ? kNewToken : kNewRemote;
    if (c.taught)
        teach(c.token ? 27 : 3, t.serial);
    unit.setService(c.service);
    unit.setArmed(c.armedBefore);
    // Monitoring is on, so the two settings above may have sent reports of their own; they are
    // cleared before the press is counted.
    sent();

    // The press and what it did arrive together.
    const QByteArray report = pressAndCollect(t, c.buttons);
    EXPECT_EQ(unit.armed(), c.armedAfter);
    // Bit 0x02 of byte 6 is the armed state, which must already show the effect of this press.
    EXPECT_EQ(bool(byteAt(report, 6) & 0x02), c.armedAfter);
    EXPECT_TRUE(carriesCode(report));
}

// Button 0x01 arms and 0x02 disarms, and neither toggles: arming an armed unit leaves it armed.
// Pressing both together does nothing, and neither does a token, an untaught remote or a press
// during service.
INSTANTIATE_TEST_SUITE_P(
    Presses, RemoteWorksAlarmTest,
    ::testing::Values(AlarmCase{"TaughtButton1Arms", true, false, false, false, 0x01, true},
                      AlarmCase{"TaughtButton2Disarms", true, false, false, true, 0x02, false},
                      AlarmCase{"TaughtButton1KeepsArmed", true, false, false, true, 0x01, true},
                      AlarmCase{"TaughtBothButtonsDoNothing", true, false, false, false, 0x03, false},
                      AlarmCase{"TaughtButton3DoesNothing", true, false, false, true, 0x04, true},
                      AlarmCase{"NewRemoteCannotArm", false, false, false, false, 0x01, false},
                      AlarmCase{"NewRemoteCannotDisarm", false, false, false, true, 0x02, true},
                      AlarmCase{"TaughtTokenCannotArm", true, true, false, false, 0x01, false},
                      AlarmCase{"NotInService", true, false, true, false, 0x01, false}),
    [](const ::testing::TestParamInfo<AlarmCase>& info) { return std::string(info.param.name); });

using QuietRadioTest = UnitFixture;

TEST_F(QuietRadioTest, WithMonitoringOffTheCodeComesWithTheNextStatusAnswer)
{
    EmulatedTransmitter t = kNewToken;
    unit.press(t, 0x01);
    // Long enough for twenty monitoring reports if monitoring were on.
    time.advance(5000);
    EXPECT_TRUE(sent().empty()) << "the unit reports nothing unprompted";
    EXPECT_TRUE(unit.codePending());

    send(commandReport(kStatus));
    auto r = sent();
    ASSERT_EQ(r.size(), 1u);
    ASSERT_TRUE(carriesCode(r[0]));
    EXPECT_EQ(decode(r[0]).serial, t.serial);
    // The press has already advanced the counter in t, so the two values must agree.
    EXPECT_EQ(decode(r[0]).counter, t.counter);

    send(commandReport(kStatus));
    r = sent();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_FALSE(carriesCode(r[0]));
}

TEST_F(QuietRadioTest, ALaterPressReplacesACodeNotYetReported)
{
    EmulatedTransmitter first = kNewRemote;
    EmulatedTransmitter second = kNewToken;
    unit.press(first, 0x01);
    unit.press(second, 0x01);

    send(commandReport(kStatus));
    const auto r = sent();
    ASSERT_EQ(r.size(), 1u);
    // The unit holds one code at a time, so the remote's press is not reported at all.
    EXPECT_EQ(decode(r[0]).serial, second.serial);
    EXPECT_TRUE(decode(r[0]).fromToken);
}

TEST_F(QuietRadioTest, ALostStatusAnswerDoesNotLoseTheCode)
{
    EmulatedTransmitter t = kNewRemote;
    unit.press(t, 0x01);
    // The dropped answer must not use up the code; it stays pending until a report has really gone
    // out, and the next status answer carries it.
    unit.dropReplyToNth(1);
    send(commandReport(kStatus));
    EXPECT_TRUE(sent().empty());

    send(commandReport(kStatus));
    const auto r = sent();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_TRUE(carriesCode(r[0]));
}

TEST(TransmitterTest, SerialPacksDateAndNumber)
{
    struct Case {
        int year;
        std::uint32_t yearCode;
    };
    // The year code counts from 2006 and wraps at 16: 2010 gives 4, 2005 is one year before and
    // gives 15, and 1995 is eleven before and gives 5.
    for (const Case& c : {Case{2006, 0}, Case{2010, 4}, Case{1995, 5}, Case{2005, 15}}) {
        const std::uint32_t serial = TransmitterSerial(c.year, 12, 31, 0xABC);
        EXPECT_EQ(serial >> 24, c.yearCode) << c.year;
        // From the top down, the serial holds the year code in 8 bits, the month in 4, the day in
        // 8 and the number in 12.
        EXPECT_EQ(serial >> 20 & 0xF, 12u);
        EXPECT_EQ(serial >> 12 & 0xFF, 31u);
        EXPECT_EQ(serial & 0xFFF, 0xABCu);
    }
    EXPECT_EQ(TransmitterSerial(2010, 15, 255, 0xFFFF), 0x04FFFFFFu) << "every field keeps to its bits";
    EXPECT_FALSE(MakeRemote(2009, 1, 1, 1).token);
    EXPECT_TRUE(MakeToken(2009, 1, 1, 1).token);
    // Starting counters are cut to the width of their kind, 16 bits for a remote and 24 for a
    // token, by dropping the upper bits.
    EXPECT_EQ(MakeRemote(2009, 1, 1, 1, 0x12345).counter, 0x2345u);
    EXPECT_EQ(MakeToken(2009, 1, 1, 1, 0x1234567).counter, 0x234567u);
}

}  // namespace
}  // namespace velmora::emulator::testing
