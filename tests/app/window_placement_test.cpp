#include "app/window_placement.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>

// QPoint belongs to Qt's namespace, if Qt was built with one, and GoogleTest finds PrintTo() only
// beside the type.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QPoint& p, std::ostream* os)
{
    *os << '(' << p.x() << ", " << p.y() << ')';
}
QT_END_NAMESPACE

namespace velmora {
namespace {

// A wide primary screen with a task bar along its bottom, and a second one to its right that
// starts lower down, leaving a strip above it that no screen shows.
const ScreenArea kMain{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)};
// Covers x from 1920 to 3199 and y from 200 to 1223.
const ScreenArea kSide{QRect(1920, 200, 1280, 1024), QRect(1920, 200, 1280, 1024)};
const std::vector<ScreenArea> kTwoScreens{kMain, kSide};
const QSize kFrame(1044, 650);

struct Case {
    const char* name;
    std::optional<QPoint> stored;
    QPoint expected;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class PlaceWindowTest : public ::testing::TestWithParam<Case> {};

TEST_P(PlaceWindowTest, TitleBarStaysWithinReach)
{
    const Case& c = GetParam();
    EXPECT_EQ(PlaceWindow(c.stored, kFrame, kTwoScreens), c.expected);
}

// Centred on the main screen's free area: (1920 - 1044) / 2 and (1040 - 650) / 2, as
// QRect::center() rounds.
const QPoint kCentred(959 - 522, 519 - 325);

// The corner must lie in a free area; the window may hang over on the right and below. At x =
// -1000 the last 44 of 1044 columns still overlap, so it moves to 0 instead of being centred. 1050
// becomes 1039, the last row above the task bar. At (1900, 1060) only 20 columns lie on the main
// screen, so the second one takes it and x becomes 1920. Near INT_MAX, adding the frame's size in
// int would overflow.
INSTANTIATE_TEST_SUITE_P(
    Positions, PlaceWindowTest,
    ::testing::Values(
        Case{"FirstRunIsCentred", std::nullopt, kCentred},
        Case{"StoredOnTheMainScreenIsKept", QPoint(100, 80), QPoint(100, 80)},
        Case{"StoredOnTheSecondScreenIsKept", QPoint(2000, 300), QPoint(2000, 300)},
        Case{"PartlyPastTheRightEdgeIsKept", QPoint(1800, 100), QPoint(1800, 100)},
        Case{"PartlyBelowTheBottomIsKept", QPoint(10, 900), QPoint(10, 900)},
        Case{"ScreenCornerIsKept", QPoint(0, 0), QPoint(0, 0)},
        Case{"LeftOfTheScreenMovesRight", QPoint(-122, 30), QPoint(0, 30)},
        Case{"AboveTheScreenMovesDown", QPoint(40, -60), QPoint(40, 0)},
        Case{"FarLeftButOverlappingMovesRight", QPoint(-1000, 10), QPoint(0, 10)},
        Case{"UnderTheTaskBarMovesUp", QPoint(100, 1050), QPoint(100, 1039)},
        Case{"AboveTheSecondScreenMovesOntoIt", QPoint(2000, 100), QPoint(2000, 200)},
        Case{"HiddenAndMostlyOnTheSecondScreenGoesThere", QPoint(1900, 1060), QPoint(1920, 1060)},
        Case{"OffEveryScreenIsCentred", QPoint(5000, 5000), kCentred},
        Case{"InTheStripNoScreenShowsIsCentredWhenNothingOverlaps", QPoint(3300, 100), kCentred},
        Case{"IntMaxLeftIsCentred", QPoint(INT_MAX, 0), kCentred},
        Case{"IntMaxTopIsCentred", QPoint(0, INT_MAX), kCentred},
        Case{"JustBelowIntMaxIsCentred", QPoint(INT_MAX - 500, INT_MAX - 300), kCentred},
        Case{"IntMinIsCentred", QPoint(INT_MIN, INT_MIN), kCentred},
        Case{"IntMinLeftAndIntMaxTopIsCentred", QPoint(INT_MIN, INT_MAX), kCentred}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(PlaceWindow, CentringAWindowLargerThanTheScreenKeepsItsCornerOnTheScreen)
{
    const std::vector<ScreenArea> small{{QRect(0, 0, 800, 600), QRect(0, 24, 800, 576)}};
    // Plain centring would give 399 - 522 = -123 and 311 - 325 = -14; both are raised to the
    // corner of the free area, which starts at y = 24.
    EXPECT_EQ(PlaceWindow(std::nullopt, kFrame, small), QPoint(0, 24));
    EXPECT_EQ(PlaceWindow(QPoint(5000, 5000), kFrame, small), QPoint(0, 24));
}

TEST(PlaceWindow, CentresOnThePrimaryScreen)
{
    // The last argument is an index into the list. The centre of the second screen is (1920 +
    // 3199) / 2 = 2559 and (200 + 1223) / 2 = 711, rounded down.
    EXPECT_EQ(PlaceWindow(std::nullopt, QSize(1000, 500), kTwoScreens, 1), QPoint(2559 - 500, 711 - 250));
}

TEST(PlaceWindow, WithoutAnyScreenCentresOnADefaultDesktop)
{
    // 511 and 383 are the centre of a desktop of 1024 by 768.
    EXPECT_EQ(PlaceWindow(std::nullopt, QSize(500, 300), {}), QPoint(511 - 250, 383 - 150));
    EXPECT_EQ(PlaceWindow(QPoint(INT_MAX, INT_MAX), QSize(500, 300), {}), QPoint(511 - 250, 383 - 150));
}

// A window fitted to a small screen is as wide as its free area: kept where it stood, it
// would hang past the right edge with its end cut off.
TEST(PlaceWindow, AWindowFittedToASmallScreenStartsAtTheEdgeItFills)
{
    const std::vector<ScreenArea> small{{QRect(0, 0, 1024, 768), QRect(0, 0, 1024, 740)}};
    EXPECT_EQ(PlaceWindow(QPoint(62, 74), QSize(1024, 740), small), QPoint(0, 0));
    // Each axis is settled by itself: the full width of 1024 sends x to 0, while 20 + 700 still
    // fits into 740 and y stays.
    EXPECT_EQ(PlaceWindow(QPoint(62, 20), QSize(1024, 700), small), QPoint(0, 20));
    EXPECT_EQ(PlaceWindow(QPoint(62, 20), QSize(900, 740), small), QPoint(62, 0));
    EXPECT_EQ(PlaceWindow(QPoint(62, 20), QSize(900, 700), small), QPoint(62, 20));
}

struct FitCase {
    const char* name;
    QSize room;
    FittedWindow expected;
};

void PrintTo(const FitCase& c, std::ostream* os)
{
    *os << c.name;
}

class FitWindowTest : public ::testing::TestWithParam<FitCase> {};

// The window as designed, and the scroll bars' thickness.
const QSize kContent(1039, 699);
constexpr int kBar = 15;

TEST_P(FitWindowTest, TakesTheRoomThereIsAndScrollsTheRest)
{
    const FitCase& c = GetParam();
    const FittedWindow fitted = FitWindow(kContent, c.room, kBar);
    EXPECT_EQ(fitted.size, c.expected.size);
    EXPECT_EQ(fitted.horizontalBar, c.expected.horizontalBar);
    EXPECT_EQ(fitted.verticalBar, c.expected.verticalBar);
}

// A bar takes 15 pixels from the other direction. With 1022 of 1039 columns the sideways bar
// raises the height needed to 699 + 15 = 714: a room of 740 holds that, one of 705 needs the
// second bar too. Likewise 1039 + 15 = 1054 fits into 1100 but not into 1045. With next to no room
// the size stops at 45, three times kBar.
INSTANTIATE_TEST_SUITE_P(
    Rooms, FitWindowTest,
    ::testing::Values(
        FitCase{"LargeScreenKeepsTheWindowAsItIs", QSize(1918, 1050), {kContent, false, false}},
        FitCase{"ExactRoomKeepsTheWindowAsItIs", kContent, {kContent, false, false}},
        // 1024 x 768 less a frame of 1 + 1 by 22 + 6 pixels.
        FitCase{"NarrowScreenScrollsSideways", QSize(1022, 740), {QSize(1022, 714), true, false}},
        FitCase{"TheSidewaysBarCanMakeItTooLow", QSize(1022, 705), {QSize(1022, 705), true, true}},
        FitCase{"LowScreenScrollsUpAndDown", QSize(1100, 600), {QSize(1054, 600), false, true}},
        FitCase{"TheUpAndDownBarCanMakeItTooNarrow", QSize(1045, 600), {QSize(1045, 600), true, true}},
        FitCase{"NoRoomStillShowsBothBars", QSize(-20, 10), {QSize(45, 45), true, true}}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

// The first start of the demonstration places the main window and the panel that opens at its
// right side by side, centred together, wherever the screen holds both; a stored position is
// kept whatever opens beside it.
TEST(PlaceWindow, AFirstStartMakesRoomForTheWindowBesideItWhereTheScreenHoldsBoth)
{
    const QSize main(900, 600);
    const struct {
        const char* what;
        int besideRoom;
        QPoint expected;
    } cases[] = {
        {"nothing beside", 0, QPoint(959 - 450, 519 - 300)},
        {"both fit", 708, QPoint(959 - 804, 519 - 300)},
        {"both fill the width", 1020, QPoint(0, 519 - 300)},
        {"no room for both", 1021, QPoint(959 - 450, 519 - 300)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PlaceWindow(std::nullopt, main, kTwoScreens, 0, c.besideRoom), c.expected);
        EXPECT_EQ(PlaceWindow(QPoint(62, 74), main, kTwoScreens, 0, c.besideRoom), QPoint(62, 74));
    }
    // On the second screen, as primary, the pair is centred there.
    EXPECT_EQ(PlaceWindow(std::nullopt, main, kTwoScreens, 1, 300), QPoint(2559 - 600, 711 - 300));
}

}  // namespace
}  // namespace velmora
