// The unit's own table of firmware: which layout and which status report each version has.
#include "emulator/emulated_unit.h"
#include "emulator/firmware_layout.h"
#include "emulator/firmware_models.h"
#include "platform/manual_time_source.h"

#include <gtest/gtest.h>

namespace velmora::emulator {
namespace {

// Checks how a firmware version picks the emulated unit's memory layout and whether its status
// report carries outputs. The tests look up known and unknown versions, turn layouts into names
// and back, and add a temporary row to see that a unit built from it follows that row.
TEST(FirmwareModels, TheUnitIsMadeAsTheVersionsOfItsTable)
{
    const auto known = KnownFirmwareModels();
    // Stops the test on another size, because the loop below indexes four names by it.
    ASSERT_EQ(known.size(), 4u);
    const char* versions[] = {"V1.00", "V1.30", "V1.60", "V1.61"};
    for (std::size_t i = 0; i < known.size(); ++i)
        EXPECT_EQ(known[i].version, versions[i]);
    EXPECT_EQ(NewestFirmwareVersion(), QStringLiteral("V1.61"));

    struct Case {
        const char* version;
        const FirmwareLayout* layout;
        bool outputs;
    };
    // The match is exact: unknown, empty and lower-case "v1.00" all fall back to the V1.30 layout
    // with outputs.
    const Case cases[] = {{"V1.00", &kLayoutV100, false}, {"V1.30", &kLayoutV130, true},
                          {"V1.61", &kLayoutV130, true},  {"V2.0-beta", &kLayoutV130, true},
                          {"v1.00", &kLayoutV130, true},  {"", &kLayoutV130, true}};
    for (const Case& c : cases) {
        const FirmwareModel model = FirmwareModelOf(QString::fromLatin1(c.version));
        EXPECT_EQ(model.layout, c.layout) << c.version;
        EXPECT_EQ(model.reportsOutputs, c.outputs) << c.version;
    }
}

TEST(FirmwareModels, StateFilesNameALayoutByItsFirstVersion)
{
    EXPECT_EQ(LayoutName(kLayoutV100), QStringLiteral("V1.00"));
    EXPECT_EQ(LayoutName(kLayoutV130), QStringLiteral("V1.30"));
    EXPECT_EQ(&LayoutNamed(QStringLiteral("V1.00")), &kLayoutV100);
    for (const char* name : {"V1.30", "V1.61", "", "V9"})
        EXPECT_EQ(&LayoutNamed(QString::fromLatin1(name)), &kLayoutV130) << name;
}

// One more row, from the unit's side only: its layout and its report follow the row.
TEST(FirmwareModels, ARowAddedGivesTheUnitItsLayoutAndItsReport)
{
    // The row keeps a pointer to this copy, so it is declared outside the block and outlives the
    // row.
    FirmwareLayout moved = kLayoutV130;
    moved.armingDelay = 161;
    ManualTimeSource time;
    {
        const ScopedFirmwareModelForTest row(FirmwareModel{"V1.70", &moved, false});
        EmulatedUnit unit(time, QStringLiteral("V1.70"));
        EXPECT_EQ(&unit.layout(), &moved);
        // 30 at byte 161 shows that the memory was filled through the moved offset.
        EXPECT_EQ(unit.memory()[161], 30);
        EXPECT_EQ(unit.snapshot().memoryLayout, QStringLiteral("V1.70"));
        unit.setArmed(true);
        const QByteArray report = unit.statusReport();
        EXPECT_EQ(report[61], 0) << "this firmware's report carries no outputs";
        EXPECT_EQ(report[62], 0);

        EmulatedUnit other(time, QStringLiteral("V1.61"));
        // The unit was made with the V1.30 layout, so the moved one can only come from the
        // snapshot.
        other.restore(unit.snapshot());
        EXPECT_EQ(&other.layout(), &moved) << "a restored state keeps its layout";
        EXPECT_EQ(NewestFirmwareVersion(), QStringLiteral("V1.70"));
    }
    // The row went with its block, so V1.70 is unknown again and falls back.
    EXPECT_EQ(&EmulatedUnit::layoutFor(QStringLiteral("V1.70")), &kLayoutV130);
    EXPECT_EQ(NewestFirmwareVersion(), QStringLiteral("V1.61"));
}

}  // namespace
}  // namespace velmora::emulator
