#pragma once

#include "monitor/status_report.h"
#include "monitor/timeline.h"
#include "monitor/timeline_signals.h"

#include <QWidget>

#include <map>
#include <string>

class QLabel;

namespace velmora {

class Dialogs;
class Lamp;
class TimelineView;
class TimeSource;

// The "&Monitoring" page: the unit's inputs, outputs, remote buttons, line faults and
// working state as lamps, as the last status report described them; under them the timeline
// of every change the lamps and state texts went through.
class MonitoringPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRemoteLampMs = 2000;

    MonitoringPage(TimeSource& time, Dialogs& dialogs, QWidget* parent = nullptr);

    // Shows what a decoded status report (or the reset at connection) asks for.
    void apply(const StatusView& view);

    Lamp* lamp(const std::string& name) const;
    QLabel* label(const std::string& name) const;

    const Timeline& timeline() const { return timeline_; }
    const SignalValues& timelineValues() const { return values_; }
    TimelineView* timelineView() const { return timelineView_; }

private:
    Lamp* addLamp(const char* name, LampColour colour, int size);
    std::uint8_t valueOf(std::size_t signal);
    // Records what the lamps and texts show now.
    void sample();

    TimeSource& time_;
    SignalValues values_;
    Timeline timeline_;
    TimelineView* timelineView_ = nullptr;
    std::map<std::string, Lamp*> lamps_;
    std::map<std::string, QLabel*> labels_;
};

QColor LampQColor(LampColour colour);

}  // namespace velmora
