#include "emulator/panel/panel_window.h"

#include "emulator/panel/unit_panel.h"

#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace velmora::emulator {

namespace {

constexpr int kGap = 8;

}  // namespace

QPoint PanelPosition(const QRect& mainFrame, const QSize& panelFrame, const QRect& screen)
{
    const int w = panelFrame.width();
    const int h = panelFrame.height();
    if (!screen.isValid())
        return {mainFrame.right() + 1 + kGap, mainFrame.top()};
    const int y = std::max(screen.top(), std::min(mainFrame.top(), screen.bottom() + 1 - h));
    const int rightRoom = screen.right() - mainFrame.right() - kGap;
    const int leftRoom = mainFrame.left() - screen.left() - kGap;
    int x = 0;
    if (rightRoom >= w)
        x = mainFrame.right() + 1 + kGap;
    else if (leftRoom >= w)
        x = mainFrame.left() - kGap - w;
    else if (rightRoom >= leftRoom)
        x = screen.right() + 1 - w;
    else
        x = screen.left();
    return {std::max(screen.left(), x), y};
}

UnitPanel* OpenUnitPanel(EmulatedUnit& unit, EmulatedBackend& backend, TimeSource& time, Dialogs& dialogs,
                         QWidget& mainWindow)
{
    auto* panel = new UnitPanel(unit, backend, time, dialogs);
    panel->setAttribute(Qt::WA_QuitOnClose, false);
    panel->setWindowModality(Qt::NonModal);
    QObject::connect(&mainWindow, &QObject::destroyed, [p = QPointer<UnitPanel>(panel)] { delete p.data(); });
    panel->adjustSize();

    // The panel's frame is not known before it is shown: the main window's stands in for it.
    const QRect frame = mainWindow.frameGeometry();
    const QSize decoration = frame.size() - mainWindow.size();
    const QScreen* screen = mainWindow.screen();
    const QPoint at = PanelPosition(frame, panel->size() + decoration, screen ? screen->availableGeometry() : QRect());
    panel->move(at);
    panel->show();
    return panel;
}

}  // namespace velmora::emulator
