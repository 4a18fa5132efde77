#pragma once

#include <QObject>

class QCheckBox;

namespace velmora {

class SpinEdit;
struct SettingsControls;

// The dependencies between the option check boxes and the controls they govern. Each rule
// runs whenever its box's tick changes, by the user or by the program.
class CheckBoxRules : public QObject {
    Q_OBJECT
public:
    CheckBoxRules(SettingsControls& controls, QObject* parent = nullptr);

    // While on, an anti-hijack trigger box that is unticked beside an unticked partner stays
    // unticked, so that stored settings can be shown exactly as they are.
    void setKeepTriggersAsSet(bool on) { keepTriggersAsSet_ = on; }

private:
    void extraPulse(bool ticked, SpinEdit* pause, SpinEdit* pulse);
    void extraLock1(bool ticked);
    void sequential(bool ticked);
    void antiTheft(bool ticked);
    void antiHijack(bool ticked);
    void keepOneTrigger(QCheckBox* box, QCheckBox* other, bool ticked);
    void polarity(QCheckBox* box, QCheckBox* partner, bool ticked);
    void rearming(bool ticked);

    SettingsControls& c_;
    bool keepTriggersAsSet_ = false;
};

}  // namespace velmora
