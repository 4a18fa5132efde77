/*
 * Checks how spin field values are scaled into image bytes and back, and how CopySpinField repeats
 * a field 69 bytes further on. The copy takes what the image already holds, so the tests fill the
 * field first. Addresses come from the MemoryMap, which needs a selected version.
 */
#include "settings/spin_settings.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

class SpinFields : public ::testing::Test {
protected:
    SpinFields() { map.select("V1.61"); }
    DeviceImage image;
    MemoryMap map;
};

TEST_F(SpinFields, TwoByteFieldsAreWrittenWholeLowByteFirst)
{
    image.setByte(84, 0xAA);
    image.setByte(85, 0xBB);
    // Stored in 10 ms steps: 3000 / 10 = 300 = 1 * 256 + 44.
    WriteSpinField(image, map, SPIN_AUX_PULSE, 3000);
    EXPECT_EQ(image.byte(84), 44);  // 300
    EXPECT_EQ(image.byte(85), 1);
    WriteSpinField(image, map, SPIN_AUX_PULSE, 2000);
    EXPECT_EQ(image.byte(84), 200);
    EXPECT_EQ(image.byte(85), 0);  // no stale high byte

    // 10 s is 1000 steps of 10 ms: 3 * 256 + 232.
    WriteSpinField(image, map, SPIN_ANTITHEFT_DELAY, 10);
    CopySpinField(image, map, SPIN_ANTITHEFT_DELAY);
    for (std::size_t at : {78u, 147u}) {
        EXPECT_EQ(image.byte(at), 232) << at;
        EXPECT_EQ(image.byte(at + 1), 3) << at;
    }
}

TEST_F(SpinFields, PulsesAreStoredIn200MsUnits)
{
    // 51000 / 200 = 255, the most one byte can hold.
    WriteSpinField(image, map, SPIN_LOCK_D2, 51000);
    EXPECT_EQ(image.byte(64), 255);
    WriteSpinField(image, map, SPIN_UNLOCK_B1, 600);
    EXPECT_EQ(image.byte(59), 3);
    CopySpinField(image, map, SPIN_UNLOCK_B1);
    EXPECT_EQ(image.byte(128), 3);
    EXPECT_EQ(image.byte(127), 0);  // only its own byte is copied
}

TEST_F(SpinFields, ImageValuesAreShownInTheEditsUnits)
{
    image.setByte(58, 4);
    image.setWord16(84, 9990);
    // 1050 steps are 10.5 s; the edit shows 10.
    image.setWord16(78, 1050);
    image.setByte(86, 40);
    EXPECT_EQ(SpinValueFromImage(image, map, SPIN_UNLOCK_A1), 800);
    EXPECT_EQ(SpinValueFromImage(image, map, SPIN_AUX_PULSE), 99900);
    EXPECT_EQ(SpinValueFromImage(image, map, SPIN_ANTITHEFT_DELAY), 10);
    EXPECT_EQ(SpinValueFromImage(image, map, SPIN_IGNITION_LOCK_DELAY), 40);
}

TEST(SpinFieldsWithoutMap, IgnitionDelayCopyUsesItsFixedAddresses)
{
    DeviceImage image;
    MemoryMap none;
    // Differs from the 30 written below, which reveals the address the copy read.
    image.setByte(86, 77);
    WriteSpinField(image, none, SPIN_IGNITION_LOCK_DELAY, 30);
    CopySpinField(image, none, SPIN_IGNITION_LOCK_DELAY);
    EXPECT_EQ(image.byte(0), 30);     // the field goes where the map points
    EXPECT_EQ(image.byte(155), 77);  // the copy always takes address 86
}

TEST(SpinFieldsOutsideTheTable, AreRefused)
{
    DeviceImage image;
    MemoryMap map;
    // Field number 15 has no table entry.
    EXPECT_THROW(WriteSpinField(image, map, 15, 1), std::out_of_range);
}

}  // namespace
}  // namespace velmora
