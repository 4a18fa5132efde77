/*
 * Checks the ring of alarm events the unit keeps in its own memory, in 22 slots of four bytes from
 * address 168 to 255. A slot holds a three-byte clock stamp, low byte first, and then a code of
 * the inputs that turned on. Byte 167 holds the address of the next slot, not an index. Most tests
 * cause events through setInputs(); the stray pointer test calls RecordEvent() on a bare array.
 */
#include "unit_fixture.h"

#include "emulator/event_ring.h"

namespace velmora::emulator::testing {
namespace {

constexpr std::size_t kPointer = 167;
constexpr std::size_t kFirst = 168;
// 168 + 21 * 4; this slot's code byte is 255, the end of memory.
constexpr std::size_t kLast = 252;

std::uint32_t stampAt(const std::array<std::uint8_t, 256>& m, std::size_t slot)
{
    return m[slot] | m[slot + 1] << 8 | static_cast<std::uint32_t>(m[slot + 2]) << 16;
}

class HistoryTest : public UnitFixture {
protected:
    // Clears pointer and slots so that results do not depend on what the unit starts with. A
    // pointer of 0 lies outside the ring, so the first event goes to 168 and leaves 172.
    HistoryTest()
    {
        unit.memory()[kPointer] = 0;
        for (std::size_t i = kFirst; i < 256; ++i)
            unit.memory()[i] = 0;
        unit.setClock(0x0A0B0C);
    }
    std::uint8_t pointer() const { return unit.memory()[kPointer]; }
};

TEST_F(HistoryTest, InputTurningOnWhileArmedRecordsAnEventAndSoundsTheAlarm)
{
    unit.setArmed(true);
    unit.setInputs({.doorSwitch1 = true});

    EXPECT_EQ(pointer(), 172) << "the first event goes to the first slot";
    EXPECT_EQ(stampAt(unit.memory(), kFirst), 0x0A0B0Cu);
    EXPECT_EQ(unit.memory()[kFirst + 3], 0x02);
    EXPECT_TRUE(unit.alarm());
}

TEST_F(HistoryTest, CodeHoldsTheInputsThatTurnedOnTogether)
{
    unit.setInputs({.doorSwitch1 = true});
    unit.setArmed(true);
    unit.setInputs({.ignition = true, .doorSwitch1 = true, .doorSwitch2 = true, .button = true});

    EXPECT_EQ(pointer(), 172);
    // 0x05 stands for ignition and door switch 2 together, without the 0x02 of door switch 1.
    EXPECT_EQ(unit.memory()[kFirst + 3], 0x05) << "door switch 1 was on already; the button sets nothing off";
}

TEST_F(HistoryTest, NothingIsRecordedWhenTheUnitIsNotGuarding)
{
    unit.setInputs({.ignition = true});  // disarmed
    unit.setInputs({});
    unit.setArmed(true);
    unit.setService(true);
    unit.setInputs({.doorSwitch2 = true});  // in service
    // Door switch 2 is still on here; leaving service must not treat it as just turned on.
    unit.setService(false);
    unit.setInputs({});  // an input turning off
    unit.setInputs({.button = true});
    unit.setSensorBypassed(true);
    unit.setInputs({.sensor = true});

    EXPECT_EQ(pointer(), 0);
    EXPECT_FALSE(unit.alarm());
}

TEST_F(HistoryTest, EventsFillTheRingAndWrapToTheFirstSlot)
{
    unit.setArmed(true);
    // One event more than there are slots: n = 21 fills 252 and sends the pointer back to 168, and
    // n = 22 overwrites the first slot.
    for (int n = 0; n < 23; ++n) {
        const std::size_t slot = kFirst + 4 * static_cast<std::size_t>(n % 22);
        unit.setClock(1000 + static_cast<std::uint32_t>(n));
        unit.setInputs({.sensor = true});
        // An event needs an input to go from off to on, so the sensor is released before the next
        // round.
        unit.setInputs({});
        EXPECT_EQ(stampAt(unit.memory(), slot), 1000u + static_cast<std::uint32_t>(n)) << "event " << n;
        EXPECT_EQ(pointer(), slot == kLast ? kFirst : slot + 4) << "event " << n;
    }
    EXPECT_EQ(stampAt(unit.memory(), kFirst + 4), 1001u) << "the second event is still there";
}

class StrayPointerTest : public ::testing::TestWithParam<std::uint8_t> {};

TEST_P(StrayPointerTest, StartsOverAtTheFirstSlotAndWritesNothingElse)
{
    std::array<std::uint8_t, 256> memory;
    // The fill makes a write outside the first slot and the pointer show up.
    memory.fill(0xEE);
    memory[kPointer] = GetParam();

    EXPECT_EQ(RecordEvent(memory, 0x123456, 0x08), kFirst);

    EXPECT_EQ(stampAt(memory, kFirst), 0x123456u);
    EXPECT_EQ(memory[kFirst + 3], 0x08);
    EXPECT_EQ(memory[kPointer], 172);
    for (std::size_t i = 0; i < 256; ++i) {
        if (i != kPointer && (i < kFirst || i > kFirst + 3)) {
            EXPECT_EQ(memory[i], 0xEE) << "byte " << i;
        }
    }
}

// Values before the ring, the pointer's own address, and addresses inside the ring that are not
// the start of a slot, such as 170.
INSTANTIATE_TEST_SUITE_P(Pointers, StrayPointerTest, ::testing::Values(0, 1, 100, 167, 170, 253, 254, 255));

}  // namespace
}  // namespace velmora::emulator::testing
