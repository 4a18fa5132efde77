/*
 * Measures the process through getrusage() and /proc, waits by running the Qt event loop, and
 * formats figures as Markdown rows. CPU time and sleeps are running totals, so a caller reads them
 * before and after an interval and works with the difference. Samples in milliseconds go through
 * spread(), which builds on median() and ms() and needs at least one of them, and the resulting
 * text goes to figure().
 */
#include "bench/bench_support.h"

#include "access/password_scrambler.h"
#include "config/pulse_diagram_drawing.h"

#include <QFile>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

namespace velmora::bench {

double processCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

long sleepsSoFar()
{
    long total = 0;
    // Threads that have ended are no longer listed here, so a difference is meaningful when the
    // same threads live through the interval.
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream status(task.path() / "status");
        std::string line;
        while (std::getline(status, line)) {
            // The name has to stand at position 0, which keeps out the nonvoluntary_ctxt_switches
            // line that contains it.
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0)
                total += std::stol(line.substr(line.find(':') + 1));
        }
    }
    return total;
}

double peakMemoryMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in units of 1024 bytes.
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void runFor(int milliseconds)
{
    bool done = false;
    // The timer also wakes the loop at the end; without it runUntil() could sleep on with no event
    // to come.
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, [&] { done = true; });
    runUntil([&] { return done; });
}

void figure(const char* what, const QString& value, const char* goal)
{
    std::printf("| %s | %s | %s |\n", what, value.toUtf8().constData(), goal);
    std::fflush(stdout);
}

QString ms(double milliseconds)
{
    return QStringLiteral("%1 ms").arg(milliseconds, 0, 'f', milliseconds < 10 ? 2 : 1);
}

double median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

QString spread(const std::vector<double>& samples)
{
    const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
    return QStringLiteral("median %1 (min %2, max %3, %4 runs)")
        .arg(ms(median(samples)), ms(*low), ms(*high))
        .arg(samples.size());
}

QString percent(double fraction)
{
    return QStringLiteral("%1 %").arg(100.0 * fraction, 0, 'f', 2);
}

void writeInstalledFiles(const QString& folder)
{
    QFile passwords(folder + QStringLiteral("Tarnopas.bin"));
    if (passwords.open(QIODevice::WriteOnly))
        passwords.write(ScramblePassword(QByteArrayLiteral("1234")));
    QString error;
    WritePulseDiagramFiles(folder, &error);
}

}  // namespace velmora::bench
