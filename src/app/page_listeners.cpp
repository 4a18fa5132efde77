#include "app/page_listeners.h"

#include "history/history_page.h"
#include "remotes/teaching_wait_window.h"
#include "session/unit_session.h"

namespace velmora {

HistoryPageListener::HistoryPageListener(UnitSession& session, HistoryPage& page) : session_(session), page_(page)
{
    session_.addObserver(this);
}

HistoryPageListener::~HistoryPageListener()
{
    session_.removeObserver(this);
}

void HistoryPageListener::historyCleared()
{
    page_.clearList();
}

void HistoryPageListener::historyListed(const std::vector<EventRow>& rows)
{
    page_.appendEvents(rows);
}

// The session's own status lines reach the window's status line directly: the view's is not used.
RemotesPageListener::RemotesPageListener(UnitSession& session, QWidget& window, RemotesPage& page)
    : session_(session), view_(window, page, [](const QString&, StatusTone) {})
{
    session_.addObserver(this);
}

RemotesPageListener::~RemotesPageListener()
{
    session_.removeObserver(this);
}

void RemotesPageListener::recordChanged(RecordKind kind, int row, const QString& text)
{
    view_.setRecordRow(kind, row, text);
}

void RemotesPageListener::teaching(bool running)
{
    view_.setMainWindowEnabled(!running);
}

std::unique_ptr<TeachingWaitWindow> RemotesPageListener::teachingWaitWindow()
{
    return view_.createWaitWindow();
}

void RemotesPageListener::teachingEnded()
{
    view_.focusRemotesPage();
}

}  // namespace velmora
