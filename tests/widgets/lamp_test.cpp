/*
 * Checks the lamp widget by the pixels it paints and by the ticks it emits while blinking. Time
 * comes from a manual clock, so intervals are tested to the millisecond without waiting. Two
 * states are kept apart throughout: isOn is what was asked for, and isLit is what the picture
 * shows at the moment, which alternates when a lit lamp blinks.
 */
#include "widgets/lamp.h"

#include "platform/manual_time_source.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSignalSpy>

namespace velmora {
namespace {

// The clock is declared before the lamp because the lamp is constructed with it.
class LampTest : public ::testing::Test {
protected:
    LampTest() : lamp(time)
    {
        lamp.setFixedSize(22, 22);
    }

    // A point of the lens below its reflection, where the glass shows its own colour.
    QColor lensColour()
    {
        // Grabbing renders the widget without showing it. The point is taken in proportion to the
        // image, which can be larger than 22 by 22 on a scaled display.
        const QImage image = lamp.grab().toImage();
        return image.pixelColor(image.width() / 2, image.height() * 2 / 3);
    }

    void makeBlinking(int intervalMs = 2000)
    {
        lamp.setBlinking(true);
        lamp.setBlinkInterval(intervalMs);
    }

    ManualTimeSource time;
    Lamp lamp;
};

TEST_F(LampTest, StartsOffInTheButtonColour)
{
    Lamp fresh(time);
    EXPECT_FALSE(fresh.isOn());
    EXPECT_FALSE(fresh.isLit());
    EXPECT_EQ(fresh.sizeHint(), QSize(16, 16));
    // Until a colour is set, the off colour is the one the palette gives to buttons.
    EXPECT_EQ(fresh.offColour(), fresh.palette().color(QPalette::Button));
    fresh.setOffColour(QColor(10, 20, 30));
    EXPECT_EQ(fresh.offColour(), QColor(10, 20, 30));
}

TEST_F(LampTest, ShowsItsOnColourWhenOnAndGreyWhenOff)
{
    const QColor colours[] = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(255, 255, 0), QColor(0, 0, 255)};
    for (const QColor& colour : colours) {
        lamp.setOnColour(colour);
        lamp.setOn(true);
        const QColor lit = lensColour();
        // Shading shifts the colour a little, so the hue may differ by 12 degrees. Saturation, out
        // of 255, tells a coloured lens from a grey one.
        EXPECT_NEAR(lit.hsvHue(), colour.hsvHue(), 12) << colour.name().toStdString() << " shown as "
                                                       << lit.name().toStdString();
        EXPECT_GT(lit.hsvSaturation(), 180) << colour.name().toStdString();
        lamp.setOn(false);
        EXPECT_LT(lensColour().hsvSaturation(), 30) << colour.name().toStdString();
    }
}

TEST_F(LampTest, OnColourChangedWhileOnShowsAtOnce)
{
    lamp.setOnColour(QColor(255, 0, 0));
    lamp.setOn(true);
    lamp.setOnColour(QColor(0, 0, 255));
    // 240 is the hue of pure blue.
    EXPECT_NEAR(lensColour().hsvHue(), 240, 12);
    EXPECT_TRUE(lamp.isOn());
}

TEST_F(LampTest, OffColourIsUsedForTheDarkLens)
{
    lamp.setOffColour(QColor(0, 0, 255));
    EXPECT_NEAR(lensColour().hsvHue(), 240, 12);
}

TEST_F(LampTest, SquareLampFillsItsCornersRoundOneDoesNot)
{
    // Taken before the shape is changed, as the reference for a corner the lens does not cover.
    const QColor background = lamp.grab().toImage().pixelColor(0, 0);
    lamp.setShape(Lamp::Shape::Square);
    EXPECT_NE(lamp.grab().toImage().pixelColor(1, 1), background);
    lamp.setShape(Lamp::Shape::Round);
    EXPECT_EQ(lamp.grab().toImage().pixelColor(1, 1), background);
}

TEST_F(LampTest, BlinkingLampTicksEveryIntervalAlternatingItsPicture)
{
    makeBlinking();
    QSignalSpy ticks(&lamp, &Lamp::tick);
    lamp.setOn(true);
    EXPECT_TRUE(lamp.isLit());

    // One millisecond short of the interval nothing may happen; the tick belongs to exactly 2000.
    time.advance(1999);
    EXPECT_EQ(ticks.count(), 0);
    time.advance(1);
    EXPECT_EQ(ticks.count(), 1);
    // A tick changes the picture only; the lamp still counts as on.
    EXPECT_TRUE(lamp.isOn());
    EXPECT_FALSE(lamp.isLit());
    time.advance(2000);
    EXPECT_EQ(ticks.count(), 2);
    EXPECT_TRUE(lamp.isLit());
}

TEST_F(LampTest, SwitchingOffStopsTheTicks)
{
    makeBlinking();
    QSignalSpy ticks(&lamp, &Lamp::tick);
    lamp.setOn(true);
    time.advance(1000);
    // The 1000 ms already counted are dropped, so the later switch-on needs a full 2000 again.
    lamp.setOn(false);
    EXPECT_FALSE(lamp.isLit());
    time.advance(10000);
    EXPECT_EQ(ticks.count(), 0);

    // Switched on again, it counts a whole interval from then.
    lamp.setOn(true);
    time.advance(1999);
    EXPECT_EQ(ticks.count(), 0);
    time.advance(1);
    EXPECT_EQ(ticks.count(), 1);
}

TEST_F(LampTest, SwitchingOnALampAlreadyOnDoesNotRestartItsTicker)
{
    makeBlinking();
    QSignalSpy ticks(&lamp, &Lamp::tick);
    lamp.setOn(true);
    time.advance(1500);
    lamp.setOn(true);
    // 1500 + 500 completes the interval of the first switch-on. A restart at 1500 would put the
    // tick at 3500.
    time.advance(500);
    EXPECT_EQ(ticks.count(), 1);
}

// The way the remote lamps are used: lit by a report, gone two seconds later however many
// reports light them again meanwhile.
TEST_F(LampTest, ATickHandlerThatSwitchesOffEndsTheBlinking)
{
    makeBlinking();
    // The handler switches the lamp off from inside its own tick, so the ticker must not carry on
    // once the handler returns.
    QObject::connect(&lamp, &Lamp::tick, &lamp, [this] { lamp.setOn(false); });
    QSignalSpy ticks(&lamp, &Lamp::tick);
    lamp.setOn(true);
    time.advance(700);
    lamp.setOn(true);
    // 700 + 1300 = 2000: lighting the lamp again at 700 did not postpone its end.
    time.advance(1300);
    EXPECT_FALSE(lamp.isOn());
    EXPECT_EQ(ticks.count(), 1);
    time.advance(10000);
    EXPECT_EQ(ticks.count(), 1);
}

TEST_F(LampTest, SteadyLampNeverTicks)
{
    QSignalSpy ticks(&lamp, &Lamp::tick);
    lamp.setOn(true);
    time.advance(60000);
    EXPECT_EQ(ticks.count(), 0);
    EXPECT_TRUE(lamp.isLit());
}

TEST_F(LampTest, StoppingTheBlinkingOfALitLampLeavesItSteadyOn)
{
    makeBlinking(500);
    QSignalSpy ticks(&lamp, &Lamp::tick);
    lamp.setOn(true);
    time.advance(500);
    // The interval has to end in the dark phase, or the next check would prove nothing.
    ASSERT_FALSE(lamp.isLit());
    lamp.setBlinking(false);
    EXPECT_TRUE(lamp.isLit());
    // Ten intervals of 500 ms pass, yet only the earlier tick is counted.
    time.advance(5000);
    EXPECT_EQ(ticks.count(), 1);
}

}  // namespace
}  // namespace velmora
