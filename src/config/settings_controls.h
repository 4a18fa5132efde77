#pragma once

#include "settings/spin_settings.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QWidget;

namespace velmora {

class CodeEdit;
class RadioGroup;
class SpinEdit;

// The controls of programming pages 1 to 6 that the editing rules, the codec and the
// pulse-diagram requests work with. The pages own them.
struct SettingsControls {
    // Page 1.
    CodeEdit* codeProgram = nullptr;      // ED_KodIProgram
    CodeEdit* codeEmergency = nullptr;    // ED_KodIAwarja
    CodeEdit* codeAntiHijack = nullptr;   // ED_KodKidnaper
    CodeEdit* codeAntiTheft = nullptr;    // ED_KodAntykradziez

    // The fourteen spin edits by EditIndex; slot 0 is unused.
    std::array<SpinEdit*, kSpinEditCount + 1> spin{};
    SpinEdit* spinEdit(int editIndex) const { return spin.at(static_cast<std::size_t>(editIndex)); }

    // Page 2.
    QGroupBox* lockSettings = nullptr;     // GB_UstawieniaZamka
    QGroupBox* unlockTimes = nullptr;      // GB_CzasyOtworz
    QGroupBox* lockTimes = nullptr;        // GB_CzasyZamknij
    QGroupBox* ignitionLockGroup = nullptr;  // GB_ZamykaniePoStacyjce
    QGroupBox* auxGroup = nullptr;         // GroupBox9
    QLabel* unlockDiagram = nullptr;       // IM_Otworz
    QLabel* lockDiagram = nullptr;         // IM_Zamknij
    // Row panels: Panel7 (unlock A1), Panel1 (B1), Panel2 (C1), Panel8 (lock A1), Panel4 (B2),
    // Panel6 (C2), Panel5 (D2), Panel3 (E2).
    QWidget* rowUnlockA1 = nullptr;
    QWidget* rowB1 = nullptr;
    QWidget* rowC1 = nullptr;
    QWidget* rowLockA1 = nullptr;
    QWidget* rowB2 = nullptr;
    QWidget* rowC2 = nullptr;
    QWidget* rowD2 = nullptr;
    QWidget* rowE2 = nullptr;
    QCheckBox* extraUnlock = nullptr;      // CKB_DodatkowyOtworz ("obecny C1")
    QCheckBox* extraLock1 = nullptr;       // CKB_DodatkowyZamknij1 ("obecny C2")
    QCheckBox* extraLock2 = nullptr;       // CKB_DodatkowyZamknij2 ("obecny E2")
    QCheckBox* lockAfterIgnition = nullptr;  // CKB_ZamykaniePoStacyjce
    QCheckBox* auxIsBoot = nullptr;        // CKB_KanakDBagaznik

    // Page 3.
    QCheckBox* confirmBySound = nullptr;        // CKB_SygnalDzwiekowyPotwierdzenie
    QCheckBox* confirmByTurnSignals = nullptr;  // CKB_SygnalKierunkiPotwierdzenie
    QCheckBox* shortDetectionOff = nullptr;     // CKB_KierunkiWylaczanieZwarcia
    QCheckBox* sequential = nullptr;            // CKB_KierunkiSekwencjaOn
    RadioGroup* sequenceOutput = nullptr;       // RAG_SekwencjaWyjscie
    QLabel* sequentialWarning = nullptr;        // Label27

    // Page 4.
    QCheckBox* antiTheft = nullptr;               // CKB_Antykradziez
    RadioGroup* antiTheftAuthorisation = nullptr;  // RAG_AntykradziezAutoryzacja
    QGroupBox* antiTheftDelayGroup = nullptr;     // GB_AntykradziezCzas
    QLabel* antiTheftDelayCaption = nullptr;      // LAB_OpisCzasZwlokiBlok
    QLabel* antiTheftDelayUnit = nullptr;         // LAB_JedCzasZwlokiBlok
    QGroupBox* antiTheftIgnitionGroup = nullptr;  // GB_AntykradziezStacyjka
    QCheckBox* antiTheftIgnitionSignal = nullptr;  // CKB_AntykradziezStacyjkaOn

    // Page 5.
    QCheckBox* antiHijack = nullptr;               // CKB_Antynapad
    RadioGroup* antiHijackAuthorisation = nullptr;  // RAG_AntynapadAutoryzacja
    QGroupBox* antiHijackDelayGroup = nullptr;     // GB_AntynapadCzas
    QLabel* antiHijackDelayCaption = nullptr;      // LAB_OpisCzasZwlokiAntynap
    QLabel* antiHijackDelayUnit = nullptr;         // LAB_JedCzasZwlokiAntynap
    QLabel* antiHijackDelayNote = nullptr;         // LAB_OpisZwlokiAntynapad
    QGroupBox* triggerGroup = nullptr;             // GB_WyzwalanieKid
    QCheckBox* trigger1 = nullptr;                 // CKB_WyzwKidKr1
    QCheckBox* trigger2 = nullptr;                 // CKB_WyzwKidKr2

    // Page 6.
    QCheckBox* rearming = nullptr;          // CKB_Dozbrajanie
    QLabel* rearmCaption = nullptr;         // Label28
    QLabel* rearmUnit = nullptr;            // Label32
    QGroupBox* doorSwitchGroup = nullptr;   // GroupBox8
    QCheckBox* door1Ground = nullptr;       // CKB_Kr1_masa
    QCheckBox* door1Plus = nullptr;         // CKB_Kr1_plus
    QCheckBox* door2Ground = nullptr;       // CKB_Kr2_masa
    QCheckBox* door2Plus = nullptr;         // CKB_Kr2_plus
};

}  // namespace velmora
