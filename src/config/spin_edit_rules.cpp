/*
 * Connects the spin edits to the step bookkeeping in StepAcceleration. Focus entries, value
 * changes and timer ticks each update that object, and sync() then carries the result back to the
 * widgets and the timer. The edits must exist before the constructor runs, because it connects to
 * each of them.
 */
#include "config/spin_edit_rules.h"

#include "config/settings_controls.h"
#include "config/spin_edit.h"
#include "platform/time_source.h"


namespace velmora {

SpinEditRules::SpinEditRules(SettingsControls& controls, TimeSource& time, QObject* parent)
    : QObject(parent), c_(controls), timer_(time.createTicker())
{
    timer_->setObjectName(QStringLiteral("TimerOutIncrement"));
    connect(timer_.get(), &Ticker::timeout, this, &SpinEditRules::tick);
    for (int i = 1; i <= kSpinEditCount; ++i) {
        connect(c_.spinEdit(i), &QSpinBox::valueChanged, this, [this, i] { changed(i); });
    }
}

// Defined here, where Ticker is a complete type, as unique_ptr needs that to delete it.
SpinEditRules::~SpinEditRules() = default;

void SpinEditRules::enter(int editIndex)
{
    acceleration_.enter(editIndex);
    sync();
}

void SpinEditRules::changed(int editIndex)
{
    acceleration_.change(editIndex);
    sync();
}

void SpinEditRules::tick()
{
    acceleration_.tick();
    sync();
}

void SpinEditRules::sync()
{
    // setSingleStep emits no valueChanged, so this does not lead back into changed().
    for (int i = 1; i <= kSpinEditCount; ++i)
        c_.spinEdit(i)->setSingleStep(acceleration_.spinStep(i));
    if (acceleration_.timerRunning() && !timer_->isActive())
        timer_->start(kTickMs);
    else if (!acceleration_.timerRunning() && timer_->isActive())
        timer_->stop();
}

}  // namespace velmora
