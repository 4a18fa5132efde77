// The timeline under the monitoring page's lamps, fed by the emulated unit on virtual time.
#include "e2e/app_fixture.h"

#include "emulator/emulated_transmitter.h"
#include "monitor/monitoring_page.h"
#include "monitor/silence_notice.h"
#include "monitor/timeline_chart.h"
#include "monitor/timeline_view.h"
#include "widgets/lamp.h"

#include <QDateTime>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>

namespace velmora::testing {
namespace {

using Segs = std::vector<TimelineSegment>;

// Drives the whole application with an emulated unit: a test changes the unit or the page, lets
// virtual time run, then compares the page's timeline with times it noted itself. SetUp leaves a
// connected unit that is monitoring and has reported for a second, so a test starts from known
// levels. A noted time can be compared exactly with a recorded one, because both come from the
// same virtual clock, which moves only while a test waits.
class TimelineE2eTest : public AppFixture {
protected:
    void SetUp() override
    {
        unit = &startWithUnit();
        ASSERT_EQ(connections, 1);
        page = child<MonitoringPage>("Monitoring");
        ASSERT_TRUE(waitUntil([&] { return unit->monitoring(); }));
        pass(1000);
    }

    const Timeline& timeline() const { return page->timeline(); }
    std::int64_t nowMs() const { return time.now().toMSecsSinceEpoch(); }
    // The condition never holds, so the wait runs for its full limit; that is how a test spends an
    // exact stretch of virtual time.
    void pass(qint64 ms) { waitUntil([] { return false; }, ms); }
    // An unknown key fails the test but returns row 0, since a function with a result cannot use a
    // fatal assertion and kNoSignal would index outside the rows.
    std::size_t row(const char* key) const
    {
        const std::size_t i = SignalIndex(key);
        EXPECT_NE(i, kNoSignal) << key;
        return i == kNoSignal ? 0 : i;
    }
    // The stretch ends at the moment of the call, so the last segment's end is the current time,
    // and time passed before the call lengthens that segment.
    Segs rowSince(std::int64_t from, const char* control) const
    {
        return timeline().rows(from, nowMs())[row(control)];
    }

