#include "session/unit_session.h"

#include "history/clear_history.h"
#include "history/history_context.h"
#include "history/list_history.h"
#include "hid/hid_controller.h"
#include "link/command_report.h"
#include "platform/dialogs.h"
#include "platform/time_source.h"
#include "remotes/erase_records.h"
#include "remotes/remotes_context.h"
#include "settings/code_checks.h"
#include "settings/settings_codec.h"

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

UnitSession::UnitSession(hid::HidController& controller, TimeSource& time, Dialogs& dialogs, StatusFn status,
                         OpenFailureFn openFailure, Connection::Mode mode, QObject* parent)
    : controller_(controller),
      time_(time),
      dialogs_(dialogs),
      status_(std::move(status)),
      openFailure_(std::move(openFailure))
{
    link_ = std::make_unique<Link>(image_, time_, dialogs_, parent);
    QObject::connect(link_.get(), &Link::statusReport, link_.get(), [this](const QByteArray& report) {
        const StatusView view = DecodeStatusReport(reinterpret_cast<const std::uint8_t*>(report.constData()),
                                                   static_cast<std::size_t>(report.size()),
                                                   connection_->firmwareVersion().toStdString(), state_, clock_, code_);
        if (observer_)
            observer_->statusReport(view);
    });
    connection_ = std::make_unique<Connection>(controller_, *link_, map_, static_cast<ConnectionView&>(*this),
                                               parent, mode);
    const auto sendFn = [this](std::uint8_t command, std::uint8_t parameter, std::uint8_t length) {
        return send(command, parameter, length);
    };
    const auto decode = [this](bool rebuildEventList) {
        if (pages_.decode)
            pages_.decode(rebuildEventList);
        else if (rebuildEventList)
            listHistory();
    };
    transfers_ = std::make_unique<TransferController>(sendFn, state_, map_, dialogs_,
                                                      static_cast<TransferView&>(*this), decode,
                                                      [this] { return pages_.encode ? pages_.encode() : encode(pending_); });
    // Nothing of one unit is written onto the next.
    QObject::connect(connection_.get(), &Connection::unitReleased, connection_.get(), [this] { forgetUnit(); });
    // The sequence ends by turning monitoring on or off as the monitoring page is in view.
    QObject::connect(connection_.get(), &Connection::unitConnected, connection_.get(),
                     [this] { monitoring_ = monitoringPageSelected(); });
    link_->setWriteSent([this](std::uint8_t address, std::uint8_t length) { noteWriteSent(address, length); });
    link_->setWriteSending([this] { recordIntent(); });
    TransferController::Observer observer;
    observer.imageRead = [this](bool complete) { imageRead(complete); };
    observer.writeSending = [this] { beginOperation(archive::Operation::Write); };
    observer.writeMore = [this] { return writeRestoredRecords(); };
    observer.writeEnded = [this](UnitOutcome outcome) { writeEnded(outcome); };
    transfers_->setObserver(std::move(observer));
    transfers_->setCapture([this]() -> TransferController::Encode {
        if (pages_.capture)
            return pages_.capture();
        return [this] { return pages_.encode ? pages_.encode() : encode(pending_); };
    });
}

UnitSession::~UnitSession()
{
    release();
    // The connection refers to the link; it goes first.
    connection_.reset();
}

bool UnitSession::send(std::uint8_t command, std::uint8_t parameter, std::uint8_t length)
{
    return link_->sendCommand(command, parameter, length);
}

bool UnitSession::connect(hid::HidDevice* device)
{
    answered_ = false;
    if (!connection_->connectUnit(device)) {
        controller_.giveBack(device);
        return false;
    }
    held_ = device;
    devicePath_ = QString::fromStdString(device->info().path);
    return true;
}

void UnitSession::release()
{
    if (!held_)
        return;
    link_->detach();
    controller_.giveBack(held_);
    held_ = nullptr;
    forgetUnit();
}

void UnitSession::showWaitingState()
{
    // Waiting for a unit, no password is given for any.
    programmingMode_ = false;
    if (observer_)
        observer_->waiting();
}

void UnitSession::reportOpenFailure(const QString& description, const QString& reason)
{
    if (observer_)
        observer_->openFailed(description, reason);
    else if (openFailure_)
        openFailure_(description, reason);
}

void UnitSession::showFirmwareVersion(const QString& version)
{
    if (observer_)
        observer_->firmwareRead(version);
}

void UnitSession::showConnectedState(const QString& description, const QString& version)
{
    description_ = description;
    if (observer_)
        observer_->connected(description, version);
}

void UnitSession::resetIndicators()
{
    if (observer_)
        observer_->indicatorsReset();
}

void UnitSession::adaptToFirmware(const QString& version)
{
    if (observer_)
        observer_->firmwareAdapted(version);
}

void UnitSession::readWholeImage()
{
    connectionReading_ = true;
    if (pages_.connectionRead)
        pages_.connectionRead([this] { return transfers_->actionOdczytExecute(); });
    else
        answered_ = transfers_->actionOdczytExecute() == UnitOutcome::Done;
    connectionReading_ = false;
}

bool UnitSession::monitoringPageSelected() const
{
    return observer_ && observer_->monitoringWanted();
}

void UnitSession::setTransferButtonsEnabled(bool enabled)
{
    if (observer_)
        observer_->busy(!enabled);
}

void UnitSession::setUpProgress(int maximum, int minimum, int step)
{
    if (observer_)
        observer_->progressSetUp(maximum, minimum, step);
}

void UnitSession::showProgress()
{
    if (observer_)
        observer_->progressShown();
}

