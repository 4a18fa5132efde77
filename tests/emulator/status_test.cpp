/*
 * Puts an emulated unit into known states through its setters, its memory and write commands, then
 * reads the status report to see which bit each condition sets. statusByte() makes a round trip
 * per call and expects exactly one report back, so reports still waiting must be drained with
 * sent() before it. Time stands still until a test calls time.advance(), which makes the pulse,
 * clock and interval checks exact to the millisecond. The monitoring tests look instead at reports
 * the unit sends unasked.
 */
#include "unit_fixture.h"

namespace velmora::emulator::testing {
namespace {

using StatusTest = UnitFixture;

struct InputCase {
    const char* name;
    UnitInputs inputs;
    // The whole byte is compared, so a stray bit from another input fails the case too.
    std::uint8_t byte12;
};

class InputTest : public UnitFixture, public ::testing::WithParamInterface<InputCase> {};

TEST_P(InputTest, InputsShowInByte12)
{
    unit.setInputs(GetParam().inputs);
    EXPECT_EQ(statusByte(12), GetParam().byte12);
}

// Each input has its own bit, and together they give 0x01 + 0x02 + 0x04 + 0x08 + 0x40 = 0x4F; bits
// 4 and 5 stay clear.
INSTANTIATE_TEST_SUITE_P(
    Inputs, InputTest,
    ::testing::Values(InputCase{"None", {}, 0x00},
                      InputCase{"Ignition", {.ignition = true}, 0x01},
                      InputCase{"DoorSwitch1", {.doorSwitch1 = true}, 0x02},
                      InputCase{"DoorSwitch2", {.doorSwitch2 = true}, 0x04},
                      InputCase{"Sensor", {.sensor = true}, 0x08},
                      InputCase{"Button", {.button = true}, 0x40},
                      InputCase{"All", {true, true, true, true, true}, 0x4F}),
    [](const ::testing::TestParamInfo<InputCase>& info) { return std::string(info.param.name); });

TEST_F(StatusTest, StateBitsFollowTheSetters)
{
    // A disarmed unit with the factory settings reports nothing but its clock.
    const QByteArray idle = unit.statusReport();
    // Byte 0 is left out because it carries the report's kind, not state.
    for (int i = 1; i < 64; ++i) {
        if (i < 24 || i > 26) {
            EXPECT_EQ(byteAt(idle, i), 0) << "byte " << i;
        }
    }

    unit.setArmed(true);
    EXPECT_EQ(statusByte(6), 0x02);
    // Armed (0x02) and service (0x08) are independent bits: both give 0x0A, and disarming leaves
    // 0x08.
    unit.setService(true);
    EXPECT_EQ(statusByte(6), 0x0A);
    unit.setArmed(false);
    EXPECT_EQ(statusByte(6), 0x08);
    // Service must be off again, since the anti-hijack checks below compare the same byte 6 as a
    // whole.
    unit.setService(false);

    unit.setAntiHijack(AntiHijackState::Triggered);
    EXPECT_EQ(statusByte(6), 0x80);
    // Alarm keeps the 0x80 of Triggered and adds 0x40; Authorised clears both.
    unit.setAntiHijack(AntiHijackState::Alarm);
    EXPECT_EQ(statusByte(6), 0xC0);
    unit.setAntiHijack(AntiHijackState::Authorised);
    EXPECT_EQ(statusByte(6), 0x00);

    unit.setSensorBypassed(true);
    EXPECT_EQ(statusByte(7), 0x20);
    unit.setAntiTheftUnauthorised(true);
    unit.setManualProgramming(true);
    EXPECT_EQ(statusByte(8), 0x03);
    unit.setLineFaults({.turnSignals = true, .siren = false});
    EXPECT_EQ(statusByte(5), 0x02);
    // The setter replaces the whole set of faults: the turn signal bit goes away, giving 0x04 and
    // not 0x06.
    unit.setLineFaults({.turnSignals = false, .siren = true});
    EXPECT_EQ(statusByte(5), 0x04);
}

TEST_F(StatusTest, LockProgrammedBitsFollowTheOptionFlagsInMemory)
{
    EXPECT_EQ(statusByte(9), 0x00);
    EXPECT_EQ(statusByte(10), 0x00);

    // The application's write of the option word changes what the unit reports.
    send(commandReport(kWrite, 55, 3, std::vector<std::uint8_t>{0x80, 0x00, 0x00}));
    // Takes the write's reply out of the queue; left there, it would make statusByte() see two
    // reports.
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(statusByte(9), 0x80);
    EXPECT_EQ(statusByte(10), 0x00);

    // The second write replaces the earlier bytes, so 0x80 leaves byte 9 while the second data
    // byte, 0x08, shows in byte 10.
    send(commandReport(kWrite, 55, 3, std::vector<std::uint8_t>{0x00, 0x08, 0x00}));
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(statusByte(9), 0x00);
    EXPECT_EQ(statusByte(10), 0x08);
}

TEST_F(StatusTest, ClockIsInBytes24To26AndCountsMinutesOfTheTimeSource)
{
    EXPECT_EQ(unit.clock(), EmulatedUnit::kFactoryClock);
    // Three different bytes make the order visible: the low byte 0x56 comes first, in byte 24.
    unit.setClock(0x123456);
    EXPECT_EQ(statusByte(24), 0x56);
    EXPECT_EQ(statusByte(25), 0x34);
    EXPECT_EQ(statusByte(26), 0x12);

    // One millisecond short of a minute must not count; the next one completes it.
    time.advance(59'999);
    EXPECT_EQ(unit.clock(), 0x123456u);
    time.advance(1);
    EXPECT_EQ(unit.clock(), 0x123457u);
    // Ten minutes in one step are counted in full: 0x123457 + 0x0A = 0x123461.
    time.advance(10 * 60'000);
    EXPECT_EQ(unit.clock(), 0x123461u);

    unit.setClock(0xFFFFFF);
    time.advance(60'000);
    EXPECT_EQ(unit.clock(), 0u) << "the counter has 24 bits";
}

TEST_F(StatusTest, ArmingDrivesTheOutputsAndPulsesTheLock)
{
    unit.setArmed(true);
    EXPECT_EQ(statusByte(61), 0xD0) << "LED, blocking relay and ground after arming";
    EXPECT_EQ(statusByte(62), 0x80) << "lock pulse";

    // The pulse lasts 800 ms, and the lock output must be low again before the siren is checked in
    // the same byte.
    time.advance(4 * 200);  // lock A1 of the factory settings
    EXPECT_EQ(statusByte(62), 0x00);

    unit.setAlarm(true);
    EXPECT_EQ(statusByte(61), 0xF0) << "turn signals join in";
    EXPECT_EQ(statusByte(62), 0x40) << "siren";

    // Disarming also ends the alarm, so the siren bit is gone and byte 62 shows the unlock pulse
    // alone.
    unit.setArmed(false);
    EXPECT_FALSE(unit.alarm());
    EXPECT_EQ(statusByte(61), 0x00);
    EXPECT_EQ(statusByte(62), 0x08) << "unlock pulse";
    time.advance(4 * 200);
    EXPECT_EQ(statusByte(62), 0x00);

    unit.pulseBoot();
    EXPECT_EQ(statusByte(62), 0x10);
    time.advance(800);  // auxiliary pulse of the factory settings
    EXPECT_EQ(statusByte(62), 0x00);
}

TEST_F(StatusTest, UnauthorisedLocksEngageTheBlockingRelay)
{
    unit.setAntiTheftUnauthorised(true);
    EXPECT_EQ(statusByte(61), 0x00) << "the anti-theft lock is not programmed";
    // Sets the flag straight in memory, without a command; the next status report already goes by
    // it. It is the same bit that the option word test writes as 0x80 at 55.
    unit.memory()[55] |= 0x80;
    EXPECT_EQ(statusByte(61), 0x40);

    // The first cause is withdrawn before the second is set, so the relay bit can come from the
    // anti-hijack alarm alone.
    unit.setAntiTheftUnauthorised(false);
    unit.setAntiHijack(AntiHijackState::Alarm);
    EXPECT_EQ(statusByte(61), 0x40);
}

class FirstFirmwareStatusTest : public UnitFixture {
protected:
    FirstFirmwareStatusTest() : UnitFixture(QStringLiteral("V1.00")) {}
};

TEST_F(FirstFirmwareStatusTest, ReportsNoOutputs)
{
    unit.setArmed(true);
    unit.setAlarm(true);
    EXPECT_EQ(statusByte(61), 0x00);
    EXPECT_EQ(statusByte(62), 0x00);
    // Byte 6 still shows the unit armed, so the zero output bytes are not those of a unit that
    // failed to arm.
    EXPECT_EQ(statusByte(6), 0x02);
}

using MonitoringTest = UnitFixture;

TEST_F(MonitoringTest, SendsAStatusReportEvery250MsWhileOn)
{
    send(commandReport(kMonitor, 1));
    ASSERT_EQ(sent().size(), 1u);

    time.advance(249);
    EXPECT_TRUE(sent().empty());
    // 249 + 751 = 1000 ms since monitoring began, which gives reports at 250, 500, 750 and 1000
    // ms.
    time.advance(751);
    const auto r = sent();
    ASSERT_EQ(r.size(), 4u);
    for (const QByteArray& report : r)
        EXPECT_EQ(byteAt(report, 0), kReportStatus);

    send(commandReport(kMonitor, 0));
    // Discards the reply to the switch-off, which would otherwise count as a report sent while
    // off.
    sent();
    time.advance(5000);
    EXPECT_TRUE(sent().empty());
}

TEST_F(MonitoringTest, ReportsAChangeAtOnce)
{
    send(commandReport(kMonitor, 1));
    sent();

    // Time is not advanced in this test, so a report here can come from the change and not from
    // the interval.
    unit.setInputs({.doorSwitch1 = true});
    auto r = sent();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(byteAt(r[0], 12), 0x02);

    unit.setInputs({.doorSwitch1 = true});
    EXPECT_TRUE(sent().empty()) << "nothing changed";

    unit.setService(true);
    r = sent();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(byteAt(r[0], 6), 0x08);
}

TEST_F(MonitoringTest, SendsNothingUnpromptedWhileOff)
{
    unit.setInputs({.ignition = true});
    unit.setArmed(true);
    time.advance(5000);
    EXPECT_TRUE(sent().empty());
}

}  // namespace
}  // namespace velmora::emulator::testing
