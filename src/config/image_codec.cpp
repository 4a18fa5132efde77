#include "config/image_codec.h"

#include "config/check_box_rules.h"
#include "settings/code_checks.h"
#include "config/code_edit.h"
#include "settings/device_image.h"
#include "settings/encodings.h"
#include "settings/memory_map.h"
#include "settings/settings_codec.h"
#include "config/radio_group.h"
#include "config/settings_controls.h"
#include "config/spin_edit.h"
#include "config/spin_edit_rules.h"
#include "settings/spin_settings.h"
#include "platform/dialogs.h"

#include <QCheckBox>
#include <QTabWidget>

namespace velmora {

namespace {


// A refused code's edit can take the focus only while its page is the one shown, in every
// page control around it: the refusal can come from the tool bar while "&Monitoring" is shown.
void bringToFront(QWidget* page)
{
    for (QWidget* w = page ? page->parentWidget() : nullptr; w; w = w->parentWidget()) {
        auto* tabs = qobject_cast<QTabWidget*>(w);
        if (!tabs)
            continue;
        for (int i = 0; i < tabs->count(); ++i) {
            if (QWidget* tab = tabs->widget(i); tab == page || tab->isAncestorOf(page)) {
                tabs->setCurrentIndex(i);
                break;
            }
        }
    }
}

}  // namespace

ImageCodec::ImageCodec(SettingsControls& controls, SpinEditRules& spinRules, CheckBoxRules& boxRules,
                       DeviceImage& image, const MemoryMap& map, QWidget* codesPage)
    : c_(controls), spinRules_(spinRules), boxRules_(boxRules), image_(image), map_(map), codesPage_(codesPage)
{
}

void ImageCodec::DecodeImage(bool rebuildEventList)
{
    const Settings held = DecodeSettings(image_, map_);
    if (hooks_.decoded)
        hooks_.decoded(held);
    showSettings(held);
    if (rebuildEventList && hooks_.listHistory)
        hooks_.listHistory();
}

void ImageCodec::showSettings(const Settings& given)
{
    const Settings s = AsPagesShow(given);
    c_.codeProgram->setText(s.code(u"codes.program"));
    c_.codeAntiHijack->setText(s.code(u"codes.anti_hijack"));
    c_.codeAntiTheft->setText(s.code(u"codes.anti_theft"));
    c_.codeEmergency->setText(s.code(u"codes.emergency"));

    auto value = [&s](int editIndex) { return std::get<int>(s.value(SettingIndexOfSpinEdit(editIndex))); };
    // Both numbers of an extra pulse are taken before its presence box runs its rule, which
    // may write zeros over them.
    auto extraPulse = [&](QCheckBox* presence, int pauseIndex, int pulseIndex) {
        const int pause = value(pauseIndex);
        const int pulse = value(pulseIndex);
        presence->setChecked(pause != 0 && pulse != 0);
        spinRules_.place(pauseIndex, pause);
        spinRules_.place(pulseIndex, pulse);
    };

    spinRules_.place(SPIN_UNLOCK_A1, value(SPIN_UNLOCK_A1));
    extraPulse(c_.extraUnlock, SPIN_UNLOCK_B1, SPIN_UNLOCK_C1);
    spinRules_.place(SPIN_LOCK_A1, value(SPIN_LOCK_A1));
    extraPulse(c_.extraLock1, SPIN_LOCK_B2, SPIN_LOCK_C2);
    extraPulse(c_.extraLock2, SPIN_LOCK_D2, SPIN_LOCK_E2);
    for (int editIndex : {SPIN_IGNITION_LOCK_DELAY, SPIN_ARMING_DELAY, SPIN_AUX_PULSE, SPIN_ANTITHEFT_DELAY,
                          SPIN_ANTIHIJACK_DELAY, SPIN_REARM_TIME})
        spinRules_.place(editIndex, value(editIndex));

    if (hooks_.listRemotesAndTokens)
        hooks_.listRemotesAndTokens();
    if (hooks_.setScenarioSecond)
        hooks_.setScenarioSecond(s.item(u"remotes.scenario") == 1);

    showOptions(s);

    // An edit that already showed the number it was given wrote nothing, though the image may
    // hold another one there (a third lock pulse the rules took away): what the pages show is
    // what a write will send.
    EncodeNumbers(collectSettings(), image_, map_);
}

namespace {

// The option boxes of a single bit each, with their settings, in the order decoding sets them.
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

// The radio groups, each shown only while its owning box is ticked.
struct OptionGroup {
    RadioGroup* SettingsControls::*group;
    const char16_t* id;
    QCheckBox* SettingsControls::*owner;
    const char16_t* ownerId;
};

constexpr OptionGroup kOptionGroups[] = {
    {&SettingsControls::sequenceOutput, u"signals.turn.sequence_output", &SettingsControls::sequential,
     u"signals.turn.sequential"},
    {&SettingsControls::antiTheftAuthorisation, u"anti_theft.authorisation", &SettingsControls::antiTheft,
     u"anti_theft.active"},
    {&SettingsControls::antiHijackAuthorisation, u"anti_hijack.authorisation", &SettingsControls::antiHijack,
     u"anti_hijack.active"},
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

}  // namespace

void ImageCodec::showOptions(const Settings& s)
{
    auto on = [&s](const char16_t* id) { return s.isOn(QStringView(id)); };
    auto item = [&s](const char16_t* id) { return s.item(QStringView(id)); };

    c_.antiTheftAuthorisation->setItemIndex(-1);
    c_.antiHijackAuthorisation->setItemIndex(-1);

    // Each box is set before the choices that depend on it, so its rule has run by then.
    for (const OptionBox& o : kOptionBoxes) {
        (c_.*o.box)->setChecked(on(o.id));
        for (const OptionGroup& g : kOptionGroups) {
            if (g.owner == o.box && (c_.*o.box)->isChecked())
                (c_.*g.group)->setItemIndex(item(g.id));
        }
    }
    for (const PolarityPair& p : kPolarityPairs) {
        const bool plus = item(p.id) == 1;
        (c_.*p.ground)->setChecked(!plus);
        (c_.*p.plus)->setChecked(plus);
    }

    // The rules above tick, untick and select on their own; what is shown in the end is the
    // settings as given, with the enabled states the rules gave for the owning boxes. The
    // owners go first, so that their rules run before their groups are set.
    for (const OptionGroup& g : kOptionGroups)
        (c_.*g.owner)->setChecked(on(g.ownerId));
    // Ticks first, so that no untick finds both triggers unticked; settings with neither
    // trigger are shown as they are.
    boxRules_.setKeepTriggersAsSet(true);
    for (const OptionBox& o : kOptionBoxes) {
        if (on(o.id))
            (c_.*o.box)->setChecked(true);
    }
    for (const OptionBox& o : kOptionBoxes)
        (c_.*o.box)->setChecked(on(o.id));
    boxRules_.setKeepTriggersAsSet(false);
    for (const OptionGroup& g : kOptionGroups)
        (c_.*g.group)->setItemIndex(item(g.id));
    // Ticking one box of a polarity pair unticks the other.
    for (const PolarityPair& p : kPolarityPairs)
        (item(p.id) == 1 ? c_.*p.plus : c_.*p.ground)->setChecked(true);
}

Settings ImageCodec::collectSettings() const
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
    s.set(u"remotes.scenario", hooks_.scenarioSecond && hooks_.scenarioSecond() ? 1 : 0);
    return s;
}

bool ImageCodec::EncodeImage()
{
    const Settings s = collectSettings();
    EncodeOptions(s, image_, map_);

    const CodeTexts codes = CodeTextsOf(s);
    if (const std::optional<CodeRefusal> refusal = CheckCodes(codes)) {
        if (dialogs_) {
            dialogs_->message(Dialogs::Icon::Warning, kWarningTitle,
                              CodeRefusalText(refusal->reason));
        }
        CodeEdit* edit = c_.codeAntiTheft;
        switch (refusal->focus) {
        case CodeKind::Program:
            edit = c_.codeProgram;
            break;
        case CodeKind::Emergency:
            edit = c_.codeEmergency;
            break;
        case CodeKind::AntiHijack:
            edit = c_.codeAntiHijack;
            break;
        case CodeKind::AntiTheft:
            break;
        }
        bringToFront(codesPage_);
        edit->setFocus(Qt::OtherFocusReason);
        return false;
    }

    EncodeCodes(s, image_, map_);
    return true;
}

}  // namespace velmora
