// The pages over a firmware made known for this test only: V1.70 keeps the ignition-lock delay
// and the arming delay at 160 and 161. The pages show and collect them there, by the map alone.
#include "pages_fixture.h"

#include "settings/firmware_profile.h"

namespace velmora::testing {
namespace {

constexpr std::size_t kMovedIgnitionDelay = 160, kMovedArmingDelay = 161;

const std::array<std::uint8_t, MemoryMap::kEntries> kLayoutV170 = [] {
    auto layout = MemoryMap::kLayoutV130;
    layout[MAP_IGNITION_LOCK_DELAY] = kMovedIgnitionDelay;
    layout[MAP_ARMING_DELAY] = kMovedArmingDelay;
    return layout;
}();
constexpr std::array<WriteBlock, 2> kBlocksV170 = {{{MAP_FLAGS, 34}, {MAP_IGNITION_LOCK_DELAY, 2}}};

class NewFirmwarePages : public PagesFixture {
protected:
    NewFirmwarePages() { map.select("V1.70"); }
    const ScopedFirmwareProfileForTest row{FirmwareProfile{"V1.70", &kLayoutV170, true, false, true, kBlocksV170}};
};

TEST_F(NewFirmwarePages, ShowAndCollectTheMovedSettingsAtTheirNewPlaces)
{
    ASSERT_TRUE(map.placesSelectedUnit());
    image.setByte(kMovedIgnitionDelay, 12);
    image.setByte(kMovedArmingDelay, 40);
    image.setByte(kIgnitionDelay, 99);  // V1.61's places: nothing to this firmware
    image.setByte(kArmingDelay, 77);
    decode();
    EXPECT_EQ(spin(SPIN_IGNITION_LOCK_DELAY)->value(), 12);
    EXPECT_EQ(spin(SPIN_ARMING_DELAY)->value(), 40);

    spin(SPIN_ARMING_DELAY)->setValue(55);
    c().codeProgram->setText(QStringLiteral("123"));
    c().codeEmergency->setText(QStringLiteral("0123"));
    c().codeAntiHijack->setText(QString());
    c().codeAntiTheft->setText(QStringLiteral("00001"));
    ASSERT_TRUE(encode());
    EXPECT_EQ(image.byte(kMovedArmingDelay), 55);
    EXPECT_EQ(image.byte(kMovedIgnitionDelay), 12);
    EXPECT_EQ(image.byte(kArmingDelay), 77);
}

TEST_F(NewFirmwarePages, TheOlderFirmwareKeepTheirPlaces)
{
    map.select("V1.61");
    image.setByte(kMovedArmingDelay, 40);
    image.setByte(kArmingDelay, 20);
    decode();
    EXPECT_EQ(spin(SPIN_ARMING_DELAY)->value(), 20);
}

}  // namespace
}  // namespace velmora::testing
