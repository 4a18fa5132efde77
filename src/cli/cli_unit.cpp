/*
 * Drives one unit from the command line by standing in for the window: it hands the link,
 * connection and transfer objects its own view methods and callbacks. They share one image, memory
 * map, state and clock, and incoming status reports are decoded into that state. A session runs
 * from connect() to release(), with the write path coming back through encode() for the settings
 * to send.
 */
#include "cli/cli_unit.h"

#include "history/history_context.h"
#include "history/list_history.h"
#include "hid/hid_controller.h"
#include "settings/code_checks.h"
#include "settings/settings_codec.h"
#include "platform/dialogs.h"
#include "platform/time_source.h"

namespace velmora::cli {

CliUnit::CliUnit(hid::HidController& controller, TimeSource& time, Dialogs& dialogs, QTextStream& err)
    : controller_(controller), time_(time), dialogs_(dialogs), err_(err)
{
    link_ = std::make_unique<Link>(image_, time_, dialogs_);
    // The handler looks up connection_ when a report arrives, so no report may be handled before
    // the assignment below.
    QObject::connect(link_.get(), &Link::statusReport, link_.get(), [this](const QByteArray& report) {
        DecodeStatusReport(reinterpret_cast<const std::uint8_t*>(report.constData()),
                           static_cast<std::size_t>(report.size()), connection_->firmwareVersion().toStdString(),
                           state_, clock_, code_);
    });
    connection_ = std::make_unique<Connection>(controller_, *link_, map_, *this, nullptr, Connection::Mode::OnRequest);
    const auto send = [this](std::uint8_t command, std::uint8_t parameter, std::uint8_t length) {
        return link_->sendCommand(command, parameter, length);
    };
    // Without a rebuild request the events and historyListed_ keep what the last listing left.
    const auto decode = [this, send](bool rebuildEventList) {
        if (!rebuildEventList)
            return;
        historyListed_ = ListHistory(HistoryContext{image_, map_, state_, clock_, send}, time_, *this, *this);
    };
    transfers_ = std::make_unique<TransferController>(send, state_, map_, dialogs_, *this, decode,
                                                      [this] { return encode(pending_); });
}

CliUnit::~CliUnit()
{
    release();
}

bool CliUnit::connect(hid::HidDevice* device)
{
    // Cleared first because the connection sequence sets it through readWholeImage(); a sequence
    // that ends earlier leaves it false.
    answered_ = false;
    if (!connection_->connectUnit(device)) {
        // held_ is not set yet, so release() would not return this device.
        controller_.giveBack(device);
        return false;
    }
    held_ = device;
    devicePath_ = QString::fromStdString(device->info().path);
    return true;
}

void CliUnit::release()
{
    if (!held_)
        return;
    // The link is detached before the device goes back to the controller; clearing held_
    // afterwards makes a second call, such as the destructor's, do nothing.
    link_->detach();
    controller_.giveBack(held_);
    held_ = nullptr;
}

void CliUnit::reportOpenFailure(const QString& description, const QString& reason)
{
    err_ << QStringLiteral("Nie można otworzyć urządzenia %1: %2").arg(description, reason) << Qt::endl;
}

void CliUnit::readWholeImage()
{
    answered_ = transfers_->actionOdczytExecute() == UnitOutcome::Done;
}

void CliUnit::showStatus(const QString& text, StatusTone tone)
{
    // Progress and success are told by the command itself; failures as the window says them.
    if (tone == StatusTone::Error)
        err_ << text << Qt::endl;
}

void CliUnit::appendEvents(const std::vector<EventRow>& rows)
{
    events_.insert(events_.end(), rows.begin(), rows.end());
}

UnitOutcome CliUnit::enterProgramming(const QByteArray& storedPassword, const QString& typed)
{
    return EnterProgrammingMode([this] { return link_->sendCommand(CMD_STATUS); }, state_, typed, storedPassword,
                                dialogs_, *this);
}

Settings CliUnit::settings() const
{
    return AsPagesShow(DecodeSettings(image_, map_));
}

bool CliUnit::encode(const Settings& settings)
{
    // Options go in before the check, so a refusal leaves them in the image while codes and
    // numbers stay unwritten.
    EncodeOptions(settings, image_, map_);
    if (const std::optional<CodeRefusal> refusal = CheckCodes(CodeTextsOf(settings))) {
        dialogs_.message(Dialogs::Icon::Warning, kWarningTitle, CodeRefusalText(refusal->reason));
        return false;
    }
    EncodeCodes(settings, image_, map_);
    EncodeNumbers(settings, image_, map_);
    return true;
}

UnitOutcome CliUnit::write(const Settings& settings)
{
    // The transfer controller's encode callback takes no settings, so it reads them from here.
    pending_ = settings;
    return transfers_->bZapisClick();
}

}  // namespace velmora::cli
