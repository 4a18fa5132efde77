// Figures for the command transaction and the connection sequence, on real time:
//  1. CPU time used while one command waits the full reply timeout for a reply that never
//     comes (a polling wait would use a whole core);
//  2. the time the application spends on the whole connection sequence against an emulated
//     unit that answers at once.
#include "app/app_context.h"
#include "app/main_window.h"
#include "emulator/emulated_backend.h"
#include "emulator/emulated_unit.h"
#include "link/command_report.h"
#include "link/connection.h"
#include "link/link.h"
#include "platform/dialogs.h"
#include "platform/time_source.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

class SilentDialogs final : public velmora::Dialogs {
public:
    void message(Icon, const QString&, const QString&) override {}
    QString openFileName(const velmora::FileDialogRequest&) override { return {}; }
    QString saveFileName(const velmora::FileDialogRequest&) override { return {}; }
    void beep() override {}
};

double processCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

template <typename Pred>
void runUntil(Pred pred)
{
    // The condition is tested before sleeping, so one that already holds returns without handling
    // an event. There is no time limit: a signal that never comes keeps the program here.
    while (!pred())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace

int main(int argc, char** argv)
{
    // Set before QApplication is built, which picks its platform plugin then. A platform chosen by
    // the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // At least one round, since the median, minimum and maximum below need a sample; an argument
    // that is no number reads as 0 and becomes 1.
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 20;

    QTemporaryDir dir;
    velmora::SystemTimeSource time;
    SilentDialogs dialogs;
    velmora::emulator::EmulatedBackend backend;
    velmora::emulator::EmulatedUnit unit(time, QStringLiteral("V1.61"));
    unit.setReplyLatencyMs(0);
    backend.plug(unit);

    // The folder is passed with its closing separator. Locals are destroyed in reverse order, so
    // the window goes before the context, the unit, the backend and the dialogs it was built on.
    velmora::AppContext context{time, dialogs, backend, dir.path() + QLatin1Char('/')};
    velmora::MainWindow window(context);
    int connected = 0;
    int released = 0;
    QObject::connect(&window.connection(), &velmora::Connection::unitConnected, [&] { ++connected; });
    QObject::connect(&window.connection(), &velmora::Connection::unitReleased, [&] { ++released; });

    QElapsedTimer wall;
    double cpu = processCpuSeconds();
    wall.start();
    window.formCreate();
    runUntil([&] { return connected == 1; });
    std::printf("first connection (window shown, status, 5 reads, monitoring): %.2f ms wall, %.2f ms CPU\n",
                static_cast<double>(wall.nsecsElapsed()) / 1e6, (processCpuSeconds() - cpu) * 1e3);

    // Reconnections: the whole sequence from the device change to the end of ConnectUnit.
    if (qEnvironmentVariableIsSet("VELMORA_BENCH_TRACE")) {
        // The timer is not valid until the first unitReleased restarts it, and a command before
        // that is printed at 0.0 ms. It is on the heap because both lambdas keep its pointer after
        // this block.
        QElapsedTimer* t = new QElapsedTimer;
        unit.onCommand = [t](int, const velmora::emulator::WireEntry& e) {
            std::printf("  cmd %02x at %.3f ms\n", e.command(), t->isValid() ? t->nsecsElapsed() / 1e6 : 0.0);
        };
        QObject::connect(&window.connection(), &velmora::Connection::unitReleased, [t] { t->restart(); });
    }
    std::vector<double> samples;
    for (int i = 0; i < rounds; ++i) {
        backend.unplug(unit);
        // The counters run on over the rounds, so a round waits for its own signal: round 0 for
        // released 1 and connected 2, as the first connection already made connected 1.
        runUntil([&] { return released == i + 1; });
        backend.plug(unit);
        // Restarted once plug() has returned, so the sample holds what the event loop does from
        // there to unitConnected.
        wall.restart();
        runUntil([&] { return connected == i + 2; });
        samples.push_back(static_cast<double>(wall.nsecsElapsed()) / 1e6);
    }
    std::sort(samples.begin(), samples.end());
    std::printf("connection sequence, zero reply latency, %d rounds: median %.3f ms, min %.3f ms, max %.3f ms\n",
                rounds, samples[samples.size() / 2], samples.front(), samples.back());

    // A command whose reply never comes.
    unit.dropRepliesTo(velmora::CMD_STATUS);
    cpu = processCpuSeconds();
    wall.restart();
    const bool answered = window.link().sendCommand(velmora::CMD_STATUS);
    const double waited = static_cast<double>(wall.nsecsElapsed()) / 1e9;
    const double used = processCpuSeconds() - cpu;
    // The CPU share is used over waited: 0.002 s of CPU in a wait of 2 s would print as 0.100%.
    std::printf("unanswered command: answered=%s, waited %.2f s, CPU %.4f s = %.3f%% of the wait (goal < 1%%)\n",
                answered ? "yes" : "no", waited, used, 100.0 * used / waited);
    return 0;
}
