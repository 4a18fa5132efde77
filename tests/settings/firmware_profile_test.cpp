#include "settings/firmware_profile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

struct Expected {
    const char* version;
    bool layout;
    bool outputs;
    bool turnSignalWarning;
    bool doorSwitches;
};

// What each firmware changes in the application, version by version.
const std::vector<Expected> kTable = {
    //  version  layout outputs turn-signal warning door switches
    {"V1.00", false, false, true, false},
    {"V1.30", true, true, false, false},
    {"V1.60", true, true, false, false},
    {"V1.61", true, true, false, true},
};

class ProfileOf : public ::testing::TestWithParam<Expected> {};

TEST_P(ProfileOf, SaysWhatTheFirmwareChanges)
{
    const Expected& e = GetParam();
    const FirmwareProfile p = FirmwareProfileOf(e.version);
    EXPECT_EQ(p.version, e.version);
    EXPECT_EQ(p.hasLayout(), e.layout);
    EXPECT_EQ(p.reportsOutputs, e.outputs);
    EXPECT_EQ(p.showsSequentialTurnSignalWarning, e.turnSignalWarning);
    EXPECT_EQ(p.hasDoorSwitchPolarity, e.doorSwitches);
    // The layout pointer is compared only for versions that have one. The three later versions
    // share the same table.
    if (e.layout) {
        EXPECT_EQ(p.layout, &MemoryMap::kLayoutV130);
    }
    EXPECT_EQ(MemoryMap::hasLayout(e.version), e.layout);
}

// Test names may not contain a dot, so the first three characters are skipped and replaced:
// "V1.61" becomes "V1_61".
INSTANTIATE_TEST_SUITE_P(Versions, ProfileOf, ::testing::ValuesIn(kTable),
                         [](const auto& info) { return std::string("V1_") + (info.param.version + 3); });

TEST(FirmwareProfile, TheKnownVersionsAreTheTableInOrder)
{
    const auto known = KnownFirmwareProfiles();
    // Must stop the test on a mismatch, as the loop indexes both lists by the same counter.
    ASSERT_EQ(known.size(), kTable.size());
    for (std::size_t i = 0; i < known.size(); ++i)
        EXPECT_EQ(known[i].version, kTable[i].version);
}

// Versions are compared exactly: whole string, case-sensitive.
TEST(FirmwareProfile, AnyOtherVersionHasNothing)
{
    // Near misses of real versions: a different case, a space at either end, a shortened and a
    // lengthened number.
    for (const char* version : {"", "V1.6", "v1.61", "V1.61 ", " V1.61", "V1.62", "V2.00", "V1.610"}) {
        const FirmwareProfile p = FirmwareProfileOf(version);
        // The profile still carries the version text it was asked for.
        EXPECT_EQ(p.version, version);
        EXPECT_FALSE(p.hasLayout()) << version;
        EXPECT_FALSE(p.reportsOutputs) << version;
        EXPECT_FALSE(p.showsSequentialTurnSignalWarning) << version;
        EXPECT_FALSE(p.hasDoorSwitchPolarity) << version;
    }
}

TEST(FirmwareProfile, FilesAndEmulatedUnitsUseTheNewestFirmware)
{
    EXPECT_EQ(SettingsFileFirmware().version, "V1.61");
    EXPECT_EQ(NewestFirmware().version, "V1.61");
    EXPECT_TRUE(SettingsFileFirmware().hasLayout());
}

TEST(FirmwareProfile, SelectingAMapFollowsTheProfile)
{
    for (const FirmwareProfile& p : KnownFirmwareProfiles()) {
        // A fresh map for each version keeps an earlier selection from influencing the result.
        MemoryMap map;
        EXPECT_EQ(map.select(p.version), p.hasLayout()) << p.version;
        EXPECT_EQ(map.placesSelectedUnit(), p.hasLayout()) << p.version;
    }
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// What a write sends is the layout's: today one block of 34 bytes from the option word.
TEST(FirmwareProfile, EveryLayoutSaysWhatAWriteSends)
{
    for (const FirmwareProfile& p : KnownFirmwareProfiles()) {
        MemoryMap map;
        map.select(p.version);
        if (!p.hasLayout()) {
            EXPECT_TRUE(p.writeBlocks.empty()) << p.version;
            EXPECT_TRUE(map.writeBlocks().empty()) << p.version;
            continue;
        }
        ASSERT_EQ(p.writeBlocks.size(), 1u) << p.version;
        EXPECT_EQ(p.writeBlocks[0].first, MAP_FLAGS);
        EXPECT_EQ(p.writeBlocks[0].length, 34u);
        ASSERT_EQ(map.writeBlocks().size(), 1u);
        EXPECT_EQ(map.writeBlocks().data(), p.writeBlocks.data());
    }
}

// A map that went on to a unit without a layout keeps the entries but sends nothing by them.
TEST(FirmwareProfile, AUnitWithoutALayoutIsWrittenNothing)
{
    MemoryMap map;
    map.select("V1.61");
    map.select("V1.00");
    EXPECT_TRUE(map.writeBlocks().empty());
    map.select("V9.99");
    EXPECT_TRUE(map.writeBlocks().empty());
}

// A row added after V1.61 is the newest, but settings files keep the layout they were written at.
TEST(FirmwareProfile, ANewerFirmwareDoesNotMoveTheFileLayout)
{
    EXPECT_EQ(KnownFirmwareList(), "V1.00, V1.30, V1.60 albo V1.61");
    {
        const ScopedFirmwareProfileForTest added(FirmwareProfile{"V1.70", &MemoryMap::kLayoutV130});
        EXPECT_EQ(NewestFirmware().version, "V1.70");
        EXPECT_EQ(SettingsFileFirmware().version, "V1.61");
        EXPECT_EQ(FirmwareProfileOf("V1.70").layout, &MemoryMap::kLayoutV130);
        EXPECT_EQ(KnownFirmwareList(), "V1.00, V1.30, V1.60, V1.61 albo V1.70");
    }
    EXPECT_EQ(NewestFirmware().version, "V1.61");
    EXPECT_FALSE(FirmwareProfileOf("V1.70").hasLayout());
}

}  // namespace
}  // namespace velmora
