#pragma once

#include "config/step_acceleration.h"

#include <QObject>

#include <memory>

namespace velmora {

class Ticker;
class TimeSource;
struct SettingsControls;

// The spin edits' steps: the step grows while an edit is changed again and again
// (TimerOutIncrement brings it back after a pause). The numbers shown go into DeviceImage when
// the pages are encoded (ImageCodec), not as they change.
class SpinEditRules : public QObject {
    Q_OBJECT
public:
    static constexpr int kTickMs = 10;

    SpinEditRules(SettingsControls& controls, TimeSource& time, QObject* parent = nullptr);
    ~SpinEditRules() override;

    // An edit received the input focus.
    void enter(int editIndex);

    const StepAcceleration& acceleration() const { return acceleration_; }
    Ticker& timer() const { return *timer_; }

private:
    void changed(int editIndex);
    void tick();
    void sync();

    SettingsControls& c_;
    StepAcceleration acceleration_;
    std::unique_ptr<Ticker> timer_;  // TimerOutIncrement
};

}  // namespace velmora
