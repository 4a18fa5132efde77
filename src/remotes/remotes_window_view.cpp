#include "remotes/remotes_window_view.h"

#include "guards/unit_guard.h"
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
    // TeachRecords processes events while it waits; the disabled window keeps the user from
    // starting a second run there.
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
    // TeachRecords enables the window again before this call; a disabled widget cannot take focus.
    page_.setFocus();
}

void BindRemotesPage(RemotesPage& page, RemotesOperations operations)
{
    // Each connection keeps its own copy of the operation, and the page as context ends it when
    // the page is destroyed.
    const auto run = [&page](QAction* action, std::function<UnitOutcome(RecordKind)> operation, RecordKind kind) {
        QObject::connect(action, &QAction::triggered, &page,
                         [operation = std::move(operation), kind] { operation(kind); });
    };
    run(page.actionProgramPilot(), operations.teach, RecordKind::Remote);
    run(page.actionProgramToken(), operations.teach, RecordKind::Token);
    run(page.actionKasowaniePilot(), operations.erase, RecordKind::Remote);
    run(page.actionKasowanieToken(), operations.erase, RecordKind::Token);
}

}  // namespace velmora
