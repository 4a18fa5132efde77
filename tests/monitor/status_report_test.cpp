/*
 * Decodes hand-built status reports and checks everything DecodeStatusReport produces: the lamp
 * and label updates in the returned view, and the unit state, clock and radio code written through
 * its arguments. An empty optional in an update means the report says nothing about that property,
 * and a lamp missing from the view is not mentioned at all, so the tests keep "off" and "not
 * listed" apart. The tables cover state decisions, single-bit lamps, remotes, the radio code and
 * the clock. The closing tests shorten the report to find the bytes each group needs, and fix the
 * order of the lamps.
 */
#include "monitor/radio_code.h"
#include "monitor/status_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

// Stands outside the unnamed namespace because GoogleTest finds PrintTo through the namespace of
// the argument's type. An empty optional prints as "-", which keeps it apart from a false value
// printed as 0.
void PrintTo(const LampUpdate& l, std::ostream* os)
{
    *os << l.name << " on=" << (l.on ? (*l.on ? "1" : "0") : "-")
        << " colour=" << (l.colour ? std::to_string(static_cast<int>(*l.colour)) : "-")
        << " enabled=" << (l.enabled ? (*l.enabled ? "1" : "0") : "-");
}

// Prints "-" for a text or enabled flag that the update leaves alone.
void PrintTo(const LabelUpdate& l, std::ostream* os)
{
    *os << l.name << " text=" << l.text.value_or("-") << " enabled=" << (l.enabled ? (*l.enabled ? "1" : "0") : "-");
}

namespace {

using Bytes = std::vector<std::pair<std::size_t, std::uint8_t>>;

// `size` sets the exact length, so an index at or past it throws from at(). Pairs are applied in
// order and the last one for an index wins, which the radio code test relies on.
std::vector<std::uint8_t> Report(const Bytes& bytes, std::size_t size = 64)
{
    std::vector<std::uint8_t> b(size);
    // A report of size 0 has no first byte to write.
    if (size > 0)
        b[0] = 0x84;
    for (auto [index, value] : bytes)
        b.at(index) = value;
    return b;
}

class StatusReportTest : public ::testing::Test {
protected:
    // Passes the fixture's state, clock and code for the decoder to update, so a second call in
    // the same test continues from the first. The default version is one that reports outputs.
    StatusView decode(const std::vector<std::uint8_t>& b, std::string_view version = "V1.61")
    {
        return DecodeStatusReport(b.data(), b.size(), version, state, clock, code);
    }

