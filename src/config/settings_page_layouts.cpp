#include "config/settings_page_layouts.h"

#include "config/code_edit.h"
#include "config/page_widgets.h"
#include "config/radio_group.h"
#include "config/settings_controls.h"
#include "config/spin_edit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <utility>

namespace velmora {

namespace {

// The page has no parent, so the caller owns it until a tab widget adopts it; SettingsPages
// deletes a page that still has no parent. The object name carries the number: 3 gives TabSheet3.
QWidget* newPage(int number)
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet%1").arg(number));
    return page;
}

// Takes the width from the edit's own font: with digits 8 pixels wide it becomes 8 * 16 + 16 = 144
// pixels. It is worked out once, so a font set afterwards would not change it.
CodeEdit* makeCodeEdit(const char* name)
{
    auto* edit = new CodeEdit;
    edit->setObjectName(QString::fromLatin1(name));
    // Room for the longest code a unit can hold (fifteen digits).
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0")) * 16 + 16);
    return edit;
}

// Copies the widget's font, alters the copy and hands it back. Altering the copy alone would have
// no effect, and a fresh QFont would lose the family and size.
void setBold(QWidget* w)
{
    QFont f = w->font();
    f.setBold(true);
    w->setFont(f);
}

}  // namespace

QWidget* BuildCodesPage(SettingsControls& c)
{
    QWidget* page = newPage(1);
    auto* title = MakeLabel("LAB_ZmianaHasel", SettingGroup("codes.program"));
    setBold(title);

    c.codeProgram = makeCodeEdit("ED_KodIProgram");
    c.codeEmergency = makeCodeEdit("ED_KodIAwarja");
    c.codeAntiHijack = makeCodeEdit("ED_KodKidnaper");
    c.codeAntiTheft = makeCodeEdit("ED_KodAntykradziez");

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);
    const std::pair<CodeEdit*, const char*> rows[] = {
        {c.codeProgram, "codes.program"},
        {c.codeEmergency, "codes.emergency"},
        {c.codeAntiHijack, "codes.anti_hijack"},
        {c.codeAntiTheft, "codes.anti_theft"},
    };
    int row = 0;
    for (const auto& [edit, id] : rows) {
        auto* caption = new QLabel(SettingCaption(id) + QLatin1Char(':'));
        TagSettingCaption(caption, id);
        PlaceSetting(edit, id);
        caption->setBuddy(edit);
        grid->addWidget(caption, row, 0);
        grid->addWidget(edit, row, 1);
        ++row;
    }
    grid->setColumnStretch(2, 1);

    auto* note = new QLabel(QCoreApplication::translate("velmora::SettingsPages",
                                                        "Każdy kod to do 5 cyfr; kody muszą być różne od siebie."));

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addWidget(title);
    layout->addSpacing(12);
    layout->addLayout(grid);
    layout->addSpacing(12);
    layout->addWidget(note);
    layout->addStretch(1);
    return page;
}

QWidget* BuildSignalsPage(SettingsControls& c)
{
    QWidget* page = newPage(3);

    auto* confirm = MakeGroupBox("GB_Potwierdzanie", SettingGroup("signals.confirm.sound"));
    c.confirmBySound = MakeSettingCheckBox("CKB_SygnalDzwiekowyPotwierdzenie", "signals.confirm.sound");
    c.confirmByTurnSignals = MakeSettingCheckBox("CKB_SygnalKierunkiPotwierdzenie", "signals.confirm.turn_signals");
    auto* confirmLayout = new QVBoxLayout(confirm);
    confirmLayout->addWidget(c.confirmBySound);
    confirmLayout->addWidget(c.confirmByTurnSignals);
    confirmLayout->addStretch(1);

    auto* turn = MakeGroupBox("GB_Kierunkowskazy", SettingGroup("signals.turn.sequential"));
    c.shortDetectionOff = MakeSettingCheckBox("CKB_KierunkiWylaczanieZwarcia", "signals.turn.short_detection_off");
    c.sequential = MakeSettingCheckBox("CKB_KierunkiSekwencjaOn", "signals.turn.sequential");
    c.sequenceOutput = MakeSettingRadioGroup("RAG_SekwencjaWyjscie", "signals.turn.sequence_output");
    auto* turnLayout = new QVBoxLayout(turn);
    turnLayout->addWidget(c.shortDetectionOff);
    turnLayout->addWidget(c.sequential);
    turnLayout->addWidget(c.sequenceOutput);
    turnLayout->addStretch(1);

    c.sequentialWarning = MakeLabel("Label27", QString());
    QPalette warningPalette = c.sequentialWarning->palette();
    warningPalette.setColor(QPalette::WindowText, Qt::red);
    c.sequentialWarning->setPalette(warningPalette);
    c.sequentialWarning->hide();

    auto* top = new QHBoxLayout;
    top->addWidget(confirm, 1);
    top->addWidget(turn, 2);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addLayout(top);
    layout->addSpacing(8);
    layout->addWidget(c.sequentialWarning);
    layout->addStretch(1);
    return page;
}

