/*
 * Ties option check boxes to the controls that depend on them by connecting each box's toggled
 * signal to a rule. Rules enable or disable controls, reset values and tick or untick other boxes.
 * Changing another box fires that box's own rule at once, nested inside the first, and several
 * rules rely on this, so the order of their statements matters.
 */
#include "config/check_box_rules.h"

#include "config/radio_group.h"
#include "config/settings_controls.h"
#include "config/spin_edit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

#include <initializer_list>

namespace velmora {

namespace {

constexpr int kShortestExtraPulseMs = 200;

void enable(std::initializer_list<QWidget*> widgets, bool on)
{
    for (QWidget* w : widgets)
        w->setEnabled(on);
}

}  // namespace

CheckBoxRules::CheckBoxRules(SettingsControls& controls, QObject* parent) : QObject(parent), c_(controls)
{
    // toggled is emitted only on a change, so connecting does not apply the rules to the boxes'
    // present ticks.
    auto on = [this](QCheckBox* box, auto rule) { connect(box, &QCheckBox::toggled, this, rule); };
    on(c_.extraUnlock,
       [this](bool t) { extraPulse(t, c_.spinEdit(SPIN_UNLOCK_B1), c_.spinEdit(SPIN_UNLOCK_C1)); });
    on(c_.extraLock1, [this](bool t) { extraLock1(t); });
    on(c_.extraLock2, [this](bool t) { extraPulse(t, c_.spinEdit(SPIN_LOCK_D2), c_.spinEdit(SPIN_LOCK_E2)); });
    on(c_.lockAfterIgnition, [this](bool t) { c_.spinEdit(SPIN_IGNITION_LOCK_DELAY)->setEnabled(t); });
    on(c_.sequential, [this](bool t) { sequential(t); });
    on(c_.antiTheft, [this](bool t) { antiTheft(t); });
    on(c_.antiHijack, [this](bool t) { antiHijack(t); });
    on(c_.trigger1, [this](bool t) { keepOneTrigger(c_.trigger1, c_.trigger2, t); });
    on(c_.trigger2, [this](bool t) { keepOneTrigger(c_.trigger2, c_.trigger1, t); });
    on(c_.door1Ground, [this](bool t) { polarity(c_.door1Ground, c_.door1Plus, t); });
    on(c_.door1Plus, [this](bool t) { polarity(c_.door1Plus, c_.door1Ground, t); });
    on(c_.door2Ground, [this](bool t) { polarity(c_.door2Ground, c_.door2Plus, t); });
    on(c_.door2Plus, [this](bool t) { polarity(c_.door2Plus, c_.door2Ground, t); });
    on(c_.rearming, [this](bool t) { rearming(t); });
}

// Ticking turns 0 into 200 but keeps a larger value such as 350; unticking discards both values.
void CheckBoxRules::extraPulse(bool ticked, SpinEdit* pause, SpinEdit* pulse)
{
    for (SpinEdit* edit : {pause, pulse}) {
        if (ticked) {
            edit->setMinimum(kShortestExtraPulseMs);  // a 0 is raised to the minimum here
            if (edit->value() == 0)
                edit->setValue(kShortestExtraPulseMs);
        } else {
            // The minimum drops first, since 0 would be out of range while 200 still applied.
            edit->setMinimum(0);
            edit->setValue(0);
        }
    }
    enable({pause, pulse}, ticked);
}

void CheckBoxRules::extraLock1(bool ticked)
{
    extraPulse(ticked, c_.spinEdit(SPIN_LOCK_B2), c_.spinEdit(SPIN_LOCK_C2));
    // Unticking the second box fires its own rule, which zeroes and disables its pause and pulse
    // too. Ticking the first box only makes the second available.
    if (!ticked)
        c_.extraLock2->setChecked(false);
    c_.extraLock2->setEnabled(ticked);
}

void CheckBoxRules::sequential(bool ticked)
{
    if (ticked) {
        c_.sequenceOutput->setEnabled(true);
        // The box is forced on and locked while sequential is ticked; unticking always leaves it
        // off, whatever it was before.
        c_.shortDetectionOff->setChecked(true);
        c_.shortDetectionOff->setEnabled(false);
        c_.sequenceOutput->setItemIndex(1);
    } else {
        c_.shortDetectionOff->setEnabled(true);
        c_.shortDetectionOff->setChecked(false);
        c_.sequenceOutput->setEnabled(false);
        c_.sequenceOutput->setItemIndex(-1);
    }
}

void CheckBoxRules::antiTheft(bool ticked)
{
    enable({c_.antiTheftAuthorisation, c_.antiTheftDelayGroup, c_.antiTheftIgnitionGroup, c_.antiTheftDelayCaption,
            c_.antiTheftIgnitionSignal, c_.spinEdit(SPIN_ANTITHEFT_DELAY), c_.antiTheftDelayUnit},
           ticked);
    // An earlier choice is not remembered: ticking again starts from item 0.
    c_.antiTheftAuthorisation->setItemIndex(ticked ? 0 : -1);
}

void CheckBoxRules::antiHijack(bool ticked)
{
    enable({c_.antiHijackAuthorisation, c_.antiHijackDelayGroup, c_.antiHijackDelayCaption,
            c_.spinEdit(SPIN_ANTIHIJACK_DELAY), c_.antiHijackDelayNote, c_.antiHijackDelayUnit, c_.triggerGroup,
            c_.trigger1, c_.trigger2},
           ticked);
    c_.antiHijackAuthorisation->setItemIndex(ticked ? 0 : -1);
    // Switching the lock on always starts from door switch 1 alone; switching it off keeps
    // one trigger ticked through the trigger boxes' own rule.
    c_.trigger1->setChecked(ticked);
    // Trigger 1 has to change first. When switching on, it is already ticked here, so trigger 2
    // may go off. When switching off with only trigger 2 ticked, trigger 1 stays off and this line
    // makes trigger 2's rule tick it again.
    c_.trigger2->setChecked(false);
}

void CheckBoxRules::keepOneTrigger(QCheckBox* box, QCheckBox* other, bool ticked)
{
    // Both triggers may be ticked together; only the last one to go is put back, and not while
    // stored settings are being shown.
    if (!ticked && !other->isChecked() && !keepTriggersAsSet_)
        box->setChecked(true);
}

void CheckBoxRules::polarity(QCheckBox* box, QCheckBox* partner, bool ticked)
{
    // Keeps exactly one of the pair ticked after a change. Unticking the partner runs its rule,
    // which finds this box ticked and stops; unticking the only ticked box puts it back.
    if (ticked)
        partner->setChecked(false);
    else if (!partner->isChecked())
        box->setChecked(true);
}

void CheckBoxRules::rearming(bool ticked)
{
    // Unlike the extra pulses, the time keeps its value while disabled.
    enable({c_.rearmCaption, c_.spinEdit(SPIN_REARM_TIME), c_.rearmUnit}, ticked);
}

}  // namespace velmora
