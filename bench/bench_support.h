#pragma once

#include "platform/dialogs.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QString>

#include <cstdio>
#include <vector>

namespace velmora::bench {

// Dialogs that show nothing and answer nothing: a benchmark has no one to click.
class SilentDialogs final : public Dialogs {
public:
    void message(Icon, const QString&, const QString&) override {}
    QString openFileName(const FileDialogRequest&) override { return {}; }
    QString saveFileName(const FileDialogRequest&) override { return {}; }
    void beep() override {}
};

// User and system CPU time of the whole process, every thread included.
double processCpuSeconds();
// How often the threads of this process have gone to sleep so far; each sleep ends in a
// wake-up, so the difference over an interval counts the wake-ups in it.
long sleepsSoFar();
// The largest resident set the process has had, in MB.
double peakMemoryMb();

// Handles events, sleeping between them, until pred holds.
template <typename Pred>
void runUntil(Pred pred)
{
    while (!pred())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Handles events for ms of real time.
void runFor(int ms);

// One line of the figures table: what was measured, the figure, the goal ("" for none).
void figure(const char* what, const QString& value, const char* goal = "");

QString ms(double milliseconds);
QString percent(double fraction);

double median(std::vector<double> samples);

// Puts what the installation puts beside the executable (the password file with the password
// 1234, the pulse-diagram pictures) into folder, which ends with a separator.
void writeInstalledFiles(const QString& folder);
// "median 1.2 ms (min 1.0 ms, max 1.5 ms, 20 runs)"
QString spread(const std::vector<double>& samples);

}  // namespace velmora::bench
