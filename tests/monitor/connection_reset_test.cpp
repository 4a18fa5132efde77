#include "monitor/status_report.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(ConnectionResetView, SwitchesOffTheStateLampsAndRestoresTheTexts)
{
    const StatusView view = ConnectionResetView();

    const char* off[] = {"LED_krancowka1", "LED_krancowka2", "LED_czujnik",       "LED_stacyjka",
                         "LED_przycisk",   "LED_zam",        "LED_otw",           "LED_bag",
                         "LED_syr",        "LED_kier",       "LED_masapouzb",     "LED_led",
                         "LedStanAlarmu",  "LedAktywnyKidnaper", "LedAktywnaBlokada", "LedPrzekaznik",
                         "LEDCzujnikOnOff"};
    ASSERT_EQ(view.lamps.size(), std::size(off));
    for (const char* name : off) {
        const LampUpdate* l = view.lamp(name);
        ASSERT_NE(l, nullptr) << name;
        EXPECT_EQ(*l, (LampUpdate{name, false, {}, {}}));
    }

    const std::vector<LabelUpdate> labels = {
        {"LAB_StanAlarmu", "Stan alarmu", {}},
        {"LAB_antynapad", "Antynapad", false},
        {"LAB_antykradziez", "Antykradzież", false},
        {"LAB_przekaznik", "Przekaźnik blokady", {}},
        {"LAB_czujnik", "Czujnik dodatkowy", false},
    };
    EXPECT_EQ(view.labels, labels);
}

TEST(ConnectionResetView, LeavesShortCircuitRemoteAndBatteryLampsAlone)
{
    const StatusView view = ConnectionResetView();
    for (const char* name : {"LED_ZwKier", "LED_ZwSyr", "LED_PilotP1", "LED_PilotP2", "LED_PilotP3", "LED_PilotP4",
                             "LED_SlabaBateria"})
        EXPECT_EQ(view.lamp(name), nullptr) << name;
}

}  // namespace
}  // namespace velmora
