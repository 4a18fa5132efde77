#include "widgets/badge_tabs.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPaintEvent>
#include <QRegion>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>

namespace velmora {
namespace {

void settle()
{
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
}

// The badge's own red, and nothing of the platform's style.
bool IsBadgeRed(QRgb pixel)
{
    return qRed(pixel) > 140 && qGreen(pixel) < 90 && qBlue(pixel) < 90;
}

const char* const kCaptions[] = {"&1 Hasła", "&2 Zamki", "&6 Uzbrajanie            ", "&7 Piloty i tokeny",
                                 "&8 Historia zdarzeń"};
constexpr int kArmingTab = 2;

// Everything the widget painted since the region was last emptied.
class PaintedRegion : public QObject {
public:
    explicit PaintedRegion(QWidget& widget) { widget.installEventFilter(this); }
    QRegion region;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            region += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

class BadgeTabsTest : public ::testing::Test {
protected:
    BadgeTabsTest()
    {
        for (const char* caption : kCaptions)
            tabs.addTab(new QWidget, QString::fromUtf8(caption));
        tabs.resize(700, 120);
        tabs.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&tabs));
        settle();
    }

    // What the window shows now, as its platform holds it (not painted afresh for the look).
    QImage onScreen() const { return tabs.screen()->grabWindow(tabs.winId()).toImage(); }

    // Where the window shows the badge's red, in the tab bar's coordinates.
    QList<QPoint> badgePixels() const
    {
        const QImage shown = onScreen();
        const QPoint bar = tabs.badgeBar()->mapTo(&tabs, QPoint());
        QList<QPoint> red;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (IsBadgeRed(shown.pixel(x, y)))
                    red << QPoint(x, y) - bar;
        return red;
    }

    BadgeTabWidget tabs;
};

// The badge lies over the tab's border and a little beyond it: clearing a count paints again
// every pixel the badge took, not the tab alone, which would leave a sliver of it beside the
// next tab until something paints the row again.
TEST_F(BadgeTabsTest, AClearedCountPaintsAgainAllTheBadgeTook)
{
    BadgeTabBar* bar = tabs.badgeBar();
    PaintedRegion painted(*bar);
    ASSERT_TRUE(badgePixels().isEmpty());
    for (const int current : {0, kArmingTab, kArmingTab + 1}) {
        for (const int count : {3, 12}) {
            SCOPED_TRACE(testing::Message() << "count " << count << ", current tab " << current);
            tabs.setCurrentIndex(current);
            bar->setBadge(kArmingTab, count);
            settle();
            const QList<QPoint> badge = badgePixels();
            ASSERT_GT(badge.size(), 20);
            painted.region = {};
            bar->setBadge(kArmingTab, 0);
            settle();
            for (const QPoint& pixel : badge)
                ASSERT_TRUE(painted.region.contains(pixel)) << pixel.x() << "," << pixel.y();
            EXPECT_TRUE(badgePixels().isEmpty());
        }
    }
}

// A caption padded with blanks, to keep the text's length, takes the room of its words alone.
TEST_F(BadgeTabsTest, TrailingBlanksOfACaptionTakeNoRoom)
{
    BadgeTabWidget unpadded;
    for (const char* caption : kCaptions)
        unpadded.addTab(new QWidget, QString::fromUtf8(caption).trimmed());
    QTabBar* padded = tabs.tabBar();
    EXPECT_EQ(padded->tabText(2), QString::fromUtf8(kCaptions[2]));
    EXPECT_EQ(padded->tabRect(2).width(), unpadded.tabBar()->tabRect(2).width());
    EXPECT_EQ(padded->tabRect(3).left(), unpadded.tabBar()->tabRect(3).left());
    EXPECT_EQ(padded->sizeHint(), unpadded.tabBar()->sizeHint());
}

}  // namespace
}  // namespace velmora
