#pragma once

class QWidget;

namespace velmora {

struct SettingsControls;

// Each builds one programming page, fills in its controls and leaves them in their state
// before anything is read from a unit: every box unticked and every governed control as
// the unticked box leaves it.
QWidget* BuildCodesPage(SettingsControls& c);         // "&1 Hasła"
QWidget* BuildLocksPage(SettingsControls& c);         // "&2 Zamki"
QWidget* BuildSignalsPage(SettingsControls& c);       // "&3 Potwierdzanie i kierunkowskazy"
QWidget* BuildAntiTheftPage(SettingsControls& c);     // "&4 Przeciwkradzież"
QWidget* BuildAntiHijackPage(SettingsControls& c);    // "&5 Antynapad"
QWidget* BuildArmingPage(SettingsControls& c);        // "&6 Uzbrajanie i krańcówki"

}  // namespace velmora
