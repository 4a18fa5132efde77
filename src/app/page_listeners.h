#pragma once

#include "remotes/remotes_window_view.h"
#include "session/unit_session_observer.h"

class QWidget;

namespace velmora {

class HistoryPage;
class RemotesPage;
class UnitSession;

// Page 8 as the session tells of the history: emptied, and the rows listed after those shown.
class HistoryPageListener final : public UnitSessionObserver {
public:
    HistoryPageListener(UnitSession& session, HistoryPage& page);
    ~HistoryPageListener() override;

    void historyCleared() override;
    void historyListed(const std::vector<EventRow>& rows) override;

private:
    UnitSession& session_;
    HistoryPage& page_;
};

// Page 7 as the session tells of the remotes and tokens: the rows the unit holds, the window
// disabled while teaching, the wait window centred on it, the page in view again after it.
class RemotesPageListener final : public UnitSessionObserver {
public:
    RemotesPageListener(UnitSession& session, QWidget& window, RemotesPage& page);
    ~RemotesPageListener() override;

    void recordChanged(RecordKind kind, int row, const QString& text) override;
    void teaching(bool running) override;
    std::unique_ptr<TeachingWaitWindow> teachingWaitWindow() override;
    void teachingEnded() override;

private:
    UnitSession& session_;
    RemotesWindowView view_;
};

}  // namespace velmora
