/*
 * Checks the settings table and the codec that moves settings between a device image and their
 * shown values. Images are decoded with DecodeSettings and written back with EncodeSettings or
 * EncodeOptions, and the bytes are compared with offsets and conversions written out here by hand,
 * so that an error in the table cannot confirm itself. AsPagesShow stands between the two as the
 * clamped view of a decoded value. The recurring rule is that a value which does not change keeps
 * its bytes, even where these are not what encoding the shown value would give.
 */
#include "settings/device_image.h"
#include "settings/encodings.h"
#include "settings/memory_map.h"
#include "settings/settings_codec.h"
#include "settings/settings_text.h"
#include "settings_printer.h"
#include "support/random_image.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

#include <random>
#include <set>

namespace velmora {
namespace {

using testing::RandomEdgeBiasedImage;

namespace of = option_flags;

MemoryMap v161()
{
    MemoryMap map;
    map.select("V1.61");
    return map;
}

// Guards the rules that other code relies on when it walks the table: unique ids, pages in
// ascending order, flag masks that do not overlap, and owners that are switches.
TEST(SettingTable, IdsAreUniqueDottedAndEveryEditShowsOneSetting)
{
    const QRegularExpression idForm(QStringLiteral("^[a-z][a-z0-9_]*(\\.[a-z0-9_]+)+$"));
    QSet<QString> ids;
    int page = 1;
    std::set<int> edits;
    std::uint32_t bits = 0;
    for (const SettingDef& d : SettingTable()) {
        EXPECT_TRUE(idForm.match(d.idText()).hasMatch()) << d.id;
        EXPECT_FALSE(ids.contains(d.idText())) << d.id;
        ids.insert(d.idText());
        // Equal page numbers are allowed, so the settings of one page stay together and pages
        // never go backwards.
        EXPECT_GE(d.page, page) << d.id << ": the pages' order";
        page = d.page;
        EXPECT_FALSE(d.labelText().isEmpty()) << d.id;
        if (d.kind == SettingKind::Number) {
            // The second member is false when the number is already in the set, which catches two
            // settings sharing one edit.
            EXPECT_TRUE(edits.insert(d.spinEdit).second) << d.id;
            EXPECT_LE(d.minimum, d.maximum) << d.id;
            // The minimum and the step must be multiples of the resolution, otherwise stepping
            // from the minimum would reach values that the stored unit cannot express.
            EXPECT_EQ(d.minimum % d.resolution, 0) << d.id;
            EXPECT_EQ(d.step % d.resolution, 0) << d.id;
        }
        if (d.encoding == SettingEncoding::FlagBit || d.encoding == SettingEncoding::FlagField) {
            EXPECT_EQ(bits & d.mask, 0u) << d.id << " shares bits with another setting";
            bits |= d.mask;
        }
        // A setting without an owner has a null pointer here, and SettingOf must not be asked
        // about it.
        if (d.owner) {
            EXPECT_EQ(SettingOf(QLatin1StringView(d.owner)).kind, SettingKind::Switch) << d.id;
        }
    }
    EXPECT_EQ(edits, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    // Bits 0-18 each belong to a setting; 19-23 to none.
    EXPECT_EQ(bits, 0x07FFFFu);
    // The two lookups differ on an unknown id: FindSetting answers -1 and SettingIndex throws.
    EXPECT_EQ(FindSetting(u"no.such.setting"), -1);
    EXPECT_THROW(SettingIndex(u"no.such.setting"), std::out_of_range);
}

TEST(SettingTable, BlankDefaultsAreWhatThePagesShowForBlankMemory)
{
    DeviceImage blank;
    blank.fill(0xFF);
    // Clamping is what makes the two sides agree. A blank pulse byte decodes to 255 * 200 = 51000
    // ms, and the page shows its maximum of 3000; the blank aux pulse decodes to 655350 ms and
    // shows as 99900.
    const Settings shown = AsPagesShow(DecodeSettings(blank, v161()));
    const Settings defaults;
    // Compared setting by setting first, so that a failure names the id; the comparison of the
    // whole objects afterwards catches what the text would hide.
    for (std::size_t i = 0; i < defaults.size(); ++i) {
        EXPECT_EQ(SettingValueText(SettingTable()[i], shown.value(i)),
                  SettingValueText(SettingTable()[i], defaults.value(i)))
            << SettingTable()[i].id;
    }
    EXPECT_EQ(shown, defaults);
    EXPECT_EQ(defaults.number(u"locks.unlock.a1_ms"), 3000);
    EXPECT_EQ(defaults.number(u"locks.aux_pulse_ms"), 99900);
    EXPECT_EQ(defaults.item(u"anti_theft.authorisation"), 2);
    EXPECT_EQ(defaults.item(u"signals.turn.sequence_output"), 0);
    EXPECT_EQ(defaults.item(u"arming.door_switch_2"), 1);
    // Blank memory reads as ten zeros followed by FFFFF, and the pages keep only the decimal
    // digits.
    EXPECT_EQ(defaults.code(u"codes.emergency"), QStringLiteral("0000000000"));
}

// Where the numbers of a V1.61 unit live, written out independently of the settings table:
// field offset, width in bytes, offset of the copy, and how the page shows the stored number.
struct NumberField {
    std::size_t at;
    int width;
    std::size_t copy;
    int (*shown)(int stored);
    int (*stored)(int shown);
    // The limits are in shown units, such as milliseconds or seconds, and not in stored steps.
    int minimum;
    int maximum;
};

int pulseShown(int s) { return s * 200; }
int pulseStored(int v) { return v / 200; }
int sameShown(int s) { return s; }
int auxShown(int s) { return s * 10; }
int auxStored(int v) { return v / 10; }
// Integer division drops the remainder, so this pair is not an exact inverse: 1050 shows as 10 and
// would be stored as 1000. That is why unchanged values must not be rewritten.
int delayShown(int s) { return s / 100; }
int delayStored(int v) { return v * 100; }

// Each copy lies 69 bytes above its field. A minimum of 0 marks the pulses that may be absent.
const NumberField kNumbers[] = {
    {58, 1, 127, pulseShown, pulseStored, 200, 3000},  {59, 1, 128, pulseShown, pulseStored, 0, 51000},
    {60, 1, 129, pulseShown, pulseStored, 0, 51000},   {61, 1, 130, pulseShown, pulseStored, 200, 3000},
    {62, 1, 131, pulseShown, pulseStored, 0, 51000},   {63, 1, 132, pulseShown, pulseStored, 0, 51000},
    {64, 1, 133, pulseShown, pulseStored, 0, 51000},   {65, 1, 134, pulseShown, pulseStored, 0, 51000},
    {78, 2, 147, delayShown, delayStored, 10, 600},    {80, 2, 149, delayShown, delayStored, 30, 600},
    {82, 2, 151, delayShown, delayStored, 30, 600},    {84, 2, 153, auxShown, auxStored, 100, 99900},
    {86, 1, 155, sameShown, sameShown, 10, 255},       {87, 1, 156, sameShown, sameShown, 5, 255},
};

int fieldOf(const DeviceImage& image, const NumberField& f)
{
    return f.width == 2 ? image.word16(f.at) : image.byte(f.at);
}

// What the pages and Zapis leave in an image they decoded and wrote back at once.
DeviceImage expectedAfterRoundTrip(const DeviceImage& before)
{
    // Starts from the original bytes, so whatever is not changed below is expected to be
    // preserved.
    DeviceImage e = before;
    e.setWord24(124, before.word24(55));
    // The scenario byte has two written forms, 2 and 0; other stored values come back as 0.
    e.setByte(88, before.byte(88) == 2 ? 2 : 0);
    // Non-decimal digits disappear from codes. A blank code becomes ten zeros, so its field
    // changes from FF FF FF to 00 00 A0.
    for (std::size_t code : {66u, 69u, 72u, 75u}) {
        std::string digits;
        for (char ch : CodeToText(before, code)) {
            if (ch >= '0' && ch <= '9')
                digits += ch;
        }
        TextToCode(e, code, digits);
    }
    // Without the second lock pulse (B2 or C2 at 0) the third one (D2, E2) is taken away.
    const bool secondLockPulse = before.byte(62) != 0 && before.byte(63) != 0;
    for (const NumberField& f : kNumbers) {
        const int shown = f.shown(fieldOf(before, f));
        int clamped = std::clamp(shown, f.minimum, f.maximum);
        if ((f.at == 64 || f.at == 65) && !secondLockPulse)
            clamped = 0;
        // A number already in range leaves its field and its copy alone, even if the two differ
        // from each other.
        if (clamped == shown)
            continue;
        const int stored = f.stored(clamped);
        for (std::size_t at : {f.at, f.copy}) {
            if (f.width == 2)
                e.setWord16(at, static_cast<std::uint16_t>(stored));
            else
                e.setByte(at, static_cast<std::uint8_t>(stored));
        }
    }
    return e;
}

// Compares byte by byte for many images and then decodes again, which checks the written bytes and
// their meaning separately.
TEST(SettingsCodec, DecodeThenEncodeKeepsEveryByteThePagesKeep)
{
    const MemoryMap map = v161();
    // The fixed seed makes a failing image reproducible.
    std::mt19937 rng(20261215);
    std::vector<DeviceImage> images(3000);
    for (DeviceImage& image : images)
        image = RandomEdgeBiasedImage(rng);
    // Cleared and blank memory are put in by hand so that both are certain to be covered.
    images[0].fill(0);
    images[1].fill(0xFF);
    for (const DeviceImage& before : images) {
        const Settings decoded = DecodeSettings(before, map);
        // Encoding goes into a copy of the source, since the encoder leaves bytes outside the
        // settings and unchanged values as it finds them.
        DeviceImage after = before;
        EncodeSettings(decoded, after, map);
        const DeviceImage expected = expectedAfterRoundTrip(before);
        for (std::size_t i = 0; i < DeviceImage::kSize; ++i)
            ASSERT_EQ(after.byte(i), expected.byte(i)) << "offset " << i;
        // The flags word itself comes back whole, its unassigned bits included.
        ASSERT_EQ(after.word24(55), before.word24(55));
        // Decoding what was written shows what the pages showed; an empty code was stored as
        // zero, which shows as "0".
        Settings shown = AsPagesShow(decoded);
        for (const char* id : {"codes.program", "codes.emergency", "codes.anti_hijack", "codes.anti_theft"}) {
            if (shown.code(QLatin1StringView(id)).isEmpty())
                shown.set(QLatin1StringView(id), QStringLiteral("0"));
        }
        ASSERT_EQ(DecodeSettings(after, map), shown);
    }
}

TEST(SettingsCodec, EditedNumbersGoIntoTheirFieldAndCopy)
{
    const MemoryMap map = v161();
    DeviceImage image;
    image.fill(0xFF);
    Settings s = AsPagesShow(DecodeSettings(image, map));
    // This first write settles the out-of-range values of blank memory, so that the later
    // comparison shows the effect of the three edits alone.
    EncodeSettings(s, image, map);
    const DeviceImage read = image;

    // Expected bytes, low byte first: 2000 ms / 10 = 200, stored as 200 and 0; 10 s * 100 = 1000,
    // stored as 232 and 3; 400 ms / 200 = 2.
    s.set(u"locks.aux_pulse_ms", 2000);
    s.set(u"anti_theft.delay_s", 10);
    s.set(u"locks.lock.c2_ms", 400);
    EncodeSettings(s, image, map);
    EXPECT_EQ(image.byte(84), 200);
    EXPECT_EQ(image.byte(85), 0);
    EXPECT_EQ(image.word16(153), 200);
    EXPECT_EQ(image.byte(78), 232);
    EXPECT_EQ(image.byte(79), 3);
    EXPECT_EQ(image.word16(147), 1000);
    EXPECT_EQ(image.byte(63), 2);
    EXPECT_EQ(image.byte(132), 2);
    const std::set<std::size_t> written = {84, 85, 153, 154, 78, 79, 147, 148, 63, 132};
    for (std::size_t i = 0; i < DeviceImage::kSize; ++i) {
        // Bytes outside the three fields and their copies must be untouched.
        if (!written.contains(i)) {
            ASSERT_EQ(image.byte(i), read.byte(i)) << i;
        }
    }
}

// 1050 shows as 10 s, and encoding 10 s afresh would give 1000. Since the shown value is unchanged
// and in range, both the field and its differing copy have to stay.
TEST(SettingsCodec, ALongDelayThatKeepsItsSecondsKeepsItsBytes)
{
    const MemoryMap map = v161();
    DeviceImage image;
    image.setWord16(78, 1050);
    image.setWord16(147, 777);
    EncodeSettings(DecodeSettings(image, map), image, map);
    EXPECT_EQ(image.word16(78), 1050);
    EXPECT_EQ(image.word16(147), 777);
}

// The option flags word, through the settings of pages 2 to 6.
struct FlagsCase {
    const char* name;
    std::uint32_t word;
    int sequence;
    int antiTheftAuthorisation;
    int antiHijackAuthorisation;
};

// A two-bit authorisation field holds the item number plus one: 1, 2 and 3 give items 0, 1 and 2,
// and 0 gives no item. With its switch off, a field is ignored even when bits are set. The
// sequence output is a single bit, where set means item 0 and clear means item 1.
TEST(SettingsCodec, OptionFlagsShowTheirItemsOnlyBesideTheirSwitch)
{
    const FlagsCase cases[] = {
        {"fields without their switches", 0x300 | 0x3000 | of::SequenceContinuous, kNoItem, kNoItem, kNoItem},
        {"field 2 and field 0 with switches", of::AntiTheft | 0x200 | of::AntiHijack | of::SequentialTurnSignals, 1,
         1, kNoItem},
        {"field 1 and field 3", of::AntiTheft | 0x100 | of::AntiHijack | 0x3000, kNoItem, 0, 2},
        {"continuous sequence", of::SequentialTurnSignals | of::SequenceContinuous, 0, kNoItem, kNoItem},
    };
    const MemoryMap map = v161();
    for (const FlagsCase& c : cases) {
        SCOPED_TRACE(c.name);
        DeviceImage image;
        image.setWord24(55, c.word);
        const Settings s = DecodeSettings(image, map);
        EXPECT_EQ(s.item(u"signals.turn.sequence_output"), c.sequence);
        EXPECT_EQ(s.item(u"anti_theft.authorisation"), c.antiTheftAuthorisation);
        EXPECT_EQ(s.item(u"anti_hijack.authorisation"), c.antiHijackAuthorisation);
    }
}

TEST(SettingsCodec, EveryFlagsWordRoundTripsWithItsUnassignedBits)
{
    const MemoryMap map = v161();
    DeviceImage image;
    // A stride of 101 samples the 19 assigned bits without visiting all their values, and f * 31
    // varies the unassigned bits along with them.
    for (std::uint32_t f = 0; f < (1u << 19); f += 101) {
        image.setWord24(55, f | ((f * 31) & of::Unassigned));
        const std::uint32_t before = image.word24(55);
        // Fields hidden by a switch that is off decode to no item, so the encoder has to keep
        // their old bits for the word to come back whole.
        EncodeOptions(DecodeSettings(image, map), image, map);
        ASSERT_EQ(image.word24(55), before) << std::hex << before;
        ASSERT_EQ(image.word24(124), before) << std::hex << before;
    }
}

TEST(SettingsCodec, ChosenItemsReplaceTheirBitsAndNoItemKeepsThem)
{
    const MemoryMap map = v161();
    DeviceImage image;
    // The anti-hijack field is set while its switch is off, together with the unassigned bits.
    // Neither belongs to a change made below, so both must still be there after each write.
    image.setWord24(55, 0x1000 | 0xF80000);
    Settings s = DecodeSettings(image, map);
    s.set(u"anti_theft.active", true);
    // Item 2 is stored as field value 3, which is the 0x300 in the expected word.
    s.set(u"anti_theft.authorisation", 2);
    s.set(u"signals.turn.sequential", true);
    s.set(u"signals.turn.sequence_output", 0);
    EncodeOptions(s, image, map);
    EXPECT_EQ(image.word24(55), of::AntiTheft | 0x300u | 0x1000u | of::SequentialTurnSignals
                                    | of::SequenceContinuous | 0xF80000u);
    // Choosing item 1 has to clear the continuous bit that the previous write set.
    s.set(u"signals.turn.sequence_output", 1);
    s.set(u"arming.door_switch_1", 1);
    s.set(u"locks.aux_opens_boot", true);
    EncodeOptions(s, image, map);
    EXPECT_EQ(image.word24(55), of::AntiTheft | 0x300u | 0x1000u | of::SequentialTurnSignals | of::DoorSwitch1Plus
                                    | of::AuxChannelIsBoot | 0xF80000u);
}

TEST(SettingsCodec, ScenarioAndCodesAsZapisWritesThem)
{
    const MemoryMap map = v161();
    DeviceImage image;
    // A value other than 2 reads as item 0 and is normalised to 0 on writing.
    image.setByte(88, 7);
    Settings s = DecodeSettings(image, map);
    EXPECT_EQ(s.item(u"remotes.scenario"), 0);
    // "01234" packs into 34 12 50: the fifth digit is the leading zero and the count of 5 keeps it
    // visible.
    s.set(u"codes.program", QStringLiteral("01234"));
    s.set(u"codes.emergency", QString());
    EncodeSettings(s, image, map);
    EXPECT_EQ(image.byte(88), 0);
    EXPECT_EQ(image.byte(66), 0x34);
    EXPECT_EQ(image.byte(67), 0x12);
    EXPECT_EQ(image.byte(68), 0x50);
    EXPECT_EQ(image.word24(69), 0u);
    s.set(u"remotes.scenario", 1);
    EncodeOptions(s, image, map);
    EXPECT_EQ(image.byte(88), 2);
    EXPECT_EQ(DecodeSettings(image, map).item(u"remotes.scenario"), 1);
}

// Decoding reports the stored number as it is, while AsPagesShow and EncodeSettings apply the
// limits. The aux pulse of 200000 ms is written as 99900 / 10 = 9990, and a first pulse of 0 rises
// to its minimum of 200 ms, one step. The copies receive the same clamped values.
TEST(SettingsCodec, NumbersOutsideThePagesRangeAreDecodedAsHeldAndClampedWhenWritten)
{
    const MemoryMap map = v161();
    DeviceImage image;
    image.setWord16(84, 20000);  // 200000 ms where the page allows 99900
    image.setByte(58, 0);
    const Settings held = DecodeSettings(image, map);
    EXPECT_EQ(held.number(u"locks.aux_pulse_ms"), 200000);
    EXPECT_EQ(held.number(u"locks.unlock.a1_ms"), 0);
    EXPECT_EQ(AsPagesShow(held).number(u"locks.aux_pulse_ms"), 99900);
    EncodeSettings(held, image, map);
    EXPECT_EQ(image.word16(84), 9990);
    EXPECT_EQ(image.word16(153), 9990);
    EXPECT_EQ(image.byte(58), 1);
    EXPECT_EQ(image.byte(127), 1);
}

}  // namespace
}  // namespace velmora
