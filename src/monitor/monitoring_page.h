#pragma once

#include "monitor/monitor_model.h"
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
    // A monitoring unit reports four times a second: this long without a report, it is silent.
    static constexpr int kSilentAfterMs = 1000;

    MonitoringPage(TimeSource& time, Dialogs& dialogs, QWidget* parent = nullptr);
    ~MonitoringPage() override;

    // Shows what a decoded status report (or the reset at connection) asks for.
    void apply(const StatusView& view);
    // No report has come for kSilentAfterMs, or none since the start or the last reset.
    bool silent() const { return timeline_.silent(); }

    // What the page shows: the lamps and state texts follow it, the timeline records it.
    const MonitorModel& model() const { return model_; }
    // The note under the timeline.
    QLabel* powerNote() const { return powerNote_; }

    const Timeline& timeline() const { return timeline_; }
    const SignalValues& timelineValues() const { return values_; }
    TimelineView* timelineView() const { return timelineView_; }

signals:
    // Every kSilentAfterMs while no report comes.
    void reportsMissing();
    // A report came after a silence.
    void reportsResumed();

private:
    Lamp* addLamp(const char* key, const char* name, int size);
    // Shows a signal as the model has it.
    void show(std::size_t signal);
    std::uint8_t valueOf(std::size_t signal);
    // Records what the lamps and texts show now.
    void sample();
    void onSilence();

    TimeSource& time_;
    MonitorModel model_;
    SignalValues values_;
    Timeline timeline_;
    TimelineView* timelineView_ = nullptr;
    std::unique_ptr<Ticker> silence_;
    bool reported_ = false;  // a report has come since the start
    std::int64_t lastReportMs_ = 0;
    std::vector<Lamp*> lamps_;     // by signal; none for a signal without a lamp
    std::vector<QLabel*> labels_;  // by signal; none for a signal without a state text
    std::map<std::size_t, std::unique_ptr<Ticker>> offTickers_;
    QLabel* powerNote_ = nullptr;
};

QColor LampQColor(LampColour colour);

}  // namespace velmora
