#pragma once

#include "monitor/status_report.h"
#include "monitor/timeline.h"
#include "monitor/timeline_signals.h"

#include <QWidget>

#include <map>
#include <memory>
#include <string>

class QLabel;

namespace velmora {

class Dialogs;
class Lamp;
class TimelineView;
class Ticker;
class TimeSource;

// The "&Monitoring" page: the unit's inputs, outputs, remote buttons, line faults and
// working state as lamps, as the last status report described them; under them the timeline
// of every change the lamps and state texts went through. While no reports come the lamps
// hold their last state, and the timeline keeps that stretch as a gap, not as news.
class MonitoringPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRemoteLampMs = 2000;
    // A monitoring unit reports four times a second: this long without a report, it is silent.
    static constexpr int kSilentAfterMs = 1000;

    MonitoringPage(TimeSource& time, Dialogs& dialogs, QWidget* parent = nullptr);
    ~MonitoringPage() override;

    // Shows what a decoded status report (or the reset at connection) asks for.
    void apply(const StatusView& view);
    // No report has come for kSilentAfterMs, or none since the start or the last reset.
    bool silent() const { return timeline_.silent(); }

    Lamp* lamp(const std::string& name) const;
    QLabel* label(const std::string& name) const;
    // Label47, the note under the lamps (its text is the window's).
    QLabel* externalPowerNote() const { return externalPowerNote_; }

    const Timeline& timeline() const { return timeline_; }
    const SignalValues& timelineValues() const { return values_; }
    TimelineView* timelineView() const { return timelineView_; }

signals:
    // Every kSilentAfterMs while no report comes.
    void reportsMissing();
    // A report came after a silence.
    void reportsResumed();

private:
    Lamp* addLamp(const char* name, LampColour colour, int size);
    std::uint8_t valueOf(std::size_t signal);
    // Records what the lamps and texts show now.
    void sample();
    void onSilence();

    TimeSource& time_;
    SignalValues values_;
    Timeline timeline_;
    TimelineView* timelineView_ = nullptr;
    std::unique_ptr<Ticker> silence_;
    bool reported_ = false;  // a report has come since the start
    std::int64_t lastReportMs_ = 0;
    std::map<std::string, Lamp*> lamps_;
    std::map<std::string, QLabel*> labels_;
    QLabel* externalPowerNote_ = nullptr;
};

QColor LampQColor(LampColour colour);

}  // namespace velmora
