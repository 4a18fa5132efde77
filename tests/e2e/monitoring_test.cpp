// The monitoring page follows the unit while it is the selected page.
#include "e2e/app_fixture.h"

#include "link/command_report.h"
#include "widgets/lamp.h"

#include <QLabel>
#include <QTabWidget>

namespace velmora::testing {
namespace {

// Drives the monitoring page from the unit's side: a test changes the emulated unit's inputs or
// state, or sends raw reports, then checks lamps, captions and the window's decoded state. Changes
// reach the page through reports, so a check follows a wait on a condition or a fixed stretch of
// virtual time. The unit is started before each test body, and tests reach it through one shared
// pointer.
class MonitoringPageTest : public AppFixture {
protected:
    void SetUp() override
    {
        unit = &startWithUnit();
    }
    Lamp* lamp(const char* name) const { return child<Lamp>(name); }
    QString caption(const char* name) const { return child<QLabel>(name)->text(); }
    // Enough virtual time for the unit's next unprompted reports.
    void letReportsArrive() { waitUntil([] { return false; }, 600); }

    emulator::EmulatedUnit* unit = nullptr;
};

TEST_F(MonitoringPageTest, LampsFollowTheInputsWhileTheMonitoringPageIsShown)
{
    emulator::UnitInputs inputs;
    inputs.doorSwitch1 = true;
    inputs.ignition = true;
    unit->setInputs(inputs);
    // Only this lamp is waited for; the checks after it run at once and rely on the other lamps
    // being up to date by then.
    ASSERT_TRUE(waitUntil([&] { return lamp("LED_krancowka1")->isOn(); }));
    EXPECT_TRUE(lamp("LED_stacyjka")->isOn());
    EXPECT_FALSE(lamp("LED_krancowka2")->isOn());
    EXPECT_EQ(lamp("LED_stacyjka")->onColour(), QColor(255, 0, 0));

    unit->setInputs({});
    ASSERT_TRUE(waitUntil([&] { return !lamp("LED_krancowka1")->isOn(); }));
    EXPECT_FALSE(lamp("LED_stacyjka")->isOn());
}

TEST_F(MonitoringPageTest, StateLampsAndTextsFollowTheUnit)
{
    unit->setArmed(true);
    unit->setSensorBypassed(true);
    ASSERT_TRUE(waitUntil([&] { return window->unitState().armed; }));
    // The wait above ends on the armed state alone; the extra time lets the sensor bypass show
    // too.
    letReportsArrive();
    EXPECT_EQ(caption("LAB_StanAlarmu"), QStringLiteral("Stan alarmu - uzbrojony"));
    EXPECT_EQ(lamp("LedStanAlarmu")->onColour(), QColor(255, 0, 0));
    EXPECT_EQ(caption("LAB_czujnik"), QStringLiteral("Czujnik dodatkowy pominięty"));
    EXPECT_TRUE(lamp("LEDCzujnikOnOff")->isOn());
    EXPECT_TRUE(lamp("LED_masapouzb")->isOn());

    unit->setService(true);
    ASSERT_TRUE(waitUntil([&] { return window->unitState().service; }));
    // Service takes over the caption and turns the lamp from red to yellow, although the armed
    // flag stays set.
    EXPECT_EQ(caption("LAB_StanAlarmu"), QStringLiteral("Stan alarmu - serwis"));
    EXPECT_EQ(lamp("LedStanAlarmu")->onColour(), QColor(255, 255, 0));
    EXPECT_TRUE(window->unitState().armed) << "service leaves armed as it was";
}

TEST_F(MonitoringPageTest, AnotherPageStopsTheReportsAndTheLampsKeepTheirLastPicture)
{
    auto* pages = child<QTabWidget>("PageControl1");
    pages->setCurrentIndex(1);
    // Inputs may change only after the unit has stopped reporting, or a late report could still
    // light the lamp.
    ASSERT_TRUE(waitUntil([&] { return !unit->monitoring(); }));
    EXPECT_EQ(Commands(unit->wireLog()).back(), "MONITOR 0");

    emulator::UnitInputs inputs;
    inputs.doorSwitch2 = true;
    unit->setInputs(inputs);
    // Without this time the next check would pass before a report could have come.
    letReportsArrive();
    EXPECT_FALSE(lamp("LED_krancowka2")->isOn());

    // The inputs are not set again: the lamp lights from what the unit already holds.
    pages->setCurrentIndex(0);
    ASSERT_TRUE(waitUntil([&] { return lamp("LED_krancowka2")->isOn(); }));
    EXPECT_EQ(Commands(unit->wireLog()).back(), "MONITOR 1");
}

// A status report shorter than the read reply before it is decoded from its own bytes only:
// the reply's data where the anti-theft and anti-hijack bits would be must not lock the unit
// out of programming.
TEST_F(MonitoringPageTest, ShortStatusReportIsNotCompletedFromTheReportBeforeIt)
{
    const QString antiTheft = caption("LAB_antykradziez");
    const QString antiHijack = caption("LAB_antynapad");
    ASSERT_FALSE(window->unitState().antiTheftUnauthorised);
    ASSERT_FALSE(window->unitState().antiHijackUnauthorised);

    // Every byte but 0, 4 and 5 is 0xFF, so any flag read from leftovers would come out set.
    QByteArray readReply(64, static_cast<char>(0xFF));
    readReply[0] = static_cast<char>(CMD_READ);
    readReply[4] = 0;  // offset
    readReply[5] = 0;  // count: nothing to store
    unit->sendGarbage(readReply);
    // Bytes 0 to 7 only; anything decoded from byte 8 on would have to come from the earlier
    // reply.
    QByteArray shortStatus(8, '\0');
    shortStatus[0] = static_cast<char>(REPORT_STATUS);
    unit->sendGarbage(shortStatus);
    settle();

    EXPECT_FALSE(window->unitState().antiTheftUnauthorised);
    EXPECT_FALSE(window->unitState().antiHijackUnauthorised);
    EXPECT_EQ(caption("LAB_antykradziez"), antiTheft);
    EXPECT_EQ(caption("LAB_antynapad"), antiHijack);
    EXPECT_FALSE(lamp("LedAktywnaBlokada")->isOn());
}

}  // namespace
}  // namespace velmora::testing
