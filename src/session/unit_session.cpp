/*
 * Binds one unit's image, memory map, state, link, connection and transfers into a session whose
 * operations mostly return a UnitOutcome. The constructor wires the parts by callbacks: status
 * reports refresh the state and then reach the observers, and the link's write hooks keep the
 * session's picture of the unit's memory. Clearing the history, teaching and erasing call
 * beginOperation first and recordOperation afterwards, while a settings write gets the same
 * through the transfer controller's observer. A successfully connected device is held until
 * release, which also forgets what was known of the unit.
 */
#include "session/unit_session.h"

#include "session/unit_session_views.h"

#include "access/programming_gate.h"
#include "session/transfer_controller.h"
#include "history/clear_history.h"
#include "history/history_context.h"
#include "history/list_history.h"
#include "hid/hid_controller.h"
#include "link/command_report.h"
#include "platform/dialogs.h"
#include "platform/time_source.h"
#include "remotes/erase_records.h"
#include "remotes/remotes_context.h"
#include "remotes/teach_records.h"
#include "settings/code_checks.h"
#include "settings/settings_codec.h"
#include "settings/write_plan.h"

#include <algorithm>

namespace velmora {

UnitSession::UnitSession(hid::HidController& controller, TimeSource& time, Dialogs& dialogs, StatusFn status,
                         OpenFailureFn openFailure, Connection::Mode mode, QObject* parent)
    : controller_(controller),
      time_(time),
      dialogs_(dialogs),
      status_(std::move(status)),
      openFailure_(std::move(openFailure))
{
    // Order matters: the connection and the transfers take references to the views, and the
    // connection also takes one to the link.
    views_ = std::make_unique<Views>(*this);
    link_ = std::make_unique<Link>(image_, time_, dialogs_, parent);
    // The handler looks up connection_ when a report arrives, so it can be set up here before the
    // connection exists. Observers are told after decoding, when state_ is already fresh.
    QObject::connect(link_.get(), &Link::statusReport, link_.get(), [this](const QByteArray& report) {
        const StatusView view = DecodeStatusReport(reinterpret_cast<const std::uint8_t*>(report.constData()),
                                                   static_cast<std::size_t>(report.size()),
                                                   connection_->firmwareVersion().toStdString(), state_, clock_, code_);
        tell([&](UnitSessionObserver& o) { o.statusReport(view); });
    });
    connection_ = std::make_unique<Connection>(controller_, *link_, map_, *views_,
                                               parent, mode);
    const auto sendFn = [this](std::uint8_t command, std::uint8_t parameter, std::uint8_t length) {
        return send(command, parameter, length);
    };
    // Without pages there is nothing to fill, since settings() decodes the image on demand; only
    // the event list is fetched, and only when asked for.
    const auto decode = [this](bool rebuildEventList) {
        if (pages_.decode)
            pages_.decode(rebuildEventList);
        else if (rebuildEventList)
            listHistory();
    };
    transfers_ = std::make_unique<TransferController>(sendFn, state_, map_, dialogs_,
                                                      *views_, decode,
                                                      [this] { return pages_.encode ? pages_.encode() : encode(pending_); });
    // Nothing of one unit is written onto the next.
    QObject::connect(connection_.get(), &Connection::unitReleased, connection_.get(), [this] { forgetUnit(); });
    // The sequence ends by turning monitoring on or off as the monitoring page is in view.
    QObject::connect(connection_.get(), &Connection::unitConnected, connection_.get(),
                     [this] { monitoring_ = views_->monitoringPageSelected(); });
    // noteWriteSent copies the sent range from image_ into unitMemory_, so the image must already
    // hold the bytes being written: address 64 with length 16 copies bytes 64 to 79. recordIntent
    // acts only before the first write of an operation.
    link_->setWriteSent([this](std::uint8_t address, std::uint8_t length) { noteWriteSent(address, length); });
    link_->setWriteSending([this] { recordIntent(); });
    TransferController::Observer observer;
    observer.imageRead = [this](bool complete) { imageRead(complete); };
    observer.writeSending = [this] { beginOperation(archive::Operation::Write); };
    observer.writeMore = [this] { return writeRestoredRecords(); };
    observer.writeEnded = [this](UnitOutcome outcome) { writeEnded(outcome); };
    transfers_->setObserver(std::move(observer));
    transfers_->setWritten([this] { tell([](UnitSessionObserver& o) { o.written(); }); });
    transfers_->setWriteConfirmed([this] {
        // Iterates over a copy so that an observer may add or remove observers while being asked.
        // The first refusal ends the round; with no observers the write goes ahead.
        for (UnitSessionObserver* o : std::vector<UnitSessionObserver*>(observers_)) {
            if (!o->writeConfirmed())
                return false;
        }
        return true;
    });
    // Only pages_.capture freezes the values at this moment. The fallback reads the pages or
    // pending_ when it is run, after the status query.
    transfers_->setCapture([this]() -> TransferController::Encode {
        if (pages_.capture)
            return pages_.capture();
        return [this] { return pages_.encode ? pages_.encode() : encode(pending_); };
    });
}

void UnitSession::addObserver(UnitSessionObserver* observer)
{
    if (observer && std::find(observers_.begin(), observers_.end(), observer) == observers_.end())
        observers_.push_back(observer);
}

void UnitSession::removeObserver(UnitSessionObserver* observer)
{
    observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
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
    // Set only after success: a device that failed to connect has already been given back and must
    // not be returned again by release.
    held_ = device;
    devicePath_ = QString::fromStdString(device->info().path);
    return true;
}

void UnitSession::release()
{
    if (!held_)
        return;
    // The link lets go of the device before the controller gets it back.
    link_->detach();
    controller_.giveBack(held_);
    held_ = nullptr;
    forgetUnit();
}

RemotesContext UnitSession::remotesContext()
{
    return RemotesContext{image_, map_, *link_, state_, code_, dialogs_, *views_};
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
                                dialogs_, *views_);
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
    // Keeps what was asked for, whether or not the unit answers the command.
    monitoring_ = on;
    link_->sendCommand(CMD_MONITOR, on ? 1 : 0);
}

