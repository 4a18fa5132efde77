/*
 * Feeds hand-built status reports to a MonitorModel and checks which signals change, at what time,
 * and with which lamp, colour and text. Each report passes through DecodeStatusReport, which also
 * writes the fixture's unit state, clock and code, and the resulting view goes to
 * MonitorModel::apply, which returns the indices of the changed signals. Reports fed within one
 * test therefore build on each other, and their order matters. The last two tests leave the model
 * aside and check the signal list itself, against the names the decoder uses and against the text
 * of the source tree.
 */
#include "monitor/monitor_model.h"
#include "monitor/timeline_signals.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QString>

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace velmora {
namespace {

using Bytes = std::vector<std::pair<std::size_t, std::uint8_t>>;

// The model's start time in milliseconds. The tests write other times as offsets from it, so an
// untouched signal can be told from a changed one.
constexpr std::int64_t T0 = 1'773'576'000'000;

// Starts from 64 zero bytes, so a bit the test does not list is clear. Pairs are applied in order,
// so a later pair for the same index wins, and an index past 63 throws from at().
std::vector<std::uint8_t> Report(const Bytes& bytes)
{
    std::vector<std::uint8_t> b(64);
    b[0] = 0x84;
    for (auto [index, value] : bytes)
        b.at(index) = value;
    return b;
}

class MonitorModelTest : public ::testing::Test {
protected:
    // Decodes and applies one report as if it arrived at `ms`, and returns what apply() says has
    // changed. The version is one for which the decoder also reads the output bytes 61 and 62.
    std::vector<std::size_t> feed(const Bytes& bytes, std::int64_t ms)
    {
        const auto b = Report(bytes);
        return model.apply(DecodeStatusReport(b.data(), b.size(), "V1.61", state, clock, code), ms);
    }
    // Looks a signal up by key, so that the tests do not depend on the order of the list. An
    // unknown key is reported as a failure with its name.
    const SignalState& at(const char* key) const
    {
        const std::size_t i = SignalIndex(key);
        EXPECT_NE(i, kNoSignal) << key;
        return model.state(i);
    }

    MonitorModel model{T0};
    // Handed to every decode of the same test, so a report is decoded against what the earlier
    // ones left here. GoogleTest builds a new fixture for each test.
    UnitState state;
    UnitClock clock = 0;
    ReceivedCode code;
};

TEST_F(MonitorModelTest, StartsAsThePageShowsBeforeAnyReport)
{
    for (std::size_t i = 0; i < model.size(); ++i) {
        // Index i means the same signal in the model and in the list.
        const MonitorSignal& s = MonitorSignals()[i];
        EXPECT_FALSE(model.state(i).on) << s.key;
        EXPECT_EQ(model.state(i).colour, s.colour) << s.key;
        EXPECT_EQ(model.state(i).text, s.text) << s.key;
        EXPECT_EQ(model.state(i).changedMs, T0) << s.key;
    }
    // The loop compares the model with the list and would accept any wording there, so one text
    // and one disabled label are also pinned to literal values.
    EXPECT_EQ(at("alarm_state").text, "Stan alarmu");
    EXPECT_FALSE(at("anti_theft").textEnabled);
}

// Each lamp signal, lit by its own bit of a report (V1.61 reports its outputs).
struct BitCase {
    const char* key;
    std::size_t byte;
    std::uint8_t mask;
};

// No two rows share both byte and mask, so a report with one row's bit set must light that row's
// lamp alone.
constexpr BitCase kBitSignals[] = {
    {"turn_signal_line", 5, 0x02}, {"siren_line", 5, 0x04}, {"ignition", 12, 0x01}, {"door_switch_1", 12, 0x02},
    {"door_switch_2", 12, 0x04},   {"sensor", 12, 0x08},    {"button", 12, 0x40},   {"led", 61, 0x10},
    {"turn_signals", 61, 0x20},    {"relay", 61, 0x40},     {"ground_when_armed", 61, 0x80},
    {"unlock", 62, 0x08},          {"boot", 62, 0x10},      {"siren", 62, 0x40},    {"lock", 62, 0x80},
};

// Each round lights one bit, repeats the same report, then clears it, and checks the returned
// indices at every step.
TEST_F(MonitorModelTest, EachSignalFollowsItsBitAndChangesOnlyItself)
{
    // Without this report the first round would also return the state signals, whose starting
    // texts differ from those of a disarmed unit.
    feed({}, T0 + 1);  // every lamp off, the state texts as a disarmed unit has them
    for (const BitCase& c : kBitSignals) {
        SCOPED_TRACE(c.key);
        const std::int64_t on = T0 + 1000;
        const std::vector<std::size_t> changed = feed({{c.byte, c.mask}}, on);
        std::vector<std::size_t> expected = {SignalIndex(c.key)};
        EXPECT_EQ(changed, expected);
        EXPECT_TRUE(at(c.key).on);
        EXPECT_EQ(at(c.key).changedMs, on);
        // The relay has a lamp and a label under one key. Both change here, yet the index is
        // expected only once in `changed`.
        if (std::string(c.key) == "relay") {
            EXPECT_EQ(at("relay").text, "Przekaźnik blokady - włączony");
        }
        for (const BitCase& other : kBitSignals) {
            // Compares addresses, which is enough because both pointers come from the same table.
            if (other.key != c.key) {
                EXPECT_FALSE(at(other.key).on) << other.key;
            }
        }

        EXPECT_TRUE(feed({{c.byte, c.mask}}, T0 + 1250).empty()) << "the same report changes nothing";
        EXPECT_EQ(at(c.key).changedMs, on) << "the time of change stays";

        // Checks that the lamp goes off and also restores the all-clear state that the next round
        // starts from.
        EXPECT_EQ(feed({}, T0 + 2000), expected);
        EXPECT_FALSE(at(c.key).on);
        EXPECT_EQ(at(c.key).changedMs, T0 + 2000);
    }
}

struct StateCase {
    const char* name;
    Bytes bytes;
    const char* key;
    bool on;
    LampColour colour;
    const char* text;
    bool textEnabled;
};

TEST_F(MonitorModelTest, StateSignalsTakeTheirLampAndText)
{
    using C = LampColour;
    // The order of the rows is part of the test. "disarmed sensor" expects Lime only because
    // "armed, sensor active" came just before it; after "armed, sensor bypassed" the colour left
    // over would be Red. In the same way "anti-hijack not programmed" keeps the Yellow of the
    // triggered row.
    const StateCase cases[] = {
        {"disarmed", {}, "alarm_state", true, C::Lime, "Stan alarmu - rozbrojony", true},
        {"armed", {{6, 0x02}}, "alarm_state", true, C::Red, "Stan alarmu - uzbrojony", true},
        {"service", {{6, 0x08}}, "alarm_state", true, C::Yellow, "Stan alarmu - serwis", true},
        {"manual programming", {{8, 0x02}}, "alarm_state", true, C::Blue, "Stan alarmu - programowanie ręczne", true},
        {"armed, sensor bypassed", {{6, 0x02}, {7, 0x20}}, "sensor_state", true, C::Red,
         "Czujnik dodatkowy pominięty", true},
        {"armed, sensor active", {{6, 0x02}}, "sensor_state", true, C::Lime, "Czujnik dodatkowy aktywny", true},
        {"disarmed sensor", {}, "sensor_state", false, C::Lime, "Czujnik dodatkowy", false},
        {"anti-hijack alarm", {{6, 0x40}, {10, 0x08}}, "anti_hijack", true, C::Red, "Antynapad - alarm", true},
        {"anti-hijack triggered", {{6, 0x80}, {10, 0x08}}, "anti_hijack", true, C::Yellow, "Antynapad - wyzwolony",
         true},
        {"anti-hijack not programmed", {}, "anti_hijack", false, C::Yellow, "Antynapad - nie zaprogramowany", false},
        {"anti-theft active", {{8, 0x01}, {9, 0x80}}, "anti_theft", true, C::Red, "Przeciwkradzież - aktywna", true},
        {"anti-theft authorised", {{9, 0x80}}, "anti_theft", true, C::Lime, "Przeciwkradzież - zautoryzowana", true},
    };
    // One after the other, as reports come: a colour not given by a report stays.
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.name);
        feed(c.bytes, T0);
        const SignalState& s = at(c.key);
        EXPECT_EQ(s.on, c.on);
        EXPECT_EQ(s.colour, c.colour);
        EXPECT_EQ(s.text, c.text);
        EXPECT_EQ(s.textEnabled, c.textEnabled);
    }
}

