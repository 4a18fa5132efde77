// Figures of the whole application on real time, printed as rows of a Markdown table:
// start-up, the connection sequence, a whole read, CPU used while waiting, wake-ups of an
// idle window, peak memory. It asserts nothing; scripts/bench keeps its output in
// bench/README.md together with the machine it came from.
#include "app/app_context.h"
#include "app/main_window.h"
#include "bench/bench_support.h"
#include "bench/timeline_bench.h"
#include "emulator/emulated_backend.h"
#include "emulator/emulated_unit.h"
#include "hid/hidapi_device.h"
#include "link/command_report.h"
#include "link/connection.h"
#include "link/link.h"
#include "platform/time_source.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <fcntl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <vector>

using namespace velmora;
using namespace velmora::bench;

namespace {

constexpr int kIdleMs = 3000;

// Milliseconds from the exec() of this process to now, to the kernel's clock-tick precision.
double msSinceExec()
{
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // Field 22, counted after the command name, which may hold spaces.
    std::size_t at = text.rfind(')');
    // Starting from the last ')' , the end of field 2, each of the 20 steps moves to the next
    // space, and the last one stops at the space before field 22. The last bracket is taken
    // because the name may hold brackets too. If a space is missing, the loop ends at npos.
    for (int field = 2; field < 22 && at != std::string::npos; ++field)
        at = text.find(' ', at + 1);
    const double startTicks = std::stod(text.substr(at + 1));
    timespec now{};
    // The start time in field 22 counts from boot with suspended time included, and so does this
    // clock.
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double sinceBoot = static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    // Ticks become milliseconds: at 100 ticks a second a start at 12,345 is 123,450 ms, and the
    // result moves in steps of 10 ms.
    return sinceBoot - startTicks * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// With VELMORA_BENCH_TRACE set, tells where the UI thread's time goes, by event type.
class TracingApplication : public QApplication {
public:
    using QApplication::QApplication;

    // Takes one of three ways: straight delivery when nothing is switched on, timing of outermost
    // paints when counting, and self times by event type when tracing. Tracing comes first: while
    // it is on, the paint counters do not move.
    bool notify(QObject* receiver, QEvent* event) override
    {
        if (!tracing_ && !countingPaint_)
            return QApplication::notify(receiver, event);
        if (!tracing_) {
            if (event->type() != QEvent::Paint || paintDepth_ > 0)
                return QApplication::notify(receiver, event);
            // A widget painted from inside another's paint handler is counted once, in it.
            ++paintDepth_;
            QElapsedTimer spent;
            spent.start();
            const bool handled = QApplication::notify(receiver, event);
            paintNs_ += spent.nsecsElapsed();
            ++paints_;
            --paintDepth_;
            return handled;
        }
        // Self time: what nested events took is theirs, not this one's.
        const QString type = event->type() == QEvent::Paint
                                 ? QStringLiteral("Paint of %1 %2").arg(QString::fromLatin1(receiver->metaObject()->className()), receiver->objectName())
                                 : QStringLiteral("event type %1").arg(int(event->type()));
        QElapsedTimer spent;
        spent.start();
        // One sum per event being handled, innermost last; an event adds its total to the sum of
        // the one around it. If an outer event takes 5 ms and one nested in it 2 ms, the outer is
        // booked with 3 ms and the nested one with 2 ms.
        nestedNs_.push_back(0);
        const bool handled = QApplication::notify(receiver, event);
        const qint64 total = spent.nsecsElapsed();
        const qint64 nested = nestedNs_.back();
        nestedNs_.pop_back();
        spentNs_[type] += total - nested;
        if (event->type() == QEvent::Paint && receiver->objectName() == QLatin1String("PageControl1"))
            std::fprintf(stderr, "  monitoring page painted (PageControl1)\n");
        if (!nestedNs_.empty())
            nestedNs_.back() += total;
        return handled;
    }

    // Time spent painting widgets, from now on.
    void countPainting(bool on)
    {
        // Cleared when switched on and not when switched off, so the totals can still be read
        // afterwards.
        countingPaint_ = on;
        if (on) {
            paintNs_ = 0;
            paints_ = 0;
        }
    }
    double paintingMs() const { return static_cast<double>(paintNs_) / 1e6; }
    int paints() const { return paints_; }

    void startTrace()
    {
        spentNs_.clear();
        tracing_ = true;
    }
    void printTrace(int rounds)
    {
        tracing_ = false;
        for (auto it = spentNs_.cbegin(); it != spentNs_.cend(); ++it)
            std::fprintf(stderr, "  %s: %.3f ms a round\n", qPrintable(it.key()),
                         static_cast<double>(it.value()) / 1e6 / rounds);
    }

private:
    bool tracing_ = false;
    std::vector<qint64> nestedNs_;
    bool countingPaint_ = false;
    int paintDepth_ = 0;
    qint64 paintNs_ = 0;
    int paints_ = 0;
    QHash<QString, qint64> spentNs_;
};

// A pseudo-terminal node that hidapi takes for a hidraw node (see fake_hidraw_ioctl.cpp):
// the real reader of a real unit, without the unit.
class PseudoNode {
public:
    // When a step fails the path stays empty, which main() takes as the sign that there is no node
    // to measure.
    PseudoNode()
    {
        master_ = posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0)
            return;
        termios raw{};
        tcgetattr(master_, &raw);
        // Raw mode turns off echo, line editing and the translation of line ends, so that bytes
        // pass through unchanged.
        cfmakeraw(&raw);
        tcsetattr(master_, TCSANOW, &raw);
        // ptsname() returns a static buffer that a later call may overwrite; the string keeps a
        // copy.
        path_ = ptsname(master_);
    }
    ~PseudoNode()
    {
        if (master_ >= 0)
            ::close(master_);
    }
    const std::string& path() const { return path_; }

private:
    int master_ = -1;
    std::string path_;
};

}  // namespace

