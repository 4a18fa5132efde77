/*
 * Table-driven checks of how a change to one or several settings carries other settings along,
 * when a setting is live, and what is refused before encoding. Settings are written as "id=value"
 * strings, which members() turns into JSON and with() lays over a base, usually plain(). A single
 * edit is judged by comparing the result of ApplyEdit with the starting settings plus the
 * consequences the case lists. Several edits go through ApplyEdits first and EditRefusalOf second,
 * because the refusal is worked out from the settled result. The tests share no mutable state:
 * each builds its own Settings, and the encoding test its own map and images.
 */
#include "settings/device_image.h"
#include "settings/editing_rules.h"
#include "settings/memory_map.h"
#include "settings/settings_text.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <vector>

namespace velmora {
namespace {

// "id=value" as show --json writes values: true/false, a number, a choice's key or null, a code.
QJsonObject members(const QStringList& pairs)
{
    // The table row of the id decides the JSON type, so each id must be one the table knows. For a
    // Number row "400" becomes the number 400, while a code such as 00012 stays text and keeps its
    // leading zeros. If an id occurs twice, the later pair replaces the earlier one, and the order
    // of the pairs is otherwise lost.
    QJsonObject o;
    for (const QString& pair : pairs) {
        const QString id = pair.section(QLatin1Char('='), 0, 0);
        // Everything after the first '=' is the value, so a value could itself hold that
        // character. A pair without '=' gives an empty value.
        const QString text = pair.section(QLatin1Char('='), 1);
        const SettingDef& d = SettingOf(id);
        // Just the exact word true turns a switch on; other text gives false. Number text that
        // does not parse gives 0, so the strings in the cases have to be spelt exactly.
        if (d.kind == SettingKind::Switch)
            o.insert(id, text == QLatin1String("true"));
        else if (d.kind == SettingKind::Number)
            o.insert(id, text.toInt());
        else if (text == QLatin1String("null"))
            o.insert(id, QJsonValue::Null);
        else
            o.insert(id, text);
    }
    return o;
}

// Overlays the pairs on a base, and settings that are not named keep the base's values. No editing
// rule is applied here: a pair changes its own setting and nothing that depends on it.
Settings with(const Settings& base, const QStringList& pairs)
{
    // ValuesOnly matters because the cases build combinations that the editing rules would not
    // leave behind, such as sequential on with its output null, or b1_ms=400 beside c1_ms=0.
    const SettingsFromJsonResult r
        = SettingsFromJson(QJsonDocument(members(pairs)).toJson(), base, JsonCheck::ValuesOnly);
    // This has to be EXPECT, since ASSERT needs a function that returns void. When a case does not
    // parse, the parser's error is reported and the test goes on with the unchanged base.
    EXPECT_TRUE(r.settings) << r.error.toStdString();
    return r.settings.value_or(base);
}

// Every switch off, the pulse pairs absent, the authorisations without an item.
Settings plain()
{
    // Ids not listed here keep the defaults of Settings(). The trigger door_switch_1 is true in
    // spite of the switches being off, so that the anti-hijack cases start from exactly one ticked
    // trigger. The four codes differ from each other and from 00000, because EncodeChecked refuses
    // equal or zero codes and the last check of the encoding test needs plain() to pass.
    return with(Settings(), {"signals.confirm.sound=false", "signals.confirm.turn_signals=false",
                             "signals.turn.short_detection_off=false", "signals.turn.sequential=false",
                             "signals.turn.sequence_output=null", "anti_theft.active=false",
                             "anti_theft.authorisation=null", "anti_theft.ignition_signal=false",
                             "anti_hijack.active=false", "anti_hijack.authorisation=null",
                             "anti_hijack.trigger.door_switch_1=true", "anti_hijack.trigger.door_switch_2=false",
                             "arming.rearm=false", "locks.lock_after_ignition=false", "locks.aux_opens_boot=false",
                             "locks.unlock.b1_ms=0", "locks.unlock.c1_ms=0", "locks.lock.b2_ms=0",
                             "locks.lock.c2_ms=0", "locks.lock.d2_ms=0", "locks.lock.e2_ms=0",
                             "codes.program=11111", "codes.emergency=22222", "codes.anti_hijack=33333",
                             "codes.anti_theft=44444"});
}

// One edit and its full consequences. The after list is laid over before, not over the edited
// settings, so the edited id has to be listed as well when its new value holds. An empty list
// therefore means that the edit leaves no trace. For example, b1_ms=400 over plain() lists
// b1_ms=400 and c1_ms=200, while unticking the last trigger lists nothing.
struct EditCase {
    const char* name;
    QStringList before;  // over plain()
    QString edit;        // one id=value, as the user gives it
    QStringList after;   // every setting that then differs from before
};

class EditRule : public testing::TestWithParam<EditCase> {};

TEST_P(EditRule, OneEditEndsAsThePagesEndIt)
{
    const EditCase& c = GetParam();
    const Settings before = with(plain(), c.before);
    // The edit goes through the same JSON path as the rest, so the value handed to ApplyEdit is
    // already typed. From these settings just the value at the edited index is used; ApplyEdit
    // itself starts from before.
    const Settings edited = with(before, {c.edit});
    const std::size_t index = SettingIndex(c.edit.section(QLatin1Char('='), 0, 0));
    const Settings after = ApplyEdit(before, index, edited.value(index));
    const Settings expected = with(before, c.after);
    // The whole of both settings is compared, so a side effect the case does not list fails just
    // as a missing one does. Each difference gets its own failure, and no differences means a
    // pass.
    for (const SettingChange& change : SettingChanges(expected, after))
        ADD_FAILURE() << c.name << ": " << change.line().toStdString() << " (expected before the arrow)";
}

// clang-format off
const EditCase kEditCases[] = {
    {"sequential on ticks short detection off and chooses 250 ms", {}, "signals.turn.sequential=true",
     {"signals.turn.sequential=true", "signals.turn.short_detection_off=true", "signals.turn.sequence_output=pulse_250ms"}},
    {"sequential off unticks short detection off and leaves no item",
     {"signals.turn.sequential=true", "signals.turn.short_detection_off=true", "signals.turn.sequence_output=continuous"},
     "signals.turn.sequential=false",
     {"signals.turn.sequential=false", "signals.turn.short_detection_off=false", "signals.turn.sequence_output=null"}},
    {"short detection off is held while sequential",
     {"signals.turn.sequential=true", "signals.turn.short_detection_off=true", "signals.turn.sequence_output=continuous"},
     "signals.turn.short_detection_off=false", {}},
    {"short detection off alone", {}, "signals.turn.short_detection_off=true", {"signals.turn.short_detection_off=true"}},
    {"the sequence output cannot be chosen while sequential is off", {}, "signals.turn.sequence_output=continuous", {}},
    {"a chosen sequence output cannot be unchosen",
     {"signals.turn.sequential=true", "signals.turn.short_detection_off=true", "signals.turn.sequence_output=continuous"},
     "signals.turn.sequence_output=null", {}},
    {"anti-theft on chooses the code", {}, "anti_theft.active=true",
     {"anti_theft.active=true", "anti_theft.authorisation=code"}},
    {"anti-theft off leaves no item", {"anti_theft.active=true", "anti_theft.authorisation=token"},
     "anti_theft.active=false", {"anti_theft.active=false", "anti_theft.authorisation=null"}},
    {"anti-theft authorisation while on", {"anti_theft.active=true", "anti_theft.authorisation=code"},
     "anti_theft.authorisation=code_or_token", {"anti_theft.authorisation=code_or_token"}},
    {"anti-theft authorisation while off", {}, "anti_theft.authorisation=token", {}},
    {"anti-hijack on: code, door switch 1 alone",
     {"anti_hijack.trigger.door_switch_1=false", "anti_hijack.trigger.door_switch_2=true"}, "anti_hijack.active=true",
     {"anti_hijack.active=true", "anti_hijack.authorisation=code", "anti_hijack.trigger.door_switch_1=true",
      "anti_hijack.trigger.door_switch_2=false"}},
    {"anti-hijack off keeps door switch 1 alone",
     {"anti_hijack.active=true", "anti_hijack.authorisation=token"}, "anti_hijack.active=false",
     {"anti_hijack.active=false", "anti_hijack.authorisation=null"}},
    {"anti-hijack off with both triggers keeps switch 2",
     {"anti_hijack.active=true", "anti_hijack.authorisation=code", "anti_hijack.trigger.door_switch_2=true"},
     "anti_hijack.active=false",
     {"anti_hijack.active=false", "anti_hijack.authorisation=null", "anti_hijack.trigger.door_switch_1=false"}},
    {"anti-hijack off with switch 2 alone keeps it",
     {"anti_hijack.active=true", "anti_hijack.authorisation=code", "anti_hijack.trigger.door_switch_1=false",
      "anti_hijack.trigger.door_switch_2=true"},
     "anti_hijack.active=false", {"anti_hijack.active=false", "anti_hijack.authorisation=null"}},
    {"anti-hijack off with stored settings of no trigger leaves none",
     {"anti_hijack.active=true", "anti_hijack.authorisation=code", "anti_hijack.trigger.door_switch_1=false"},
     "anti_hijack.active=false", {"anti_hijack.active=false", "anti_hijack.authorisation=null"}},
    {"the last trigger ticks itself again", {"anti_hijack.active=true", "anti_hijack.authorisation=code"},
     "anti_hijack.trigger.door_switch_1=false", {}},
    {"a trigger beside its partner is unticked",
     {"anti_hijack.active=true", "anti_hijack.authorisation=code", "anti_hijack.trigger.door_switch_2=true"},
     "anti_hijack.trigger.door_switch_1=false", {"anti_hijack.trigger.door_switch_1=false"}},
    {"a second trigger", {"anti_hijack.active=true", "anti_hijack.authorisation=code"},
     "anti_hijack.trigger.door_switch_2=true", {"anti_hijack.trigger.door_switch_2=true"}},
    {"B1 given ticks obecny C1, which raises C1 to 200 ms", {}, "locks.unlock.b1_ms=400",
     {"locks.unlock.b1_ms=400", "locks.unlock.c1_ms=200"}},
    {"C1 given ticks obecny C1", {}, "locks.unlock.c1_ms=600", {"locks.unlock.b1_ms=200", "locks.unlock.c1_ms=600"}},
    {"obecny C1 keeps a pulse shown beside a zero", {"locks.unlock.b1_ms=800"}, "locks.unlock.c1_ms=400",
     {"locks.unlock.c1_ms=400"}},
    {"B1 of a present pair", {"locks.unlock.b1_ms=400", "locks.unlock.c1_ms=600"}, "locks.unlock.b1_ms=1000",
     {"locks.unlock.b1_ms=1000"}},
    {"B1 0 unticks obecny C1", {"locks.unlock.b1_ms=400", "locks.unlock.c1_ms=600"}, "locks.unlock.b1_ms=0",
     {"locks.unlock.b1_ms=0", "locks.unlock.c1_ms=0"}},
    {"C2 0 unticks obecny C2 and obecny E2",
     {"locks.lock.b2_ms=400", "locks.lock.c2_ms=600", "locks.lock.d2_ms=200", "locks.lock.e2_ms=800"},
     "locks.lock.c2_ms=0", {"locks.lock.b2_ms=0", "locks.lock.c2_ms=0", "locks.lock.d2_ms=0", "locks.lock.e2_ms=0"}},
    {"C2 0 takes a D2 shown beside an E2 of 0 with it",
     {"locks.lock.b2_ms=400", "locks.lock.c2_ms=600", "locks.lock.d2_ms=1000"},
     "locks.lock.c2_ms=0", {"locks.lock.b2_ms=0", "locks.lock.c2_ms=0", "locks.lock.d2_ms=0"}},
    {"E2 0 unticks obecny E2 alone",
     {"locks.lock.b2_ms=400", "locks.lock.c2_ms=600", "locks.lock.d2_ms=200", "locks.lock.e2_ms=800"},
     "locks.lock.e2_ms=0", {"locks.lock.d2_ms=0", "locks.lock.e2_ms=0"}},
    {"D2 given ticks obecny C2 first, then obecny E2", {}, "locks.lock.d2_ms=400",
     {"locks.lock.b2_ms=200", "locks.lock.c2_ms=200", "locks.lock.d2_ms=400", "locks.lock.e2_ms=200"}},
    {"door switch 1 by plus", {}, "arming.door_switch_1=plus", {"arming.door_switch_1=plus"}},
    {"door switch 2 by ground", {"arming.door_switch_2=plus"}, "arming.door_switch_2=ground",
     {"arming.door_switch_2=ground"}},
    {"a delay of a lock that is off is kept, greyed", {}, "anti_theft.delay_s=60", {"anti_theft.delay_s=60"}},
    {"the rearming time", {"arming.rearm=true"}, "arming.rearm_s=120", {"arming.rearm_s=120"}},
    {"lock after ignition", {}, "locks.lock_after_ignition=true", {"locks.lock_after_ignition=true"}},
    {"A1", {}, "locks.unlock.a1_ms=1400", {"locks.unlock.a1_ms=1400"}},
    {"a code", {}, "codes.program=00012", {"codes.program=00012"}},
    {"the scenario", {}, "remotes.scenario=second", {"remotes.scenario=second"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Pages, EditRule, testing::ValuesIn(kEditCases));

// Several values given at once. They are merged into one set of settings before any rule runs, so
// the order in which a case lists them cannot affect the outcome.
struct EditsCase {
    const char* name;
    QStringList before;
    QStringList edits;
    const char* refusedId;  // nullptr when the pages end with every value given
};

class Edits : public testing::TestWithParam<EditsCase> {};

TEST_P(Edits, SeveralEditsEndWithTheValuesGivenOrARefusalNamingTheRule)
{
    const EditsCase& c = GetParam();
    const Settings before = with(plain(), c.before);
    const Settings edited = with(before, c.edits);
    // The given ids must be passed along, because comparing before with edited does not reveal
    // them all. With sequential=true and short_detection_off=false over plain(), the second value
    // is already false and looks unchanged, yet it was asked for and has to be refused when
    // sequential ticks it.
    QSet<QString> given;
    for (const QString& e : c.edits)
        given.insert(e.section(QLatin1Char('='), 0, 0));
    // ApplyEdits settles the values by the rules; EditRefusalOf then sets that result against what
    // was asked for. Swapping the two is not possible, as the second needs the first one's result.
    const Settings after = ApplyEdits(before, edited, given);
    const std::optional<EditRefusal> refusal = EditRefusalOf(edited, after, given);
    if (!c.refusedId) {
        EXPECT_FALSE(refusal) << c.name << ": " << refusal->text.toStdString();
        // Checks just the settings that were given. Others may move along by the rules without
        // failing the case, as short_detection_off does when sequential is turned on.
        for (const QString& e : c.edits)
            EXPECT_EQ(after.value(SettingIndex(e.section(QLatin1Char('='), 0, 0))), edited.value(SettingIndex(e.section(QLatin1Char('='), 0, 0)))) << c.name << ": " << e.toStdString();
        return;
    }
    // ASSERT stops the test here when there is no refusal, since the lines below dereference it.
    ASSERT_TRUE(refusal) << c.name;
    // The id expected is that of the given value that could not be kept, which need not be the
    // first in the list: e2_ms=400 with b2_ms=0 is refused in the name of b2_ms. The text must
    // name the same id.
    EXPECT_EQ(SettingTable()[refusal->index].idText().toStdString(), c.refusedId) << c.name;
    EXPECT_TRUE(refusal->text.contains(QString::fromLatin1(c.refusedId))) << refusal->text.toStdString();
}

// clang-format off
const EditsCase kEditsCases[] = {
    {"a lock on with its authorisation", {}, {"anti_theft.authorisation=token", "anti_theft.active=true"}, nullptr},
    {"switch 2 alone, in either order", {}, {"anti_hijack.trigger.door_switch_1=false",
     "anti_hijack.trigger.door_switch_2=true", "anti_hijack.active=true"}, nullptr},
    {"sequential with its continuous output", {}, {"signals.turn.sequence_output=continuous",
     "signals.turn.sequential=true"}, nullptr},
    {"sequential with short detection on", {}, {"signals.turn.sequential=true",
     "signals.turn.short_detection_off=false"}, "signals.turn.short_detection_off"},
    {"an active lock with no authorisation", {}, {"anti_theft.active=true", "anti_theft.authorisation=null"},
     "anti_theft.authorisation"},
    {"an authorisation beside a lock turned off", {"anti_hijack.active=true", "anti_hijack.authorisation=code"},
     {"anti_hijack.active=false", "anti_hijack.authorisation=token"}, "anti_hijack.authorisation"},
    {"B2 without C2", {}, {"locks.lock.b2_ms=400", "locks.lock.c2_ms=0"}, "locks.lock.b2_ms"},
    {"E2 without B2 and C2", {}, {"locks.lock.e2_ms=400", "locks.lock.b2_ms=0"}, "locks.lock.b2_ms"},
    {"both triggers off", {"anti_hijack.active=true", "anti_hijack.authorisation=code"},
     {"anti_hijack.trigger.door_switch_1=false", "anti_hijack.trigger.door_switch_2=false"},
     "anti_hijack.trigger.door_switch_1"},
    {"B1 with its C1", {}, {"locks.unlock.b1_ms=400", "locks.unlock.c1_ms=1000"}, nullptr},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Pages, Edits, testing::ValuesIn(kEditsCases));

// The settings are asked about as stored, without passing through ApplyEdit, so half-finished
// states count too: sequential on with no output chosen still makes the output live. A pulse needs
// both halves of its pair, so b1_ms=400 beside c1_ms=0 is not live, but becomes so with c1_ms=200.
TEST(LiveSettings, FollowTheBoxesThatEnableThem)
{
    struct Case {
        QStringList settings;
        const char* id;
        bool live;
    };
    const Case cases[] = {
        {{}, "locks.unlock.b1_ms", false},
        {{"locks.unlock.b1_ms=400"}, "locks.unlock.b1_ms", false},
        {{"locks.unlock.b1_ms=400", "locks.unlock.c1_ms=200"}, "locks.unlock.c1_ms", true},
        {{}, "locks.lock_after_ignition_s", false},
        {{"locks.lock_after_ignition=true"}, "locks.lock_after_ignition_s", true},
        {{}, "signals.turn.short_detection_off", true},
        {{"signals.turn.sequential=true"}, "signals.turn.short_detection_off", false},
        {{"signals.turn.sequential=true"}, "signals.turn.sequence_output", true},
        {{}, "signals.turn.sequence_output", false},
        {{}, "anti_theft.ignition_signal", false},
        {{"anti_theft.active=true"}, "anti_theft.delay_s", true},
        {{}, "anti_hijack.trigger.door_switch_2", false},
        {{"anti_hijack.active=true"}, "anti_hijack.authorisation", true},
        {{}, "arming.rearm_s", false},
        {{"arming.rearm=true"}, "arming.rearm_s", true},
        {{}, "arming.door_switch_1", true},
        {{}, "codes.program", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsLive(with(plain(), c.settings), QLatin1StringView(c.id)), c.live)
            << c.id << " with " << c.settings.join(QLatin1Char(' ')).toStdString();
}

// Each row's own rule decides whether its setting is live, and nothing else does: a choice's
// owner is its rule, and every other row without a rule stays live whatever the switches say.
TEST(LiveSettings, EachTableRowsRuleDecidesItsSettingAlone)
{
    const auto table = SettingTable();
    // The result of LiveSettings is indexed like the table, so i stands for the same setting in
    // both.
    for (std::size_t i = 0; i < table.size(); ++i) {
        const SettingDef& row = table[i];
        // An owned row must be live exactly by its owner's switch. EXPECT_STREQ compares the
        // texts, as the two pointers may differ for equal ids.
        if (row.owner) {
            EXPECT_EQ(row.live.rule, LiveWhen::Rule::SwitchOn) << row.id;
            EXPECT_STREQ(row.live.other, row.owner) << row.id;
        }
        // In plain() the feature switches are off, so a row that in truth waited for one of them
        // would show up here as not live. The continue also keeps these rows from reading
        // live.other, which the code below relies on.
        if (row.live.rule == LiveWhen::Rule::Always) {
            EXPECT_TRUE(LiveSettings(plain())[i]) << row.id;
            continue;
        }
        const QString other = QString::fromLatin1(row.live.other);
        const QString self = row.idText();
        // Each rule is tried both ways, once fulfilled and once broken, so a row that is simply
        // live or dead at all times fails one of the two.
        for (const bool holds : {true, false}) {
            QStringList given;
            switch (row.live.rule) {
            case LiveWhen::Rule::SwitchOn:
            case LiveWhen::Rule::SwitchOff: {
                EXPECT_EQ(SettingOf(other).kind, SettingKind::Switch) << row.id;
                // Gives the switch position that makes the rule come out as wanted. For SwitchOn
                // it equals holds; for SwitchOff it is the opposite, so holds=true gives false ==
                // true, hence "=false".
                const bool on = holds == (row.live.rule == LiveWhen::Rule::SwitchOn);
                given << other + (on ? QStringLiteral("=true") : QStringLiteral("=false"));
                break;
            }
            case LiveWhen::Rule::PairPresent:
                // The partner's row has to point back to this one, otherwise the two halves of a
                // pair could follow different settings.
                EXPECT_EQ(SettingOf(other).live.other, row.idText()) << row.id << ": a pair names each other";
                // The partner stays at 400 and the row's own pulse is 400 or 0, so a zero on its
                // own side is enough to make it not live. The other pairs stay at 0 from plain()
                // and must not matter.
                given << self + (holds ? QStringLiteral("=400") : QStringLiteral("=0")) << other + QStringLiteral("=400");
                break;
            case LiveWhen::Rule::Always:
                break;
            }
            EXPECT_EQ(LiveSettings(with(plain(), given))[i], holds) << row.id << " with " << given.join(u' ').toStdString();
        }
    }
}

// Each case breaks one rule on top of plain(), and the refusal must come with the right setting,
// the exact text and an image left as it was.
TEST(EncodeChecked, RefusesWithTheWindowsWordsAndWritesNothing)
{
    MemoryMap map;
    // Selects a firmware that has a memory layout before anything is encoded through the map.
    map.select("V1.61");
    struct Case {
        QStringList settings;
        const char* id;
        QString text;
    };
    // The ids are those that get the blame, not always the one that was changed. The emergency
    // code 11111 collides with the program code of plain() and is itself named, whereas
    // sequential=true alone names sequence_output, which is still null. With d2_ms and e2_ms at
    // 400 but b2_ms and c2_ms at 0, the refusal names d2_ms. Texts are compared whole, so any
    // change of wording must be made here too.
    const Case cases[] = {
        {{"codes.emergency=11111"}, "codes.emergency", QStringLiteral("Kody muszą być różne od siebie.")},
        {{"codes.anti_theft=00000"}, "codes.anti_theft", QStringLiteral("Kod nie może być równy \"00000\".")},
        {{"signals.turn.sequential=true"}, "signals.turn.sequence_output",
         QStringLiteral("Ustawienie \"signals.turn.sequence_output\": trzeba wybrać jedną z możliwości.")},
        {{"anti_theft.authorisation=token"}, "anti_theft.authorisation",
         QStringLiteral("Ustawienie \"anti_theft.authorisation\": wybór możliwy tylko przy włączonym "
                        "\"anti_theft.active\".")},
        {{"locks.lock.d2_ms=400", "locks.lock.e2_ms=400"}, "locks.lock.d2_ms",
         QStringLiteral("Ustawienie \"locks.lock.d2_ms\": strony programowania pokażą tu 0 ms.")},
    };
    for (const Case& c : cases) {
        DeviceImage image;
        // A copy taken before the call, because EncodeChecked receives the image itself to write
        // to. Comparing the two afterwards shows that nothing was written ahead of the refusal.
        const DeviceImage untouched = image;
        const std::optional<EditRefusal> refusal = EncodeChecked(with(plain(), c.settings), image, map);
        ASSERT_TRUE(refusal) << c.id;
        EXPECT_EQ(SettingTable()[refusal->index].idText().toStdString(), c.id);
        EXPECT_EQ(refusal->text.toStdString(), c.text.toStdString());
        EXPECT_TRUE(image == untouched) << c.id;
    }
    // The counterpart of the cases above: plain() alone encodes without a refusal, so those
    // refusals come from the settings each case adds and not from the common base.
    DeviceImage image;
    EXPECT_FALSE(EncodeChecked(plain(), image, map));
}

}  // namespace
}  // namespace velmora
