// What the lower parts (the connection, the transfers, the password gate, the history and the
// remotes) show as they run, taken in by the session and told to its observer.
#include "session/unit_session_views.h"

#include "session/transfer_controller.h"

namespace velmora {

namespace {

// Teaching without a screen: the run's countdown ends it, nothing aborts it.
class HeadlessWaitWindow final : public TeachingWaitWindow {
public:
    void setCaption(const QString&) override {}
    void setModalResultOk() override {}
    void showWindow() override {}
    void setTexts(const QString&, const QString&) override {}
    bool aborted() const override { return false; }
    void closeWindow() override {}
};

}  // namespace

std::unique_ptr<TeachingWaitWindow> UnitSessionObserver::teachingWaitWindow()
{
    return nullptr;
}

void UnitSession::Views::showWaitingState()
{
    // Waiting for a unit, no password is given for any.
    s_.programmingMode_ = false;
    if (s_.observer_)
        s_.observer_->waiting();
}

void UnitSession::Views::reportOpenFailure(const QString& description, const QString& reason)
{
    if (s_.observer_)
        s_.observer_->openFailed(description, reason);
    else if (s_.openFailure_)
        s_.openFailure_(description, reason);
}

void UnitSession::Views::showFirmwareVersion(const QString& version)
{
    if (s_.observer_)
        s_.observer_->firmwareRead(version);
}

void UnitSession::Views::showConnectedState(const QString& description, const QString& version)
{
    s_.description_ = description;
    if (s_.observer_)
        s_.observer_->connected(description, version);
}

void UnitSession::Views::resetIndicators()
{
    if (s_.observer_)
        s_.observer_->indicatorsReset();
}

void UnitSession::Views::adaptToFirmware(const QString& version)
{
    if (s_.observer_)
        s_.observer_->firmwareAdapted(version);
}

void UnitSession::Views::readWholeImage()
{
    s_.connectionReading_ = true;
    if (s_.pages_.connectionRead)
        s_.pages_.connectionRead([this] { return s_.transfers_->actionOdczytExecute(); });
    else
        s_.answered_ = s_.transfers_->actionOdczytExecute() == UnitOutcome::Done;
    s_.connectionReading_ = false;
}

bool UnitSession::Views::monitoringPageSelected() const
{
    return s_.observer_ && s_.observer_->monitoringWanted();
}

void UnitSession::Views::setTransferButtonsEnabled(bool enabled)
{
    if (s_.observer_)
        s_.observer_->busy(!enabled);
}

void UnitSession::Views::setUpProgress(int maximum, int minimum, int step)
{
    if (s_.observer_)
        s_.observer_->progressSetUp(maximum, minimum, step);
}

void UnitSession::Views::showProgress()
{
    if (s_.observer_)
        s_.observer_->progressShown();
}

void UnitSession::Views::stepProgress()
{
    if (s_.observer_)
        s_.observer_->progressStepped();
}

void UnitSession::Views::hideProgress()
{
    if (s_.observer_)
        s_.observer_->progressHidden();
}

void UnitSession::Views::enterProgrammingMode()
{
    s_.programmingMode_ = true;
    if (s_.observer_)
        s_.observer_->programmingEntered();
}

void UnitSession::Views::clearList()
{
    s_.events_.clear();
    if (s_.observer_)
        s_.observer_->historyCleared();
}

void UnitSession::Views::setRecordRow(RecordKind kind, int row, const QString& text)
{
    if (s_.observer_)
        s_.observer_->recordChanged(kind, row, text);
}

void UnitSession::Views::setMainWindowEnabled(bool enabled)
{
    if (s_.observer_)
        s_.observer_->teaching(!enabled);
}

void UnitSession::Views::focusRemotesPage()
{
    if (s_.observer_)
        s_.observer_->teachingEnded();
}

void UnitSession::Views::showStatus(const QString& text, StatusTone tone)
{
    s_.lastStatus_ = text;
    if (s_.status_)
        s_.status_(text, tone);
}

void UnitSession::Views::appendEvents(const std::vector<EventRow>& rows)
{
    s_.events_.insert(s_.events_.end(), rows.begin(), rows.end());
    if (s_.observer_)
        s_.observer_->historyListed(rows);
}

std::unique_ptr<TeachingWaitWindow> UnitSession::Views::createWaitWindow()
{
    if (s_.observer_) {
        if (std::unique_ptr<TeachingWaitWindow> shown = s_.observer_->teachingWaitWindow())
            return shown;
    }
    return std::make_unique<HeadlessWaitWindow>();
}

}  // namespace velmora