    UnitState state;
    UnitClock clock = 0;
    ReceivedCode code;
};

// False for a lamp that is off, has no on value or is missing from the view. Tests that must tell
// these apart call view.lamp() themselves.
bool On(const StatusView& view, const char* lamp)
{
    const LampUpdate* l = view.lamp(lamp);
    return l && l->on == true;
}

// ---- State lamps, texts and UnitState --------------------------------------------------------

struct StateCase {
    const char* name;
    Bytes bytes;
    // The flags before the report matter because some branches keep them: byte 6 = 0x0A gives
    // service alone from a clear state, but armed and service from an armed one.
    UnitState before;
    UnitState after;
    std::vector<LampUpdate> lamps;    // must be listed exactly so
    std::vector<LabelUpdate> labels;  // must be listed exactly so
};

// Makes a failing case print its readable name, since the generated test names carry only an
// index.
void PrintTo(const StateCase& c, std::ostream* os)
{
    *os << c.name;
}

// Joins the decoding fixture with the table below, so each row runs as a test of its own with
// fresh members.
class StateDecoding : public StatusReportTest, public ::testing::WithParamInterface<StateCase> {};

// Looks up only the lamps and labels that the row lists, so others in the view may have any value.
TEST_P(StateDecoding, ShowsAndKeepsTheState)
{
    const StateCase& c = GetParam();
    state = c.before;
    const StatusView view = decode(Report(c.bytes));
    EXPECT_EQ(state, c.after);
    for (const LampUpdate& expected : c.lamps) {
        const LampUpdate* actual = view.lamp(expected.name);
        // Stops before the pointer is used if the update is missing.
        ASSERT_NE(actual, nullptr) << expected.name;
        // Compares whole updates, so an empty colour in the expected value requires that the
        // decoder gives no colour.
        EXPECT_EQ(*actual, expected);
    }
    for (const LabelUpdate& expected : c.labels) {
        const LabelUpdate* actual = view.label(expected.name);
        ASSERT_NE(actual, nullptr) << expected.name;
        EXPECT_EQ(*actual, expected);
    }
}

using C = LampColour;
// The flags are given by position: armed, service, anti-theft, anti-hijack. Reordering the members
// of UnitState would change the meaning of these constants without a compile error.
constexpr UnitState kClear{};
constexpr UnitState kArmed{true, false, false, false};
constexpr UnitState kService{false, true, false, false};
constexpr UnitState kArmedService{true, true, false, false};
constexpr UnitState kHijackFlag{false, false, false, true};
constexpr UnitState kTheftFlag{false, false, true, false};

// The lamp goes off without naming a colour, so whoever applies the update can keep the previous
// one.
const LampUpdate kSensorLampOff{"sensor_state", false, {}, {}};
const LabelUpdate kSensorLabelIdle{"sensor_state", "Czujnik dodatkowy", false};

// The rows fix which bit wins. In byte 6, 0x0A holds service 0x08 and armed 0x02 and shows
// service, and 0xC0 holds alarm 0x40 and triggered 0x80 and shows alarm. Bit 0x80 of byte 9 and
// bit 0x08 of byte 10 say whether anti-theft and anti-hijack are programmed. 0x7F and 0xF7 set
// everything except those bits, so the feature must stay off and its flag clear. Tests are named
// by index because GoogleTest names cannot contain spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, StateDecoding,
    ::testing::Values(
        StateCase{"service beats armed, armed stays clear", {{6, 0x0A}}, kClear, kService,
                  {{"alarm_state", true, C::Yellow, {}}, kSensorLampOff},
                  {{"alarm_state", "Stan alarmu - serwis", {}}, kSensorLabelIdle}},
        StateCase{"service beats armed, armed stays set", {{6, 0x0A}}, kArmed, kArmedService,
                  {{"alarm_state", true, C::Yellow, {}}, kSensorLampOff},
                  {{"alarm_state", "Stan alarmu - serwis", {}}}},
        StateCase{"armed, sensor active", {{6, 0x02}}, kService, kArmed,
                  {{"alarm_state", true, C::Red, {}}, {"sensor_state", true, C::Lime, true}},
                  {{"alarm_state", "Stan alarmu - uzbrojony", {}},
                   {"sensor_state", "Czujnik dodatkowy aktywny", true}}},
        StateCase{"armed, sensor bypassed", {{6, 0x02}, {7, 0x20}}, kClear, kArmed,
                  {{"sensor_state", true, C::Red, true}},
                  {{"sensor_state", "Czujnik dodatkowy pominięty", true}}},
        StateCase{"disarmed", {}, kArmedService, kClear,
                  {{"alarm_state", true, C::Lime, {}}, kSensorLampOff},
                  {{"alarm_state", "Stan alarmu - rozbrojony", {}}, kSensorLabelIdle}},
        StateCase{"manual programming: blue, no flag of its own", {{8, 0x02}}, kArmed, kClear,
                  {{"alarm_state", true, C::Blue, {}}, kSensorLampOff},
                  {{"alarm_state", "Stan alarmu - programowanie ręczne", {}}, kSensorLabelIdle}},
        StateCase{"manual programming bit ignored while armed", {{6, 0x02}, {8, 0x02}}, kClear, kArmed,
                  {{"alarm_state", true, C::Red, {}}},
                  {{"alarm_state", "Stan alarmu - uzbrojony", {}}}},
        StateCase{"anti-hijack alarm: bit 6 wins over bit 7", {{6, 0xC0}, {10, 0x08}}, kClear, kHijackFlag,
                  {{"anti_hijack", true, C::Red, {}}},
                  {{"anti_hijack", "Antynapad - alarm", true}}},
        StateCase{"anti-hijack triggered keeps the flag set", {{6, 0x80}, {10, 0x08}}, kHijackFlag, kHijackFlag,
                  {{"anti_hijack", true, C::Yellow, {}}},
                  {{"anti_hijack", "Antynapad - wyzwolony", true}}},
        StateCase{"anti-hijack triggered keeps the flag clear", {{6, 0x80}, {10, 0x08}}, kClear, kClear,
                  {{"anti_hijack", true, C::Yellow, {}}},
                  {{"anti_hijack", "Antynapad - wyzwolony", true}}},
        StateCase{"anti-hijack authorised", {{10, 0x08}}, kHijackFlag, kClear,
                  {{"anti_hijack", true, C::Lime, {}}},
                  {{"anti_hijack", "Antynapad - zautoryzowany", true}}},
        StateCase{"anti-hijack not programmed ignores byte 6 and clears the flag", {{6, 0x40}, {10, 0xF7}}, kHijackFlag, kClear,
                  {{"anti_hijack", false, {}, {}}},
                  {{"anti_hijack", "Antynapad - nie zaprogramowany", false}}},
        StateCase{"anti-theft active", {{8, 0x01}, {9, 0x80}}, kClear, kTheftFlag,
                  {{"anti_theft", true, C::Red, {}}},
                  {{"anti_theft", "Przeciwkradzież - aktywna", true}}},
        StateCase{"anti-theft authorised", {{9, 0x80}}, kTheftFlag, kClear,
                  {{"anti_theft", true, C::Lime, {}}},
                  {{"anti_theft", "Przeciwkradzież - zautoryzowana", true}}},
        StateCase{"anti-theft not programmed ignores byte 8, flag stays clear", {{8, 0x01}, {9, 0x7F}}, kClear,
                  kClear, {{"anti_theft", false, {}, {}}},
                  {{"anti_theft", "Przeciwkradzież - nie zaprogramowana", false}}},
        StateCase{"anti-theft not programmed clears the flag", {{9, 0x00}}, kTheftFlag, kClear,
                  {{"anti_theft", false, {}, {}}},
                  {{"anti_theft", "Przeciwkradzież - nie zaprogramowana", false}}}),
    [](const ::testing::TestParamInfo<StateCase>& info) { return "case" + std::to_string(info.index); });

