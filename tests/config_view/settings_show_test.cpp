#include "pages_fixture.h"
#include "settings/settings_codec.h"
#include "settings/settings_text.h"
#include "support/random_image.h"

#include <random>

namespace velmora {

// Failed comparisons name the settings that differ.
inline void PrintTo(const Settings& s, std::ostream* os)
{
    for (const SettingChange& c : SettingChanges(Settings(), s))
        *os << c.def().id << "=" << c.after.toStdString() << "; ";
}

namespace testing {
namespace {

using SettingsShowTest = PagesFixture;


// Whatever the pages showed before, showing settings and collecting them gives them back, and
// the image then holds the numbers the pages show.
TEST_F(SettingsShowTest, PagesGiveBackTheSettingsTheyShow)
{
    std::mt19937 rng(1215);
    for (int n = 0; n < 600; ++n) {
        const DeviceImage source = n == 0 ? DeviceImage() : RandomEdgeBiasedImage(rng);
        const Settings shown = AsPagesShow(DecodeSettings(source, map));
        pages->codec().showSettings(shown);
        ASSERT_EQ(pages->codec().collectSettings(), shown) << "image " << n;
        const Settings inImage = DecodeSettings(image, map);
        for (const SettingDef& d : SettingTable()) {
            if (d.kind == SettingKind::Number) {
                ASSERT_EQ(inImage.number(QLatin1StringView(d.id)), shown.number(QLatin1StringView(d.id)))
                    << d.id << ", image " << n;
            }
        }
    }
}

// Decoding a unit's image, then Zapis, leaves in the image what the settings model writes for it.
TEST_F(SettingsShowTest, ReadThenZapisWritesWhatTheModelWrites)
{
    std::mt19937 rng(99);
    for (int n = 0; n < 300; ++n) {
        DeviceImage source = RandomEdgeBiasedImage(rng);
        // Codes the check of Zapis accepts.
        TextToCode(source, kCodeProgram, "1");
        TextToCode(source, kCodeEmergency, "2");
        TextToCode(source, kCodeAntiHijack, "3");
        TextToCode(source, kCodeAntiTheft, "4");
        image = source;
        decode(false);
        ASSERT_TRUE(encode());
        const Settings held = DecodeSettings(source, map);
        DeviceImage model = source;
        EncodeSettings(held, model, map);
        // Byte for byte, whatever the pages showed before.
        for (std::size_t at = 0; at < DeviceImage::kSize; ++at)
            ASSERT_EQ(image.byte(at), model.byte(at)) << "image " << n << " offset " << at;
        ASSERT_EQ(DecodeSettings(image, map), DecodeSettings(model, map)) << "image " << n;
    }
}

TEST_F(SettingsShowTest, ThirdLockPulseIsTakenAwayWhateverTheEditsShowedBefore)
{
    image.setByte(kLock, 5);
    image.setByte(kLock + 3, 5);
    image.setByte(kLock + 4, 6);
    image.setByte(kLock + 3 + 69, 5);
    image.setByte(kLock + 4 + 69, 6);
    decode();  // the edits of D2 and E2 showed 0 already
    EXPECT_FALSE(c().extraLock2->isChecked());
    EXPECT_EQ(spin(SPIN_LOCK_D2)->value(), 0);
    for (std::size_t at : {kLock + 3, kLock + 4, kLock + 3 + 69, kLock + 4 + 69})
        EXPECT_EQ(image.byte(at), 0) << at;
}

}  // namespace
}  // namespace testing
}  // namespace velmora
