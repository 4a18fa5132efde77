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

    // Puts a number read from the image into an edit. The control brings it into its range;
    // when that changes the number shown, the change rule stores it. When the number shown
    // stays but differs from the one read (it lay outside the range), the shown number is
    // stored all the same, so the image never keeps a value the page does not show.
    void place(int editIndex, int value);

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
