/*
 * Checks the memory an emulated unit leaves the factory with, and the two layouts that say where
 * each group of settings lies. The factory tests load that memory into a DeviceImage and read it
 * through the application's own memory map and decoders, so they also show that emulator and
 * application agree on places and encodings. The layout tests turn each FirmwareLayout into a list
 * of groups in one common order, which lets them compare V1.00 with V1.30 by index. Most of the
 * values depend on each other, such as settings and their copies or the history pointer and its
 * slots, so a change to one usually needs the other changed too.
 */
#include "emulator/emulated_unit.h"
#include "emulator/firmware_layout.h"

#include "settings/device_image.h"
#include "settings/encodings.h"
#include "settings/memory_map.h"
#include "platform/manual_time_source.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace velmora::emulator {
namespace {

// The memory is stored from offset 0, so an offset from the memory map can be used on the image
// directly.
DeviceImage factoryImage()
{
    DeviceImage image;
    image.store(0, EmulatedUnit::factoryMemory());
    return image;
}

// The emulator and the application keep separate tables of offsets. If only one is changed, the
// unit would store a setting where the application does not look for it, and this comparison shows
// which entry differs.
TEST(FirmwareLayoutTest, AgreesWithTheApplicationsMemoryMap)
{
    const auto& map = MemoryMap::kLayoutV130;
    EXPECT_EQ(map[MAP_REMOTES], layout::kRemotes);
    EXPECT_EQ(map[MAP_TOKENS], layout::kTokens);
    EXPECT_EQ(map[MAP_FLAGS], layout::kFlags);
    EXPECT_EQ(map[MAP_UNLOCK_PULSES], layout::kUnlockPulses);
    EXPECT_EQ(map[MAP_LOCK_PULSES], layout::kLockPulses);
    EXPECT_EQ(map[MAP_CODE_PROGRAM], layout::kCodeProgram);
    EXPECT_EQ(map[MAP_CODE_EMERGENCY], layout::kCodeEmergency);
    EXPECT_EQ(map[MAP_CODE_ANTIHIJACK], layout::kCodeAntiHijack);
    EXPECT_EQ(map[MAP_CODE_ANTITHEFT], layout::kCodeAntiTheft);
    EXPECT_EQ(map[MAP_ANTITHEFT_DELAY], layout::kAntiTheftDelay);
    EXPECT_EQ(map[MAP_ANTIHIJACK_DELAY], layout::kAntiHijackDelay);
    EXPECT_EQ(map[MAP_REARM_TIME], layout::kRearmTime);
    EXPECT_EQ(map[MAP_AUX_PULSE], layout::kAuxPulse);
    EXPECT_EQ(map[MAP_IGNITION_LOCK_DELAY], layout::kIgnitionLockDelay);
    EXPECT_EQ(map[MAP_ARMING_DELAY], layout::kArmingDelay);
    EXPECT_EQ(map[MAP_REMOTE_SCENARIO], layout::kRemoteScenario);
    EXPECT_EQ(map[MAP_REMOTE_SERIALS], layout::kRemoteSerials);
    EXPECT_EQ(map[MAP_TOKEN_SERIALS], layout::kTokenSerials);
    // Copies lie at a fixed distance from their originals. The flags stand for that rule here; the
    // other copies are compared by content in the next test.
    EXPECT_EQ(map[MAP_FLAGS_COPY], layout::kFlags + layout::kCopyDistance);
    EXPECT_EQ(map[MAP_CLOCK_REF], layout::kClockSlot);
    EXPECT_EQ(map[MAP_HISTORY_PTR], layout::kHistoryPointer);
    EXPECT_EQ(map[MAP_HISTORY_FIRST], layout::kHistoryFirst);
    EXPECT_EQ(option_flags::AntiTheft, layout::kFlagAntiTheft);
    EXPECT_EQ(option_flags::AntiHijack, layout::kFlagAntiHijack);
}

// One setting and its second place in memory, with the number of bytes that must match.
struct CopyCase {
    MapEntry original;
    MapEntry copy;
    std::size_t bytes;
};

TEST(FactoryMemoryTest, CopiesEqualTheOriginals)
{
    const DeviceImage image = factoryImage();
    const auto& map = MemoryMap::kLayoutV130;
    // The lengths cover whole settings: the lock pulses with 5 are compared at offsets 0 to 4 from
    // the start of both places. The codes have no row here.
    const CopyCase cases[] = {
        {MAP_FLAGS, MAP_FLAGS_COPY, 3},
        {MAP_UNLOCK_PULSES, MAP_UNLOCK_PULSES_COPY, 3},
        {MAP_LOCK_PULSES, MAP_LOCK_PULSES_COPY, 5},
        {MAP_ANTITHEFT_DELAY, MAP_ANTITHEFT_DELAY_COPY, 2},
        {MAP_ANTIHIJACK_DELAY, MAP_ANTIHIJACK_DELAY_COPY, 2},
        {MAP_REARM_TIME, MAP_REARM_TIME_COPY, 2},
        {MAP_AUX_PULSE, MAP_AUX_PULSE_COPY, 2},
        {MAP_IGNITION_LOCK_DELAY, MAP_IGNITION_LOCK_DELAY_COPY, 1},
        {MAP_ARMING_DELAY, MAP_ARMING_DELAY_COPY, 1},
    };
    for (const CopyCase& c : cases) {
        for (std::size_t i = 0; i < c.bytes; ++i)
            EXPECT_EQ(image.byte(map[c.original] + i), image.byte(map[c.copy] + i)) << "entry " << c.original;
    }
}

// One value within a map entry and its limits, both of them allowed. A width of 1 reads a byte,
// and the other width in use, 2, reads a 16-bit word.
struct RangeCase {
    MapEntry entry;
    std::size_t byteInEntry;
    int width;
    int min;
    int max;
};

TEST(FactoryMemoryTest, SettingsLieInsideTheRangesOfTheirPages)
{
    const DeviceImage image = factoryImage();
    const auto& map = MemoryMap::kLayoutV130;
    // Pulse settings hold several values in one entry, so they have a row for each byte checked,
    // picked by the second column. For the lock pulses these are bytes 0, 1 and 4.
    const RangeCase cases[] = {
        {MAP_UNLOCK_PULSES, 0, 1, 1, 15},       {MAP_UNLOCK_PULSES, 1, 1, 0, 255},
        {MAP_UNLOCK_PULSES, 2, 1, 0, 255},      {MAP_LOCK_PULSES, 0, 1, 1, 15},
        {MAP_LOCK_PULSES, 1, 1, 0, 255},        {MAP_LOCK_PULSES, 4, 1, 0, 255},
        {MAP_IGNITION_LOCK_DELAY, 0, 1, 10, 255}, {MAP_ARMING_DELAY, 0, 1, 5, 255},
        {MAP_AUX_PULSE, 0, 2, 10, 9990},        {MAP_ANTITHEFT_DELAY, 0, 2, 1000, 60000},
        {MAP_ANTIHIJACK_DELAY, 0, 2, 3000, 60000}, {MAP_REARM_TIME, 0, 2, 3000, 60000},
    };
    for (const RangeCase& c : cases) {
        const std::size_t at = map[c.entry] + c.byteInEntry;
        const int value = c.width == 1 ? image.byte(at) : image.word16(at);
        EXPECT_GE(value, c.min) << "offset " << at;
        EXPECT_LE(value, c.max) << "offset " << at;
        // Whole seconds survive the page's conversion unchanged.
        if (c.min >= 1000) {
            // Reached by the three rows with a minimum of 1000 or 3000. The auxiliary pulse is a
            // 16-bit value too, but its minimum of 10 keeps it out.
            EXPECT_EQ(value % 100, 0) << "offset " << at;
        }
    }
    // The pages pair B with C: both zero here, so no extra pulses.
    EXPECT_EQ(image.byte(map[MAP_UNLOCK_PULSES] + 1) == 0, image.byte(map[MAP_UNLOCK_PULSES] + 2) == 0);
    EXPECT_EQ(image.byte(map[MAP_REMOTE_SCENARIO]), 1);
    // The flags are read as one 24-bit value, and none of the bits in the Unassigned mask may be
    // set.
    EXPECT_EQ(image.word24(map[MAP_FLAGS]) & option_flags::Unassigned, 0u);
}

TEST(FactoryMemoryTest, FourDistinctCodesOfFourDigits)
{
    const DeviceImage image = factoryImage();
    const auto& map = MemoryMap::kLayoutV130;
    // A set drops duplicates, so four entries at the end prove that no two codes are equal.
    std::set<std::string> codes;
    for (MapEntry e : {MAP_CODE_PROGRAM, MAP_CODE_EMERGENCY, MAP_CODE_ANTIHIJACK, MAP_CODE_ANTITHEFT}) {
        const std::string code = CodeToText(image, map[e]);
        EXPECT_EQ(code.size(), 4u) << code;
        // An empty text would pass this check, so the length is checked separately.
        EXPECT_EQ(code.find_first_not_of("0123456789"), std::string::npos) << code;
        codes.insert(code);
    }
    EXPECT_EQ(codes.size(), 4u);
    EXPECT_EQ(CodeToText(image, map[MAP_CODE_PROGRAM]), "1234");
}

TEST(FactoryMemoryTest, OneTaughtRemoteAndNoTokens)
{
    const DeviceImage image = factoryImage();
    const auto& map = MemoryMap::kLayoutV130;
    const std::uint32_t serial = image.word32(map[MAP_REMOTES]);
    EXPECT_EQ(serial >> 28, 0u) << "serials have 28 bits";
    // The shift is done before the mask. A serial of 0x0B1E000 gives month 0xB, which is 11, and
    // day 0x1E, which is 30.
    const std::uint32_t month = serial >> 20 & 0xF;
    const std::uint32_t day = serial >> 12 & 0xFF;
    EXPECT_TRUE(month >= 1 && month <= 12) << month;
    EXPECT_TRUE(day >= 1 && day <= 31) << day;
    // A remote's slot holds its serial in four bytes and then this 16-bit counter, six bytes in
    // all.
    EXPECT_NE(image.word16(map[MAP_REMOTES] + 4), 0) << "emission counter";
    EXPECT_EQ(image.word32(map[MAP_REMOTE_SERIALS]), serial);

    // Starts behind the six bytes of the one taught remote and runs up to the flags, which takes
    // in the other remote slots and the tokens.
    for (std::size_t i = map[MAP_REMOTES] + 6; i < map[MAP_FLAGS]; ++i)
        EXPECT_EQ(image.byte(i), 0) << "byte " << i << " of the other remote slots or the tokens";
    // The first four bytes are the taught remote's serial, checked above. From there to the copy
    // of the flags the lists must be empty.
    for (std::size_t i = map[MAP_REMOTE_SERIALS] + 4; i < map[MAP_FLAGS_COPY]; ++i)
        EXPECT_EQ(image.byte(i), 0) << "byte " << i << " of the serial lists";
}

TEST(FactoryMemoryTest, AFewEventsBeforeTheUnitsClock)
{
    const DeviceImage image = factoryImage();
    // The pointer is a single byte that holds the offset of the next free slot, so it also tells
    // how many events were recorded.
    const std::size_t pointer = image.byte(MemoryMap::kLayoutV130[MAP_HISTORY_PTR]);
    // With slots of four bytes from offset 168, the limits 180 and 184 mean three or four events.
    ASSERT_GE(pointer, 168u + 3 * 4);
    ASSERT_LE(pointer, 168u + 4 * 4);

    // Starting at 0 also makes the first event's stamp be greater than zero.
    std::uint32_t previous = 0;
    for (std::size_t slot = 168; slot < pointer; slot += 4) {
        // A slot is a 24-bit time stamp followed by one byte with the event's code.
        const std::uint32_t stamp = image.word24(slot);
        const std::uint8_t code = image.byte(slot + 3);
        EXPECT_TRUE(code >= 1 && code <= 15) << "slot " << slot;
        EXPECT_LT(stamp, EmulatedUnit::kFactoryClock);
        EXPECT_GT(stamp, previous) << "oldest first";
        previous = stamp;
    }
    // The remaining slots up to the end of the 256 bytes must be blank, so that they cannot be
    // mistaken for events.
    for (std::size_t i = pointer; i < 256; ++i)
        EXPECT_EQ(image.byte(i), 0) << "byte " << i << " of the unused slots";
}

TEST(FactoryMemoryTest, ANewUnitStartsFromIt)
{
    ManualTimeSource time;
    const EmulatedUnit unit(time);
    // The default unit is compared with the same static memory the other tests read, so what they
    // establish holds for a new unit as well.
    EXPECT_EQ(unit.memory(), EmulatedUnit::factoryMemory());
    EXPECT_EQ(unit.clock(), EmulatedUnit::kFactoryClock);
}


// The groups of a layout as (offset, length), in the order a settings block holds them and
// then the transmitters and the history.
std::vector<std::pair<std::size_t, std::size_t>> Groups(const FirmwareLayout& l)
{
    // Both layouts use the same order and lengths, so an index means the same group in each. The
    // clock slot and the history pointer have to stay last, because a test below leaves out the
    // final two groups.
    return {{l.flags, 3},           {l.unlockPulses, 3},    {l.lockPulses, 5},     {l.codeProgram, 3},
            {l.codeEmergency, 3},   {l.codeAntiHijack, 3},  {l.codeAntiTheft, 3},  {l.antiTheftDelay, 2},
            {l.antiHijackDelay, 2}, {l.rearmTime, 2},       {l.auxPulse, 2},       {l.ignitionLockDelay, 1},
            {l.armingDelay, 1},     {l.remoteScenario, 1},  {l.remotes, 24},       {l.tokens, 28},
            {l.remoteSerials, 16},  {l.tokenSerials, 16},   {l.clockSlot, 3},      {l.historyPointer, 1}};
}

TEST(FirmwareLayoutTest, V100KeepsEveryGroupSomewhereElseWithoutOverlaps)
{
    // The addresses are compared, so layoutFor() must return the shared layout object itself and
    // not an equal copy. Every version listed below, even an empty one, gets the V1.30 layout.
    EXPECT_EQ(&EmulatedUnit::layoutFor(QStringLiteral("V1.00")), &kLayoutV100);
    for (const char* version : {"V1.30", "V1.60", "V1.61", "V2.0-beta", ""})
        EXPECT_EQ(&EmulatedUnit::layoutFor(QString::fromLatin1(version)), &kLayoutV130) << version;

    const auto old = Groups(kLayoutV100);
    const auto current = Groups(kLayoutV130);
    // Notes for each of the 256 bytes which group has claimed it, with -1 for none. A byte claimed
    // twice is an overlap.
    std::vector<int> owner(256, -1);
    for (std::size_t g = 0; g < old.size(); ++g) {
        // The V1.00 layout must differ in every group. A group at the same offset in both would
        // hide code that uses the wrong layout.
        EXPECT_NE(old[g].first, current[g].first) << "group " << g;
        for (std::size_t i = old[g].first; i < old[g].first + old[g].second; ++i) {
            // Stops the test before an offset outside the memory is used as an index into owner.
            ASSERT_LT(i, 256u) << "group " << g;
            EXPECT_EQ(owner[i], -1) << "byte " << i << " of group " << g;
            owner[i] = static_cast<int>(g);
        }
    }
    // The settings and their copy, and the ring, lie apart from everything else too.
    for (std::size_t i = kLayoutV100.flags; i < kLayoutV100.settingsEnd(); ++i)
        EXPECT_EQ(owner[i + kLayoutV100.copyDistance], -1) << "copy of byte " << i;
    // historyLastSlot is where the last slot begins, so its four bytes are added to reach the end
    // of the ring.
    for (std::size_t i = kLayoutV100.historyFirst; i < kLayoutV100.historyLastSlot + 4; ++i)
        EXPECT_EQ(owner[i], -1) << "ring byte " << i;
}

TEST(FirmwareLayoutTest, V100UnitLeavesTheFactoryWithTheSameSettingsInItsOwnPlaces)
{
    ManualTimeSource time;
    const EmulatedUnit unit(time, QStringLiteral("V1.00"));
    const auto& m = unit.memory();
    const auto reference = EmulatedUnit::factoryMemory();
    const auto old = Groups(kLayoutV100);
    const auto current = Groups(kLayoutV130);
    // The pointer is left out because it holds an offset into its own ring and so must differ
    // between the layouts. Adding 2 to g avoids subtracting from an unsigned size.
    for (std::size_t g = 0; g + 2 < old.size(); ++g) {  // all but the clock slot and pointer
        for (std::size_t i = 0; i < old[g].second; ++i)
            EXPECT_EQ(m[old[g].first + i], reference[current[g].first + i]) << "group " << g << " byte " << i;
    }
    for (std::size_t i = kLayoutV100.flags; i < kLayoutV100.settingsEnd(); ++i)
        EXPECT_EQ(m[i + kLayoutV100.copyDistance], m[i]) << "copy of byte " << i;
    // Four events of four bytes put the pointer 16 bytes past the start of the ring.
    EXPECT_EQ(m[kLayoutV100.historyPointer], kLayoutV100.historyFirst + 4 * 4) << "four factory events";
}

TEST(FirmwareLayoutTest, V100RecordsEventsIntoItsOwnRing)
{
    ManualTimeSource time;
    EmulatedUnit old(time, QStringLiteral("V1.00"));
    // Arming comes before the memory is saved, so whatever it changes is already part of the state
    // compared against.
    old.setArmed(true);
    const auto before = old.memory();
    old.setInputs({.sensor = true});
    // The old pointer names the slot the new event must go into. Its fourth byte then holds the
    // event's code, and the pointer moves on by four.
    const std::size_t slot = before[kLayoutV100.historyPointer];
    EXPECT_EQ(old.memory()[slot + 3], layout::kInputSensor);
    EXPECT_EQ(old.memory()[kLayoutV100.historyPointer], slot + 4);
    // Apart from the pointer and the four bytes of the new slot, the other 251 bytes must be
    // unchanged. An event written to the places of the V1.30 layout would show up here.
    for (std::size_t i = 0; i < 256; ++i) {
        if (i != kLayoutV100.historyPointer && (i < slot || i >= slot + 4)) {
            EXPECT_EQ(old.memory()[i], before[i]) << "byte " << i;
        }
    }
}

}  // namespace
}  // namespace velmora::emulator
