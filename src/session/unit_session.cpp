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
                         OpenFailureFn openFailure)
    : controller_(controller),
      time_(time),
      dialogs_(dialogs),
      status_(std::move(status)),
      openFailure_(std::move(openFailure))
{
    link_ = std::make_unique<Link>(image_, time_, dialogs_);
    QObject::connect(link_.get(), &Link::statusReport, link_.get(), [this](const QByteArray& report) {
        DecodeStatusReport(reinterpret_cast<const std::uint8_t*>(report.constData()),
                           static_cast<std::size_t>(report.size()), connection_->firmwareVersion().toStdString(),
                           state_, clock_, code_);
    });
    connection_ = std::make_unique<Connection>(controller_, *link_, map_, static_cast<ConnectionView&>(*this),
                                               nullptr, Connection::Mode::OnRequest);
    const auto sendFn = [this](std::uint8_t command, std::uint8_t parameter, std::uint8_t length) {
        return send(command, parameter, length);
    };
    const auto decode = [this](bool rebuildEventList) {
        if (rebuildEventList)
            listHistory();
    };
    transfers_ = std::make_unique<TransferController>(sendFn, state_, map_, dialogs_,
                                                      static_cast<TransferView&>(*this), decode,
                                                      [this] { return encode(pending_); });
}

UnitSession::~UnitSession()
{
    release();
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
}

void UnitSession::reportOpenFailure(const QString& description, const QString& reason)
{
    if (openFailure_)
        openFailure_(description, reason);
}

void UnitSession::readWholeImage()
{
    answered_ = transfers_->actionOdczytExecute() == UnitOutcome::Done;
}

void UnitSession::showStatus(const QString& text, StatusTone tone)
{
    if (status_)
        status_(text, tone);
}

void UnitSession::appendEvents(const std::vector<EventRow>& rows)
{
    events_.insert(events_.end(), rows.begin(), rows.end());
}

std::unique_ptr<TeachingWaitWindow> UnitSession::createWaitWindow()
{
    return std::make_unique<HeadlessWaitWindow>();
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
    const auto sendFn = [this](std::uint8_t command, std::uint8_t parameter, std::uint8_t length) {
        return send(command, parameter, length);
    };
    historyListed_ = ListHistory(HistoryContext{image_, map_, state_, clock_, sendFn}, time_,
                                 static_cast<HistoryList&>(*this), static_cast<TransferView&>(*this));
    if (historyListed_)
        return UnitOutcome::Done;
    return map_.placesSelectedUnit() ? UnitOutcome::NoAnswer : UnitOutcome::NoLayout;
}

UnitOutcome UnitSession::clearHistory()
{
    const auto sendFn = [this](std::uint8_t command, std::uint8_t parameter, std::uint8_t length) {
        return send(command, parameter, length);
    };
    return ClearHistory(HistoryContext{image_, map_, state_, clock_, sendFn}, dialogs_,
                        static_cast<HistoryList&>(*this), static_cast<TransferView&>(*this));
}

UnitOutcome UnitSession::teach(RecordKind kind, TeachingResult* result)
{
    return GuardedTeach(RemotesContext{image_, map_, *link_, state_, code_, dialogs_, static_cast<RemotesView&>(*this)},
                        kind, result);
}

UnitOutcome UnitSession::erase(RecordKind kind)
{
    return GuardedErase(RemotesContext{image_, map_, *link_, state_, code_, dialogs_, static_cast<RemotesView&>(*this)},
                        kind);
}

}  // namespace velmora