    // The gaps without reports, oldest first.
    std::vector<TimelinePause> silences() const
    {
        std::vector<TimelinePause> out;
        for (const TimelinePause& gap : timeline().pauses())
            if (gap.kind == TimelineGap::NoReports)
                out.push_back(gap);
        return out;
    }
    // Counts the changes of all signals together; one recorded exactly at the given moment counts
    // too.
    std::size_t changesSince(std::int64_t from) const
    {
        std::size_t n = 0;
        for (std::size_t i = 0; i < timeline().size(); ++i)
            n += timeline().at(i).ms >= from ? 1 : 0;
        return n;
    }
    // Both pointers are null until SetUp has run.
    emulator::EmulatedUnit* unit = nullptr;
    MonitoringPage* page = nullptr;
};

TEST_F(TimelineE2eTest, TheCaptionsBeforeTheFirstReportAreNoChanges)
{
    // A second of reports has come by now, yet the record is empty: the first report only sets the
    // starting levels and the later ones repeat them. The starting level is still readable through
    // levelsAt(start), and the value table turns it into its wording.
    EXPECT_TRUE(timeline().empty()) << "the first report is where the record begins, not a change";
    EXPECT_TRUE(silences().empty());
    EXPECT_FALSE(page->silent());
    const std::size_t stateRow = row("alarm_state");
    EXPECT_EQ(page->timelineValues().name(stateRow, timeline().levelsAt(timeline().start())[stateRow]),
              "Stan alarmu - rozbrojony");
}

TEST_F(TimelineE2eTest, APulseWhileMonitoringIsOffEndsInAGapNotAtTheReturn)
{
    auto* pages = child<QTabWidget>("PageControl1");
    unit->setArmed(true);  // arming pulses the lock output
    ASSERT_TRUE(waitUntil([&] { return child<Lamp>("LED_zam")->isOn(); }, 2000));
    const std::int64_t lockOn = nowMs();
    // The page must be left while the lock output is still high, so that its fall happens
    // unreported.
    pages->setCurrentIndex(1);  // monitoring off: the unit reports nothing more
    ASSERT_TRUE(waitUntil([&] { return !unit->monitoring(); }));
    pass(7000);
    EXPECT_TRUE(page->silent());
    EXPECT_TRUE(child<Lamp>("LED_zam")->isOn()) << "the lamp holds the last state it was told";
    EXPECT_NE(statusText(), SilenceNotice::kText) << "no reports are due on a programming page";
    pages->setCurrentIndex(0);
    ASSERT_TRUE(waitUntil([&] { return !child<Lamp>("LED_zam")->isOn(); }, 2000));
    // Taken once the lamp has gone out, hence after the first report of the return; that makes it
    // an upper bound for the end of the gap.
    const std::int64_t back = nowMs();
    pass(500);

    const auto gaps = silences();
    ASSERT_EQ(gaps.size(), 1u);
    // The gap is dated back to about the last report, not to the moment the page noticed the
    // silence, so its start lies within one silence limit of the lock going on.
    EXPECT_GE(gaps[0].begin, lockOn);
    EXPECT_LE(gaps[0].begin, lockOn + MonitoringPage::kSilentAfterMs);
    EXPECT_FALSE(gaps[0].open);
    EXPECT_LE(gaps[0].end, back);
    EXPECT_GT(gaps[0].end, back - MonitoringPage::kSilentAfterMs) << "it ends with the first report";
    const Segs lock = rowSince(lockOn, "lock");
    // High up to the end of the gap, then low. The true moment of the fall is unknown, so the edge
    // goes to the first moment at which the new level was reported.
    ASSERT_EQ(lock.size(), 2u);
    EXPECT_EQ(lock[0].value, 1);
    EXPECT_EQ(lock[0].end, gaps[0].end) << "what ended meanwhile is recorded where the gap ends";
    EXPECT_FALSE(page->silent());

    // The file says so too.
    const QString path = dir.filePath(QStringLiteral("przerwa.csv"));
    // The answer must be queued before the click, because the export asks for its file name while
    // the click is handled.
    dialogs.saveAnswers.push_back(path);
    child<QPushButton>("B_PrzebiegEksport")->click();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral(";Przerwa;brak raportów z centralki;;początek\r\n"))) << text.toStdString();
    // The closing line is checked with both of its time columns, milliseconds since the epoch and
    // local time, which must name the same moment as the gap in the record.
    const std::int64_t end = gaps[0].end;
    EXPECT_TRUE(text.contains(QStringLiteral("%1;%2;Przerwa;brak raportów z centralki;;koniec\r\n")
                                  .arg(end)
                                  .arg(QDateTime::fromMSecsSinceEpoch(end).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")))))
        << text.toStdString();
}

TEST_F(TimelineE2eTest, ASilentUnitIsSaidSoInTheStatusLineUntilItReportsAgain)
{
    const QString before = statusText();
    const QColor beforeColour = statusColour();
    // A muted unit stays connected, unlike an unplugged one, so reports are still due and their
    // absence has to be announced.
    unit->setMute(true);
    pass(MonitoringPage::kSilentAfterMs / 2);
    EXPECT_NE(statusText(), SilenceNotice::kText) << "a report or two late is no silence";
    // Together with the first wait this makes one and a half silence limits plus 300 ms, so the
    // limit is passed even if the last report came just before the muting.
    pass(MonitoringPage::kSilentAfterMs + 300);
    EXPECT_EQ(statusText(), SilenceNotice::kText);
    EXPECT_EQ(statusColour(), QColor(Qt::red));
    EXPECT_TRUE(page->silent());
    pass(5000);
    EXPECT_EQ(statusText(), SilenceNotice::kText);

    unit->setMute(false);
    ASSERT_TRUE(waitUntil([&] { return !page->silent(); }, 2000));
    // The notice only borrows the status line: text and colour go back to what stood there before
    // the silence.
    EXPECT_EQ(statusText(), before);
    EXPECT_EQ(statusColour(), beforeColour);
    ASSERT_EQ(silences().size(), 1u);
}

TEST_F(TimelineE2eTest, UnpluggingAndPluggingBackLeavesAGapAndNoBlips)
{
    const std::int64_t from = nowMs();
    // The release has to be seen before the unit is plugged back, and the expected connection
    // count is 2 because SetUp already made the first one.
    backend.unplug(*unit);
    ASSERT_TRUE(waitForReleases(1));
    pass(3000);
    EXPECT_TRUE(statusText().isEmpty()) << "no unit, no reports due";
    backend.plug(*unit);
    ASSERT_TRUE(waitForConnections(2));
    ASSERT_TRUE(waitUntil([&] { return !page->silent(); }, 3000));
    pass(1000);
    // The first report of a new connection is compared with the levels held from before, so equal
    // levels leave the gap as the only trace of the unplugging.
    EXPECT_EQ(changesSince(from), 0u) << "the unit stands where it stood: nothing changed";
    ASSERT_EQ(silences().size(), 1u);
    EXPECT_GE(silences()[0].begin, from);
    EXPECT_FALSE(silences()[0].open);
}

TEST_F(TimelineE2eTest, InputChangesGiveEdgesAtTheMomentsTheUnitReportedThem)
{
    // Counted from this moment, the door opens at 1500 ms, the ignition comes on at 4500 ms, both
    // go off at 64500 ms and the check is made at 65000 ms. The door row is therefore low for 1500
    // ms, high for 63000 ms and low for the last 500 ms.
    const std::int64_t from = nowMs();
    emulator::UnitInputs inputs;
    pass(1500);
    inputs.doorSwitch1 = true;
    unit->setInputs(inputs);
    const std::int64_t open = nowMs();
    pass(3000);
    inputs.ignition = true;
    unit->setInputs(inputs);
    const std::int64_t ignition = nowMs();
    pass(60'000);
    inputs = {};
    unit->setInputs(inputs);
    const std::int64_t off = nowMs();
    pass(500);
    const std::int64_t to = nowMs();

    EXPECT_EQ(rowSince(from, "door_switch_1"), (Segs{{from, open, 0}, {open, off, 1}, {off, to, 0}}));
    EXPECT_EQ(rowSince(from, "ignition"), (Segs{{from, ignition, 0}, {ignition, off, 1}, {off, to, 0}}));
    EXPECT_EQ(rowSince(from, "door_switch_2"), (Segs{{from, to, 0}}));
    std::size_t changes = 0;
    for (std::size_t i = 0; i < timeline().size(); ++i)
        changes += timeline().at(i).ms >= from ? 1 : 0;
    // Two rises and two falls. The two falls share one moment but are separate entries, one for
    // each signal.
    EXPECT_EQ(changes, 4u) << "the reports every 250 ms in between repeat the levels";
}

TEST_F(TimelineE2eTest, ARemoteButtonRowIsHighForTheTwoSecondsItsLampShines)
{
    emulator::EmulatedTransmitter remote = emulator::EmulatedUnit::factoryRemote();
    const std::int64_t from = nowMs();
    pass(700);
    unit->press(remote, 0x04);
    const std::int64_t pressed = nowMs();
    // Must outlast the signal's offAfterMs, or the row would still be high and the third segment
    // missing.
    pass(5000);
    const Segs segs = rowSince(from, "remote_button_3");
    ASSERT_EQ(segs.size(), 3u);
    // The fall is expected at the press plus the signal's own offAfterMs, exactly to the
    // millisecond.
    EXPECT_EQ(segs[1], (TimelineSegment{pressed, pressed + MonitorSignals()[row("remote_button_3")].offAfterMs, 1}));
}

// Every row is a signal of the page's model: its level and its last change are the model's.
TEST_F(TimelineE2eTest, TheRowsAreTheModelsSignals)
{
    emulator::UnitInputs inputs;
    inputs.doorSwitch2 = true;
    inputs.sensor = true;
    unit->setInputs(inputs);
    unit->setArmed(true);
    emulator::EmulatedTransmitter remote = emulator::EmulatedUnit::factoryRemote();
    unit->press(remote, 0x01);
    // Long enough for the reports to arrive, yet shorter than the time a button's lamp shines, so
    // remote_button_1 is still on when it is checked at the end.
    pass(700);

    const MonitorModel& model = page->model();
    ASSERT_EQ(timeline().signalCount(), model.size());
    ASSERT_EQ(page->timelineValues().signalList().size(), model.size());
    // One index serves the signal table, the model, the value table and the timeline, so all four
    // must keep the same order; the captions are compared to catch a shift.
    for (std::size_t i = 0; i < model.size(); ++i) {
        const MonitorSignal& s = MonitorSignals()[i];
        SCOPED_TRACE(s.key);
        EXPECT_STREQ(page->timelineValues().signalList()[i].caption, s.caption);
        const std::string shown = page->timelineValues().name(i, timeline().level(i));
        // A lamp's level is named "1" or "0", while the other signals are named by the text they
        // show.
        EXPECT_EQ(shown, s.source == SignalSource::Lamp ? (model.state(i).on ? "1" : "0") : model.state(i).text);
        const Segs segs = timeline().rows(timeline().start(), nowMs())[i];
        ASSERT_FALSE(segs.empty());
        // A signal that last changed before the record began has no edge in it: its last segment
        // starts at the start of the record, so there is nothing to compare.
        if (model.state(i).changedMs >= timeline().start()) {
            EXPECT_EQ(segs.back().begin, model.state(i).changedMs);
        }
    }
    EXPECT_TRUE(model.state(SignalIndex("door_switch_2")).on);
    EXPECT_TRUE(model.state(SignalIndex("remote_button_1")).on);
    EXPECT_EQ(model.state(SignalIndex("alarm_state")).text, "Stan alarmu - uzbrojony");
}

TEST_F(TimelineE2eTest, StateTextsBecomeRowsOfTheirWordings)
{
    // The row holds a number for each wording, and name() turns it back into text. The test
    // compares the wordings and leaves the numbers themselves open.
    const std::int64_t from = nowMs();
    pass(400);
    unit->setArmed(true);
    const std::int64_t armed = nowMs();
    pass(1000);
    const Segs segs = rowSince(from, "alarm_state");
    ASSERT_EQ(segs.size(), 2u);
    EXPECT_EQ(segs[1].begin, armed);
    EXPECT_EQ(page->timelineValues().name(row("alarm_state"), segs[0].value), "Stan alarmu - rozbrojony");
    EXPECT_EQ(page->timelineValues().name(row("alarm_state"), segs[1].value), "Stan alarmu - uzbrojony");
}

TEST_F(TimelineE2eTest, PauseStopsTheRecordButNotTheLamps)
{
    auto* pause = child<QPushButton>("B_PrzebiegPauza");
    const std::size_t before = timeline().size();
    // The door switch goes on and off again within the pause, so it must leave no entry even after
    // resuming; the sensor is still on at the end and gives exactly one.
    pause->click();
    emulator::UnitInputs inputs;
    inputs.doorSwitch2 = true;
    unit->setInputs(inputs);
    pass(500);
    unit->setInputs({});
    pass(500);
    EXPECT_EQ(timeline().size(), before);
    inputs = {};
    inputs.sensor = true;
    unit->setInputs(inputs);
    // The report has to reach the lamps before the pause ends, otherwise the sensor's change would
    // be recorded as an ordinary later one.
    ASSERT_TRUE(waitUntil([&] { return child<Lamp>("LED_czujnik")->isOn(); }));
    pause->click();
    const std::int64_t resumed = nowMs();
    ASSERT_EQ(timeline().size(), before + 1) << "only what differs at resuming is recorded";
    // Entries count from zero, so index "before" is the new one. It carries the time of resuming,
    // not the earlier time at which the sensor really changed.
    EXPECT_EQ(timeline().at(before).ms, resumed);
    EXPECT_EQ(timeline().at(before).signal, row("sensor"));

    child<QPushButton>("B_PrzebiegCzysc")->click();
    EXPECT_TRUE(timeline().empty());
    EXPECT_EQ(timeline().level(row("sensor")), 1) << "clearing keeps where the signals stand";
}

TEST_F(TimelineE2eTest, ExportWritesTheChangesToTheChosenFile)
{
    emulator::UnitInputs inputs;
    inputs.doorSwitch1 = true;
    unit->setInputs(inputs);
    pass(1000);
    const QString path = dir.filePath(QStringLiteral("przebiegi.csv"));
    dialogs.saveAnswers.push_back(path);
    child<QPushButton>("B_PrzebiegEksport")->click();
    ASSERT_EQ(dialogs.saveRequests.size(), 1u);
    EXPECT_EQ(dialogs.saveRequests[0].defaultSuffix, QStringLiteral("csv"));
    EXPECT_TRUE(dialogs.saveRequests[0].confirmOverwrite);
    EXPECT_EQ(dialogs.saveRequests[0].filter.count(QStringLiteral("*.csv")), 1) << "the dialog adds the pattern itself";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // After the two time columns come the group, the signal, the old level and the new level.
    EXPECT_TRUE(text.contains(QStringLiteral(";Wejścia;krańcówka 1;0;1\r\n"))) << text.toStdString();
    EXPECT_TRUE(dialogs.shown.empty());

    // Cancelled: nothing written; a folder that does not exist: an error box.
    child<QPushButton>("B_PrzebiegEksport")->click();
    dialogs.saveAnswers.push_back(dir.filePath(QStringLiteral("brak/przebiegi.csv")));
    child<QPushButton>("B_PrzebiegEksport")->click();
    // One box after both clicks shows that the cancelled export raised none.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Błąd"));
    EXPECT_TRUE(dialogs.shown[0].text.startsWith(QStringLiteral("Nie można zapisać pliku")));
}

TEST_F(TimelineE2eTest, HoveringAnEdgeShowsTheExactTimeOfTheChange)
{
    emulator::UnitInputs inputs;
    inputs.doorSwitch1 = true;
    pass(333);
    unit->setInputs(inputs);
    const std::int64_t open = nowMs();
    pass(10'000);
    TimelineChart* chart = page->timelineView()->chart();
    chart->resize(800, 400);
    // The view ends now and spans 30 s, so the edge of 10 s ago lies two thirds of the way across
    // the plot. The fixed size above gives that place room in pixels.
    chart->setView(nowMs(), 30'000);
    // One pixel beside the edge still has to count as pointing at it.
    const QPoint atEdge(chart->xOf(open) + 1, chart->rowTop(static_cast<int>(row("door_switch_1"))) + 4);
    const QString expected = QStringLiteral("krańcówka 1: 0 → 1\n") +
                             QDateTime::fromMSecsSinceEpoch(open).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    EXPECT_EQ(chart->toolTipAt(atEdge), expected);
    // Five seconds on is a sixth of the plot away from the edge, too far to hit it, so the tip
    // gives only the level.
    const QPoint later(chart->xOf(open + 5000), atEdge.y());
    EXPECT_EQ(chart->toolTipAt(later), QStringLiteral("krańcówka 1: 1"));
}

TEST_F(TimelineE2eTest, TheWheelZoomsAroundThePointerAndAPastViewStaysPut)
{
    TimelineChart* chart = page->timelineView()->chart();
    chart->resize(800, 300);
    EXPECT_TRUE(chart->following());
    EXPECT_EQ(chart->span(), TimelineChart::kDefaultSpanMs);
    chart->zoomAt(chart->plotLeft() + 100, 0.5);
    EXPECT_EQ(chart->span(), TimelineChart::kDefaultSpanMs / 2);
    EXPECT_TRUE(chart->following()) << "zooming a live view keeps it live";

    const std::int64_t end = nowMs() - 20'000;
    chart->setView(end, 10'000);
    EXPECT_FALSE(chart->following());
    const int x = chart->plotLeft() + 200;
    const std::int64_t under = chart->timeAt(x);
    // The time under the pointer stays, so the view's end moves on by less than the 10 s added to
    // the span. It began 20 s in the past and thus stays at least 10 s behind the present.
    chart->zoomAt(x, 2.0);
    EXPECT_EQ(chart->span(), 20'000);
    // With 20 s across fewer than 800 pixels a pixel is worth more than 25 ms, so rounding to
    // whole pixels needs some tolerance.
    EXPECT_NEAR(static_cast<double>(chart->timeAt(x)), static_cast<double>(under), 50.0);
    const std::int64_t pastEnd = chart->viewEnd();
    pass(2000);
    EXPECT_EQ(chart->viewEnd(), pastEnd) << "a view of the past does not move with time";
}

}  // namespace
}  // namespace velmora::testing
