#include "monitor/monitor_signals.h"

#include <QtGlobal>

namespace velmora {

namespace {

// The decoder only ever switches the remote's lamps and the battery lamp on, so their rows need a
// time to go dark.
constexpr int kRemoteLampMs = 2000;

// The timeline's groups of rows. The table keeps the Polish the record is kept in; its texts are
// translated where they are shown: a group and a state text in the signals' context, a caption
// in the context of its group, which tells the translator where the name stands.
constexpr const char* kInputs = QT_TRANSLATE_NOOP("velmora::MonitorSignals", "Wejścia");
constexpr const char* kOutputs = QT_TRANSLATE_NOOP("velmora::MonitorSignals", "Wyjścia");
constexpr const char* kRemote = QT_TRANSLATE_NOOP("velmora::MonitorSignals", "Pilot");
constexpr const char* kLineFaults = QT_TRANSLATE_NOOP("velmora::MonitorSignals", "Zwarcia i przerwy");
constexpr const char* kWorkingState = QT_TRANSLATE_NOOP("velmora::MonitorSignals", "Stan pracy");

}  // namespace

const std::vector<MonitorSignal>& MonitorSignals()
{
    using C = LampColour;
    using S = SignalSource;
    static const std::vector<MonitorSignal> list = {
        {kInputs, QT_TRANSLATE_NOOP("Wejścia", "krańcówka 1"), S::Lamp, "door_switch_1", C::Blue},
        {kInputs, QT_TRANSLATE_NOOP("Wejścia", "krańcówka 2"), S::Lamp, "door_switch_2", C::Blue},
        {kInputs, QT_TRANSLATE_NOOP("Wejścia", "czujnik dodatkowy"), S::Lamp, "sensor", C::Lime},
        {kInputs, QT_TRANSLATE_NOOP("Wejścia", "stacyjka"), S::Lamp, "ignition", C::Red},
        {kInputs, QT_TRANSLATE_NOOP("Wejścia", "przycisk"), S::Lamp, "button", C::Blue},
        {kOutputs, QT_TRANSLATE_NOOP("Wyjścia", "zamknij"), S::Lamp, "lock", C::Blue},
        {kOutputs, QT_TRANSLATE_NOOP("Wyjścia", "otwórz"), S::Lamp, "unlock", C::Blue},
        {kOutputs, QT_TRANSLATE_NOOP("Wyjścia", "bagażnik"), S::Lamp, "boot", C::Blue},
        {kOutputs, QT_TRANSLATE_NOOP("Wyjścia", "syrena"), S::Lamp, "siren", C::Red},
        {kOutputs, QT_TRANSLATE_NOOP("Wyjścia", "kierunkowskazy"), S::Lamp, "turn_signals", C::Yellow},
        {kOutputs, QT_TRANSLATE_NOOP("Wyjścia", "masa po uzbrojeniu"), S::Lamp, "ground_when_armed", C::Blue},
        {kOutputs, QT_TRANSLATE_NOOP("Wyjścia", "dioda led"), S::Lamp, "led", C::Red},
        {kOutputs, QT_TRANSLATE_NOOP("Wyjścia", "przekaźnik blokady"),
         S::Lamp, "relay", C::Red, QT_TRANSLATE_NOOP("velmora::MonitorSignals", "Przekaźnik blokady"), true},
        {kRemote, QT_TRANSLATE_NOOP("Pilot", "przycisk 1"),
         S::Lamp, "remote_button_1", C::Lime, "", true, kRemoteLampMs},
        {kRemote, QT_TRANSLATE_NOOP("Pilot", "przycisk 2"),
         S::Lamp, "remote_button_2", C::Lime, "", true, kRemoteLampMs},
        {kRemote, QT_TRANSLATE_NOOP("Pilot", "przycisk 3"),
         S::Lamp, "remote_button_3", C::Lime, "", true, kRemoteLampMs},
        {kRemote, QT_TRANSLATE_NOOP("Pilot", "przycisk 4"),
         S::Lamp, "remote_button_4", C::Lime, "", true, kRemoteLampMs},
        {kRemote, QT_TRANSLATE_NOOP("Pilot", "słaba bateria"),
         S::Lamp, "weak_battery", C::Red, "", true, kRemoteLampMs},
        {kLineFaults, QT_TRANSLATE_NOOP("Zwarcia i przerwy", "wyjście syreny"), S::Lamp, "siren_line", C::Red},
        {kLineFaults, QT_TRANSLATE_NOOP("Zwarcia i przerwy", "wyjście kierunkowskazów"),
         S::Lamp, "turn_signal_line", C::Red},
        {kWorkingState, QT_TRANSLATE_NOOP("Stan pracy", "stan alarmu"),
         S::Text, "alarm_state", C::Lime, QT_TRANSLATE_NOOP("velmora::MonitorSignals", "Stan alarmu"), true},
        {kWorkingState, QT_TRANSLATE_NOOP("Stan pracy", "antynapad"),
         S::Text, "anti_hijack", C::Lime, QT_TRANSLATE_NOOP("velmora::MonitorSignals", "Antynapad"), false},
        {kWorkingState, QT_TRANSLATE_NOOP("Stan pracy", "przeciwkradzież"),
         S::Text, "anti_theft", C::Lime, QT_TRANSLATE_NOOP("velmora::MonitorSignals", "Przeciwkradzież"), false},
        {kWorkingState, QT_TRANSLATE_NOOP("Stan pracy", "czujnik dodatkowy"),
         S::Text, "sensor_state", C::Lime, QT_TRANSLATE_NOOP("velmora::MonitorSignals", "Czujnik dodatkowy"), false},
    };
    return list;
}

std::size_t SignalIndex(std::string_view key)
{
    const auto& list = MonitorSignals();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (key == list[i].key)
            return i;
    // The largest size_t, never a valid row; callers must test for it before indexing.
    return kNoSignal;
}

}  // namespace velmora