int main(int argc, char** argv)
{
    // Has to be the first statement, as anything before it would be counted as time before main().
    const double beforeMain = msSinceExec();
    QElapsedTimer wall;
    wall.start();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TracingApplication app(argc, argv);
    const double applicationMs = static_cast<double>(wall.nsecsElapsed()) / 1e6;
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    const bool trace = qEnvironmentVariableIsSet("VELMORA_BENCH_TRACE");

    // What the installation puts beside the executable.
    QTemporaryDir dir;
    const QString exeDir = dir.path() + QLatin1Char('/');
    writeInstalledFiles(exeDir);

    SystemTimeSource time;
    SilentDialogs dialogs;
    emulator::EmulatedBackend backend;
    emulator::EmulatedUnit unit(time, QStringLiteral("V1.61"));
    unit.setReplyLatencyMs(0);
    AppContext context{time, dialogs, backend, exeDir};

    // Start-up: no unit yet, so the window shows as soon as it can.
    wall.restart();
    auto window = std::make_unique<MainWindow>(context);
    bool painted = false;
    struct PaintWatch : QObject {
        bool* painted;
        explicit PaintWatch(bool* p) : painted(p) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                *painted = true;
            return false;
        }
    } paintWatch(&painted);
    // Installed before formCreate(), so the first paint cannot be missed. The filter sees the
    // event before the window handles it, but runUntil() tests the flag after processEvents()
    // returns, so the painting itself is in the figure.
    window->installEventFilter(&paintWatch);
    window->formCreate();
    runUntil([&] { return painted; });
    const double windowMs = static_cast<double>(wall.nsecsElapsed()) / 1e6;
    window->removeEventFilter(&paintWatch);
    figure("start-up: exec() to main()", ms(beforeMain), "");
    figure("start-up: QApplication", ms(applicationMs), "");
    figure("start-up: main window built, shown and painted", ms(windowMs), "");
    // The three parts do not overlap. Setting up the files and the emulator between the second and
    // the third is left out, because the timer is restarted before the window is built.
    figure("start-up to the window shown, in all", ms(beforeMain + applicationMs + windowMs), "< 200 ms");

    int connected = 0;
    int released = 0;
    QObject::connect(&window->connection(), &Connection::unitConnected, [&] { ++connected; });
    QObject::connect(&window->connection(), &Connection::unitReleased, [&] { ++released; });

    // Connection sequence: status, five reads with decoding, monitoring.
    wall.restart();
    // plug() is inside the measured time here; in the rounds below the timer restarts after it.
    backend.plug(unit);
    runUntil([&] { return connected == 1; });
    figure("first connection sequence, zero reply latency", ms(static_cast<double>(wall.nsecsElapsed()) / 1e6));
    if (trace) {
        auto* since = new QElapsedTimer;
        unit.onCommand = [since](int, const emulator::WireEntry& e) {
            std::fprintf(stderr, "  command %02x at %.3f ms\n", e.command(),
                         since->isValid() ? static_cast<double>(since->nsecsElapsed()) / 1e6 : 0.0);
        };
        QObject::connect(&window->connection(), &Connection::unitReleased, [since] { since->restart(); });
        app.startTrace();
    }
    app.countPainting(true);
    int pagePaints = 0;
    struct PagePaints : QObject {
        int* count;
        explicit PagePaints(int* c) : count(c) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                ++*count;
            return false;
        }
    } pagePaintWatch(&pagePaints);
    // The widgets are found by object name at run time: a renamed one gives a null pointer here,
    // not an error from the compiler.
    window->findChild<QWidget*>(QStringLiteral("Monitoring"))->installEventFilter(&pagePaintWatch);
    std::vector<double> samples;
    std::vector<double> painting;
    std::vector<double> withPaint;
    int paintEvents = 0;
    int pagePaintsWithin = 0;
    int pagePaintsAfter = 0;
    for (int i = 0; i < rounds; ++i) {
        backend.unplug(unit);
        runUntil([&] { return released == i + 1; });
        // Handles what the release left behind, such as a repaint, so that it does not count
        // towards the next sequence.
        QCoreApplication::processEvents();
        backend.plug(unit);
        // The application's paint totals run on, so a round's share is the difference from these
        // two readings.
        const double paintedBefore = app.paintingMs();
        const int paintsBefore = app.paints();
        pagePaints = 0;
        wall.restart();
        runUntil([&] { return connected == i + 2; });
        samples.push_back(static_cast<double>(wall.nsecsElapsed()) / 1e6);
        painting.push_back(app.paintingMs() - paintedBefore);
        paintEvents += app.paints() - paintsBefore;
        pagePaintsWithin += pagePaints;
        // The window's paint that follows the sequence.
        QCoreApplication::processEvents();
        // Neither the timer nor pagePaints is restarted after the sequence, so this time and the
        // count below cover the sequence together with the paint after it, not that paint alone.
        withPaint.push_back(static_cast<double>(wall.nsecsElapsed()) / 1e6);
        pagePaintsAfter += pagePaints;
    }
    window->findChild<QWidget*>(QStringLiteral("Monitoring"))->removeEventFilter(&pagePaintWatch);
    if (trace) {
        app.printTrace(rounds);
        unit.onCommand = nullptr;
    }
    app.countPainting(false);
    figure("connection sequence, zero reply latency", spread(samples), "< 5 ms");
    figure("connection sequence: of it, painting the window", spread(painting));
    figure("connection sequence: widget paint events, a sequence",
           QString::number(static_cast<double>(paintEvents) / rounds, 'f', 1));
    figure("connection sequence: paints of the monitoring page within it",
           QString::number(static_cast<double>(pagePaintsWithin) / rounds, 'f', 1));
    figure("connection sequence and the window's paint after it", spread(withPaint));
    figure("connection sequence and its paint: paints of the monitoring page",
           QString::number(static_cast<double>(pagePaintsAfter) / rounds, 'f', 1), "1");

    // A whole read and its decoding into the pages.
    auto* read = window->findChild<QAction*>(QStringLiteral("ActionOdczyt"));
    samples.clear();
    for (int i = 0; i < rounds; ++i) {
        wall.restart();
        // trigger() runs the connected slots before it returns, so the read is timed without going
        // back to the event loop here.
        read->trigger();
        samples.push_back(static_cast<double>(wall.nsecsElapsed()) / 1e6);
    }
    figure("whole read and decode, zero reply latency", spread(samples));

    // Idle: the monitoring page shown, the unit sending its status reports.
    runFor(300);
    // Taken after 300 ms of running, so that work left over from the reads is not counted as idle.
    long sleeps = sleepsSoFar();
    double cpu = processCpuSeconds();
    wall.restart();
    runFor(kIdleMs);
    // Divides by the time that really passed, since the wait may overrun: 45 sleeps in 3.0 s make
    // 15.0 a second.
    double seconds = static_cast<double>(wall.nsecsElapsed()) / 1e9;
    figure("idle window, emulated unit held: wake-ups a second",
           QString::number(static_cast<double>(sleepsSoFar() - sleeps) / seconds, 'f', 1), "< 20");
    figure("idle window, emulated unit held: CPU over wall time", percent((processCpuSeconds() - cpu) / seconds));

    // The same with the reader of a real unit held open besides: its own wake-ups.
    {
        PseudoNode node;
        // Declared after the node, so it is destroyed first and its terminal is still there until
        // then.
        hid::HidapiDevice device(hid::DeviceInfo{node.path(), 0, 0, {}, {}, {}});
        QString error;
        // An empty path is tested first, so open() is not tried on a node that was not made.
        if (node.path().empty() || !device.open(&error)) {
            figure("real-unit reader (pseudo-terminal node): wake-ups a second",
                   QStringLiteral("not measured: %1").arg(error));
        } else {
            device.startReading();
            runFor(300);
            sleeps = sleepsSoFar();
            wall.restart();
            runFor(kIdleMs);
            seconds = static_cast<double>(wall.nsecsElapsed()) / 1e9;
            figure("idle window, emulated unit and a real-unit reader held: wake-ups a second",
                   QString::number(static_cast<double>(sleepsSoFar() - sleeps) / seconds, 'f', 1), "< 20");
            device.close();
        }
    }

    // A command whose reply never comes waits the whole reply timeout.
    unit.dropRepliesTo(CMD_STATUS);
    cpu = processCpuSeconds();
    wall.restart();
    // Blocks until the reply or the timeout, so the readings around it cover exactly the wait. A
    // reply would make the figure meaningless, and the row then says "(answered!)".
    const bool answered = window->link().sendCommand(CMD_STATUS);
    seconds = static_cast<double>(wall.nsecsElapsed()) / 1e9;
    figure("CPU over wall time, a command waiting for its reply",
           QStringLiteral("%1 of %2 s%3")
               .arg(percent((processCpuSeconds() - cpu) / seconds))
               .arg(seconds, 0, 'f', 2)
               .arg(answered ? QStringLiteral(" (answered!)") : QString()),
           "< 1 %");
    // Lets the status replies through again, as the teaching run below uses the same unit.
    unit.dropRepliesTo(std::nullopt);

    // A teaching run in which no transmitter is pressed: the 10 s countdown to its end.
    window->findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(1);
    runFor(100);
    auto* password = window->findChild<QLineEdit*>(QStringLiteral("ED_HasloProg"));
    password->setText(QStringLiteral("1234"));
    // setText() does not emit returnPressed or editingFinished, so Return is sent as a key event.
    // The text is the password that writeInstalledFiles() stored in the password file.
    QTest::keyClick(password, Qt::Key_Return);
    window->findChild<QTabWidget*>(QStringLiteral("PageControl2"))->setCurrentIndex(6);
    runFor(300);
    cpu = processCpuSeconds();
    wall.restart();
    // click() returns when the button's slots have returned, so the measured time is what they
    // take, their waiting included.
    window->findChild<QPushButton*>(QStringLiteral("BITBTN_ZapisPilot"))->click();
    seconds = static_cast<double>(wall.nsecsElapsed()) / 1e9;
    figure("CPU over wall time, a teaching run counting down",
           QStringLiteral("%1 of %2 s").arg(percent((processCpuSeconds() - cpu) / seconds)).arg(seconds, 0, 'f', 2),
           "< 1 %");

    TimelineFigures(rounds);

    // The resident peak never goes down, so it is read last and takes in the timeline figures as
    // well.
    figure("peak memory of this whole run (resident)", QStringLiteral("%1 MB").arg(peakMemoryMb(), 0, 'f', 1),
           "< 80 MB");
    return 0;
}
