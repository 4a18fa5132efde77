#pragma once

#include "monitor/status_report.h"

#include <QWidget>

#include <map>
#include <string>

class QLabel;

namespace velmora {

class Lamp;
class TimeSource;

// The "&Monitoring" page: the unit's inputs, outputs, remote buttons, line faults and
// working state as lamps, as the last status report described them.
class MonitoringPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRemoteLampMs = 2000;

    MonitoringPage(TimeSource& time, QWidget* parent = nullptr);

    // Shows what a decoded status report (or the reset at connection) asks for.
    void apply(const StatusView& view);

    Lamp* lamp(const std::string& name) const;
    QLabel* label(const std::string& name) const;

private:
    Lamp* addLamp(const char* name, LampColour colour, int size);

    TimeSource& time_;
    std::map<std::string, Lamp*> lamps_;
    std::map<std::string, QLabel*> labels_;
};

QColor LampQColor(LampColour colour);

}  // namespace velmora
