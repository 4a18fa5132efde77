// set and apply run as a script runs them, on settings files made here.
#include "emulator/emulated_unit.h"
#include "settings/device_image.h"
#include "settings/editing_rules.h"
#include "settings/memory_map.h"
#include "settings/settings_codec.h"
#include "settings/settings_file.h"
#include "settings/settings_text.h"
#include "support/random_image.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <random>

namespace velmora {
namespace {

// These tests run velmora-cli's show, set and apply on settings files in a temporary folder and
// check exit codes, messages and the bytes left behind. The images come from the emulator's
// factory memory or from seeded random memory, and are saved just before a run. Afterwards the
// file is either decoded again, to look at single settings, or compared byte for byte with an
// earlier copy. Encoding and decoding here share the one map from fileMap(), so a setting is
// looked up where it was written.
struct CliRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

CliRun runCli(const QStringList& arguments)
{
    QProcess p;
    p.start(QStringLiteral(VELMORA_CLI_PATH), arguments);
    EXPECT_TRUE(p.waitForStarted(60'000));
    // With its input closed, a program that tried to read from it would meet the end of input
    // instead of waiting until the time limit.
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(120'000));
    // exitCode() means nothing after a crash, so that case becomes -1, a value none of these tests
    // expects.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

MemoryMap fileMap()
{
    MemoryMap map;
    map.select("V1.61");
    return map;
}

DeviceImage factoryImage()
{
    DeviceImage image;
    const auto memory = emulator::EmulatedUnit::factoryMemory();
    for (std::size_t i = 0; i < memory.size(); ++i)
        image.setByte(i, memory[i]);
    return image;
}

// A random image as the pages leave it when they open it and save it again: numbers brought
// into their ranges, the second copies of the fields written, codes the window takes.
DeviceImage normalisedImage(std::mt19937& rng)
{
    DeviceImage image = testing::RandomEdgeBiasedImage(rng);
    const MemoryMap map = fileMap();
    // The correction is made in the decoded settings, not in the image, which is why everything is
    // written back further down.
    Settings s = AsPagesShow(DecodeSettings(image, map));
    std::uniform_int_distribution<int> digits(0, 99999);
    const char* codes[] = {"codes.program", "codes.emergency", "codes.anti_hijack", "codes.anti_theft"};
    // The four codes cannot coincide: each is a multiple of 4 plus 1, 2, 3 or 4, and keeping the
    // last five digits preserves the remainder because 100000 divides by 4. For example, 30000
    // drawn for the second code gives 120002, cut to 20002, which still leaves 2.
    for (std::size_t i = 0; i < std::size(codes); ++i)
        s.set(QLatin1StringView(codes[i]), QString::number(digits(rng) * 4 + static_cast<int>(i) + 1).right(5));
    // If the settings are still refused, the factory's replace them, but the image stays the
    // random one, so bytes that no write below reaches keep their random values.
    if (ShowRefusalOf(s))
        s = AsPagesShow(DecodeSettings(factoryImage(), map));
    // Every field and its copy written, as the pages' edits write them.
    for (const SettingDef& d : SettingTable()) {
        if (d.kind == SettingKind::Number) {
            WriteNumber(d, image, map, s.number(QLatin1StringView(d.id)));
            // CopyNumber is given no value and works from the image, so it has to follow
            // WriteNumber.
            CopyNumber(d, image, map);
        }
    }
    // The loop covers numbers only; other kinds of settings reach the image here.
    EncodeSettings(s, image, map);
    return image;
}

// Each test gets a fixture and folder of its own, so names such as a.alm can be reused. saved()
// and json() return the full path, ready to be passed as an argument.
class CliEdit : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    QString saved(const char* name, const DeviceImage& image) const
    {
        QString error;
        EXPECT_TRUE(SaveSettingsFile(path(name), image, &error)) << error.toStdString();
        return path(name);
    }

    static QByteArray bytes(const QString& file)
    {
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }

    static Settings settingsOf(const QString& file)
    {
        DeviceImage image;
        EXPECT_EQ(LoadSettingsFile(file, image).outcome, LoadOutcome::Loaded);
        // Read through the pages' view, so a test compares what a user would see and not a raw
        // value that the view corrects.
        return AsPagesShow(DecodeSettings(image, fileMap()));
    }

    QString json(const char* name, const QByteArray& text) const
    {
        QFile f(path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // The text is complete on disk once f is destroyed at the return, before the caller starts
        // its run.
        f.write(text);
        return path(name);
    }

    QTemporaryDir dir;
};

// The factory's settings with one thing changed.
DeviceImage factoryWith(const QStringList& pairs)
{
    const MemoryMap map = fileMap();
    DeviceImage image = factoryImage();
    QJsonObject o;
    for (const QString& pair : pairs) {
        // Split at the first equals sign: "locks.unlock.b1_ms=0" becomes that name and the number
        // 0. Anything but true or false goes through toInt(), so pairs can set switches and whole
        // numbers, not null or text.
        const QString value = pair.section(QLatin1Char('='), 1);
        o.insert(pair.section(QLatin1Char('='), 0, 0),
                 value == QLatin1String("true") ? QJsonValue(true)
                 : value == QLatin1String("false") ? QJsonValue(false)
                                                   : QJsonValue(value.toInt()));
    }
    // Settings not named in the document keep the factory's values. With no pairs the result is
    // the factory's image encoded once more, which need not equal the raw factory memory.
    const SettingsFromJsonResult r = SettingsFromJson(QJsonDocument(o).toJson(),
                                                      AsPagesShow(DecodeSettings(image, map)));
    EXPECT_TRUE(r.settings) << r.error.toStdString();
    EncodeSettings(*r.settings, image, map);
    return image;
}

TEST_F(CliEdit, UntickingTheAntiHijackLockLeavesDoorSwitch2AsItWas)
{
    // The two switches start out different, so a run that set both alike would be caught whichever
    // way it set them.
    const QString file = saved("a.alm", factoryWith({"anti_hijack.active=true", "anti_hijack.trigger.door_switch_1=true",
                                                      "anti_hijack.trigger.door_switch_2=false"}));
    const CliRun r = runCli({QStringLiteral("set"), file, QStringLiteral("anti_hijack.active=false")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const Settings s = settingsOf(file);
    EXPECT_FALSE(s.isOn(u"anti_hijack.active"));
    EXPECT_TRUE(s.isOn(u"anti_hijack.trigger.door_switch_1"));
    EXPECT_FALSE(s.isOn(u"anti_hijack.trigger.door_switch_2"));
}

TEST_F(CliEdit, B1GivenWithoutTheExtraPulseRaisesC1As_obecny_C1_Does)
{
    const QString file = saved("a.alm", factoryWith({"locks.unlock.b1_ms=0", "locks.unlock.c1_ms=0"}));
    // Only b1 is given, yet c1 has to follow: from 0 and 0, the request for 400 ends with b1 at
    // 400 and c1 at 200, and the output must report the change nobody asked for.
    const CliRun r = runCli({QStringLiteral("set"), file, QStringLiteral("locks.unlock.b1_ms=400")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const Settings s = settingsOf(file);
    EXPECT_EQ(s.number(u"locks.unlock.b1_ms"), 400);
    EXPECT_EQ(s.number(u"locks.unlock.c1_ms"), 200);
    EXPECT_TRUE(r.out.contains("C1: 0 ms → 200 ms")) << r.out.toStdString();
}

TEST_F(CliEdit, WhatThePagesCannotMakeIsRefusedNamingTheRuleAndNothingWritten)
{
    struct Case {
        QStringList edits;
        int exitCode;
        const char* says;
    };
    // Edits that contradict a rule, or give null where it is not taken, end with 2. Two equal
    // codes end with 6, as a file whose own codes are equal does under apply. In the third case c2
    // is given as 0 outright, so it is refused and not quietly raised.
    const Case cases[] = {
        {{"signals.turn.sequential=true", "signals.turn.short_detection_off=false"}, 2, "sterowaniu sekwencyjnym"},
        {{"anti_theft.active=true", "anti_theft.authorisation=null"}, 2, "\"anti_theft.authorisation\""},
        {{"locks.lock.b2_ms=400", "locks.lock.c2_ms=0"}, 2, "obecny C2"},
        {{"codes.program=12345", "codes.emergency=12345"}, 6, "Kody muszą być różne od siebie."},
    };
    const QString file = saved("a.alm", factoryWith({"locks.lock.b2_ms=0", "locks.lock.c2_ms=0"}));
    // Taken once for all the cases: each must leave the file as the next one expects to find it.
    const QByteArray before = bytes(file);
    for (const Case& c : cases) {
        const CliRun r = runCli(QStringList{QStringLiteral("set"), file} + c.edits);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.edits.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(QString::fromUtf8(r.err).contains(QString::fromUtf8(c.says))) << r.err.toStdString();
        EXPECT_EQ(bytes(file), before);
    }
}

TEST_F(CliEdit, ApplyingAFilesOwnJsonGivesTheFileBackByteForByte)
{
    // The fixed seed repeats the same sequence of images, so a failure named "random 2" can be
    // reproduced.
    std::mt19937 rng(19);
    // The factory's file as the pages save it (they write the scenario byte as 0 or 2).
    std::vector<std::pair<std::string, DeviceImage>> files = {{"factory", factoryWith({})}};
    for (int i = 0; i < 4; ++i)
        files.emplace_back("random " + std::to_string(i), normalisedImage(rng));
    for (const auto& [name, image] : files) {
        SCOPED_TRACE(name);
        const QString file = saved("a.alm", image);
        const QByteArray before = bytes(file);
        const CliRun shown = runCli({QStringLiteral("show"), file, QStringLiteral("--json")});
        ASSERT_EQ(shown.exitCode, 0) << shown.err.toStdString();
        const QString document = json("a.json", shown.out);
        const CliRun applied = runCli({QStringLiteral("apply"), file, document});
        ASSERT_EQ(applied.exitCode, 0) << applied.err.toStdString();
        const QByteArray after = bytes(file);
        // Compared one at a time so that a failure names the offset of the byte.
        for (qsizetype i = 0; i < after.size(); ++i)
            EXPECT_EQ(after[i], before[i]) << "byte " << i;
        EXPECT_EQ(applied.out, "Bez zmian.\n");

        // Onto another file, the settings become the same.
        const QString other = saved("b.alm", files.front().first == name ? files.back().second : files.front().second);
        // b.alm starts from a different image, the last random one for the factory's document and
        // the factory's for a random one, so apply has something to change.
        ASSERT_EQ(runCli({QStringLiteral("apply"), other, document}).exitCode, 0);
        // The settings are compared and not the bytes, since the two images may differ where no
        // setting is stored.
        EXPECT_EQ(runCli({QStringLiteral("show"), other, QStringLiteral("--json")}).out, shown.out);
    }
}

TEST_F(CliEdit, ApplyRefusesWhatCannotBeShownOrStoredAndWritesNothing)
{
    DeviceImage blank;  // every byte 255: four equal codes, which the window refuses to save
    struct Case {
        DeviceImage image;
        QByteArray json;
        int exitCode;
        const char* says;
    };
    // The empty document asks for no change, so the first refusal, with 6, comes from the file's
    // own codes. The other cases start from a good file and fail with 2 because of what the
    // document says.
    const Case cases[] = {
        {blank, "{}", 6, "Kody muszą być różne od siebie."},
        {factoryImage(), R"({"no.such": 1})", 2, "Nieznane ustawienie \"no.such\"."},
        {factoryImage(), R"({"locks.unlock.a1_ms": 5000})", 2, "poza zakresem"},
        {factoryImage(), R"({"signals.turn.sequential": true, "signals.turn.sequence_output": null})", 2,
         "\"signals.turn.sequence_output\""},
        {factoryImage(), "[1, 2]", 2, "obiekt"},
        // Part of a document goes through the pages' rules as set does.
        {factoryImage(), R"({"signals.turn.sequential": true, "signals.turn.short_detection_off": false})", 2,
         "sterowaniu sekwencyjnym"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json.toStdString());
        // a.alm is written anew for each case, because the starting images differ, and its bytes
        // are read again to match.
        const QString file = saved("a.alm", c.image);
        const QByteArray before = bytes(file);
        const CliRun r = runCli({QStringLiteral("apply"), file, json("a.json", c.json)});
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_TRUE(QString::fromUtf8(r.err).contains(QString::fromUtf8(c.says))) << r.err.toStdString();
        EXPECT_EQ(bytes(file), before);
    }
    // A command without its document is a usage error, 2, while a document that is named but
    // cannot be found gives 6. a.alm is still there from the last case, so it is not the cause.
    EXPECT_EQ(runCli({QStringLiteral("apply"), path("a.alm")}).exitCode, 2);
    EXPECT_EQ(runCli({QStringLiteral("apply"), path("a.alm"), path("missing.json")}).exitCode, 6);
}

TEST_F(CliEdit, ApplyRestoresASnapshotWithBothAntiHijackTriggersOff)
{
    // The lock is on with neither trigger chosen. A rule that switched a trigger on during apply
    // would make the final comparison fail.
    const QString snapshot = saved("snapshot.alm", factoryWith({"anti_hijack.active=true", "anti_hijack.trigger.door_switch_1=false",
                                                                "anti_hijack.trigger.door_switch_2=false"}));
    const CliRun shown = runCli({QStringLiteral("show"), snapshot, QStringLiteral("--json")});
    // The target is the raw factory memory, not an image already encoded, so apply must also bring
    // the bytes that encoding alters to the snapshot's values. Both come from the same memory,
    // which is why whole files can be compared.
    const QString file = saved("a.alm", factoryImage());
    const CliRun r = runCli({QStringLiteral("apply"), file, json("s.json", shown.out)});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(bytes(file), bytes(snapshot));
}

}  // namespace
}  // namespace velmora
