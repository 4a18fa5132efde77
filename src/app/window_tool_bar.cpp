/*
 * Builds the main window's actions and a tool bar showing five of them; the history, write and
 * read actions are created here but not put on the bar. Open, save and report form one group that
 * starts disabled and is switched together, while settings and exit stay enabled. The window is
 * the Qt parent of the actions and the bar, so it deletes them. The bar gets its geometry from
 * place.
 */
#include "app/window_tool_bar.h"

#include "app/artwork.h"
#include "app/keyboard_access.h"
#include "report/report_action.h"

#include <QAction>
#include <QToolBar>

namespace velmora {

namespace {

// The object name is what findChild and style sheets look up, so it is kept apart from the
// translated text. Without a hint the tool tip stays unset and Qt derives it from the text.
QAction* makeAction(QObject* parent, const char* name, const QString& text, const QString& hint = {})
{
    auto* action = new QAction(text, parent);
    action->setObjectName(QString::fromLatin1(name));
    if (!hint.isEmpty())
        action->setToolTip(hint);
    return action;
}

}  // namespace

WindowToolBar::WindowToolBar(QWidget& window)
{
    QWidget* w = &window;
    open_ = makeAction(w, "ActionOpeAlarmSettings", tr("Otwórz"),
                       tr("Odczyt ustawień alarmu z pliku"));
    //: Saves the settings to a file (not the write into the unit).
    save_ = makeAction(w, "ActionSaveAlarmSettings", tr("Zapisz"),
                       tr("Zapis ustawień alarmu do pliku"));
    report_ = makeAction(w, "ActionRaport", ReportAction::text(), ReportAction::hint());
    settings_ = makeAction(w, "ActionUstawienia", tr("Ustawienia"),
                           tr("Zmiana hasła do programowania"));
    exit_ = makeAction(w, "ActionWyjscie", tr("Wyjście"), tr("Wyjście z programu"));
    clearHistory_ = makeAction(w, "ActionKasowanieHistorii", tr("&Czyszczenie historii zdarzeń"));
    //: Writes the pages into the unit.
    write_ = makeAction(w, "ActionZapisDoUrzadzenia", tr("&Zapis"));
    read_ = makeAction(w, "ActionOdczyt", tr("&Odczyt"));
    GiveShortcut(*open_, QKeySequence(Qt::CTRL | Qt::Key_O));
    GiveShortcut(*save_, QKeySequence(Qt::CTRL | Qt::Key_S));
    GiveShortcut(*report_, QKeySequence(Qt::CTRL | Qt::Key_P));
    GiveShortcut(*exit_, QKeySequence(Qt::CTRL | Qt::Key_Q));
    open_->setIcon(ToolIcon(ToolIconKind::Open));
    save_->setIcon(ToolIcon(ToolIconKind::Save));
    report_->setIcon(ToolIcon(ToolIconKind::Report));
    settings_->setIcon(ToolIcon(ToolIconKind::Password));
    exit_->setIcon(ToolIcon(ToolIconKind::Exit));
    // Needs the three actions to exist already, since it dereferences their pointers.
    setPagesActionsEnabled(false);

    bar_ = new QToolBar(w);
    bar_->setObjectName(QStringLiteral("ToolBar1"));
    bar_->setIconSize(QSize(24, 24));
    bar_->setMovable(false);
    bar_->addAction(open_);
    bar_->addAction(save_);
    bar_->addAction(report_);
    bar_->addSeparator();
    bar_->addAction(settings_);
    bar_->addSeparator();
    bar_->addAction(exit_);
    // The bar creates a button only when its action is added, and widgetForAction returns null
    // before that, so the naming has to follow the addAction calls.
    bar_->widgetForAction(open_)->setObjectName(QStringLiteral("TB_Open"));
    bar_->widgetForAction(save_)->setObjectName(QStringLiteral("TB_Save"));
    bar_->widgetForAction(report_)->setObjectName(QStringLiteral("TB_Raport"));
    bar_->widgetForAction(settings_)->setObjectName(QStringLiteral("ToolButton2"));
    bar_->widgetForAction(exit_)->setObjectName(QStringLiteral("ToolButton4"));
}

void WindowToolBar::setPagesActionsEnabled(bool enabled)
{
    open_->setEnabled(enabled);
    save_->setEnabled(enabled);
    report_->setEnabled(enabled);
}

void WindowToolBar::addBeforeSettings(QAction* action, const char* buttonName)
{
    // Both inserts go directly before settings_, so the action lands behind the separator already
    // there and gets one of its own: report | action | settings. A second call gives report |
    // first | second | settings, keeping the order of the calls.
    bar_->insertAction(settings_, action);
    bar_->insertSeparator(settings_);
    bar_->widgetForAction(action)->setObjectName(QString::fromLatin1(buttonName));
}

void WindowToolBar::place(int width, int height)
{
    // Coordinates are relative to the parent window, so the bar sits in its top left corner.
    bar_->setGeometry(0, 0, width, height);
}

}  // namespace velmora
