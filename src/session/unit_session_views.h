#pragma once

#include "access/programming_gate.h"
#include "guards/transfer_view.h"
#include "history/history_view.h"
#include "link/connection.h"
#include "remotes/remotes_view.h"
#include "session/unit_session.h"

namespace velmora {

// The faces the session's lower parts report to: each keeps what the session keeps of it and
// tells the observer. The session's alone, out of its header.
class UnitSession::Views final : public ConnectionView,
                                 public TransferView,
                                 public ProgrammingGateView,
                                 public HistoryList,
                                 public RemotesView {
public:
    explicit Views(UnitSession& session) : s_(session) {}

    // ConnectionView (and the status line, for the transfers and the remotes too).
    void showWaitingState() override;
    void reportOpenFailure(const QString& description, const QString& reason) override;
    void showFirmwareVersion(const QString& version) override;
    void showConnectedState(const QString& description, const QString& version) override;
    void resetIndicators() override;
    void adaptToFirmware(const QString& version) override;
    void readWholeImage() override;
    void showStatus(const QString& text, StatusTone tone) override;
    bool monitoringPageSelected() const override;

    // TransferView: no buttons and no progress bar of its own.
    void setTransferButtonsEnabled(bool enabled) override;
    void setUpProgress(int maximum, int minimum, int step) override;
    void showProgress() override;
    void stepProgress() override;
    void hideProgress() override;

    // ProgrammingGateView
    void enterProgrammingMode() override;

    // HistoryList
    void clearList() override;
    void appendEvents(const std::vector<EventRow>& rows) override;

    // RemotesView: the rows are the image's; teaching waits without a window unless told one.
    void setRecordRow(RecordKind kind, int row, const QString& text) override;
    void setMainWindowEnabled(bool enabled) override;
    std::unique_ptr<TeachingWaitWindow> createWaitWindow() override;
    void focusRemotesPage() override;

private:
    UnitSession& s_;
};

}  // namespace velmora
