#include "config/image_codec.h"

#include "config/check_box_rules.h"
#include "config/code_checks.h"
#include "config/code_edit.h"
#include "config/device_image.h"
#include "config/encodings.h"
#include "config/memory_map.h"
#include "config/option_controls.h"
#include "config/radio_group.h"
#include "config/settings_controls.h"
#include "config/spin_edit_rules.h"
#include "config/spin_settings.h"
#include "platform/dialogs.h"

#include <QCheckBox>
#include <QTabWidget>

namespace velmora {

namespace of = option_flags;

namespace {

constexpr std::uint8_t kSecondScenario = 2;

const QString kCodesEqual = QStringLiteral("Kody muszą być różne od siebie.");
const QString kCodeAllZeros = QStringLiteral("Kody nie może być równy \"00000\".");

QString codeText(const DeviceImage& image, std::size_t offset)
{
    return QString::fromStdString(CodeToText(image, offset));
}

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
    c_.codeProgram->setText(codeText(image_, map_[MAP_CODE_PROGRAM]));
    c_.codeAntiHijack->setText(codeText(image_, map_[MAP_CODE_ANTIHIJACK]));
    c_.codeAntiTheft->setText(codeText(image_, map_[MAP_CODE_ANTITHEFT]));
    c_.codeEmergency->setText(codeText(image_, map_[MAP_CODE_EMERGENCY]));

    auto value = [this](int editIndex) { return SpinValueFromImage(image_, map_, editIndex); };
    // Both numbers of an extra pulse are read before its presence box runs its rule, which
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
        hooks_.setScenarioSecond(image_.byte(map_[MAP_REMOTE_SCENARIO]) == kSecondScenario);

    DecodeOptionFlags();

