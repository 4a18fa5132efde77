#include "emulator/panel/panel_window.h"

#include "emulator/panel/unit_panel.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace velmora::emulator {

namespace {

// A box or file dialog of the main window is shown application-modal, which would block the
// panel as well: made window-modal just before it appears (the show event comes before the
// window is mapped), it blocks the main window alone.
class MainWindowDialogsBlockItAlone final : public QObject {
public:
    MainWindowDialogsBlockItAlone(QWidget& mainWindow, QObject* parent) : QObject(parent), main_(&mainWindow) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(watched);
        if (w->isWindow() && w->windowModality() == Qt::ApplicationModal && w->parentWidget() &&
            w->parentWidget()->window() == main_) {
            w->setWindowModality(Qt::WindowModal);
            // The widget's window already took its modality when it was created.
            if (QWindow* handle = w->windowHandle())
                handle->setModality(Qt::WindowModal);
        }
        return false;
    }

private:
    QPointer<QWidget> main_;
};

}  // namespace

QPoint PanelPosition(const QRect& mainFrame, const QSize& panelFrame, const QRect& screen)
{
    const int w = panelFrame.width();
    const int h = panelFrame.height();
    if (!screen.isValid())
        return {mainFrame.right() + 1 + kPanelGap, mainFrame.top()};
    const int y = std::max(screen.top(), std::min(mainFrame.top(), screen.bottom() + 1 - h));
    const int rightRoom = screen.right() - mainFrame.right() - kPanelGap;
    const int leftRoom = mainFrame.left() - screen.left() - kPanelGap;
    int x = 0;
    if (rightRoom >= w)
        x = mainFrame.right() + 1 + kPanelGap;
    else if (leftRoom >= w)
        x = mainFrame.left() - kPanelGap - w;
    else if (rightRoom >= leftRoom)
        x = screen.right() + 1 - w;
    else
        x = screen.left();
    return {std::max(screen.left(), x), y};
}

UnitPanel* MakeUnitPanel(EmulatedUnit& unit, EmulatedBackend& backend, TimeSource& time, Dialogs& dialogs)
{
    auto* panel = new UnitPanel(unit, backend, time, dialogs);
    panel->setAttribute(Qt::WA_QuitOnClose, false);
    panel->setWindowModality(Qt::NonModal);
    panel->adjustSize();
    return panel;
}

void ShowUnitPanelBeside(UnitPanel& panel, QWidget& mainWindow)
{
    qApp->installEventFilter(new MainWindowDialogsBlockItAlone(mainWindow, &panel));
    // The panel's frame is not known before it is shown: the main window's stands in for it.
    const QRect frame = mainWindow.frameGeometry();
    const QSize decoration = frame.size() - mainWindow.size();
    const QScreen* screen = mainWindow.screen();
    const QPoint at = PanelPosition(frame, panel.size() + decoration, screen ? screen->availableGeometry() : QRect());
    panel.move(at);
    panel.show();
}

UnitPanel* OpenUnitPanel(EmulatedUnit& unit, EmulatedBackend& backend, TimeSource& time, Dialogs& dialogs,
                         QWidget& mainWindow)
{
    UnitPanel* panel = MakeUnitPanel(unit, backend, time, dialogs);
    QObject::connect(&mainWindow, &QObject::destroyed, [p = QPointer<UnitPanel>(panel)] { delete p.data(); });
    ShowUnitPanelBeside(*panel, mainWindow);
    return panel;
}

}  // namespace velmora::emulator
