#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace velmora {
class Dialogs;
class TimeSource;
}

namespace velmora::emulator {

class EmulatedBackend;
class EmulatedUnit;
class UnitPanel;

// Where the panel's frame goes: beside the main window's frame (right of it, else left of
// it) where the screen has room for it; otherwise against the screen's edge on the roomier
// side. Never above the screen's top, and as far as it can be, inside the screen.
QPoint PanelPosition(const QRect& mainFrame, const QSize& panelFrame, const QRect& screen);

// Opens the panel beside the main window as a window of its own, not a child of it: the
// main window is disabled while remotes are taught (and a fitter then presses them on the
// panel). The main window's boxes and file dialogs block the main window alone.
// The panel closes with the main window and does not keep the program running by itself.
// dialogs serve the panel's own file dialogs and boxes.
UnitPanel* OpenUnitPanel(EmulatedUnit& unit, EmulatedBackend& backend, TimeSource& time, Dialogs& dialogs,
                         QWidget& mainWindow);

// The same in two steps, for a program that places its main window knowing the panel's size:
// the panel made and sized but not shown (the caller owns it), then shown beside the main window.
// kPanelGap is the room between the two frames.
inline constexpr int kPanelGap = 8;
UnitPanel* MakeUnitPanel(EmulatedUnit& unit, EmulatedBackend& backend, TimeSource& time, Dialogs& dialogs);
void ShowUnitPanelBeside(UnitPanel& panel, QWidget& mainWindow);

}  // namespace velmora::emulator
