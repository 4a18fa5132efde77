#include "remotes/remotes_window_view.h"

#include "remotes/remotes_actions.h"
#include "remotes/remotes_page.h"
#include "remotes/teaching_wait_window.h"

#include <QAction>
#include <QWidget>

namespace velmora {

RemotesWindowView::RemotesWindowView(QWidget& mainWindow, RemotesPage& page, ShowStatusFn showStatus)
    : mainWindow_(mainWindow), page_(page), showStatus_(std::move(showStatus))
{
}

void RemotesWindowView::showStatus(const QString& text, StatusTone tone)
{
    showStatus_(text, tone);
}

void RemotesWindowView::setRecordRow(RecordKind kind, int row, const QString& text)
{
    page_.setRow(kind, row, text);
}

void RemotesWindowView::setMainWindowEnabled(bool enabled)
{
    mainWindow_.setEnabled(enabled);
}

std::unique_ptr<TeachingWaitWindow> RemotesWindowView::createWaitWindow()
{
    return std::make_unique<TProgramowaniePilotToken>(&mainWindow_);
}

void RemotesWindowView::focusRemotesPage()
{
    mainWindow_.raise();
    mainWindow_.activateWindow();
    page_.setFocus();
}

void BindRemotesPage(RemotesPage& page, RemotesActions& actions)
{
    QObject::connect(page.actionProgramPilot(), &QAction::triggered, &page,
                     [&actions] { actions.actionProgramPilotExecute(); });
    QObject::connect(page.actionProgramToken(), &QAction::triggered, &page,
                     [&actions] { actions.actionProgramTokenExecute(); });
    QObject::connect(page.actionKasowaniePilot(), &QAction::triggered, &page,
                     [&actions] { actions.actionKasowaniePilotExecute(); });
    QObject::connect(page.actionKasowanieToken(), &QAction::triggered, &page,
                     [&actions] { actions.actionKasowanieTokenExecute(); });
}

}  // namespace velmora
