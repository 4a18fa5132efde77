#pragma once

#include <cstdint>

namespace velmora {

// What the option check boxes and radio groups of pages 2 to 6 show. Radio groups hold an
// item index, -1 when no item is chosen.
struct OptionControls {
    bool confirmBySound = false;             // CKB_SygnalDzwiekowyPotwierdzenie
    bool confirmByTurnSignals = false;       // CKB_SygnalKierunkiPotwierdzenie
    bool shortDetectionOff = false;          // CKB_KierunkiWylaczanieZwarcia
    bool sequential = false;                 // CKB_KierunkiSekwencjaOn
    int sequenceItem = -1;                   // RAG_SekwencjaWyjscie
    bool rearming = false;                   // CKB_Dozbrajanie
    bool lockAfterIgnition = false;          // CKB_ZamykaniePoStacyjce
    bool antiTheft = false;                  // CKB_Antykradziez
    int antiTheftAuthorisation = -1;         // RAG_AntykradziezAutoryzacja
    bool antiTheftIgnitionSignal = false;    // CKB_AntykradziezStacyjkaOn
    bool antiHijack = false;                 // CKB_Antynapad
    int antiHijackAuthorisation = -1;        // RAG_AntynapadAutoryzacja
    bool trigger1 = false;                   // CKB_WyzwKidKr1
    bool trigger2 = false;                   // CKB_WyzwKidKr2
    bool auxIsBoot = false;                  // CKB_KanakDBagaznik
    bool door1Plus = false;                  // CKB_Kr1_plus (CKB_Kr1_masa is its opposite)
    bool door2Plus = false;                  // CKB_Kr2_plus (CKB_Kr2_masa is its opposite)

    bool operator==(const OptionControls&) const = default;
};

// What the controls show once the OptionFlags word f has been decoded into them. A radio
// group shows no item when its field is 0 or its owning switch is off.
OptionControls OptionControlsFromFlags(std::uint32_t f);

// The OptionFlags word for what the controls show. previous supplies every bit the controls
// do not decide: bits 19-23, and a radio group's bits while it has no item chosen.
std::uint32_t FlagsFromOptionControls(const OptionControls& c, std::uint32_t previous);

}  // namespace velmora
