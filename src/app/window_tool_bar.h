#pragma once

#include <QCoreApplication>

class QAction;
class QToolBar;
class QWidget;

namespace velmora {

// The main window's tool bar and the actions behind its buttons and the bottom buttons: the
// files and the report work on a unit's pages, so they wait for the programming mode.
class WindowToolBar final {
    Q_DECLARE_TR_FUNCTIONS(velmora::WindowToolBar)

public:
    explicit WindowToolBar(QWidget& window);

    QToolBar* bar() const { return bar_; }
    QAction* open() const { return open_; }
    QAction* save() const { return save_; }
    QAction* report() const { return report_; }
    QAction* settings() const { return settings_; }
    QAction* exit() const { return exit_; }
    QAction* clearHistory() const { return clearHistory_; }
    QAction* write() const { return write_; }
    QAction* read() const { return read_; }

    // Otwórz, Zapisz and the report: with the pages of a unit whose password was given.
    void setPagesActionsEnabled(bool enabled);
    // Another button before "Ustawienia", set apart from it.
    void addBeforeSettings(QAction* action, const char* buttonName);
    void place(int width, int height);

private:
    QToolBar* bar_ = nullptr;
    QAction* open_ = nullptr;
    QAction* save_ = nullptr;
    QAction* report_ = nullptr;
    QAction* settings_ = nullptr;
    QAction* exit_ = nullptr;
    QAction* clearHistory_ = nullptr;
    QAction* write_ = nullptr;
    QAction* read_ = nullptr;
};

}  // namespace velmora