void UnitSession::stepProgress()
{
    if (observer_)
        observer_->progressStepped();
}

void UnitSession::hideProgress()
{
    if (observer_)
        observer_->progressHidden();
}

void UnitSession::enterProgrammingMode()
{
    programmingMode_ = true;
    if (observer_)
        observer_->programmingEntered();
}

void UnitSession::clearList()
{
    events_.clear();
    if (observer_)
        observer_->historyCleared();
}

void UnitSession::setRecordRow(RecordKind kind, int row, const QString& text)
{
    if (observer_)
        observer_->recordChanged(kind, row, text);
}

void UnitSession::setMainWindowEnabled(bool enabled)
{
    if (observer_)
        observer_->teaching(!enabled);
}

void UnitSession::focusRemotesPage()
{
    if (observer_)
        observer_->teachingEnded();
}

void UnitSession::showStatus(const QString& text, StatusTone tone)
{
    lastStatus_ = text;
    if (status_)
        status_(text, tone);
}

void UnitSession::appendEvents(const std::vector<EventRow>& rows)
{
    events_.insert(events_.end(), rows.begin(), rows.end());
    if (observer_)
        observer_->historyListed(rows);
}

std::unique_ptr<TeachingWaitWindow> UnitSession::createWaitWindow()
{
    if (observer_) {
        if (std::unique_ptr<TeachingWaitWindow> shown = observer_->teachingWaitWindow())
            return shown;
    }
    return std::make_unique<HeadlessWaitWindow>();
}

RemotesContext UnitSession::remotesContext()
{
    return RemotesContext{image_, map_, *link_, state_, code_, dialogs_, static_cast<RemotesView&>(*this)};
}

HistoryContext UnitSession::historyContext()
{
    return {image_, map_, state_, clock_, [this](std::uint8_t command, std::uint8_t parameter, std::uint8_t length) {
                return send(command, parameter, length);
            }};
}

UnitOutcome UnitSession::enterProgramming(const QByteArray& storedPassword, const QString& typed)
{
    return EnterProgrammingMode([this] { return link_->sendCommand(CMD_STATUS); }, state_, typed, storedPassword,
                                dialogs_, static_cast<ProgrammingGateView&>(*this));
}

UnitOutcome UnitSession::read()
{
    return transfers_->bOdczytClick();
}

UnitOutcome UnitSession::writeShown()
{
    return transfers_->bZapisClick();
}

UnitOutcome UnitSession::readUnguarded()
{
    return transfers_->actionOdczytExecute();
}

UnitOutcome UnitSession::writeUnguarded()
{
    return transfers_->actionZapisDoUrzadzeniaExecute();
}

void UnitSession::setMonitoring(bool on)
{
    monitoring_ = on;
    link_->sendCommand(CMD_MONITOR, on ? 1 : 0);
}

Settings UnitSession::settings() const
{
    return AsPagesShow(DecodeSettings(image_, map_));
}

bool UnitSession::encode(const Settings& settings)
{
    EncodeOptions(settings, image_, map_);
    if (const std::optional<CodeRefusal> refusal = CheckCodes(CodeTextsOf(settings))) {
        dialogs_.message(Dialogs::Icon::Warning, kWarningTitle, CodeRefusalText(refusal->reason));
        return false;
    }
    EncodeCodes(settings, image_, map_);
    EncodeNumbers(settings, image_, map_);
    return true;
}

UnitOutcome UnitSession::write(const Settings& settings)
{
    pending_ = settings;
    return transfers_->bZapisClick();
}

UnitOutcome UnitSession::listHistory()
{
    historyListed_ = ListHistory(historyContext(), time_,
                                 static_cast<HistoryList&>(*this), static_cast<TransferView&>(*this));
    if (historyListed_)
        return UnitOutcome::Done;
    return map_.placesSelectedUnit() ? UnitOutcome::NoAnswer : UnitOutcome::NoLayout;
}

UnitOutcome UnitSession::clearHistory()
{
    beginOperation(archive::Operation::ClearHistory);
    const UnitOutcome outcome = ClearHistory(historyContext(), dialogs_, static_cast<HistoryList&>(*this),
                                             static_cast<TransferView&>(*this));
    if (reachedUnit())
        recordOperation(archive::Operation::ClearHistory, outcome == UnitOutcome::Done, true);
    return outcome;
}

UnitOutcome UnitSession::teach(RecordKind kind, TeachingResult* result)
{
    beginOperation(kind == RecordKind::Remote ? archive::Operation::TeachRemote : archive::Operation::TeachToken);
    const UnitOutcome outcome = GuardedTeach(remotesContext(), kind, result);
    // Done once the guard let teaching start, whether or not a transmitter was heard; a teaching
    // that failed once it had begun writing is kept too.
    if (outcome == UnitOutcome::Done || reachedUnit())
        recordOperation(kind == RecordKind::Remote ? archive::Operation::TeachRemote : archive::Operation::TeachToken,
                        outcome == UnitOutcome::Done, true);
    return outcome;
}

UnitOutcome UnitSession::erase(RecordKind kind)
{
    beginOperation(kind == RecordKind::Remote ? archive::Operation::EraseRemotes : archive::Operation::EraseTokens);
    const UnitOutcome outcome = GuardedErase(remotesContext(), kind);
    if (reachedUnit())
        recordOperation(kind == RecordKind::Remote ? archive::Operation::EraseRemotes : archive::Operation::EraseTokens,
                        outcome == UnitOutcome::Done, true);
    return outcome;
}

}  // namespace velmora
