#include "config/page_editing.h"

#include "config/code_edit.h"
#include "config/radio_group.h"
#include "config/settings_controls.h"
#include "config/spin_edit.h"
#include "settings/editing_rules.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include <initializer_list>

namespace velmora {

namespace {

constexpr int kShortestExtraPulseMs = 200;

// The option boxes of a single bit each, with their settings.
struct OptionBox {
    QCheckBox* SettingsControls::*box;
    const char16_t* id;
};

constexpr OptionBox kOptionBoxes[] = {
    {&SettingsControls::confirmBySound, u"signals.confirm.sound"},
    {&SettingsControls::confirmByTurnSignals, u"signals.confirm.turn_signals"},
    {&SettingsControls::shortDetectionOff, u"signals.turn.short_detection_off"},
    {&SettingsControls::sequential, u"signals.turn.sequential"},
    {&SettingsControls::rearming, u"arming.rearm"},
    {&SettingsControls::lockAfterIgnition, u"locks.lock_after_ignition"},
    {&SettingsControls::antiTheft, u"anti_theft.active"},
    {&SettingsControls::antiTheftIgnitionSignal, u"anti_theft.ignition_signal"},
    {&SettingsControls::antiHijack, u"anti_hijack.active"},
    {&SettingsControls::trigger1, u"anti_hijack.trigger.door_switch_1"},
    {&SettingsControls::trigger2, u"anti_hijack.trigger.door_switch_2"},
    {&SettingsControls::auxIsBoot, u"locks.aux_opens_boot"},
};

struct OptionGroup {
    RadioGroup* SettingsControls::*group;
    const char16_t* id;
};

constexpr OptionGroup kOptionGroups[] = {
    {&SettingsControls::sequenceOutput, u"signals.turn.sequence_output"},
    {&SettingsControls::antiTheftAuthorisation, u"anti_theft.authorisation"},
    {&SettingsControls::antiHijackAuthorisation, u"anti_hijack.authorisation"},
};

// The door-switch polarity pairs: item 1 is "plus".
struct PolarityPair {
    QCheckBox* SettingsControls::*ground;
    QCheckBox* SettingsControls::*plus;
    const char16_t* id;
};

constexpr PolarityPair kPolarityPairs[] = {
    {&SettingsControls::door1Ground, &SettingsControls::door1Plus, u"arming.door_switch_1"},
    {&SettingsControls::door2Ground, &SettingsControls::door2Plus, u"arming.door_switch_2"},
};

// An extra pulse pair, its presence box, and the box that must be ticked before it.
struct PulsePair {
    QCheckBox* SettingsControls::*box;
    int pause;
    int pulse;
};

constexpr PulsePair kPulsePairs[] = {
    {&SettingsControls::extraUnlock, SPIN_UNLOCK_B1, SPIN_UNLOCK_C1},
    {&SettingsControls::extraLock1, SPIN_LOCK_B2, SPIN_LOCK_C2},
    {&SettingsControls::extraLock2, SPIN_LOCK_D2, SPIN_LOCK_E2},
};

int shown(const Settings& s, int editIndex)
{
    return std::get<int>(s.value(SettingIndexOfSpinEdit(editIndex)));
}

bool present(const Settings& s, const PulsePair& p)
{
    return shown(s, p.pause) != 0 && shown(s, p.pulse) != 0;
}

void enable(std::initializer_list<QWidget*> widgets, bool on)
{
    for (QWidget* w : widgets)
        w->setEnabled(on);
}

}  // namespace

PageEditing::PageEditing(SettingsControls& controls, QObject* parent) : QObject(parent), c_(controls)
{
    for (const OptionBox& o : kOptionBoxes) {
        const char16_t* id = o.id;
        connect(c_.*o.box, &QCheckBox::toggled, this, [this, id](bool ticked) {
            Settings before = collect();
            before.set(QStringView(id), !ticked);
            edited(before, QStringView(id), ticked);
        });
    }
    for (const OptionGroup& g : kOptionGroups) {
        RadioGroup* group = c_.*g.group;
        const char16_t* id = g.id;
        for (int i = 0; i < group->count(); ++i) {
            connect(group->item(i), &QRadioButton::toggled, this, [this, id, i](bool chosen) {
                if (chosen)
                    edited(collect(), QStringView(id), i);
            });
        }
    }
    // Ticking one box of a pair chooses it; unticking it changes nothing (the box ticks itself
    // again), since one of the two is always ticked.
    for (const PolarityPair& p : kPolarityPairs) {
        const char16_t* id = p.id;
        connect(c_.*p.ground, &QCheckBox::toggled, this, [this, id](bool) { edited(collect(), QStringView(id), 0); });
        connect(c_.*p.plus, &QCheckBox::toggled, this, [this, id](bool) { edited(collect(), QStringView(id), 1); });
    }
    // A presence box ticked gives the pulse that is 0 its shortest length; unticked, both are 0.
    for (const PulsePair& p : kPulsePairs) {
        const int pause = p.pause;
        const int pulse = p.pulse;
        connect(c_.*p.box, &QCheckBox::toggled, this, [this, pause, pulse](bool ticked) {
            const Settings before = collect();
            if (!ticked) {
                edited(before, SettingOfSpinEdit(pause).idText(), 0);
                return;
            }
            const int zero = shown(before, pause) == 0 ? pause : pulse;
            edited(before, SettingOfSpinEdit(zero).idText(), kShortestExtraPulseMs);
        });
    }
    for (int i = 1; i <= kSpinEditCount; ++i) {
        connect(c_.spinEdit(i), &QSpinBox::valueChanged, this,
                [this, i](int value) { edited(collect(), SettingOfSpinEdit(i).idText(), value); });
    }
}

void PageEditing::edited(const Settings& before, QAnyStringView id, const SettingValue& value)
{
    if (showing_)
        return;
    showAll(ApplyEdit(before, SettingIndex(id), value), id);
}

void PageEditing::show(const Settings& s)
{
    showAll(s, {});
}

void PageEditing::showAll(const Settings& s, QAnyStringView edited)
{
    const bool wasShowing = showing_;
    showing_ = true;
    c_.codeProgram->setText(s.code(u"codes.program"));
    c_.codeAntiHijack->setText(s.code(u"codes.anti_hijack"));
    c_.codeAntiTheft->setText(s.code(u"codes.anti_theft"));
    c_.codeEmergency->setText(s.code(u"codes.emergency"));

    showPulsePairs(s);
    for (int i = 1; i <= kSpinEditCount; ++i)
        c_.spinEdit(i)->setValue(shown(s, i));

    for (const OptionBox& o : kOptionBoxes)
        (c_.*o.box)->setChecked(s.isOn(QStringView(o.id)));
    for (const OptionGroup& g : kOptionGroups)
        (c_.*g.group)->setItemIndex(s.item(QStringView(g.id)));
    // Ticking one box of a pair before unticking the other would leave both ticked for a moment.
    // A pair the pages start with, neither box ticked, stays so until it is shown or edited.
    for (const PolarityPair& p : kPolarityPairs) {
        const bool plus = s.item(QStringView(p.id)) == 1;
        const bool untouched = !(c_.*p.ground)->isChecked() && !(c_.*p.plus)->isChecked();
        if (!edited.isNull() && untouched && !plus && edited != QStringView(p.id))
            continue;
        (c_.*(plus ? p.ground : p.plus))->setChecked(false);
        (c_.*(plus ? p.plus : p.ground))->setChecked(true);
    }
    showEnabled(s);
    showing_ = wasShowing;
}

void PageEditing::showPulsePairs(const Settings& s)
{
    // A pair that comes or goes passes through what its box's ticking or unticking gives (its
    // pulses raised to the shortest, or both 0), as the numbers shown go into the image as they
    // change.
    for (const PulsePair& p : kPulsePairs) {
        const bool on = present(s, p);
        QCheckBox* box = c_.*p.box;
        for (int i : {p.pause, p.pulse}) {
            SpinEdit* edit = c_.spinEdit(i);
            if (on && !box->isChecked()) {
                edit->setMinimum(kShortestExtraPulseMs);
            } else if (!on && box->isChecked()) {
                edit->setMinimum(0);
                edit->setValue(0);
            }
            edit->setMinimum(on ? kShortestExtraPulseMs : 0);
        }
        box->setChecked(on);
    }
}

void PageEditing::showEnabled(const Settings& s)
{
    const std::vector<bool> live = LiveSettings(s);
    auto isLive = [&live](const char16_t* id) { return static_cast<bool>(live[SettingIndex(QStringView(id))]); };
    for (int i = 1; i <= kSpinEditCount; ++i)
        c_.spinEdit(i)->setEnabled(live[SettingIndexOfSpinEdit(i)]);
    c_.extraLock2->setEnabled(present(s, kPulsePairs[1]));

    const bool sequential = s.isOn(u"signals.turn.sequential");
    c_.shortDetectionOff->setEnabled(!sequential);
    c_.sequenceOutput->setEnabled(sequential);

    enable({c_.antiTheftAuthorisation, c_.antiTheftDelayGroup, c_.antiTheftIgnitionGroup, c_.antiTheftDelayCaption,
            c_.antiTheftIgnitionSignal, c_.antiTheftDelayUnit},
           isLive(u"anti_theft.authorisation"));
    enable({c_.antiHijackAuthorisation, c_.antiHijackDelayGroup, c_.antiHijackDelayCaption, c_.antiHijackDelayNote,
            c_.antiHijackDelayUnit, c_.triggerGroup, c_.trigger1, c_.trigger2},
           isLive(u"anti_hijack.authorisation"));
    enable({c_.rearmCaption, c_.rearmUnit}, isLive(u"arming.rearm_s"));
}

Settings PageEditing::collect() const
{
    Settings s;
    s.set(u"codes.program", c_.codeProgram->text());
    s.set(u"codes.emergency", c_.codeEmergency->text());
    s.set(u"codes.anti_hijack", c_.codeAntiHijack->text());
    s.set(u"codes.anti_theft", c_.codeAntiTheft->text());
    for (int i = 1; i <= kSpinEditCount; ++i)
        s.set(SettingIndexOfSpinEdit(i), c_.spinEdit(i)->value());
    for (const OptionBox& o : kOptionBoxes)
        s.set(QStringView(o.id), (c_.*o.box)->isChecked());
    for (const OptionGroup& g : kOptionGroups)
        s.set(QStringView(g.id), (c_.*g.group)->itemIndex());
    // A clear bit means triggering by ground; the ground boxes are not read.
    for (const PolarityPair& p : kPolarityPairs)
        s.set(QStringView(p.id), (c_.*p.plus)->isChecked() ? 1 : 0);
    return s;
}

}  // namespace velmora
