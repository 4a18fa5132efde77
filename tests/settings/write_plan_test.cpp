#include "settings/device_image.h"
#include "settings/memory_map.h"
#include "settings/settings_codec.h"
#include "settings/write_plan.h"
#include "support/random_image.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace velmora {
namespace {

using testing::RandomEdgeBiasedImage;

MemoryMap v161()
{
    MemoryMap map;
    map.select("V1.61");
    return map;
}

// Settings whose codes the window takes: the random images' codes are anything.
Settings WithCodes(Settings s, const char* program, const char* emergency, const char* antiHijack,
                   const char* antiTheft)
{
    s.set(u"codes.program", QString::fromLatin1(program));
    s.set(u"codes.emergency", QString::fromLatin1(emergency));
    s.set(u"codes.anti_hijack", QString::fromLatin1(antiHijack));
    s.set(u"codes.anti_theft", QString::fromLatin1(antiTheft));
    return s;
}

// The window's pages put numbers before options and codes; the session put options and codes
// before numbers. Every setting of one image written over another must come out the same
// either way, and as the one encoder writes it.
TEST(EncodeForWrite, NumbersBeforeOrAfterOptionsAndCodesGiveTheSameImage)
{
    const MemoryMap map = v161();
    std::mt19937 rng(28);
    for (int round = 0; round < 300; ++round) {
        const DeviceImage start = RandomEdgeBiasedImage(rng);
        const Settings wanted =
            WithCodes(AsPagesShow(DecodeSettings(RandomEdgeBiasedImage(rng), map)), "1234", "5678", "1111", "2222");

        DeviceImage pagesOrder = start;
        EncodeNumbers(wanted, pagesOrder, map);
        EncodeOptions(wanted, pagesOrder, map);
        EncodeCodes(wanted, pagesOrder, map);

        DeviceImage sessionOrder = start;
        EncodeOptions(wanted, sessionOrder, map);
        EncodeCodes(wanted, sessionOrder, map);
        EncodeNumbers(wanted, sessionOrder, map);

        DeviceImage one = start;
        ASSERT_FALSE(EncodeForWrite(wanted, one, map));
        ASSERT_EQ(pagesOrder, sessionOrder) << "round " << round;
        ASSERT_EQ(one, pagesOrder) << "round " << round;
    }
}

// A refusal of the codes is told as a value; the numbers and options are in the image as the
// pages show them, and the codes the unit holds are left as they were.
TEST(EncodeForWrite, RefusedCodesLeaveTheCodesAsTheyWere)
{
    const MemoryMap map = v161();
    struct Case {
        const char* name;
        const char* codes[4];
        CodeRefusal::Reason reason;
    };
    const Case cases[] = {
        {"two equal codes", {"1234", "1234", "1111", "2222"}, CodeRefusal::Reason::CodesEqual},
        {"a code of zeros", {"1234", "5678", "00000", "2222"}, CodeRefusal::Reason::AllZeros},
    };
    std::mt19937 rng(29);
    for (const Case& c : cases) {
        for (int round = 0; round < 20; ++round) {
            const DeviceImage start = RandomEdgeBiasedImage(rng);
            const Settings wanted = WithCodes(AsPagesShow(DecodeSettings(RandomEdgeBiasedImage(rng), map)),
                                              c.codes[0], c.codes[1], c.codes[2], c.codes[3]);
            DeviceImage image = start;
            const std::optional<CodeRefusal> refusal = EncodeForWrite(wanted, image, map);
            ASSERT_TRUE(refusal) << c.name;
            EXPECT_EQ(refusal->reason, c.reason) << c.name;
            DeviceImage withoutCodes = start;
            EncodeNumbers(wanted, withoutCodes, map);
            EncodeOptions(wanted, withoutCodes, map);
            EXPECT_EQ(image, withoutCodes) << c.name << ", round " << round;
            const auto codes = [&map](const DeviceImage& i) {
                const CodeTexts t = CodeTextsOf(DecodeSettings(i, map));
                return std::vector<std::string>{t.program, t.emergency, t.antiHijack, t.antiTheft};
            };
            EXPECT_EQ(codes(image), codes(start)) << c.name;
            // The plan says the same, as a value the faces show their own way.
            const WritePlan plan = PlanWrite(DecodeSettings(start, map), wanted);
            ASSERT_TRUE(plan.refusal) << c.name;
            EXPECT_EQ(plan.refusal->text, CodeRefusalText(c.reason)) << c.name;
        }
    }
}

TEST(PlanWrite, ListsWhatDiffersInThePagesOrderAndCountsItInPolish)
{
    const MemoryMap map = v161();
    const Settings held = AsPagesShow(DecodeSettings(DeviceImage(), map));
    Settings wanted = held;
    EXPECT_TRUE(PlanWrite(held, wanted).changesNothing());
    EXPECT_EQ(PlanWrite(held, wanted).countText(), QStringLiteral("0 zmian"));

    // Given last to first: listed in the table's order all the same.
    const auto table = SettingTable();
    std::vector<std::size_t> changed;
    for (std::size_t i = table.size(); i-- > 0 && changed.size() < 5;) {
        if (table[i].kind != SettingKind::Switch || table[i].owner)
            continue;
        wanted.set(i, !std::get<bool>(held.value(i)));
        changed.insert(changed.begin(), i);
    }
    ASSERT_EQ(changed.size(), 5u);
    const WritePlan plan = PlanWrite(held, wanted);
    ASSERT_EQ(plan.changes.size(), changed.size());
    for (std::size_t k = 0; k < changed.size(); ++k)
        EXPECT_EQ(plan.changes[k].index, changed[k]);
    EXPECT_EQ(plan.countText(), QStringLiteral("5 zmian"));
    EXPECT_EQ(PlanWrite(held, [&] {
                  Settings s = held;
                  s.set(changed[0], wanted.value(changed[0]));
                  s.set(changed[1], wanted.value(changed[1]));
                  return s;
              }()).countText(),
              QStringLiteral("2 zmiany"));
}

}  // namespace
}  // namespace velmora