// ---- Lamps that follow one bit ---------------------------------------------------------------

struct BitLampCase {
    // Within one table the tests compare these pointers by address, so a row equals only itself.
    const char* lamp;
    std::size_t byte;
    std::uint8_t mask;
};

// Lamps from bytes 5 and 12, which are decoded whatever the version.
constexpr BitLampCase kInputLamps[] = {
    {"turn_signal_line", 5, 0x02},     {"siren_line", 5, 0x04},      {"ignition", 12, 0x01},
    {"door_switch_1", 12, 0x02}, {"door_switch_2", 12, 0x04}, {"sensor", 12, 0x08},
    {"button", 12, 0x40},
};

// Lamps from bytes 61 and 62, which are listed only for versions known to report outputs.
constexpr BitLampCase kOutputLamps[] = {
    {"led", 61, 0x10}, {"turn_signals", 61, 0x20}, {"relay", 61, 0x40}, {"ground_when_armed", 61, 0x80},
    {"unlock", 62, 0x08}, {"boot", 62, 0x10},  {"siren", 62, 0x40},       {"lock", 62, 0x80},
};

// Sets one bit at a time and looks at every input lamp, so two swapped masks or a bit shared by
// two lamps would fail.
TEST_F(StatusReportTest, EachInputLampFollowsItsOwnBit)
{
    for (const BitLampCase& lit : kInputLamps) {
        const StatusView view = decode(Report({{lit.byte, lit.mask}}));
        for (const BitLampCase& other : kInputLamps) {
            const LampUpdate* l = view.lamp(other.lamp);
            // A lamp whose bit is clear must still be listed, with on set to false, otherwise a
            // lit lamp would never be turned off.
            ASSERT_NE(l, nullptr) << other.lamp;
            EXPECT_EQ(l->on, other.lamp == lit.lamp) << lit.lamp << " set, looking at " << other.lamp;
        }
    }
}

TEST_F(StatusReportTest, EachOutputLampFollowsItsOwnBit)
{
    for (const BitLampCase& lit : kOutputLamps) {
        // Uses V1.30 rather than the default, so the output bits are checked one by one for a
        // second version.
        const StatusView view = decode(Report({{lit.byte, lit.mask}}), "V1.30");
        for (const BitLampCase& other : kOutputLamps) {
            const LampUpdate* l = view.lamp(other.lamp);
            ASSERT_NE(l, nullptr) << other.lamp;
            EXPECT_EQ(l->on, other.lamp == lit.lamp) << lit.lamp << " set, looking at " << other.lamp;
        }
    }
}