QWidget* BuildAntiTheftPage(SettingsControls& c)
{
    QWidget* page = newPage(4);
    c.antiTheft = MakeSettingCheckBox("CKB_Antykradziez", "anti_theft.active");
    setBold(c.antiTheft);

    c.antiTheftAuthorisation = MakeSettingRadioGroup("RAG_AntykradziezAutoryzacja", "anti_theft.authorisation");

    c.antiTheftDelayGroup = MakeGroupBox("GB_AntykradziezCzas", SettingGroup("anti_theft.delay_s"));
    c.antiTheftDelayCaption = MakeLabel("LAB_OpisCzasZwlokiBlok", SettingCaption("anti_theft.delay_s") + QLatin1Char(':'));
    c.spin[SPIN_ANTITHEFT_DELAY] = MakeSpinEdit(SPIN_ANTITHEFT_DELAY);
    c.antiTheftDelayUnit = MakeLabel("LAB_JedCzasZwlokiBlok", SettingUnit("anti_theft.delay_s"));
    auto* delayLayout = new QVBoxLayout(c.antiTheftDelayGroup);
    delayLayout->addLayout(
        MakeValueRow(c.antiTheftDelayCaption, c.spin[SPIN_ANTITHEFT_DELAY], c.antiTheftDelayUnit));
    delayLayout->addStretch(1);

    c.antiTheftIgnitionGroup = MakeGroupBox("GB_AntykradziezStacyjka", SettingGroup("anti_theft.ignition_signal"));
    c.antiTheftIgnitionSignal = MakeSettingCheckBox("CKB_AntykradziezStacyjkaOn", "anti_theft.ignition_signal");
    auto* ignitionLayout = new QVBoxLayout(c.antiTheftIgnitionGroup);
    ignitionLayout->addWidget(c.antiTheftIgnitionSignal);
    ignitionLayout->addStretch(1);

    EnableWithSetting(c.antiTheftDelayGroup, "anti_theft.delay_s");
    EnableWithSetting(c.antiTheftDelayCaption, "anti_theft.delay_s");
    EnableWithSetting(c.antiTheftDelayUnit, "anti_theft.delay_s");
    EnableWithSetting(c.antiTheftIgnitionGroup, "anti_theft.ignition_signal");

    auto* right = new QVBoxLayout;
    right->addWidget(c.antiTheftDelayGroup);
    right->addWidget(c.antiTheftIgnitionGroup);
    auto* row = new QHBoxLayout;
    row->addWidget(c.antiTheftAuthorisation, 1);
    row->addLayout(right, 1);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(c.antiTheft);
    layout->addSpacing(6);
    layout->addLayout(row);
    layout->addStretch(1);
    return page;
}

QWidget* BuildAntiHijackPage(SettingsControls& c)
{
    QWidget* page = newPage(5);
    c.antiHijack = MakeSettingCheckBox("CKB_Antynapad", "anti_hijack.active");
    setBold(c.antiHijack);

    c.antiHijackAuthorisation = MakeSettingRadioGroup("RAG_AntynapadAutoryzacja", "anti_hijack.authorisation");

    c.triggerGroup = MakeGroupBox("GB_WyzwalanieKid", SettingGroup("anti_hijack.trigger.door_switch_1"));
    c.trigger1 = MakeSettingCheckBox("CKB_WyzwKidKr1", "anti_hijack.trigger.door_switch_1");
    c.trigger2 = MakeSettingCheckBox("CKB_WyzwKidKr2", "anti_hijack.trigger.door_switch_2");
    auto* triggerLayout = new QVBoxLayout(c.triggerGroup);
    triggerLayout->addWidget(c.trigger1);
    triggerLayout->addWidget(c.trigger2);
    triggerLayout->addStretch(1);

    c.antiHijackDelayGroup = MakeGroupBox("GB_AntynapadCzas", SettingGroup("anti_hijack.delay_s"));
    c.antiHijackDelayCaption = MakeLabel("LAB_OpisCzasZwlokiAntynap", SettingCaption("anti_hijack.delay_s") + QLatin1Char(':'));
    c.spin[SPIN_ANTIHIJACK_DELAY] = MakeSpinEdit(SPIN_ANTIHIJACK_DELAY);
    c.antiHijackDelayUnit = MakeLabel("LAB_JedCzasZwlokiAntynap", SettingUnit("anti_hijack.delay_s"));
    c.antiHijackDelayNote = MakeLabel("LAB_OpisZwlokiAntynapad", QString());
    auto* delayLayout = new QVBoxLayout(c.antiHijackDelayGroup);
    delayLayout->addLayout(
        MakeValueRow(c.antiHijackDelayCaption, c.spin[SPIN_ANTIHIJACK_DELAY], c.antiHijackDelayUnit));
    delayLayout->addSpacing(4);
    delayLayout->addWidget(c.antiHijackDelayNote);

    EnableWithSetting(c.antiHijackDelayGroup, "anti_hijack.delay_s");
    EnableWithSetting(c.antiHijackDelayCaption, "anti_hijack.delay_s");
    EnableWithSetting(c.antiHijackDelayUnit, "anti_hijack.delay_s");
    EnableWithSetting(c.antiHijackDelayNote, "anti_hijack.delay_s");
    EnableWithSetting(c.triggerGroup, "anti_hijack.trigger.door_switch_1");

    auto* row = new QHBoxLayout;
    row->addWidget(c.antiHijackAuthorisation, 1);
    row->addWidget(c.triggerGroup, 1);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(c.antiHijack);
    layout->addSpacing(6);
    layout->addLayout(row);
    layout->addWidget(c.antiHijackDelayGroup);
    layout->addStretch(1);
    return page;
}

