// What the lower parts (the connection, the transfers, the password gate, the history and the
// remotes) show as they run, taken in by the session and told to its observers.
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
    // Null offers no window, so createWaitWindow goes on to ask the next observer.
    return nullptr;
}

void UnitSession::Views::showWaitingState()
{
    // Waiting for a unit, no password is given for any.
    s_.programmingMode_ = false;
    // The flag drops before anyone is told, so an observer that asks the session from inside
    // waiting() already finds programming mode off.
    s_.tell([&](UnitSessionObserver& o) { o.waiting(); });
}

void UnitSession::Views::reportOpenFailure(const QString& description, const QString& reason)
{
    // The openFailure_ callback is a fallback for a session with no observers. A single observer
    // is enough to bypass it, even one that leaves openFailed empty.
    if (!s_.observers_.empty())
        s_.tell([&](UnitSessionObserver& o) { o.openFailed(description, reason); });
    else if (s_.openFailure_)
        s_.openFailure_(description, reason);
}

void UnitSession::Views::showFirmwareVersion(const QString& version)
{
    s_.tell([&](UnitSessionObserver& o) { o.firmwareRead(version); });
}

void UnitSession::Views::showConnectedState(const QString& description, const QString& version)
{
    s_.description_ = description;
    s_.tell([&](UnitSessionObserver& o) { o.connected(description, version); });
}

void UnitSession::Views::resetIndicators()
{
    s_.tell([&](UnitSessionObserver& o) { o.indicatorsReset(); });
}

void UnitSession::Views::adaptToFirmware(const QString& version)
{
    s_.tell([&](UnitSessionObserver& o) { o.firmwareAdapted(version); });
}

void UnitSession::Views::readWholeImage()
{
    // The flag stays up for the whole read, so code running inside it can tell this read from one
    // the user started. When connectionRead is set, it is handed the read as a closure and
    // answered_ is not touched here; the closure has to be run before connectionRead returns, or
    // the flag is already down again.
    s_.connectionReading_ = true;
    if (s_.pages_.connectionRead)
        s_.pages_.connectionRead([this] { return s_.transfers_->actionOdczytExecute(); });
    else
        s_.answered_ = s_.transfers_->actionOdczytExecute() == UnitOutcome::Done;
    s_.connectionReading_ = false;
}

bool UnitSession::Views::monitoringPageSelected() const
{
    bool wanted = false;
    // One yes is enough: after it the short circuit skips asking the remaining observers. With no
    // observers the answer is false.
    s_.tell([&](UnitSessionObserver& o) { wanted = wanted || o.monitoringWanted(); });
    return wanted;
}

void UnitSession::Views::setTransferButtonsEnabled(bool enabled)
{
    // The sense is inverted: buttons disabled means busy(true).
    s_.tell([&](UnitSessionObserver& o) { o.busy(!enabled); });
}

void UnitSession::Views::setUpProgress(int maximum, int minimum, int step)
{
    s_.tell([&](UnitSessionObserver& o) { o.progressSetUp(maximum, minimum, step); });
}

void UnitSession::Views::showProgress()
{
    s_.tell([&](UnitSessionObserver& o) { o.progressShown(); });
}

void UnitSession::Views::stepProgress()
{
    s_.tell([&](UnitSessionObserver& o) { o.progressStepped(); });
}

void UnitSession::Views::hideProgress()
{
    s_.tell([&](UnitSessionObserver& o) { o.progressHidden(); });
}

void UnitSession::Views::enterProgrammingMode()
{
    s_.programmingMode_ = true;
    s_.tell([&](UnitSessionObserver& o) { o.programmingEntered(); });
}

void UnitSession::Views::clearList()
{
    s_.events_.clear();
    s_.tell([&](UnitSessionObserver& o) { o.historyCleared(); });
}

void UnitSession::Views::setRecordRow(RecordKind kind, int row, const QString& text)
{
    s_.tell([&](UnitSessionObserver& o) { o.recordChanged(kind, row, text); });
}

void UnitSession::Views::setMainWindowEnabled(bool enabled)
{
    // Inverted as well: the main window is disabled while a teaching run lasts, so false here
    // reports teaching(true).
    s_.tell([&](UnitSessionObserver& o) { o.teaching(!enabled); });
}

void UnitSession::Views::focusRemotesPage()
{
    s_.tell([&](UnitSessionObserver& o) { o.teachingEnded(); });
}

void UnitSession::Views::showStatus(const QString& text, StatusTone tone)
{
    // The text is stored first, then the callback runs, then the observers. Unlike an open
    // failure, a status reaches both the callback and the observers.
    s_.lastStatus_ = text;
    if (s_.status_)
        s_.status_(text, tone);
    s_.tell([&](UnitSessionObserver& o) { o.status(text, tone); });
}

void UnitSession::Views::appendEvents(const std::vector<EventRow>& rows)
{
    // The session keeps the whole list while observers get just the new rows: after batches of 10
    // and 5, events_ holds 15 and the second call tells 5.
    s_.events_.insert(s_.events_.end(), rows.begin(), rows.end());
    s_.tell([&](UnitSessionObserver& o) { o.historyListed(rows); });
}

std::unique_ptr<TeachingWaitWindow> UnitSession::Views::createWaitWindow()
{
    // This walks the observers directly because it has to stop at the first window offered; later
    // observers are not asked, and the caller owns the result.
    for (UnitSessionObserver* observer : s_.observers_) {
        if (std::unique_ptr<TeachingWaitWindow> shown = observer->teachingWaitWindow())
            return shown;
    }
    return std::make_unique<HeadlessWaitWindow>();
}

}  // namespace velmora
