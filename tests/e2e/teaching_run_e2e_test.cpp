// A teaching run as the window goes through it: when the wait window comes and goes against
// what the unit is told, the result the wait window holds when the run closes it, its
// countdown, and a run the fitter stops.
#include "e2e/remotes_e2e_fixture.h"

#include "remotes/remote_records.h"

#include <QRegularExpression>

#include <optional>
#include <tuple>

namespace velmora::testing {
namespace {

using namespace remotes_e2e;
using Result = RunWatch::Result;

class TeachingRunE2eTest : public RemotesE2eTest {
protected:
    qint64 teachWatched(Kind kind)
    {
        watch.reset();  // before the next is made: each takes over the unit's hook
        watch = std::make_unique<RunWatch>(*window, *unit, time);
        const qint64 took = teach(kind);
        settle();
        return took;
    }
    void stopAt(int ms)
    {
        at(ms, [this] {
            TProgramowaniePilotToken* w = waitWindow();
            ASSERT_NE(w, nullptr);
            w->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
        });
    }

    std::unique_ptr<RunWatch> watch;
};

struct KindCase {
    const char* name;
    Kind kind;
    const char* erase;
    std::function<EmulatedTransmitter(int)> make;
};

const KindCase kKinds[] = {
    {"Remotes", Kind::Remotes, "WRITE 3/24",
     [](int k) { return MakeRemote(2008, 3 + k, 10 + k, static_cast<std::uint16_t>(0x111 * (k + 1)), 1000u + 100u * k); }},
    {"Tokens", Kind::Tokens, "WRITE 27/28",
     [](int k) { return MakeToken(2009, 1 + k, 5 + k, static_cast<std::uint16_t>(0x111 * (k + 1)), 0x01F000u + 0x111u * k); }},
};

// The wait window is made before the unit is told to listen; the window is disabled once the
// unit's answer to MONITOR 1 has been handled and the wait window shown before the erase goes
// out. At the end the wait window closes and the window comes back before the last MONITOR 0,
// and the wait window is freed after it. A run that taught all four holds the result Ok.
TEST_F(TeachingRunE2eTest, TheWaitWindowComesAtTheAnswerToMonitor1AndAFullRunEndsOk)
{
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.name);
        std::vector<EmulatedTransmitter> ts;
        for (int k = 0; k < 4; ++k)
            ts.push_back(c.make(k));
        const qint64 start = time.elapsedMs();
        for (int k = 0; k < 4; ++k)
            pressAt(1000 + 2000 * k, ts[static_cast<std::size_t>(k)]);
        unit->clearWireLog();
        teachWatched(c.kind);

        EXPECT_EQ(watch->first(6), (Strings{"unit STATUS", "wait created", "unit MONITOR 1", "window disabled",
                                            "wait shown", "unit " + std::string(c.erase)}));
        EXPECT_EQ(watch->last(4), (Strings{"wait closed", "window enabled", "unit MONITOR 0", "wait freed"}));
        EXPECT_EQ(watch->resultsAtClose, (std::vector<Result>{Result::Ok}));
        EXPECT_LT(watch->timeOf("wait freed") - start, 8000);  // ended by the fourth record
        EXPECT_TRUE(window->isEnabled());
        EXPECT_EQ(waitWindow(), nullptr);
    }
}

// The result is Ok when the run ends of itself (the table filled, or ten seconds without a
// code): the wait window holds it up to the run's own close. "P&rzerwij" and the close box turn
// it to Abort at once, and the run ends at its next pass.
TEST_F(TeachingRunE2eTest, TheWaitWindowHoldsOkWhenTheRunEndsOfItselfAndAbortWhenTheFitterEndsIt)
{
    enum End { TimedOut, AllTaught, StopButton, CloseBox };
    const std::vector<std::tuple<const char*, End, Result>> cases = {{"TimedOut", TimedOut, Result::Ok},
                                                                     {"AllTaught", AllTaught, Result::Ok},
                                                                     {"P&rzerwij", StopButton, Result::Abort},
                                                                     {"close box", CloseBox, Result::Abort}};
    std::vector<EmulatedTransmitter> ts;
    for (int k = 0; k < 4; ++k)
        ts.push_back(MakeRemote(2011, 1 + k, 2, static_cast<std::uint16_t>(0x200 + k), 10));
    for (const auto& [name, end, result] : cases) {
        SCOPED_TRACE(name);
        std::optional<Result> afterFitter;  // what the wait window holds once the fitter ended the run
        if (end == AllTaught) {
            for (int k = 0; k < 4; ++k)
                pressAt(1000 + 2000 * k, ts[static_cast<std::size_t>(k)]);
        } else if (end != TimedOut) {
            at(2500, [this, &afterFitter, end = end] {
                TProgramowaniePilotToken* w = waitWindow();
                ASSERT_NE(w, nullptr);
                EXPECT_EQ(w->modalResult(), Result::Ok);
                if (end == StopButton)
                    w->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
                else
                    w->close();
                afterFitter = w->modalResult();
            });
        }
        const qint64 took = teachWatched(Kind::Remotes);

        ASSERT_FALSE(watch->resultsAtClose.empty());
        EXPECT_EQ(afterFitter.value_or(watch->resultsAtClose.front()), result);
        EXPECT_EQ(watch->last(4), (Strings{"wait closed", "window enabled", "unit MONITOR 0", "wait freed"}));
        if (result == Result::Abort) {
            EXPECT_LT(took - 2500, 300);
        } else if (end == TimedOut) {
            EXPECT_GT(took, 9000);
        }
    }
}

