// Start to a visible window, the main window beside a bare Qt window of the same size (one
// QLabel), under a real X server: each run is a fresh process started by this one, timed from
// its start to its report that the window is mapped and exposed (its first expose handled,
// which paints and flushes it). The runs of the two alternate, so that both see the same load.
//
//   velmora-window-bench [ROUNDS]    (as scripts/bench-window runs it, under Xvfb and openbox)
#include "app/app_context.h"
#include "app/main_window.h"
#include "app/texts.h"
#include "bench/bench_support.h"
#include "hid/hidapi_backend.h"
#include "platform/qt_translations.h"
#include "platform/time_source.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QWindow>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace velmora;
using namespace velmora::bench;

namespace {

// Reports on stdout, once, that a top-level window has been exposed, with its size, and ends
// the process at once: what comes after is not part of the figure.
class WatchingApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        const bool result = QApplication::notify(receiver, event);
        if (event->type() == QEvent::Expose && receiver->isWindowType()) {
            auto* window = static_cast<QWindow*>(receiver);
            if (window->isExposed()) {
                std::printf("visible %dx%d\n", window->width(), window->height());
                std::fflush(stdout);
                ::_exit(0);
            }
        }
        return result;
    }
};

int RunBare(int argc, char** argv, int width, int height)
{
    WatchingApplication app(argc, argv);
    QLabel label(QStringLiteral("Velmora"));
    label.resize(width, height);
    label.show();
    return app.exec();
}

int RunWindow(int argc, char** argv, const QString& exeDir)
{
    WatchingApplication app(argc, argv);
    // As the program itself starts its window.
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    QApplication::setApplicationDisplayName(texts::kAppTitle);
    InstallQtTranslations(app);
    SystemTimeSource time;
    hid::HidapiBackend backend;
    SilentDialogs dialogs;
    AppContext context{time, dialogs, backend, exeDir};
    MainWindow window(context);
    if (!window.formCreate())
        return 1;
    return app.exec();
}

struct Run {
    double ms = 0;
    int width = 0;
    int height = 0;
};

// Starts this program in the given mode and times it until it says its window is visible.
Run TimeRun(const QString& program, const QStringList& arguments)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer wall;
    wall.start();
    child.start(program, arguments);
    QByteArray line;
    while (!line.contains('\n') && child.waitForReadyRead(30'000))
        line += child.readAllStandardOutput();
    Run run;
    run.ms = static_cast<double>(wall.nsecsElapsed()) / 1e6;
    child.waitForFinished(10'000);
    if (std::sscanf(line.constData(), "visible %dx%d", &run.width, &run.height) != 2) {
        std::fprintf(stderr, "%s %s: no window reported (%s)\n", qPrintable(program),
                     qPrintable(arguments.join(QLatin1Char(' '))), line.constData());
        std::exit(1);
    }
    return run;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 2 && std::strcmp(argv[1], "--window") == 0)
        return RunWindow(argc, argv, QString::fromLocal8Bit(argv[2]));
    if (argc > 3 && std::strcmp(argv[1], "--bare") == 0)
        return RunBare(argc, argv, std::atoi(argv[2]), std::atoi(argv[3]));

    // A GUI application only because the pulse-diagram pictures are drawn for the runs.
    QGuiApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const QString self = QCoreApplication::applicationFilePath();

    // What the installation puts beside the executable, made once for every run.
    QTemporaryDir dir;
    const QString exeDir = dir.path() + QLatin1Char('/');
    writeInstalledFiles(exeDir);
    const QStringList window = {QStringLiteral("--window"), exeDir};

    // One run of each first warms the caches (and gives the window's size).
    const Run first = TimeRun(self, window);
    const QStringList bare = {QStringLiteral("--bare"), QString::number(first.width), QString::number(first.height)};
    TimeRun(self, bare);

    std::vector<double> bareMs;
    std::vector<double> windowMs;
    for (int i = 0; i < rounds; ++i) {
        bareMs.push_back(TimeRun(self, bare).ms);
        windowMs.push_back(TimeRun(self, window).ms);
    }
    const QString size = QStringLiteral("%1 x %2").arg(first.width).arg(first.height);
    figure(qPrintable(QStringLiteral("start to a visible window: a bare Qt window (one QLabel, %1)").arg(size)),
           spread(bareMs));
    figure(qPrintable(QStringLiteral("start to a visible window: the main window (%1, no unit)").arg(size)),
           spread(windowMs));
    figure("the main window over the bare one (medians)",
           QString::number(median(windowMs) / median(bareMs), 'f', 2), "< 1.3");
    return 0;
}
