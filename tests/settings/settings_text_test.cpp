/*
 * Checks how Settings are rendered as text and as JSON, how JSON is read back, and how two
 * Settings are compared. Tests that need a realistic unit start from knownSettings, which decodes
 * a hex dump through the V1.61 memory map. Rendered output is compared with golden files from the
 * test data folder, and random images check the round trip more widely. The rest covers what the
 * JSON reader refuses and how its messages name the setting.
 */
#include "settings/device_image.h"
#include "settings/memory_map.h"
#include "settings/settings_codec.h"
#include "settings/settings_text.h"
#include "settings_printer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QString>

#include <random>

namespace velmora {
namespace {

QByteArray dataFile(const char* name)
{
    QFile f(QStringLiteral(VELMORA_SETTINGS_TEST_DATA "/") + QLatin1StringView(name));
    // ADD_FAILURE is used because the ASSERT macros cannot return from a function with a result.
    // The test goes on with an empty array and is marked as failed.
    if (!f.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "cannot read " << name;
    return f.readAll();
}

MemoryMap v161()
{
    MemoryMap map;
    map.select("V1.61");
    return map;
}

// A unit programmed by hand: every kind of setting, a field of 10 ms steps that is not whole
// seconds, an unassigned flag bit, the second scenario.
Settings knownSettings()
{
    DeviceImage image;
    std::size_t at = 0;
    // simplified() turns line breaks and runs of spaces into single spaces, so split() gives one
    // word for each byte.
    for (const QByteArray& word : dataFile("known_image.hex").simplified().split(' '))
        image.setByte(at++, static_cast<std::uint8_t>(word.toUInt(nullptr, 16)));
    // Catches a dump with too few or too many bytes.
    EXPECT_EQ(at, DeviceImage::kSize);
    return DecodeSettings(image, v161());
}

// Writes what a golden file should hold beside the build when it differs, so that a
// deliberate change can be looked at and copied over.
void expectGolden(const QByteArray& actual, const char* name)
{
    const QByteArray golden = dataFile(name);
    if (actual != golden) {
        // A relative name, so known_settings.txt.actual lands in the working directory of the test
        // run.
        QFile out(QStringLiteral("%1.actual").arg(QLatin1StringView(name)));
        if (out.open(QIODevice::WriteOnly))
            out.write(actual);
    }
    // Compared as std::string so that GoogleTest prints readable text and the lines that differ.
    EXPECT_EQ(QString::fromUtf8(actual).toStdString(), QString::fromUtf8(golden).toStdString()) << name;
}

TEST(SettingsText, KnownUnitRendersAsItsGoldenText)
{
    expectGolden(SettingsText(knownSettings()).toUtf8(), "known_settings.txt");
}

TEST(SettingsJson, KnownUnitRendersAsItsGoldenJsonAndReadsBack)
{
    const Settings known = knownSettings();
    const QByteArray json = SettingsJson(known);
    expectGolden(json, "known_settings.json");
    // No base is passed, so a setting missing from the JSON would show unless its default happened
    // to match.
    const SettingsFromJsonResult back = SettingsFromJson(json);
    ASSERT_TRUE(back.settings) << back.error.toStdString();
    EXPECT_EQ(*back.settings, known);
}

TEST(SettingsJson, WhatThePagesShowOfAnyImageReadsBackUnchanged)
{
    const MemoryMap map = v161();
    // A fixed seed repeats the same images on each run, so a failure can be reproduced.
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int n = 0; n < 1000; ++n) {
        DeviceImage image;
        // The first image is all 0xFF; the other 999 are random.
        for (std::size_t i = 0; i < DeviceImage::kSize; ++i)
            image.setByte(i, static_cast<std::uint8_t>(n == 0 ? 0xFF : byte(rng)));
        // Raw bytes can decode to values the JSON reader refuses: a pulse byte of 255 means 51000
        // ms, far above the 3000 ms allowed for A1. The round trip therefore starts from what
        // AsPagesShow returns.
        const Settings shown = AsPagesShow(DecodeSettings(image, map));
        const SettingsFromJsonResult back = SettingsFromJson(SettingsJson(shown), Settings());
        ASSERT_TRUE(back.settings) << back.error.toStdString();
        ASSERT_EQ(*back.settings, shown);
    }
}

TEST(SettingsJson, MembersLeftOutKeepTheBaseValues)
{
    const Settings known = knownSettings();
    const SettingsFromJsonResult r
        = SettingsFromJson(R"({"locks.unlock.a1_ms": 1000, "arming.rearm": true})", known);
    ASSERT_TRUE(r.settings) << r.error.toStdString();
    Settings expected = known;
    expected.set(u"locks.unlock.a1_ms", 1000);
    expected.set(u"arming.rearm", true);
    EXPECT_EQ(*r.settings, expected);
}

struct Refusal {
    const char* json;
    // The quotes are part of the text looked for, so a longer id that merely contains this one
    // does not match.
    const char* names;  // what the message must name
};

TEST(SettingsJson, RefusesWhatThePagesCouldNotHoldNamingTheSetting)
{
    // For A1 the range is 200 to 3000 ms in steps of 200, so 900 is refused although it lies
    // inside. Other rows give the wrong JSON type, an unknown id or a malformed code. Two rows set
    // a pair of members, and there the message must name the second.
    const Refusal refusals[] = {
        {R"({"locks.unlock.a9_ms": 800})", "\"locks.unlock.a9_ms\""},
        {R"({"locks.unlock.a1_ms": 3200})", "\"locks.unlock.a1_ms\""},
        {R"({"locks.unlock.a1_ms": 0})", "\"locks.unlock.a1_ms\""},
        {R"({"locks.unlock.a1_ms": 900})", "\"locks.unlock.a1_ms\""},
        {R"({"locks.unlock.a1_ms": 800.5})", "\"locks.unlock.a1_ms\""},
        {R"({"locks.unlock.a1_ms": "800"})", "\"locks.unlock.a1_ms\""},
        {R"({"anti_theft.delay_s": 601})", "\"anti_theft.delay_s\""},
        {R"({"arming.rearm": 1})", "\"arming.rearm\""},
        {R"({"arming.rearm": "tak"})", "\"arming.rearm\""},
        {R"({"anti_theft.authorisation": "pin"})", "\"anti_theft.authorisation\""},
        {R"({"anti_theft.authorisation": 1})", "\"anti_theft.authorisation\""},
        {R"({"anti_theft.active": false, "anti_theft.authorisation": "token"})", "\"anti_theft.authorisation\""},
        {R"({"arming.door_switch_1": null})", "\"arming.door_switch_1\""},
        {R"({"locks.lock.b2_ms": 0, "locks.lock.d2_ms": 400})", "\"locks.lock.d2_ms\""},
        {R"({"codes.program": 12345})", "\"codes.program\""},
        {R"({"codes.program": "12a45"})", "\"codes.program\""},
        {R"({"codes.program": "123456"})", "\"codes.program\""},
        {R"({"codes.program": "0000000000000001"})", "\"codes.program\""},
    };
    for (const Refusal& r : refusals) {
        const SettingsFromJsonResult result = SettingsFromJson(r.json, knownSettings());
        EXPECT_FALSE(result.settings) << r.json;
        EXPECT_TRUE(result.error.contains(QString::fromUtf8(r.names))) << r.json << " -> " << result.error.toStdString();
        EXPECT_TRUE(result.error.endsWith(QLatin1Char('.'))) << result.error.toStdString();
        // Guards against a second full stop being added to a reason that already ends with one.
        EXPECT_FALSE(result.error.endsWith(QStringLiteral(".."))) << result.error.toStdString();
    }
}

TEST(SettingsJson, ARefusalSaysTheRangeInWords)
{
    // 3200 is a multiple of 200, so only the range can be the reason.
    const SettingsFromJsonResult result = SettingsFromJson(R"({"locks.unlock.a1_ms": 3200})", knownSettings());
    EXPECT_EQ(result.error,
              QStringLiteral("Ustawienie \"locks.unlock.a1_ms\": wartość 3200 poza zakresem od 200 do 3000 ms."));
}

TEST(SettingsJson, RefusesWhatIsNotASettingsObject)
{
    // The array and the bare string are valid JSON but not objects; the others do not parse.
    for (const char* json : {"", "{", "[1, 2]", "\"settings\"", "{\"codes.program\": }"}) {
        const SettingsFromJsonResult result = SettingsFromJson(json);
        EXPECT_FALSE(result.settings) << json;
        EXPECT_FALSE(result.error.isEmpty()) << json;
    }
}

TEST(SettingsJson, CodesTheUnitCanHoldAreAccepted)
{
    // 15 digits are accepted here while 16 are refused above, and 99999 passes while 123456 does
    // not.
    for (const char* code : {"", "0", "00000", "000000000012345", "99999"}) {
        const QByteArray json = QByteArray(R"({"codes.program": ")") + code + "\"}";
        const SettingsFromJsonResult result = SettingsFromJson(json);
        ASSERT_TRUE(result.settings) << code << ": " << result.error.toStdString();
        // Leading zeros must survive: "00000" may not come back as "0".
        EXPECT_EQ(result.settings->code(u"codes.program"), QString::fromLatin1(code));
    }
}

TEST(SettingChanges, NamesEachChangedSettingWithBothValues)
{
    const Settings before = knownSettings();
    Settings after = before;
    after.set(u"locks.lock.a1_ms", 2000);
    // This setting takes the index of a choice; index 1 is shown as "autoryzacja tokenem".
    after.set(u"anti_hijack.authorisation", 1);
    after.set(u"arming.rearm", true);
    const std::vector<SettingChange> changes = SettingChanges(before, after);
    // Asserted, since the lines below index into the vector. The old values they expect come from
    // known_image.hex, so a change to that dump has to be followed here.
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0].line(), QStringLiteral("Impulsy zamknij, A1: 3000 ms → 2000 ms"));
    EXPECT_EQ(changes[1].line(),
              QStringLiteral("Autoryzacja blokady: autoryzacja kodem lub tokenem → autoryzacja tokenem"));
    EXPECT_EQ(changes[2].line(), QStringLiteral("ponowne uzbrojenie aktywne: nie → tak"));
    EXPECT_TRUE(SettingChanges(before, before).empty());
}

}  // namespace
}  // namespace velmora