Settings UnitSession::settings() const
{
    // Decoded from the image, which may hold restored or edited values not yet written to the
    // unit; unitMemory_ follows the unit itself.
    return AsPagesShow(DecodeSettings(image_, map_));
}

bool UnitSession::encode(const Settings& settings)
{
    if (const std::optional<CodeRefusal> refusal = EncodeForWrite(settings, image_, map_)) {
        dialogs_.message(Dialogs::Icon::Warning, kWarningTitle, CodeRefusalText(refusal->reason));
        return false;
    }
    return true;
}

UnitOutcome UnitSession::write(const Settings& settings)
{
    // Must be set before the click, because encode reads it during the write. When pages supply
    // their own capture or encode, those are used instead and pending_ has no effect on what is
    // sent.
    pending_ = settings;
    return transfers_->bZapisClick();
}

UnitOutcome UnitSession::listHistory()
{
    historyListed_ = ListHistory(historyContext(), time_,
                                 *views_, *views_);
    if (historyListed_)
        return UnitOutcome::Done;
    // The listing only reports success or failure, so the cause is inferred from the map.
    return map_.placesSelectedUnit() ? UnitOutcome::NoAnswer : UnitOutcome::NoLayout;
}

UnitOutcome UnitSession::clearHistory()
{
    beginOperation(archive::Operation::ClearHistory);
    const UnitOutcome outcome = ClearHistory(historyContext(), dialogs_, *views_,
                                             *views_);
    // An operation refused before writing leaves no record. If writesSent_ was 7 at the start and
    // is 9 now, it wrote; if it is still 7, only an intent already sent out calls for a record to
    // close it.
    if (reachedUnit())
        recordOperation(archive::Operation::ClearHistory, outcome, true);
    return outcome;
}

UnitOutcome UnitSession::teach(RecordKind kind, TeachingResult* result)
{
    // The operation chosen here must match the one given to recordOperation, which compares it
    // with intended_ to reuse the intent's uid.
    beginOperation(kind == RecordKind::Remote ? archive::Operation::TeachRemote : archive::Operation::TeachToken);
    const UnitOutcome outcome = GuardedTeach(remotesContext(), kind, result);
    // Done once the guard let teaching start, whether or not a transmitter was heard; a teaching
    // that failed once it had begun writing is kept too.
    if (outcome == UnitOutcome::Done || reachedUnit())
        recordOperation(kind == RecordKind::Remote ? archive::Operation::TeachRemote : archive::Operation::TeachToken,
                        outcome, true);
    return outcome;
}

UnitOutcome UnitSession::erase(RecordKind kind)
{
    beginOperation(kind == RecordKind::Remote ? archive::Operation::EraseRemotes : archive::Operation::EraseTokens);
    const UnitOutcome outcome = GuardedErase(remotesContext(), kind);
    // Unlike teaching, a Done outcome alone is not recorded: a write or an intent must have gone
    // out.
    if (reachedUnit())
        recordOperation(kind == RecordKind::Remote ? archive::Operation::EraseRemotes : archive::Operation::EraseTokens,
                        outcome, true);
    return outcome;
}

}  // namespace velmora