struct IgnoredCase {
    const char* name;
    Kind run;
    enum { Nothing, Remote, Token } press;
};

// Ten seconds without a code of the run's kind: the countdown is shown once a second from 10
// down to 0, and its line changes fewer than 100 times in the whole run, the loop woken by the
// link's tick and the status reports only, never spinning.
TEST_F(TeachingRunE2eTest, TheCountdownRunsDownToZeroAndItsLineChangesFewerThan100Times)
{
    const IgnoredCase cases[] = {
        {"NothingPressed", Kind::Remotes, IgnoredCase::Nothing},
        {"TokenInRemoteRun", Kind::Remotes, IgnoredCase::Token},
        {"RemoteInTokenRun", Kind::Tokens, IgnoredCase::Remote},
    };
    static const QRegularExpression seconds(QStringLiteral("^Pozosta(?:ło|ły|ła) (\\d+) sekund[ya]?\\.$"));
    for (const IgnoredCase& c : cases) {
        SCOPED_TRACE(c.name);
        EmulatedTransmitter remote = MakeRemote(2007, 7, 7, 0x777);
        EmulatedTransmitter token = MakeToken(2007, 7, 7, 0x777);
        if (c.press == IgnoredCase::Remote)
            pressAt(2000, remote);
        if (c.press == IgnoredCase::Token)
            pressAt(2000, token);
        teachWatched(c.run);

        std::vector<int> shown;
        for (const QString& text : watch->countdown) {
            const QRegularExpressionMatch m = seconds.match(text);
            ASSERT_TRUE(m.hasMatch()) << text.toStdString();
            if (shown.empty() || shown.back() != m.captured(1).toInt())
                shown.push_back(m.captured(1).toInt());
        }
        EXPECT_EQ(shown, (std::vector<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
        EXPECT_LT(watch->countdown.size(), 100);
        EXPECT_FALSE(watch->spun) << watch->wakes << " passes of the event loop";
        EXPECT_EQ(watch->resultsAtClose, (std::vector<Result>{Result::Ok}));
    }
}

// "P&rzerwij" ends the run at the next pass of its loop, as aborted; the remote taught before
// stays in the unit, in the window's image and in row 1, and the unit stops listening.
TEST_F(TeachingRunE2eTest, AbortEndsTheRunAtTheNextPassKeepingWhatWasTaught)
{
    EmulatedTransmitter a = MakeRemote(2008, 1, 1, 0x001, 50);
    pressAt(1000, a);
    stopAt(2500);
    const qint64 start = time.elapsedMs();
    teachWatched(Kind::Remotes);

    EXPECT_EQ(watch->resultsAtClose, (std::vector<Result>{Result::Abort}));
    EXPECT_EQ(Commands(unit->wireLog()),
              (Strings{"STATUS", "MONITOR 1", "WRITE 3/24", "MONITOR 0", "WRITE 3/6", "MONITOR 1", "MONITOR 0"}));
    // Ended within one pass: the next status report or tick after the abort.
    EXPECT_LT(watch->timeOf("unit MONITOR 0", 1) - start - 2500, 300);
    EXPECT_EQ(unitWord(3, 4), a.serial);
    EXPECT_EQ(unitWord(7, 2), 51u);
    EXPECT_EQ(window->deviceImage().word32(92), a.serial);
    EXPECT_EQ(imageBytes(3, 6), unitBytes(3, 6));
    EXPECT_EQ(row(Kind::Remotes, 1), QString::fromStdString(RowPrefix(1) + DescribeRecord(a.serial, 51)));
    EXPECT_EQ(row(Kind::Remotes, 2), QStringLiteral("2."));
    EXPECT_FALSE(unit->monitoring());
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(watch->log.back(), "wait freed");
    EXPECT_EQ(waitWindow(), nullptr);
}

}  // namespace
}  // namespace velmora::testing
