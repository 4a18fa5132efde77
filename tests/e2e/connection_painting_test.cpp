// The connection shows the monitoring page and then waits for the unit's replies: the page is
// painted once, in its final state, when the sequence is over.
#include "e2e/app_fixture.h"

#include <QEvent>
#include <QWidget>

namespace velmora::testing {
namespace {

// Counts the paint events of one widget by filtering its events. The widget does not own the
// filter, and Qt drops it when the counter is destroyed.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // False passes the event on, so the widget still paints normally while it is counted.
        return false;
    }
};

class ConnectionPaintingTest : public AppFixture {
protected:
    QWidget* monitoringPage() const { return child<QWidget>("Monitoring"); }
};

TEST_F(ConnectionPaintingTest, TheMonitoringPageIsPaintedOnceForEachConnection)
{
    emulator::EmulatedUnit& unit = addUnit(QStringLiteral("V1.61"));
    startWindow();
    // A hidden widget gets no paint events; settling afterwards keeps the first paints of the
    // window out of the count.
    window->show();
    settle();
    PaintCounter counter(*monitoringPage());

    for (int connection = 1; connection <= 2; ++connection) {
        SCOPED_TRACE(connection);
        counter.paints = 0;
        backend.plug(unit);
        ASSERT_TRUE(waitForConnections(connection));
        // Has to be checked before settle(), which lets the one pending paint through.
        EXPECT_EQ(counter.paints, 0) << "painted within the sequence";
        settle();
        EXPECT_EQ(counter.paints, 1);
        EXPECT_TRUE(monitoringPage()->isVisible());
        backend.unplug(unit);
        ASSERT_TRUE(waitForReleases(connection));
        settle();
    }
}

TEST_F(ConnectionPaintingTest, TheWindowIsPaintedAgainAfterTheConnection)
{
    emulator::EmulatedUnit& unit = addUnit(QStringLiteral("V1.61"));
    startWindow();
    window->show();
    settle();
    backend.plug(unit);
    ASSERT_TRUE(waitForConnections(1));
    settle();

    PaintCounter counter(*monitoringPage());
    // update() only schedules a paint, which settle() delivers. A count of 1 shows that the
    // connection did not leave painting switched off.
    monitoringPage()->update();
    settle();
    EXPECT_EQ(counter.paints, 1);
}

}  // namespace
}  // namespace velmora::testing
