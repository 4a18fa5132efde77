// What the unit's model offers the panel: moving its clock, recording an event by hand, a
// hung firmware, and its state taken out, written to a file and taken back.
#include "emulator/firmware_layout.h"
#include "emulator/unit_state_file.h"
#include "unit_fixture.h"

namespace velmora::emulator::testing {
namespace {

using UnitState = UnitFixture;

// Puts the 24-bit minute counter together from its three bytes, low byte first: 0x56, 0x34, 0x12
// give 0x123456.
std::uint32_t reportClock(const QByteArray& r)
{
    return byteAt(r, 24) | byteAt(r, 25) << 8 | static_cast<std::uint32_t>(byteAt(r, 26)) << 16;
}

TEST_F(UnitState, AdvancingTheClockIsReportedAtOnceWhileMonitoring)
{
    send(commandReport(kMonitor, 1));
    sent();
    const std::uint32_t before = unit.clock();
    // A jump of 1440 minutes is one change and gives one report, not one per minute.
    unit.advanceClock(24 * 60);
    const auto r = sent();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(reportClock(r[0]), before + 1440);
    unit.setClock(0xFFFFF0);
    // 0xFFFFF0 + 0x20 = 0x1000010, of which the low 24 bits, 0x10, remain.
    unit.advanceClock(0x20);
    EXPECT_EQ(unit.clock(), 0x10u) << "the counter has 24 bits";
}

TEST_F(UnitState, ARecordedEventTakesTheNextSlotWithThePresentMinute)
{
    // Read before recording, because recordEvent() moves the pointer on to the following slot.
    const std::size_t pointer = unit.memory()[layout::kHistoryPointer];
    unit.setClock(4242);
    const std::size_t slot = unit.recordEvent(0x03);
    EXPECT_EQ(slot, pointer);
    // A slot is four bytes: the minute, low byte first, then the event code. 4242 is 0x1092,
    // stored as 0x92, 0x10, 0x00.
    EXPECT_EQ(unit.memory()[slot] | unit.memory()[slot + 1] << 8 | unit.memory()[slot + 2] << 16, 4242);
    EXPECT_EQ(unit.memory()[slot + 3], 0x03);
    // The history is a ring: after the last slot the pointer goes back to the first instead of
    // moving on by four.
    EXPECT_EQ(unit.memory()[layout::kHistoryPointer], slot == layout::kHistoryLastSlot ? layout::kHistoryFirst : slot + 4);
}

TEST_F(UnitState, AMuteUnitActsOnCommandsButSendsNothing)
{
    unit.setMute(true);
    send(commandReport(kMonitor, 1));
    send(commandReport(kStatus));
    unit.setInputs({.ignition = true});
    time.advance(1000);
    EXPECT_TRUE(sent().empty());
    // The command took effect although its reply was held back.
    EXPECT_TRUE(unit.monitoring());
    unit.setMute(false);
    time.advance(EmulatedUnit::kMonitorIntervalMs);
    const auto r = sent();
    ASSERT_FALSE(r.empty());
    // The input was set while the unit was mute, so its bit here shows that the change was kept.
    // The newest report is enough; the test leaves open how many came.
    EXPECT_EQ(byteAt(r.back(), 12) & 0x01, 0x01);
}

TEST_F(UnitState, AStateFileBringsBackTheUnitAndItsTransmitters)
{
    // The settings below differ from those of a fresh unit, so a field lost on the way through the
    // file shows up as a mismatch.
    unit.setInputs({.doorSwitch2 = true, .button = true});
    unit.setArmed(true);
    unit.setAntiHijack(AntiHijackState::Triggered);
    unit.setLineFaults({.turnSignals = false, .siren = true});
    unit.setSensorBypassed(true);
    unit.setClock(777);
    unit.memory()[200] = 0xAB;
    EmulatedTransmitter token = MakeToken(2010, 2, 4, 501, 123456);
    token.weakBattery = true;
    const UnitStateFile saved{unit.snapshot(), {EmulatedUnit::factoryRemote(), token}};
    const QByteArray file = WriteUnitState(saved);

    // Made with another firmware version on purpose: the V1.61 and the layout found below can then
    // come from restore() alone.
    EmulatedUnit other(time, QStringLiteral("V1.00"));
    QString error;
    const auto loaded = ReadUnitState(file, &error);
    ASSERT_TRUE(loaded) << error.toStdString();
    other.restore(loaded->unit);
    EXPECT_EQ(other.memory(), unit.memory());
    EXPECT_EQ(other.clock(), 777u);
    EXPECT_EQ(other.inputs(), unit.inputs());
    EXPECT_TRUE(other.armed());
    EXPECT_EQ(other.antiHijack(), AntiHijackState::Triggered);
    EXPECT_EQ(other.lineFaults(), unit.lineFaults());
    EXPECT_TRUE(other.sensorBypassed());
    EXPECT_EQ(other.firmwareVersion(), QStringLiteral("V1.61"));
    // Addresses are compared, so both units must refer to one shared layout object, not to equal
    // copies.
    EXPECT_EQ(&other.layout(), &unit.layout()) << "the memory keeps the layout it was written in";
    // The first 27 bytes run through the clock in bytes 24 to 26; the output bytes 61 and 62 are
    // not compared.
    EXPECT_EQ(other.statusReport().mid(0, 27), unit.statusReport().mid(0, 27));
    ASSERT_EQ(loaded->transmitters.size(), 2u);
    EXPECT_EQ(loaded->transmitters[1].serial, token.serial);
    EXPECT_EQ(loaded->transmitters[1].counter, 123456u);
    EXPECT_TRUE(loaded->transmitters[1].token);
    EXPECT_TRUE(loaded->transmitters[1].weakBattery);
    // The restored memory still knows the factory remote, so the file's transmitter and memory fit
    // together.
    EXPECT_TRUE(other.recognises(loaded->transmitters[0]));
}

TEST(UnitStateFile, FilesThatAreNotOneAreRefused)
{
    // The last two are well-formed JSON: one carries format 2, the other format 1 but a memory of
    // just two bytes.
    const char* const files[] = {
        "",
        "not json",
        "{\"format\": 2, \"unit\": {}}",
        "{\"format\": 1, \"unit\": {\"memory\": \"00ff\"}}",
    };
    for (const char* f : files) {
        QString error;
        EXPECT_FALSE(ReadUnitState(QByteArray(f), &error)) << f;
        EXPECT_FALSE(error.isEmpty()) << f;
    }
}

}  // namespace
}  // namespace velmora::emulator::testing
