// Status reports of every length, for every firmware version: each part of the report is used
// only when all its bytes arrived, the view names only the monitoring page's controls (each
// once, the output lamps only for firmware that reports outputs), and the same report decoded
// again changes nothing more.

#include "fuzz_check.h"
#include "monitor/radio_code.h"
#include "monitor/status_report.h"

#include <QByteArray>
#include <QString>

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace velmora;

const std::set<std::string> kInputLamps = {"turn_signal_line", "siren_line", "ignition", "door_switch_1",
                                           "door_switch_2",    "sensor",     "button"};
const std::set<std::string> kOutputLamps = {"led",    "turn_signals", "relay", "ground_when_armed",
                                            "unlock", "boot",         "siren", "lock"};
const std::set<std::string> kRemoteLamps = {"remote_button_1", "remote_button_2", "remote_button_3",
                                            "remote_button_4", "weak_battery"};
const std::set<std::string> kStateLamps = {"anti_theft", "anti_hijack", "alarm_state", "sensor_state"};
const std::set<std::string> kLabels = {"relay", "anti_theft", "anti_hijack", "alarm_state", "sensor_state"};

constexpr std::array<std::string_view, 6> kVersions = {"V1.00", "V1.30", "V1.60", "V1.61", "", "V1.62"};

template <typename T>
bool NamesUnique(const std::vector<T>& list)
{
    std::set<std::string> seen;
    for (const T& e : list)
        if (!seen.insert(e.name).second)
            return false;
    return true;
}

bool IsUtf8(const std::string& s)
{
    return QString::fromUtf8(s).toUtf8() == QByteArray::fromStdString(s);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const std::string_view version = kVersions[in.ConsumeIntegralInRange<std::size_t>(0, kVersions.size() - 1)];
    const bool hasOutputs = version == "V1.30" || version == "V1.60" || version == "V1.61";

    UnitState state{in.ConsumeBool(), in.ConsumeBool(), in.ConsumeBool(), in.ConsumeBool()};
    UnitClock clock = in.ConsumeIntegralInRange<UnitClock>(0, 0xFFFFFF);
    ReceivedCode code{in.ConsumeIntegralInRange<std::uint32_t>(0, 0x0FFFFFFF),
                      in.ConsumeIntegralInRange<std::uint32_t>(0, 0xFFFFFF), in.ConsumeBool(), in.ConsumeBool(),
                      in.ConsumeBool()};
    // Exactly as long as it arrived, so that a read past its end is seen.
    const std::vector<std::uint8_t> report = in.ConsumeRemainingBytes<std::uint8_t>();
    const std::uint8_t* b = report.data();
    const std::size_t n = report.size();

    const UnitState stateBefore = state;
    const UnitClock clockBefore = clock;
    const ReceivedCode codeBefore = code;
    const StatusView view = DecodeStatusReport(b, n, version, state, clock, code);

    FUZZ_CHECK(NamesUnique(view.lamps));
    FUZZ_CHECK(NamesUnique(view.labels));
    for (const LampUpdate& l : view.lamps) {
        FUZZ_CHECK(kInputLamps.count(l.name) || kRemoteLamps.count(l.name) || kStateLamps.count(l.name)
                   || (hasOutputs && kOutputLamps.count(l.name)));
        if (kRemoteLamps.count(l.name))
            FUZZ_CHECK(l.on == true && !l.colour && !l.enabled);  // switched on only; their timer puts them off
    }
    for (const LabelUpdate& l : view.labels) {
        FUZZ_CHECK(kLabels.count(l.name));
        FUZZ_CHECK(l.name != "relay" || hasOutputs);
        FUZZ_CHECK(!l.text || (!l.text->empty() && IsUtf8(*l.text)));
    }

    // The clock: bytes 24..26, all or nothing.
    if (n >= 27)
        FUZZ_CHECK(clock == (UnitClock{b[24]} | UnitClock{b[25]} << 8 | UnitClock{b[26]} << 16));
    else
        FUZZ_CHECK(clock == clockBefore);

    // The radio code: bytes 13..22, only when the unit says one is attached.
    if (n >= 23 && (b[13] & 0x10)) {
        const std::uint32_t serial = (b[19] | b[20] << 8 | b[21] << 16 | std::uint32_t{b[22]} << 24) & 0x0FFFFFFFu;
        FUZZ_CHECK(code.serial == serial);
        FUZZ_CHECK(code.recognised == ((b[13] & 0x20) != 0));
        FUZZ_CHECK(code.fromRemote == ((b[14] & 0x30) != 0));
        FUZZ_CHECK(code.fromToken == ((b[14] & 0x80) != 0));
        FUZZ_CHECK(code.counter <= (code.fromToken ? 0xFFFFFFu : 0xFFFFu));
    } else {
        FUZZ_CHECK(code == codeBefore);
    }
    if (n < 15)
        FUZZ_CHECK(!view.lamp("remote_button_1") && !view.lamp("weak_battery"));

    // The state flags: anti-theft from bytes 8..9, anti-hijack from 6 and 10, alarm state from 6..8.
    if (n < 10)
        FUZZ_CHECK(state.antiTheftUnauthorised == stateBefore.antiTheftUnauthorised);
    else
        FUZZ_CHECK(state.antiTheftUnauthorised == ((b[9] & 0x80) && (b[8] & 0x01)));
    if (n < 11)
        FUZZ_CHECK(state.antiHijackUnauthorised == stateBefore.antiHijackUnauthorised);
    else if (!(b[10] & 0x08))
        FUZZ_CHECK(!state.antiHijackUnauthorised);
    else if (b[6] & 0x40)
        FUZZ_CHECK(state.antiHijackUnauthorised);
    if (n < 9) {
        FUZZ_CHECK(state.armed == stateBefore.armed && state.service == stateBefore.service);
        FUZZ_CHECK(!view.lamp("alarm_state") && !view.label("alarm_state"));
    } else {
        FUZZ_CHECK(state.service == ((b[6] & 0x08) != 0));
        FUZZ_CHECK(state.service ? state.armed == stateBefore.armed : state.armed == ((b[6] & 0x02) != 0));
        FUZZ_CHECK(view.lamp("alarm_state") && view.lamp("alarm_state")->on == true);
    }

    // A whole report leaves no lamp of the page's own state unset.
    if (n >= 63) {
        for (const std::string& name : kInputLamps)
            FUZZ_CHECK(view.lamp(name) && view.lamp(name)->on);
        for (const std::string& name : kOutputLamps)
            FUZZ_CHECK(hasOutputs == (view.lamp(name) != nullptr));
        for (const char* name : {"anti_theft", "anti_hijack", "alarm_state"})
            FUZZ_CHECK(view.lamp(name) && view.lamp(name)->on);
        for (const char* name : {"anti_theft", "anti_hijack", "alarm_state", "sensor_state"})
            FUZZ_CHECK(view.label(name) && view.label(name)->text);
    }

    // The same report again: the same view, and state, clock and code stay.
    const UnitState stateAfter = state;
    const UnitClock clockAfter = clock;
    const ReceivedCode codeAfter = code;
    const StatusView again = DecodeStatusReport(b, n, version, state, clock, code);
    FUZZ_CHECK(again.lamps == view.lamps && again.labels == view.labels);
    FUZZ_CHECK(state == stateAfter && clock == clockAfter && code == codeAfter);
    return 0;
}