    if (rebuildEventList && hooks_.listHistory)
        hooks_.listHistory();
}

void ImageCodec::DecodeOptionFlags()
{
    const std::uint32_t f = image_.word24(map_[MAP_FLAGS]);
    auto bit = [f](std::uint32_t mask) { return (f & mask) != 0; };

    c_.antiTheftAuthorisation->setItemIndex(-1);
    c_.antiHijackAuthorisation->setItemIndex(-1);

    // Each box is set before the bits that depend on it, so its rule has run by then.
    c_.confirmBySound->setChecked(bit(of::ConfirmBySound));
    c_.confirmByTurnSignals->setChecked(bit(of::ConfirmByTurnSignals));
    c_.shortDetectionOff->setChecked(bit(of::TurnSignalShortDetectionOff));
    c_.sequential->setChecked(bit(of::SequentialTurnSignals));
    if (c_.sequential->isChecked())
        c_.sequenceOutput->setItemIndex(bit(of::SequenceContinuous) ? 0 : 1);
    c_.rearming->setChecked(bit(of::Rearming));
    c_.lockAfterIgnition->setChecked(bit(of::LockAfterIgnition));
    c_.antiTheft->setChecked(bit(of::AntiTheft));
    if (c_.antiTheft->isChecked()) {
        if (bit(1u << of::AntiTheftAuthorisationShift))
            c_.antiTheftAuthorisation->setItemIndex(0);
        if (bit(2u << of::AntiTheftAuthorisationShift))
            c_.antiTheftAuthorisation->setItemIndex(c_.antiTheftAuthorisation->itemIndex() + 2);
    }
    c_.antiTheftIgnitionSignal->setChecked(bit(of::AntiTheftIgnitionSignal));
    c_.antiHijack->setChecked(bit(of::AntiHijack));
    if (c_.antiHijack->isChecked()) {
        if (bit(1u << of::AntiHijackAuthorisationShift))
            c_.antiHijackAuthorisation->setItemIndex(0);
        if (bit(2u << of::AntiHijackAuthorisationShift))
            c_.antiHijackAuthorisation->setItemIndex(c_.antiHijackAuthorisation->itemIndex() + 2);
    }
    c_.trigger1->setChecked(bit(of::AntiHijackByDoorSwitch1));
    c_.trigger2->setChecked(bit(of::AntiHijackByDoorSwitch2));
    c_.auxIsBoot->setChecked(bit(of::AuxChannelIsBoot));
    const bool door1Plus = bit(of::DoorSwitch1Plus);
    c_.door1Ground->setChecked(!door1Plus);
    c_.door1Plus->setChecked(door1Plus);
    const bool door2Plus = bit(of::DoorSwitch2Plus);
    c_.door2Ground->setChecked(!door2Plus);
    c_.door2Plus->setChecked(door2Plus);

    // The rules above tick, untick and select on their own; what is shown in the end is the
    // stored word, with the enabled states the rules gave for the owning boxes.
    showOptions(OptionControlsFromFlags(f));
}

void ImageCodec::showOptions(const OptionControls& shown)
{
    c_.confirmBySound->setChecked(shown.confirmBySound);
    c_.confirmByTurnSignals->setChecked(shown.confirmByTurnSignals);
    c_.sequential->setChecked(shown.sequential);
    c_.shortDetectionOff->setChecked(shown.shortDetectionOff);
    c_.sequenceOutput->setItemIndex(shown.sequenceItem);
    c_.rearming->setChecked(shown.rearming);
    c_.lockAfterIgnition->setChecked(shown.lockAfterIgnition);
    c_.antiTheft->setChecked(shown.antiTheft);
    c_.antiTheftAuthorisation->setItemIndex(shown.antiTheftAuthorisation);
    c_.antiTheftIgnitionSignal->setChecked(shown.antiTheftIgnitionSignal);
    c_.antiHijack->setChecked(shown.antiHijack);
    c_.antiHijackAuthorisation->setItemIndex(shown.antiHijackAuthorisation);
    // Ticks first, so that no untick finds both triggers unticked; a word with neither
    // trigger set is shown as it is.
    boxRules_.setKeepTriggersAsSet(true);
    if (shown.trigger1)
        c_.trigger1->setChecked(true);
    if (shown.trigger2)
        c_.trigger2->setChecked(true);
    c_.trigger1->setChecked(shown.trigger1);
    c_.trigger2->setChecked(shown.trigger2);
    boxRules_.setKeepTriggersAsSet(false);
    c_.auxIsBoot->setChecked(shown.auxIsBoot);
    // Ticking one box of a polarity pair unticks the other.
    (shown.door1Plus ? c_.door1Plus : c_.door1Ground)->setChecked(true);
    (shown.door2Plus ? c_.door2Plus : c_.door2Ground)->setChecked(true);
}

OptionControls ImageCodec::optionControls() const
{
    OptionControls o;
    o.confirmBySound = c_.confirmBySound->isChecked();
    o.confirmByTurnSignals = c_.confirmByTurnSignals->isChecked();
    o.shortDetectionOff = c_.shortDetectionOff->isChecked();
    o.sequential = c_.sequential->isChecked();
    o.sequenceItem = c_.sequenceOutput->itemIndex();
    o.rearming = c_.rearming->isChecked();
    o.lockAfterIgnition = c_.lockAfterIgnition->isChecked();
    o.antiTheft = c_.antiTheft->isChecked();
    o.antiTheftAuthorisation = c_.antiTheftAuthorisation->itemIndex();
    o.antiTheftIgnitionSignal = c_.antiTheftIgnitionSignal->isChecked();
    o.antiHijack = c_.antiHijack->isChecked();
    o.antiHijackAuthorisation = c_.antiHijackAuthorisation->itemIndex();
    o.trigger1 = c_.trigger1->isChecked();
    o.trigger2 = c_.trigger2->isChecked();
    o.auxIsBoot = c_.auxIsBoot->isChecked();
    // A clear bit means triggering by ground; the ground boxes are not read.
    o.door1Plus = c_.door1Plus->isChecked();
    o.door2Plus = c_.door2Plus->isChecked();
    return o;
}

void ImageCodec::EncodeOptionFlags()
{
    const std::uint32_t f = FlagsFromOptionControls(optionControls(), image_.word24(map_[MAP_FLAGS]));
    image_.setWord24(map_[MAP_FLAGS], f);
    image_.setWord24(map_[MAP_FLAGS_COPY], f);
}

bool ImageCodec::EncodeImage()
{
    EncodeOptionFlags();

    image_.setByte(map_[MAP_REMOTE_SCENARIO], 0);
    if (hooks_.scenarioSecond && hooks_.scenarioSecond())
        image_.setByte(map_[MAP_REMOTE_SCENARIO], kSecondScenario);

    const CodeTexts codes{c_.codeProgram->text().toStdString(), c_.codeEmergency->text().toStdString(),
                          c_.codeAntiHijack->text().toStdString(), c_.codeAntiTheft->text().toStdString()};
    if (const std::optional<CodeRefusal> refusal = CheckCodes(codes)) {
        if (dialogs_) {
            dialogs_->message(Dialogs::Icon::Warning, kWarningTitle,
                              refusal->reason == CodeRefusal::Reason::CodesEqual ? kCodesEqual : kCodeAllZeros);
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

    TextToCode(image_, map_[MAP_CODE_PROGRAM], codes.program);
    TextToCode(image_, map_[MAP_CODE_EMERGENCY], codes.emergency);
    TextToCode(image_, map_[MAP_CODE_ANTIHIJACK], codes.antiHijack);
    TextToCode(image_, map_[MAP_CODE_ANTITHEFT], codes.antiTheft);
    return true;
}

}  // namespace velmora