// 0xBF sets every bit of byte 61 except 0x40, which shows that the other outputs do not affect the
// text.
TEST_F(StatusReportTest, RelayTextFollowsTheRelay)
{
    EXPECT_EQ(decode(Report({{61, 0x40}})).label("relay")->text, "Przekaźnik blokady - włączony");
    EXPECT_EQ(decode(Report({{61, 0xBF}})).label("relay")->text, "Przekaźnik blokady - wyłączony");
}

TEST_F(StatusReportTest, OutputsOnlyForVersionsThatReportThem)
{
    struct Case {
        const char* version;
        bool outputs;
    };
    // The version has to match exactly: a higher number such as V1.62 and a lower-case v both
    // count as unknown.
    constexpr Case cases[] = {{"V1.00", false}, {"V1.30", true}, {"V1.60", true}, {"V1.61", true},
                              {"", false},      {"V1.62", false}, {"v1.61", false}};
    // All output bits are set, so a missing lamp can only be due to the version.
    const auto b = Report({{5, 0x02}, {61, 0xFF}, {62, 0xFF}});
    for (const Case& c : cases) {
        const StatusView view = decode(b, c.version);
        // For an unknown version the output lamps must be absent, not off, because the report says
        // nothing about them.
        for (const BitLampCase& l : kOutputLamps)
            EXPECT_EQ(view.lamp(l.lamp) != nullptr, c.outputs) << c.version << ' ' << l.lamp;
        EXPECT_EQ(view.label("relay") != nullptr, c.outputs) << c.version;
        EXPECT_TRUE(On(view, "turn_signal_line")) << c.version << ": inputs are read for every version";
    }
}

// ---- Remote lamps ----------------------------------------------------------------------------

constexpr const char* kRemoteLamps[] = {"remote_button_1", "remote_button_2", "remote_button_3", "remote_button_4",
                                        "weak_battery"};

TEST_F(StatusReportTest, RemoteLampsLightOnlyForRecognisedRemotes)
{
    struct Case {
        const char* name;
        std::uint8_t flags, source;
        std::vector<std::string> lit;
    };
    // Bit 0x20 of the flags means recognised and 0x80 weak battery. In the source, 0x10 or 0x20
    // marks a remote and the low four bits are the buttons, so 0x13 is a remote with buttons 1 and
    // 2. The battery lamp follows the same condition as the buttons: 0x90 lacks the recognised bit
    // and 0x0F the remote bits, so both light nothing.
    const Case cases[] = {
        {"recognised remote, buttons 1 and 2", 0x30, 0x13, {"remote_button_1", "remote_button_2"}},
        {"remote flagged by bit 5, button 3", 0x30, 0x24, {"remote_button_3"}},
        {"all buttons, weak battery", 0xB0, 0x1F, {"remote_button_1", "remote_button_2", "remote_button_3", "remote_button_4",
                                                   "weak_battery"}},
        {"recognised without a code attached", 0x20, 0x18, {"remote_button_4"}},
        {"not recognised", 0x10, 0x13, {}},
        {"not recognised, weak battery", 0x90, 0x13, {}},
        {"token", 0x30, 0x81, {}},
        {"neither remote nor token", 0xB0, 0x0F, {}},
    };
    for (const Case& c : cases) {
        const StatusView view = decode(Report({{13, c.flags}, {14, c.source}}));
        for (const char* lamp : kRemoteLamps) {
            // The list holds std::string, so this compares the text of the names and not their
            // addresses.
            const bool shouldLight = std::find(c.lit.begin(), c.lit.end(), lamp) != c.lit.end();
            const LampUpdate* l = view.lamp(lamp);
            // Never switched off here: a lamp not lit is not listed at all.
            if (shouldLight)
                EXPECT_TRUE(l && *l == (LampUpdate{lamp, true, {}, {}})) << c.name << ' ' << lamp;
            else
                EXPECT_EQ(l, nullptr) << c.name << ' ' << lamp;
        }
    }
}

// ---- Radio code and clock --------------------------------------------------------------------