// Reports can light a remote lamp but do not clear it, so turning it off is a separate call to
// switchOff with its own time.
TEST_F(MonitorModelTest, RemoteLampsAreOnlySwitchedOnAndGoOffByThemselves)
{
    const std::size_t button = SignalIndex("remote_button_2");
    feed({}, T0);
    // 0x30 marks a recognised transmitter with a code attached. 0x12 is the remote bit 0x10 plus
    // 0x02 for button 2, so exactly one signal changes.
    EXPECT_EQ(feed({{13, 0x30}, {14, 0x12}}, T0 + 100), std::vector<std::size_t>{button});
    EXPECT_TRUE(feed({}, T0 + 350).empty()) << "a report without the button leaves the lamp on";
    EXPECT_TRUE(model.state(button).on);
    EXPECT_GT(MonitorSignals()[button].offAfterMs, 0);

    EXPECT_TRUE(model.switchOff(button, T0 + 2100));
    EXPECT_FALSE(model.state(button).on);
    EXPECT_EQ(model.state(button).changedMs, T0 + 2100);
    // Switching off a lamp that is already off returns false and keeps the first switch-off time,
    // so it does not count as a change.
    EXPECT_FALSE(model.switchOff(button, T0 + 2200));
    EXPECT_EQ(model.state(button).changedMs, T0 + 2100);
}