QWidget* BuildArmingPage(SettingsControls& c)
{
    QWidget* page = newPage(6);

    auto* delayGroup = MakeGroupBox("GB_CzasZwlokiUzbrajania", SettingGroup("arming.delay_s"));
    c.spin[SPIN_ARMING_DELAY] = MakeSpinEdit(SPIN_ARMING_DELAY);
    auto* delayLayout = new QVBoxLayout(delayGroup);
    delayLayout->addLayout(MakeValueRow(MakeLabel(nullptr, SettingCaption("arming.delay_s") + QLatin1Char(':')),
                                        c.spin[SPIN_ARMING_DELAY], MakeLabel(nullptr, SettingUnit("arming.delay_s"))));
    delayLayout->addStretch(1);

    auto* rearmGroup = MakeGroupBox("GB_PonowneUzbrojenie", SettingGroup("arming.rearm"));
    c.rearming = MakeSettingCheckBox("CKB_Dozbrajanie", "arming.rearm");
    c.rearmCaption = MakeLabel("Label28", SettingCaption("arming.rearm_s") + QLatin1Char(':'));
    c.spin[SPIN_REARM_TIME] = MakeSpinEdit(SPIN_REARM_TIME);
    c.rearmUnit = MakeLabel("Label32", SettingUnit("arming.rearm_s"));
    EnableWithSetting(c.rearmCaption, "arming.rearm_s");
    EnableWithSetting(c.rearmUnit, "arming.rearm_s");
    auto* rearmLayout = new QVBoxLayout(rearmGroup);
    rearmLayout->addWidget(c.rearming);
    rearmLayout->addLayout(MakeValueRow(c.rearmCaption, c.spin[SPIN_REARM_TIME], c.rearmUnit));
    rearmLayout->addStretch(1);

    c.doorSwitchGroup = MakeGroupBox("GroupBox8", SettingGroup("arming.door_switch_1"));
    // A box per choice, captioned with the setting and the choice.
    auto polarityBox = [](const char* name, const char* id, int item) {
        QCheckBox* box = MakeCheckBox(name, SettingCaption(id) + QLatin1Char(' ') + SettingChoiceCaption(id, item));
        TagSettingCaption(box, id);
        PlaceSettingItem(box, id, item);
        return box;
    };
    c.door1Ground = polarityBox("CKB_Kr1_masa", "arming.door_switch_1", 0);
    c.door1Plus = polarityBox("CKB_Kr1_plus", "arming.door_switch_1", 1);
    c.door2Ground = polarityBox("CKB_Kr2_masa", "arming.door_switch_2", 0);
    c.door2Plus = polarityBox("CKB_Kr2_plus", "arming.door_switch_2", 1);
    auto* doorLayout = new QGridLayout(c.doorSwitchGroup);
    doorLayout->addWidget(c.door1Ground, 0, 0);
    doorLayout->addWidget(c.door1Plus, 1, 0);
    doorLayout->addWidget(c.door2Ground, 0, 1);
    doorLayout->addWidget(c.door2Plus, 1, 1);
    doorLayout->setHorizontalSpacing(24);
    // Shown by the window for units that have the setting.
    c.doorSwitchGroup->hide();

    auto* row = new QHBoxLayout;
    row->addWidget(delayGroup, 1);
    row->addWidget(rearmGroup, 1);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addLayout(row);
    layout->addWidget(c.doorSwitchGroup);
    layout->addStretch(1);
    return page;
}

}  // namespace velmora