TEST_F(StatusReportTest, RadioCodeIsDecodedOnlyWhenAttached)
{
    // Encoded with the default keys, because DecodeStatusReport takes none.
    const auto codeBytes = EncodeRadioCode({0x0ABCDEF, 0x1234, 0x1, false});
    Bytes bytes = {{14, 0x11}};
    for (std::size_t i = 0; i < codeBytes.size(); ++i)
        bytes.emplace_back(15 + i, codeBytes[i]);

    // Differs from the attached code in every field except one, so both keeping it and replacing
    // it can be seen.
    const ReceivedCode previous{0x111, 0x222, false, false, true};
    code = previous;
    // 0x20 says recognised but lacks the attached bit 0x10, so the code bytes must be ignored
    // although they are present.
    bytes.emplace_back(13, 0x20);
    decode(Report(bytes));
    EXPECT_EQ(code, previous);

    // Added after the earlier pair for byte 13, so 0x30 overwrites 0x20 when the report is built.
    bytes.emplace_back(13, 0x30);
    decode(Report(bytes));
    EXPECT_EQ(code, (ReceivedCode{0x0ABCDEF, 0x1234, true, true, false}));
}

TEST_F(StatusReportTest, UnitClockIsTheLittleEndianMinuteCounter)
{
    struct Case {
        std::uint8_t b24, b25, b26;
        UnitClock clock;
    };
    // The first row is 0x10 + 0x27 * 256 = 16 + 9984 = 10000. The last sets only the third byte
    // and gives 65536.
    constexpr Case cases[] = {{0x10, 0x27, 0x00, 10000}, {0xFF, 0xFF, 0xFF, 0xFFFFFF}, {0x00, 0x00, 0x01, 0x10000}};
    for (const Case& c : cases) {
        // Starts with high bits set, which must disappear because the three bytes replace the
        // whole value.
        clock = 0xDEADBEEF;
        // Bytes 23 and 27 are filled with ones to show that the neighbours on both sides stay out
        // of the counter.
        decode(Report({{24, c.b24}, {25, c.b25}, {26, c.b26}, {27, 0xFF}, {23, 0xFF}}));
        EXPECT_EQ(clock, c.clock);
    }
}

// ---- Reports shorter than a full one ---------------------------------------------------------

