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

void PrintTo(const LampUpdate& l, std::ostream* os)
{
    *os << l.name << " on=" << (l.on ? (*l.on ? "1" : "0") : "-")
        << " colour=" << (l.colour ? std::to_string(static_cast<int>(*l.colour)) : "-")
        << " enabled=" << (l.enabled ? (*l.enabled ? "1" : "0") : "-");
}

void PrintTo(const LabelUpdate& l, std::ostream* os)
{
    *os << l.name << " text=" << l.text.value_or("-") << " enabled=" << (l.enabled ? (*l.enabled ? "1" : "0") : "-");
}

namespace {

using Bytes = std::vector<std::pair<std::size_t, std::uint8_t>>;

std::vector<std::uint8_t> Report(const Bytes& bytes, std::size_t size = 64)
{
    std::vector<std::uint8_t> b(size);
    if (size > 0)
        b[0] = 0x84;
    for (auto [index, value] : bytes)
        b.at(index) = value;
    return b;
}

class StatusReportTest : public ::testing::Test {
protected:
    StatusView decode(const std::vector<std::uint8_t>& b, std::string_view version = "V1.61")
    {
        return DecodeStatusReport(b.data(), b.size(), version, state, clock, code);
    }

    UnitState state;
    UnitClock clock = 0;
    ReceivedCode code;
};

bool On(const StatusView& view, const char* lamp)
{
    const LampUpdate* l = view.lamp(lamp);
    return l && l->on == true;
}

// ---- State lamps, texts and UnitState --------------------------------------------------------

struct StateCase {
    const char* name;
    Bytes bytes;
    UnitState before;
    UnitState after;
    std::vector<LampUpdate> lamps;    // must be listed exactly so
    std::vector<LabelUpdate> labels;  // must be listed exactly so
};

void PrintTo(const StateCase& c, std::ostream* os)
{
    *os << c.name;
}

class StateDecoding : public StatusReportTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(StateDecoding, ShowsAndKeepsTheState)
{
    const StateCase& c = GetParam();
    state = c.before;
    const StatusView view = decode(Report(c.bytes));
    EXPECT_EQ(state, c.after);
    for (const LampUpdate& expected : c.lamps) {
        const LampUpdate* actual = view.lamp(expected.name);
        ASSERT_NE(actual, nullptr) << expected.name;
        EXPECT_EQ(*actual, expected);
    }
    for (const LabelUpdate& expected : c.labels) {
        const LabelUpdate* actual = view.label(expected.name);
        ASSERT_NE(actual, nullptr) << expected.name;
        EXPECT_EQ(*actual, expected);
    }
}

using C = LampColour;
constexpr UnitState kClear{};
constexpr UnitState kArmed{true, false, false, false};
constexpr UnitState kService{false, true, false, false};
constexpr UnitState kArmedService{true, true, false, false};
constexpr UnitState kHijackFlag{false, false, false, true};
constexpr UnitState kTheftFlag{false, false, true, false};

const LampUpdate kSensorLampOff{"LEDCzujnikOnOff", false, {}, {}};
const LabelUpdate kSensorLabelIdle{"LAB_czujnik", "Czujnik dodatkowy", false};

INSTANTIATE_TEST_SUITE_P(
    Cases, StateDecoding,
    ::testing::Values(
        StateCase{"service beats armed, armed stays clear", {{6, 0x0A}}, kClear, kService,
                  {{"LedStanAlarmu", true, C::Yellow, {}}, kSensorLampOff},
                  {{"LAB_StanAlarmu", "Stan alarmu - serwis", {}}, kSensorLabelIdle}},
        StateCase{"service beats armed, armed stays set", {{6, 0x0A}}, kArmed, kArmedService,
                  {{"LedStanAlarmu", true, C::Yellow, {}}, kSensorLampOff},
                  {{"LAB_StanAlarmu", "Stan alarmu - serwis", {}}}},
        StateCase{"armed, sensor active", {{6, 0x02}}, kService, kArmed,
                  {{"LedStanAlarmu", true, C::Red, {}}, {"LEDCzujnikOnOff", true, C::Lime, true}},
                  {{"LAB_StanAlarmu", "Stan alarmu - uzbrojony", {}},
                   {"LAB_czujnik", "Czujnik dodatkowy aktywny", true}}},
        StateCase{"armed, sensor bypassed", {{6, 0x02}, {7, 0x20}}, kClear, kArmed,
                  {{"LEDCzujnikOnOff", true, C::Red, true}},
                  {{"LAB_czujnik", "Czujnik dodatkowy pominięty", true}}},
        StateCase{"disarmed", {}, kArmedService, kClear,
                  {{"LedStanAlarmu", true, C::Lime, {}}, kSensorLampOff},
                  {{"LAB_StanAlarmu", "Stan alarmu - rozbrojony", {}}, kSensorLabelIdle}},
        StateCase{"manual programming: blue, no flag of its own", {{8, 0x02}}, kArmed, kClear,
                  {{"LedStanAlarmu", true, C::Blue, {}}, kSensorLampOff},
                  {{"LAB_StanAlarmu", "Stan alarmu - programowanie ręczne", {}}, kSensorLabelIdle}},
        StateCase{"manual programming bit ignored while armed", {{6, 0x02}, {8, 0x02}}, kClear, kArmed,
                  {{"LedStanAlarmu", true, C::Red, {}}},
                  {{"LAB_StanAlarmu", "Stan alarmu - uzbrojony", {}}}},
        StateCase{"anti-hijack alarm: bit 6 wins over bit 7", {{6, 0xC0}, {10, 0x08}}, kClear, kHijackFlag,
                  {{"LedAktywnyKidnaper", true, C::Red, {}}},
                  {{"LAB_antynapad", "Antynapad - alarm", true}}},
        StateCase{"anti-hijack triggered keeps the flag set", {{6, 0x80}, {10, 0x08}}, kHijackFlag, kHijackFlag,
                  {{"LedAktywnyKidnaper", true, C::Yellow, {}}},
                  {{"LAB_antynapad", "Antynapad - wyzwolony", true}}},
        StateCase{"anti-hijack triggered keeps the flag clear", {{6, 0x80}, {10, 0x08}}, kClear, kClear,
                  {{"LedAktywnyKidnaper", true, C::Yellow, {}}},
                  {{"LAB_antynapad", "Antynapad - wyzwolony", true}}},
        StateCase{"anti-hijack authorised", {{10, 0x08}}, kHijackFlag, kClear,
                  {{"LedAktywnyKidnaper", true, C::Lime, {}}},
                  {{"LAB_antynapad", "Antynapad - zautoryzowany", true}}},
        StateCase{"anti-hijack not programmed ignores byte 6 and clears the flag", {{6, 0x40}, {10, 0xF7}}, kHijackFlag, kClear,
                  {{"LedAktywnyKidnaper", false, {}, {}}},
                  {{"LAB_antynapad", "Antynapad - nie zaprogramowany", false}}},
        StateCase{"anti-theft active", {{8, 0x01}, {9, 0x80}}, kClear, kTheftFlag,
                  {{"LedAktywnaBlokada", true, C::Red, {}}},
                  {{"LAB_antykradziez", "Przeciwkradzież - aktywna", true}}},
        StateCase{"anti-theft authorised", {{9, 0x80}}, kTheftFlag, kClear,
                  {{"LedAktywnaBlokada", true, C::Lime, {}}},
                  {{"LAB_antykradziez", "Przeciwkradzież - zautoryzowana", true}}},
        StateCase{"anti-theft not programmed ignores byte 8, flag stays clear", {{8, 0x01}, {9, 0x7F}}, kClear,
                  kClear, {{"LedAktywnaBlokada", false, {}, {}}},
                  {{"LAB_antykradziez", "Przeciwkradzież - nie zaprogramowana", false}}},
        StateCase{"anti-theft not programmed clears the flag", {{9, 0x00}}, kTheftFlag, kClear,
                  {{"LedAktywnaBlokada", false, {}, {}}},
                  {{"LAB_antykradziez", "Przeciwkradzież - nie zaprogramowana", false}}}),
    [](const ::testing::TestParamInfo<StateCase>& info) { return "case" + std::to_string(info.index); });

// ---- Lamps that follow one bit ---------------------------------------------------------------

struct BitLampCase {
    const char* lamp;
    std::size_t byte;
    std::uint8_t mask;
};

constexpr BitLampCase kInputLamps[] = {
    {"LED_ZwKier", 5, 0x02},     {"LED_ZwSyr", 5, 0x04},      {"LED_stacyjka", 12, 0x01},
    {"LED_krancowka1", 12, 0x02}, {"LED_krancowka2", 12, 0x04}, {"LED_czujnik", 12, 0x08},
    {"LED_przycisk", 12, 0x40},
};

constexpr BitLampCase kOutputLamps[] = {
    {"LED_led", 61, 0x10}, {"LED_kier", 61, 0x20}, {"LedPrzekaznik", 61, 0x40}, {"LED_masapouzb", 61, 0x80},
    {"LED_otw", 62, 0x08}, {"LED_bag", 62, 0x10},  {"LED_syr", 62, 0x40},       {"LED_zam", 62, 0x80},
};

TEST_F(StatusReportTest, EachInputLampFollowsItsOwnBit)
{
    for (const BitLampCase& lit : kInputLamps) {
        const StatusView view = decode(Report({{lit.byte, lit.mask}}));
        for (const BitLampCase& other : kInputLamps) {
            const LampUpdate* l = view.lamp(other.lamp);
            ASSERT_NE(l, nullptr) << other.lamp;
            EXPECT_EQ(l->on, other.lamp == lit.lamp) << lit.lamp << " set, looking at " << other.lamp;
        }
    }
}

TEST_F(StatusReportTest, EachOutputLampFollowsItsOwnBit)
{
    for (const BitLampCase& lit : kOutputLamps) {
        const StatusView view = decode(Report({{lit.byte, lit.mask}}), "V1.30");
        for (const BitLampCase& other : kOutputLamps) {
            const LampUpdate* l = view.lamp(other.lamp);
            ASSERT_NE(l, nullptr) << other.lamp;
            EXPECT_EQ(l->on, other.lamp == lit.lamp) << lit.lamp << " set, looking at " << other.lamp;
        }
    }
}

TEST_F(StatusReportTest, RelayTextFollowsTheRelay)
{
    EXPECT_EQ(decode(Report({{61, 0x40}})).label("LAB_przekaznik")->text, "Przekaźnik blokady - włączony");
    EXPECT_EQ(decode(Report({{61, 0xBF}})).label("LAB_przekaznik")->text, "Przekaźnik blokady - wyłączony");
}

TEST_F(StatusReportTest, OutputsOnlyForVersionsThatReportThem)
{
    struct Case {
        const char* version;
        bool outputs;
    };
    constexpr Case cases[] = {{"V1.00", false}, {"V1.30", true}, {"V1.60", true}, {"V1.61", true},
                              {"", false},      {"V1.62", false}, {"v1.61", false}};
    const auto b = Report({{5, 0x02}, {61, 0xFF}, {62, 0xFF}});
    for (const Case& c : cases) {
        const StatusView view = decode(b, c.version);
        for (const BitLampCase& l : kOutputLamps)
            EXPECT_EQ(view.lamp(l.lamp) != nullptr, c.outputs) << c.version << ' ' << l.lamp;
        EXPECT_EQ(view.label("LAB_przekaznik") != nullptr, c.outputs) << c.version;
        EXPECT_TRUE(On(view, "LED_ZwKier")) << c.version << ": inputs are read for every version";
    }
}

// ---- Remote lamps ----------------------------------------------------------------------------

constexpr const char* kRemoteLamps[] = {"LED_PilotP1", "LED_PilotP2", "LED_PilotP3", "LED_PilotP4",
                                        "LED_SlabaBateria"};

TEST_F(StatusReportTest, RemoteLampsLightOnlyForRecognisedRemotes)
{
    struct Case {
        const char* name;
        std::uint8_t flags, source;
        std::vector<std::string> lit;
    };
    const Case cases[] = {
        {"recognised remote, buttons 1 and 2", 0x30, 0x13, {"LED_PilotP1", "LED_PilotP2"}},
        {"remote flagged by bit 5, button 3", 0x30, 0x24, {"LED_PilotP3"}},
        {"all buttons, weak battery", 0xB0, 0x1F, {"LED_PilotP1", "LED_PilotP2", "LED_PilotP3", "LED_PilotP4",
                                                   "LED_SlabaBateria"}},
        {"recognised without a code attached", 0x20, 0x18, {"LED_PilotP4"}},
        {"not recognised", 0x10, 0x13, {}},
        {"not recognised, weak battery", 0x90, 0x13, {}},
        {"token", 0x30, 0x81, {}},
        {"neither remote nor token", 0xB0, 0x0F, {}},
    };
    for (const Case& c : cases) {
        const StatusView view = decode(Report({{13, c.flags}, {14, c.source}}));
        for (const char* lamp : kRemoteLamps) {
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
    const auto codeBytes = EncodeRadioCode({0x0ABCDEF, 0x1234, 0x1, false});
    Bytes bytes = {{14, 0x11}};
    for (std::size_t i = 0; i < codeBytes.size(); ++i)
        bytes.emplace_back(15 + i, codeBytes[i]);

    const ReceivedCode previous{0x111, 0x222, false, false, true};
    code = previous;
    bytes.emplace_back(13, 0x20);
    decode(Report(bytes));
    EXPECT_EQ(code, previous);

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
    constexpr Case cases[] = {{0x10, 0x27, 0x00, 10000}, {0xFF, 0xFF, 0xFF, 0xFFFFFF}, {0x00, 0x00, 0x01, 0x10000}};
    for (const Case& c : cases) {
        clock = 0xDEADBEEF;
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
    Bytes full = {{5, 0x02}, {6, 0x02}, {9, 0x80}, {10, 0x08}, {12, 0x01}, {13, 0x30}, {14, 0x11},
                  {24, 0x01}, {61, 0x10}, {62, 0x80}};
    for (std::size_t i = 0; i < codeBytes.size(); ++i)
        full.emplace_back(15 + i, codeBytes[i]);

    for (const Case& c : cases) {
        Bytes bytes;
        std::copy_if(full.begin(), full.end(), std::back_inserter(bytes), [&](auto p) { return p.first < c.size; });
        const std::vector<std::uint8_t> b = Report(bytes, c.size);
        const auto heap = std::make_unique<std::uint8_t[]>(c.size);
        std::copy(b.begin(), b.end(), heap.get());

        state = UnitState{};
        clock = 77;
        code = ReceivedCode{};
        const StatusView view = DecodeStatusReport(heap.get(), c.size, "V1.61", state, clock, code);

        EXPECT_EQ(On(view, "LED_ZwKier") && On(view, "LED_stacyjka"), c.inputs) << c.size;
        EXPECT_EQ(view.lamp("LedStanAlarmu") != nullptr, c.alarmState) << c.size;
        EXPECT_EQ(state.armed, c.alarmState) << c.size;
        EXPECT_EQ(On(view, "LedAktywnaBlokada"), c.antiTheft) << c.size;
        EXPECT_EQ(On(view, "LedAktywnyKidnaper"), c.antiHijack) << c.size;
        EXPECT_EQ(On(view, "LED_PilotP1"), c.remotes) << c.size;
        EXPECT_EQ(code.counter == 0x1234, c.radioCode) << c.size;
        EXPECT_EQ(clock, c.unitClock ? 1u : 77u) << c.size;
        EXPECT_EQ(On(view, "LED_led"), c.outputsLow) << c.size;
        EXPECT_EQ(view.label("LAB_przekaznik") != nullptr, c.outputsLow) << c.size;
        EXPECT_EQ(On(view, "LED_zam"), c.outputsHigh) << c.size;
    }
}

TEST_F(StatusReportTest, AnEmptyReportChangesNothing)
{
    state = UnitState{true, true, true, true};
    const StatusView view = DecodeStatusReport(nullptr, 0, "V1.61", state, clock, code);
    EXPECT_TRUE(view.lamps.empty());
    EXPECT_TRUE(view.labels.empty());
    EXPECT_EQ(state, (UnitState{true, true, true, true}));
}

// ---- Order ----------------------------------------------------------------------------------

TEST_F(StatusReportTest, ListsLampsInDecodingOrder)
{
    const StatusView view = decode(Report({{6, 0x02}, {13, 0xB0}, {14, 0x1F}}));
    std::vector<std::string> names;
    for (const LampUpdate& l : view.lamps)
        names.push_back(l.name);
    const std::vector<std::string> expected = {
        "LED_ZwKier",    "LED_ZwSyr",       "LED_stacyjka",      "LED_krancowka1",     "LED_krancowka2",
        "LED_czujnik",   "LED_przycisk",    "LED_led",           "LED_kier",           "LedPrzekaznik",
        "LED_masapouzb", "LED_otw",         "LED_bag",           "LED_syr",            "LED_zam",
        "LED_PilotP1",   "LED_PilotP2",     "LED_PilotP3",       "LED_PilotP4",        "LED_SlabaBateria",
        "LedAktywnaBlokada", "LedAktywnyKidnaper", "LedStanAlarmu", "LEDCzujnikOnOff",
    };
    EXPECT_EQ(names, expected);
}

}  // namespace
}  // namespace velmora
