/*
 * Holds the fixed table of signals and finds a signal's position from its key. That position is
 * also the index into MonitorModel, which fills its states in the table's order. Keys have to
 * match the names the report decoder writes, because the model drops an update whose name is not
 * found here.
 */
#include "monitor/monitor_signals.h"

namespace velmora {

namespace {

// The decoder only ever switches the remote's lamps and the battery lamp on, so their rows need a
// time to go dark.
constexpr int kRemoteLampMs = 2000;

}  // namespace

const std::vector<MonitorSignal>& MonitorSignals()
{
    using C = LampColour;
    using S = SignalSource;
    // Built at the first call and constant afterwards, so references to it stay valid. Row order
    // is the index: door_switch_1 is 0, relay 12, alarm_state 20.
    static const std::vector<MonitorSignal> list = {
        {"Wejścia", "krańcówka 1", S::Lamp, "door_switch_1", C::Blue},
        {"Wejścia", "krańcówka 2", S::Lamp, "door_switch_2", C::Blue},
        {"Wejścia", "czujnik dodatkowy", S::Lamp, "sensor", C::Lime},
        {"Wejścia", "stacyjka", S::Lamp, "ignition", C::Red},
        {"Wejścia", "przycisk", S::Lamp, "button", C::Blue},
        {"Wyjścia", "zamknij", S::Lamp, "lock", C::Blue},
        {"Wyjścia", "otwórz", S::Lamp, "unlock", C::Blue},
        {"Wyjścia", "bagażnik", S::Lamp, "boot", C::Blue},
        {"Wyjścia", "syrena", S::Lamp, "siren", C::Red},
        {"Wyjścia", "kierunkowskazy", S::Lamp, "turn_signals", C::Yellow},
        {"Wyjścia", "masa po uzbrojeniu", S::Lamp, "ground_when_armed", C::Blue},
        {"Wyjścia", "dioda led", S::Lamp, "led", C::Red},
        {"Wyjścia", "przekaźnik blokady", S::Lamp, "relay", C::Red, "Przekaźnik blokady", true},
        {"Pilot", "przycisk 1", S::Lamp, "remote_button_1", C::Lime, "", true, kRemoteLampMs},
        {"Pilot", "przycisk 2", S::Lamp, "remote_button_2", C::Lime, "", true, kRemoteLampMs},
        {"Pilot", "przycisk 3", S::Lamp, "remote_button_3", C::Lime, "", true, kRemoteLampMs},
        {"Pilot", "przycisk 4", S::Lamp, "remote_button_4", C::Lime, "", true, kRemoteLampMs},
        {"Pilot", "słaba bateria", S::Lamp, "weak_battery", C::Red, "", true, kRemoteLampMs},
        {"Zwarcia i przerwy", "wyjście syreny", S::Lamp, "siren_line", C::Red},
        {"Zwarcia i przerwy", "wyjście kierunkowskazów", S::Lamp, "turn_signal_line", C::Red},
        {"Stan pracy", "stan alarmu", S::Text, "alarm_state", C::Lime, "Stan alarmu", true},
        {"Stan pracy", "antynapad", S::Text, "anti_hijack", C::Lime, "Antynapad", false},
        {"Stan pracy", "przeciwkradzież", S::Text, "anti_theft", C::Lime, "Przeciwkradzież", false},
        {"Stan pracy", "czujnik dodatkowy", S::Text, "sensor_state", C::Lime, "Czujnik dodatkowy", false},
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