TEST_F(MonitorModelTest, TheConnectionResetChangesWhatItNames)
{
    // Lights a door switch, which the reset clears, and a line fault, which it leaves alone, both
    // at T0 + 100.
    feed({{6, 0x02}, {12, 0x02}, {5, 0x02}}, T0 + 100);
    const std::vector<std::size_t> changed = model.apply(ConnectionResetView(), T0 + 500);
    EXPECT_FALSE(at("door_switch_1").on);
    EXPECT_EQ(at("door_switch_1").changedMs, T0 + 500);
    EXPECT_TRUE(at("turn_signal_line").on) << "line faults are left as they are";
    EXPECT_EQ(at("turn_signal_line").changedMs, T0 + 100);
    // The reset has its own wording here, different from the anti-theft texts that reports
    // produce.
    EXPECT_EQ(at("anti_theft").text, "Antykradzież");
    for (std::size_t i : changed)
        EXPECT_EQ(model.state(i).changedMs, T0 + 500);
}

// The timeline's rows and the CSV's names are the model's signals.
TEST(MonitorSignalList, EveryDecodedSignalIsInTheListAndEveryKeyIsUnique)
{
    // insert() returns false in `second` for a key already present, which is how a duplicate shows
    // up.
    std::set<std::string> keys;
    for (const MonitorSignal& s : MonitorSignals())
        EXPECT_TRUE(keys.insert(s.key).second) << s.key;
    UnitState state;
    UnitClock clock = 0;
    ReceivedCode code;
    // The bytes are picked so that conditional lamps are listed too: 0xB0 with 0x1F gives a
    // recognised remote with all four buttons and a weak battery, and V1.61 adds the outputs.
    const auto b = Report({{6, 0x02}, {9, 0x80}, {10, 0x08}, {13, 0xB0}, {14, 0x1F}, {61, 0xFF}, {62, 0xFF}});
    const StatusView view = DecodeStatusReport(b.data(), b.size(), "V1.61", state, clock, code);
    for (const LampUpdate& l : view.lamps)
        EXPECT_NE(SignalIndex(l.name), kNoSignal) << l.name;
    for (const LabelUpdate& l : view.labels)
        EXPECT_NE(SignalIndex(l.name), kNoSignal) << l.name;
    for (const LampUpdate& l : ConnectionResetView().lamps)
        EXPECT_NE(SignalIndex(l.name), kNoSignal) << l.name;
}

// The rows' names are written once: no other source file spells a row of the timeline.
TEST(MonitorSignalList, TheListIsWrittenOnce)
{
    QDirIterator files(QStringLiteral(VELMORA_SOURCE_TREE), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                       QDir::Files, QDirIterator::Subdirectories);
    int files_with_the_list = 0;
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        // A file that cannot be read ends the test, since skipping it could hide a second copy of
        // the list.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QByteArray text = file.readAll();
        int rows = 0;
        for (const MonitorSignal& s : MonitorSignals()) {
            // Matches group and caption only when they stand side by side, separated by a comma
            // and one space. Rows in monitor_signals.cpp must keep that form, or the count below
            // falls short.
            const QByteArray row = QByteArray("\"") + s.group + "\", \"" + s.caption + "\"";
            rows += text.contains(row) ? 1 : 0;
        }
        // The old form: a lamp's or label's objectName standing for a row.
        for (const char* control : {"\"LED_krancowka1\"", "\"LAB_StanAlarmu\"", "\"LED_PilotP1\""})
            if (text.contains(control) && !path.endsWith(QStringLiteral("monitor/monitoring_page.cpp")))
                ADD_FAILURE() << path.toStdString() << " names the monitoring page's control " << control;
        if (rows > 0) {
            ++files_with_the_list;
            EXPECT_TRUE(path.endsWith(QStringLiteral("monitor/monitor_signals.cpp"))) << path.toStdString();
            EXPECT_EQ(rows, static_cast<int>(MonitorSignals().size())) << path.toStdString();
        }
    }
    // Also fails when the scan finds nothing, for example with a wrong source path, where the
    // checks inside the loop would never run.
    EXPECT_EQ(files_with_the_list, 1);
}

}  // namespace
}  // namespace velmora
