// velmora-posted-wakeup: the smallest program that waits as Link::sendCommand() does, to show
// why such a wait can sleep through its own reply on Windows.
//
// The "reply" is an event that, when delivered, posts a second one (a device's reader hands the
// report on, the link handles it from its own queue). The first is posted either by the waiting
// thread itself before it waits (the emulated unit) or by another thread 50 ms into the wait (the
// reader thread of a real unit). The wait loops on processEvents(WaitForMoreEvents) until the
// second one has run; a one-second timer stands in for the link's tick. Each wait is made twice:
// as it was, and as the link waits now: a dispatcher about to sleep right after the handler ran
// is woken. It prints how long each wait took and how many ticks came meanwhile.
//
// On Linux both waits end at once. With Qt's Windows dispatcher (under Wine and on Windows alike)
// the first wait sleeps until the tick: its processEvents() delivers posted events first and then
// waits for a window message, and the message that announced the second event was already taken
// by the pass before, which delivered only the first. The woken wait ends at once.
//   velmora-posted-wakeup
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

struct Wait {
    qint64 ms;
    int ticks;
};

enum class From { ThisThread, AnotherThread };

Wait WaitForReply(QObject& receiver, From from, bool wakeAfterHandling, const int& ticks)
{
    bool handled = false;
    bool handledSinceAwake = false;
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(receiver.thread());
    QObject watcher;
    if (wakeAfterHandling) {
        QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, &watcher, [&] { handledSinceAwake = false; });
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &watcher, [&] {
            if (handledSinceAwake) {
                handledSinceAwake = false;
                dispatcher->wakeUp();
            }
        });
    }
    const int ticksBefore = ticks;
    QElapsedTimer clock;
    clock.start();
    const auto post = [&] {
        QMetaObject::invokeMethod(
            &receiver,
            [&] {
            QMetaObject::invokeMethod(
                &receiver,
                [&] {
                    handled = true;
                    handledSinceAwake = true;
                },
                Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
    };
    std::thread reader;
    if (from == From::ThisThread) {
        post();
    } else {
        reader = std::thread([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            post();
        });
    }
    QEventLoop loop;
    while (!handled)
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    if (reader.joinable())
        reader.join();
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
    for (const auto& [from, name] : {std::pair{From::ThisThread, "posted by the waiting thread"},
                                     std::pair{From::AnotherThread, "posted by another thread after 50 ms"}}) {
        for (int round = 1; round <= kRounds; ++round) {
            const Wait plain = WaitForReply(receiver, from, false, ticks);
            const Wait woken = WaitForReply(receiver, from, true, ticks);
            std::printf("%s, wait %d: as it was %lld ms (ticks meanwhile: %d); woken when about to sleep %lld ms "
                        "(ticks: %d)\n",
                        name, round, static_cast<long long>(plain.ms), plain.ticks, static_cast<long long>(woken.ms),
                        woken.ticks);
        }
    }
    return 0;
}
