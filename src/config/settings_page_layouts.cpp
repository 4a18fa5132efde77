#include "config/settings_page_layouts.h"

#include "config/code_edit.h"
#include "config/page_widgets.h"
#include "config/radio_group.h"
#include "config/settings_controls.h"
#include "config/spin_edit.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <tuple>

namespace velmora {

namespace {

const QStringList kAuthorisationItems = {
    QStringLiteral("autoryzacja kodem z przycisku"),
    QStringLiteral("autoryzacja tokenem"),
    QStringLiteral("autoryzacja kodem lub tokenem"),
};

QWidget* newPage(int number)
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet%1").arg(number));
    return page;
}

CodeEdit* makeCodeEdit(const char* name)
{
    auto* edit = new CodeEdit;
    edit->setObjectName(QString::fromLatin1(name));
    // Room for the longest code a unit can hold (fifteen digits).
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0")) * 16 + 16);
    return edit;
}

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
    auto* title = MakeLabel("LAB_ZmianaHasel", QStringLiteral("Zmiana haseł centrali alarmowej"));
    setBold(title);

    c.codeProgram = makeCodeEdit("ED_KodIProgram");
    c.codeEmergency = makeCodeEdit("ED_KodIAwarja");
    c.codeAntiHijack = makeCodeEdit("ED_KodKidnaper");
    c.codeAntiTheft = makeCodeEdit("ED_KodAntykradziez");

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);
    const std::tuple<QString, CodeEdit*, const char*> rows[] = {
        {QStringLiteral("Kod wejścia w programowanie przyciskiem:"), c.codeProgram, "codes.program"},
        {QStringLiteral("Kod awaryjnego wyłączenia alarmu:"), c.codeEmergency, "codes.emergency"},
        {QStringLiteral("Kod autoryzacji blokady antynapadowej:"), c.codeAntiHijack, "codes.anti_hijack"},
        {QStringLiteral("Kod autoryzacji blokady przeciwkradzieżowej:"), c.codeAntiTheft, "codes.anti_theft"},
    };
    int row = 0;
    for (const auto& [text, edit, id] : rows) {
        auto* caption = new QLabel(text);
        TagSettingCaption(caption, id);
        caption->setBuddy(edit);
        grid->addWidget(caption, row, 0);
        grid->addWidget(edit, row, 1);
        ++row;
    }
    grid->setColumnStretch(2, 1);

    auto* note = new QLabel(QStringLiteral("Każdy kod to do 5 cyfr; kody muszą być różne od siebie."));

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

    auto* confirm = MakeGroupBox("GB_Potwierdzanie", QStringLiteral("Potwierdzanie uzbrojenia i rozbrojenia"));
    c.confirmBySound = MakeCheckBox("CKB_SygnalDzwiekowyPotwierdzenie", QStringLiteral("sygnałem dźwiękowym"));
    c.confirmByTurnSignals = MakeCheckBox("CKB_SygnalKierunkiPotwierdzenie", QStringLiteral("kierunkowskazami"));
    auto* confirmLayout = new QVBoxLayout(confirm);
    confirmLayout->addWidget(c.confirmBySound);
    confirmLayout->addWidget(c.confirmByTurnSignals);
    confirmLayout->addStretch(1);

    auto* turn = MakeGroupBox("GB_Kierunkowskazy", QStringLiteral("Kierunkowskazy"));
    c.shortDetectionOff = MakeCheckBox("CKB_KierunkiWylaczanieZwarcia",
                                       QStringLiteral("wyłącza wykrywanie zwarcia na kierunkowskazach"));
    c.sequential = MakeCheckBox("CKB_KierunkiSekwencjaOn", QStringLiteral("włącz sterowanie sekwencyjne"));
    c.sequenceOutput = new RadioGroup(QStringLiteral("RAG_SekwencjaWyjscie"),
                                      QStringLiteral("Wyjście sterowania sekwencyjnego"),
                                      {QStringLiteral("sygnał ciągły na czas działania kierunkowskazów"),
                                       QStringLiteral("250 ms sygnał na zmianę stanu kierunkowskazów")});
    c.sequenceOutput->setEnabled(false);
    TagSettingCaption(c.confirmBySound, "signals.confirm.sound");
    TagSettingCaption(c.confirmByTurnSignals, "signals.confirm.turn_signals");
    TagSettingCaption(c.shortDetectionOff, "signals.turn.short_detection_off");
    TagSettingCaption(c.sequential, "signals.turn.sequential");
    TagSettingCaption(c.sequenceOutput, "signals.turn.sequence_output");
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
    c.antiTheft = MakeCheckBox("CKB_Antykradziez", QStringLiteral("Blokada przeciwkradzieżowa aktywna"));
    setBold(c.antiTheft);

    c.antiTheftAuthorisation = new RadioGroup(QStringLiteral("RAG_AntykradziezAutoryzacja"),
                                              QStringLiteral("Autoryzacja blokady"), kAuthorisationItems);

    c.antiTheftDelayGroup = MakeGroupBox("GB_AntykradziezCzas", QStringLiteral("Ustawianie czasu zwłoki"));
    c.antiTheftDelayCaption = MakeLabel("LAB_OpisCzasZwlokiBlok", QStringLiteral("Czas zwłoki włączenia blokady:"));
    c.spin[SPIN_ANTITHEFT_DELAY] = MakeSpinEdit(SPIN_ANTITHEFT_DELAY);
    c.antiTheftDelayUnit = MakeLabel("LAB_JedCzasZwlokiBlok", QStringLiteral("sek."));
    auto* delayLayout = new QVBoxLayout(c.antiTheftDelayGroup);
    delayLayout->addLayout(
        MakeValueRow(c.antiTheftDelayCaption, c.spin[SPIN_ANTITHEFT_DELAY], c.antiTheftDelayUnit));
    delayLayout->addStretch(1);

    c.antiTheftIgnitionGroup = MakeGroupBox("GB_AntykradziezStacyjka",
                                            QStringLiteral("Włączenie stacyjki przy aktywnej blokadzie"));
    c.antiTheftIgnitionSignal = MakeCheckBox("CKB_AntykradziezStacyjkaOn",
                                             QStringLiteral("sygnalizacja świetlna i dźwiękowa"));
    TagSettingCaption(c.antiTheft, "anti_theft.active");
    TagSettingCaption(c.antiTheftAuthorisation, "anti_theft.authorisation");
    TagSettingCaption(c.antiTheftIgnitionSignal, "anti_theft.ignition_signal");
    auto* ignitionLayout = new QVBoxLayout(c.antiTheftIgnitionGroup);
    ignitionLayout->addWidget(c.antiTheftIgnitionSignal);
    ignitionLayout->addStretch(1);

    for (QWidget* w : std::initializer_list<QWidget*>{
             c.antiTheftAuthorisation, c.antiTheftDelayGroup, c.antiTheftIgnitionGroup, c.antiTheftDelayCaption,
             c.antiTheftIgnitionSignal, c.spin[SPIN_ANTITHEFT_DELAY], c.antiTheftDelayUnit})
        w->setEnabled(false);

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
    c.antiHijack = MakeCheckBox("CKB_Antynapad", QStringLiteral("Blokada antynapadowa aktywna"));
    setBold(c.antiHijack);

    c.antiHijackAuthorisation = new RadioGroup(QStringLiteral("RAG_AntynapadAutoryzacja"),
                                               QStringLiteral("Autoryzacja blokady"), kAuthorisationItems);

    c.triggerGroup = MakeGroupBox("GB_WyzwalanieKid", QStringLiteral("Wyzwalanie blokady antynapadowej"));
    c.trigger1 = MakeCheckBox("CKB_WyzwKidKr1", QStringLiteral("wejście krańcówki numer 1 (7)"));
    c.trigger2 = MakeCheckBox("CKB_WyzwKidKr2", QStringLiteral("wejście krańcówki numer 2 (71)"));
    TagSettingCaption(c.antiHijack, "anti_hijack.active");
    TagSettingCaption(c.antiHijackAuthorisation, "anti_hijack.authorisation");
    TagSettingCaption(c.trigger1, "anti_hijack.trigger.door_switch_1");
    TagSettingCaption(c.trigger2, "anti_hijack.trigger.door_switch_2");
    auto* triggerLayout = new QVBoxLayout(c.triggerGroup);
    triggerLayout->addWidget(c.trigger1);
    triggerLayout->addWidget(c.trigger2);
    triggerLayout->addStretch(1);

    c.antiHijackDelayGroup = MakeGroupBox("GB_AntynapadCzas", QStringLiteral("Ustawianie czasu zwłoki"));
    c.antiHijackDelayCaption = MakeLabel("LAB_OpisCzasZwlokiAntynap", QStringLiteral("Czas zwłoki włączenia blokady:"));
    c.spin[SPIN_ANTIHIJACK_DELAY] = MakeSpinEdit(SPIN_ANTIHIJACK_DELAY);
    c.antiHijackDelayUnit = MakeLabel("LAB_JedCzasZwlokiAntynap", QStringLiteral("sek."));
    c.antiHijackDelayNote = MakeLabel("LAB_OpisZwlokiAntynapad", QString());
    auto* delayLayout = new QVBoxLayout(c.antiHijackDelayGroup);
    delayLayout->addLayout(
        MakeValueRow(c.antiHijackDelayCaption, c.spin[SPIN_ANTIHIJACK_DELAY], c.antiHijackDelayUnit));
    delayLayout->addSpacing(4);
    delayLayout->addWidget(c.antiHijackDelayNote);

    for (QWidget* w : std::initializer_list<QWidget*>{
             c.antiHijackAuthorisation, c.antiHijackDelayGroup, c.antiHijackDelayCaption,
             c.spin[SPIN_ANTIHIJACK_DELAY], c.antiHijackDelayNote, c.antiHijackDelayUnit, c.triggerGroup,
             c.trigger1, c.trigger2})
        w->setEnabled(false);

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

    auto* delayGroup = MakeGroupBox("GB_CzasZwlokiUzbrajania", QStringLiteral("Czas zwłoki przy uzbrajaniu"));
    c.spin[SPIN_ARMING_DELAY] = MakeSpinEdit(SPIN_ARMING_DELAY);
    auto* delayLayout = new QVBoxLayout(delayGroup);
    delayLayout->addLayout(MakeValueRow(MakeLabel(nullptr, QStringLiteral("Czas zwłoki od uzbrojenia:")),
                                        c.spin[SPIN_ARMING_DELAY], MakeLabel(nullptr, QStringLiteral("sek."))));
    delayLayout->addStretch(1);

    auto* rearmGroup = MakeGroupBox("GB_PonowneUzbrojenie", QStringLiteral("Ponowne uzbrojenie"));
    c.rearming = MakeCheckBox("CKB_Dozbrajanie", QStringLiteral("ponowne uzbrojenie aktywne"));
    c.rearmCaption = MakeLabel("Label28", QStringLiteral("Czas ponownego uzbrojenia:"));
    c.spin[SPIN_REARM_TIME] = MakeSpinEdit(SPIN_REARM_TIME);
    c.rearmUnit = MakeLabel("Label32", QStringLiteral("sek."));
    c.rearmCaption->setEnabled(false);
    c.rearmUnit->setEnabled(false);
    auto* rearmLayout = new QVBoxLayout(rearmGroup);
    rearmLayout->addWidget(c.rearming);
    rearmLayout->addLayout(MakeValueRow(c.rearmCaption, c.spin[SPIN_REARM_TIME], c.rearmUnit));
    rearmLayout->addStretch(1);

    c.doorSwitchGroup = MakeGroupBox("GroupBox8", QStringLiteral("Ustawienia krańcówek"));
    c.door1Ground = MakeCheckBox("CKB_Kr1_masa", QStringLiteral("krańcówka 1 wyzwalana masą"));
    c.door1Plus = MakeCheckBox("CKB_Kr1_plus", QStringLiteral("krańcówka 1 wyzwalana plusem"));
    c.door2Ground = MakeCheckBox("CKB_Kr2_masa", QStringLiteral("krańcówka 2 wyzwalana masą"));
    c.door2Plus = MakeCheckBox("CKB_Kr2_plus", QStringLiteral("krańcówka 2 wyzwalana plusem"));
    TagSettingCaption(c.rearming, "arming.rearm");
    TagSettingCaption(c.door1Ground, "arming.door_switch_1");
    TagSettingCaption(c.door1Plus, "arming.door_switch_1");
    TagSettingCaption(c.door2Ground, "arming.door_switch_2");
    TagSettingCaption(c.door2Plus, "arming.door_switch_2");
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
