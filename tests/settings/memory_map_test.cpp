/*
 * Checks the table of offsets that locates the settings in a unit's memory. Selecting a version
 * with a layout fills the table, while selecting another version returns false and leaves the
 * entries as they were. Because old entries can stay behind, the map also tracks whether they
 * apply to the selected unit, and the last test follows that through a run of selections.
 */
#include "settings/memory_map.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

namespace velmora {
namespace {

// The layout of firmware V1.30, V1.60 and V1.61, entry by entry.
constexpr std::array<std::uint8_t, MemoryMap::kEntries> kExpected = {
    0,   3,   27,  55,  58,  61,  66,  69,  72,  75,  78,  80,  82,  84,  86,
    87,  88,  89,  92,  108, 124, 127, 130, 135, 138, 141, 144, 147, 149, 151,
    153, 155, 156, 157, 158, 159, 160, 161, 162, 163, 164, 167, 168, 255,
};
// Value-initialised to zeros, the state of a map before its first successful select.
constexpr std::array<std::uint8_t, MemoryMap::kEntries> kZeros{};

class KnownVersion : public ::testing::TestWithParam<std::string> {};

TEST_P(KnownVersion, FillsTheWholeTable)
{
    MemoryMap map;
    EXPECT_TRUE(MemoryMap::hasLayout(GetParam()));
    EXPECT_TRUE(map.select(GetParam()));
    EXPECT_EQ(map.entries(), kExpected);
}

INSTANTIATE_TEST_SUITE_P(Versions, KnownVersion, ::testing::Values("V1.30", "V1.60", "V1.61"));

class UnknownVersion : public ::testing::TestWithParam<std::string> {};

TEST_P(UnknownVersion, KeepsZerosOfAFreshMap)
{
    MemoryMap map;
    EXPECT_FALSE(MemoryMap::hasLayout(GetParam()));
    EXPECT_FALSE(map.select(GetParam()));
    EXPECT_EQ(map.entries(), kZeros);
}

// A refused selection does not clear the table, so the entries alone do not tell whether they fit
// the current unit; placesSelectedUnit() does.
TEST_P(UnknownVersion, KeepsTheLayoutOfAnEarlierUnit)
{
    MemoryMap map;
    map.select("V1.30");
    map.select(GetParam());
    EXPECT_EQ(map.entries(), kExpected);
}

// The last value is six characters long with a NUL at its end. A comparison that stopped at the
// NUL would take it for V1.30.
INSTANTIATE_TEST_SUITE_P(Versions, UnknownVersion,
                         ::testing::Values("V1.00", "", "v1.61", "V1.61 ", " V1.30", "V1.6", "V1.610",
                                           std::string("V1.30\0", 6)));

TEST(MemoryMapTest, StartsAtZero)
{
    EXPECT_EQ(MemoryMap().entries(), kZeros);
}

TEST(MemoryMapTest, SwitchingBetweenKnownVersionsKeepsTheSameValues)
{
    MemoryMap map;
    map.select("V1.30");
    map.select("V1.61");
    EXPECT_EQ(map.entries(), kExpected);
    map.select("V1.60");
    EXPECT_EQ(map.entries(), kExpected);
}

// Ties the named indexes to their offsets, so that a reordered enumeration fails even if the table
// is intact. The two relations at the end also hold between entries: flags at entry 3 are at 55,
// and their copy at entry 20 is at 55 + 69 = 124.
TEST(MemoryMapTest, NamedEntriesLocateTheirGroups)
{
    MemoryMap map;
    map.select("V1.61");
    EXPECT_EQ(map[MAP_REMOTES], 3);
    EXPECT_EQ(map[MAP_TOKENS], 27);
    EXPECT_EQ(map[MAP_FLAGS], 55);
    EXPECT_EQ(map[MAP_CODE_ANTITHEFT], 75);
    EXPECT_EQ(map[MAP_REMOTE_SCENARIO], 88);
    EXPECT_EQ(map[MAP_REMOTE_SERIALS], 92);
    EXPECT_EQ(map[MAP_TOKEN_SERIALS], 108);
    EXPECT_EQ(map[MAP_FLAGS_COPY], 124);
    EXPECT_EQ(map[MAP_ARMING_DELAY_COPY], 156);
    EXPECT_EQ(map[MAP_CLOCK_REF], 164);
    EXPECT_EQ(map[MAP_HISTORY_PTR], 167);
    EXPECT_EQ(map[MAP_HISTORY_FIRST], 168);
    EXPECT_EQ(map[MAP_HISTORY_LAST], 255);
    // SettingsBlock runs from the option flags to the scenario byte.
    EXPECT_EQ(map[MAP_FLAGS] + kSettingsBlockLength - 1, map[MAP_REMOTE_SCENARIO]);
    // The second copy repeats entries 3..17 at 69 bytes higher.
    for (std::size_t e = MAP_FLAGS; e <= 17; ++e)
        EXPECT_EQ(map[e + 17], map[e] + 69) << "entry " << e;
}


TEST(MemoryMapTest, PlacesOnlyAUnitWhoseOwnFirmwareHasALayout)
{
    struct Step {
        const char* version;
        bool places;
    };
    // A run: nothing selected, then units one after another.
    const Step run[] = {{"V1.00", false}, {"V1.30", true}, {"V1.00", false}, {"", false},
                        {"V1.61", true},  {"v1.61", false}, {"V1.60", true}};
    // One map serves the whole run on purpose: V1.00 after V1.30 must report false although the
    // entries of V1.30 are still in the table.
    MemoryMap map;
    EXPECT_FALSE(map.placesSelectedUnit());
    EXPECT_EQ(map.selectedFirmware(), "");
    for (const Step& step : run) {
        map.select(step.version);
        EXPECT_EQ(map.placesSelectedUnit(), step.places) << step.version;
        // The version is remembered even when it has no layout.
        EXPECT_EQ(map.selectedFirmware(), step.version);
    }
}

}  // namespace
}  // namespace velmora
