/*
 * Checks the lamp and label updates that ConnectionResetView builds: which lamps it switches off,
 * which texts it puts back, and which lamps it gives no update at all.
 */
#include "monitor/status_report.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(ConnectionResetView, SwitchesOffTheStateLampsAndRestoresTheTexts)
{
    const StatusView view = ConnectionResetView();

    const char* off[] = {"door_switch_1", "door_switch_2", "sensor",       "ignition",
                         "button",   "lock",        "unlock",           "boot",
                         "siren",        "turn_signals",       "ground_when_armed",     "led",
                         "alarm_state",  "anti_hijack", "anti_theft", "relay",
                         "sensor_state"};
    // The names listed are all different, so an equal count together with the lookups below rules
    // out any further lamp in the view.
    ASSERT_EQ(view.lamps.size(), std::size(off));
    for (const char* name : off) {
        const LampUpdate* l = view.lamp(name);
        ASSERT_NE(l, nullptr) << name;
        EXPECT_EQ(*l, (LampUpdate{name, false, {}, {}}));
    }

    const std::vector<LabelUpdate> labels = {
        {"alarm_state", "Stan alarmu", {}},
        {"anti_hijack", "Antynapad", false},
        {"anti_theft", "Antykradzież", false},
        {"relay", "Przekaźnik blokady", {}},
        {"sensor_state", "Czujnik dodatkowy", false},
    };
    // Compares whole vectors, so the order of the labels counts as well as their content.
    EXPECT_EQ(view.labels, labels);
}

TEST(ConnectionResetView, LeavesShortCircuitRemoteAndBatteryLampsAlone)
{
    const StatusView view = ConnectionResetView();
    // A null result means that the view holds no entry for the lamp, which is not the same as an
    // entry that switches it off.
    for (const char* name : {"turn_signal_line", "siren_line", "remote_button_1", "remote_button_2", "remote_button_3", "remote_button_4",
                             "weak_battery"})
        EXPECT_EQ(view.lamp(name), nullptr) << name;
}

}  // namespace
}  // namespace velmora
