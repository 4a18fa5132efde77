#pragma once

#include "config/step_acceleration.h"

#include <QObject>

#include <memory>

namespace velmora {

class DeviceImage;
class MemoryMap;
class Ticker;
class TimeSource;
struct SettingsControls;

// The spin edits' side of editing: every change of a shown number goes into DeviceImage and
// its copy at once, and the step grows while an edit is changed again and again
// (TimerOutIncrement brings it back after a pause).
class SpinEditRules : public QObject {
    Q_OBJECT
public:
    static constexpr int kTickMs = 10;

    SpinEditRules(SettingsControls& controls, DeviceImage& image, const MemoryMap& map, TimeSource& time,
                  QObject* parent = nullptr);
    ~SpinEditRules() override;

    // An edit received the input focus.
    void enter(int editIndex);

    const StepAcceleration& acceleration() const { return acceleration_; }
    Ticker& timer() const { return *timer_; }

private:
    void changed(int editIndex, int value);
    void tick();
    void sync();

    SettingsControls& c_;
    DeviceImage& image_;
    const MemoryMap& map_;
    StepAcceleration acceleration_;
    std::unique_ptr<Ticker> timer_;  // TimerOutIncrement
};

}  // namespace velmora