// The decoder gets exactly `size` bytes on the heap, so a read past them is a real overrun
// (caught by the sanitizer build).
TEST_F(StatusReportTest, ShortReportsUseOnlyWhatArrived)
{
    struct Case {
        std::size_t size;
        // True only when both lamps are lit, so it needs b[12]. At size 6 it is false even though
        // b[5] has arrived.
        bool inputs;      // b[5], b[12]
        bool alarmState;  // b[6..8]
        bool antiTheft;   // b[8..9]
        bool antiHijack;  // b[6], b[10]
        bool remotes;     // b[13..14]
        bool radioCode;   // b[13..22]
        bool unitClock;   // b[24..26]
        bool outputsLow;  // b[61]
        bool outputsHigh; // b[62]
    };
    // A group needs its highest byte, so it starts at that index plus one. The radio code ends at
    // b[22], which makes it absent at size 22 and present at 23; the clock likewise changes
    // between 26 and 27, and byte 62 separates 62 from 63.
    constexpr Case cases[] = {
        {0, false, false, false, false, false, false, false, false, false},
        {1, false, false, false, false, false, false, false, false, false},
        {6, false, false, false, false, false, false, false, false, false},
        {9, false, true, false, false, false, false, false, false, false},
        {10, false, true, true, false, false, false, false, false, false},
        {13, true, true, true, true, false, false, false, false, false},
        {15, true, true, true, true, true, false, false, false, false},
        {22, true, true, true, true, true, false, false, false, false},
        {23, true, true, true, true, true, true, false, false, false},
        {26, true, true, true, true, true, true, false, false, false},
        {27, true, true, true, true, true, true, true, false, false},
        {62, true, true, true, true, true, true, true, true, false},
        {63, true, true, true, true, true, true, true, true, true},
    };
    const auto codeBytes = EncodeRadioCode({0x0ABCDEF, 0x1234, 0x1, false});
    // Every group has a bit that lights something or a value that differs from its reset value, so
    // its arrival can be seen.
    Bytes full = {{5, 0x02}, {6, 0x02}, {9, 0x80}, {10, 0x08}, {12, 0x01}, {13, 0x30}, {14, 0x11},
                  {24, 0x01}, {61, 0x10}, {62, 0x80}};
    for (std::size_t i = 0; i < codeBytes.size(); ++i)
        full.emplace_back(15 + i, codeBytes[i]);

    for (const Case& c : cases) {
        Bytes bytes;
        // Drops the pairs that do not fit, since Report would throw on an index past the shortened
        // end.
        std::copy_if(full.begin(), full.end(), std::back_inserter(bytes), [&](auto p) { return p.first < c.size; });
        const std::vector<std::uint8_t> b = Report(bytes, c.size);
        // For size 0 this is still a non-null pointer, but with no byte behind it that may be
        // read.
        const auto heap = std::make_unique<std::uint8_t[]>(c.size);
        std::copy(b.begin(), b.end(), heap.get());

        // Reset for each size, otherwise results of the previous one could pass as freshly
        // decoded. 77 stands for a clock left untouched, as the report itself carries 1.
        state = UnitState{};
        clock = 77;
        code = ReceivedCode{};
        const StatusView view = DecodeStatusReport(heap.get(), c.size, "V1.61", state, clock, code);

        EXPECT_EQ(On(view, "turn_signal_line") && On(view, "ignition"), c.inputs) << c.size;
        // Asks whether the lamp is listed at all, since the alarm lamp is on in every state it
        // shows.
        EXPECT_EQ(view.lamp("alarm_state") != nullptr, c.alarmState) << c.size;
        EXPECT_EQ(state.armed, c.alarmState) << c.size;
        EXPECT_EQ(On(view, "anti_theft"), c.antiTheft) << c.size;
        EXPECT_EQ(On(view, "anti_hijack"), c.antiHijack) << c.size;
        EXPECT_EQ(On(view, "remote_button_1"), c.remotes) << c.size;
        EXPECT_EQ(code.counter == 0x1234, c.radioCode) << c.size;
        EXPECT_EQ(clock, c.unitClock ? 1u : 77u) << c.size;
        EXPECT_EQ(On(view, "led"), c.outputsLow) << c.size;
        // The relay bit is clear in this report, so its label is present with the "off" text; its
        // presence alone shows that b[61] was read.
        EXPECT_EQ(view.label("relay") != nullptr, c.outputsLow) << c.size;
        EXPECT_EQ(On(view, "lock"), c.outputsHigh) << c.size;
    }
}

// An empty report is not the same as one full of zeros, which would mean a disarmed unit and clear
// the flags. The null pointer must not be read when the size is 0.
TEST_F(StatusReportTest, AnEmptyReportChangesNothing)
{
    // All flags start set, so clearing even one of them would be noticed.
    state = UnitState{true, true, true, true};
    const StatusView view = DecodeStatusReport(nullptr, 0, "V1.61", state, clock, code);
    EXPECT_TRUE(view.lamps.empty());
    EXPECT_TRUE(view.labels.empty());
    EXPECT_EQ(state, (UnitState{true, true, true, true}));
}

// ---- Order ----------------------------------------------------------------------------------

TEST_F(StatusReportTest, ListsLampsInDecodingOrder)
{
    // A recognised remote with all buttons and a weak battery is needed here, because remote lamps
    // are left out of the view unless they light.
    const StatusView view = decode(Report({{6, 0x02}, {13, 0xB0}, {14, 0x1F}}));
    std::vector<std::string> names;
    for (const LampUpdate& l : view.lamps)
        names.push_back(l.name);
    // Follows the decoder's steps and not the byte positions: anti_theft comes from bytes 8 and 9
    // but stands after the outputs from 61 and 62. Comparing whole vectors also catches a lamp
    // listed twice or one too many.
    const std::vector<std::string> expected = {
        "turn_signal_line",    "siren_line",       "ignition",      "door_switch_1",     "door_switch_2",
        "sensor",   "button",    "led",           "turn_signals",           "relay",
        "ground_when_armed", "unlock",         "boot",           "siren",            "lock",
        "remote_button_1",   "remote_button_2",     "remote_button_3",       "remote_button_4",        "weak_battery",
        "anti_theft", "anti_hijack", "alarm_state", "sensor_state",
    };
    EXPECT_EQ(names, expected);
}

}  // namespace
}  // namespace velmora
