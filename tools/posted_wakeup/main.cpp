// velmora-posted-wakeup: the smallest program that waits as Link::sendCommand() does, to show
// why such a wait can sleep through its own reply on Windows.
//
// The "reply" is an event that, when delivered, posts a second one (a device's reader hands the
// report on, the link handles it from its own queue). The wait loops on
// processEvents(WaitForMoreEvents) until the second one has run; a one-second timer stands in for
// the link's tick. Each wait is made twice: as it was, and with the dispatcher woken by the
// handler once it has done its work. It prints how long each wait took and what ended it.
//
// On Linux both waits end at once. With Qt's Windows dispatcher (under Wine and on Windows alike)
// the first wait sleeps until the tick: its processEvents() delivers posted events first and then
// waits for a window message, and the message that announced the second event was already taken
// by the pass before, which delivered only the first. The woken wait ends at once.
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>

namespace {

struct Wait {
    qint64 ms;
    int ticks;
};

Wait WaitForReply(QObject& receiver, bool wakeAfterHandling, const int& ticks)
{
    bool handled = false;
    const int ticksBefore = ticks;
    QElapsedTimer clock;
    clock.start();
    QMetaObject::invokeMethod(
        &receiver,
        [&] {
            QMetaObject::invokeMethod(
                &receiver,
                [&] {
                    handled = true;
                    if (wakeAfterHandling)
                        QAbstractEventDispatcher::instance()->wakeUp();
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    QEventLoop loop;
    while (!handled)
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    return {clock.elapsed(), ticks - ticksBefore};
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::printf("event dispatcher: %s\n", QAbstractEventDispatcher::instance()->metaObject()->className());
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    tick.start(1000);
    QObject receiver;
    constexpr int kRounds = 3;
    for (int round = 1; round <= kRounds; ++round) {
        const Wait plain = WaitForReply(receiver, false, ticks);
        const Wait woken = WaitForReply(receiver, true, ticks);
        std::printf("wait %d: as it was %lld ms (ticks meanwhile: %d); woken by the handler %lld ms (ticks: %d)\n",
                    round, static_cast<long long>(plain.ms), plain.ticks, static_cast<long long>(woken.ms),
                    woken.ticks);
    }
    return 0;
}
