#include "link/link.h"

#include "hid/hid_device.h"
#include "platform/dialogs.h"
#include "platform/time_source.h"

#include <QAbstractEventDispatcher>
#include <QEventLoop>

#include <algorithm>

namespace velmora {

Link::Link(DeviceImage& image, TimeSource& time, Dialogs& dialogs, QObject* parent)
    : QObject(parent), image_(image), dialogs_(dialogs), timerTimeOut_(time.createTicker())
{
    connect(timerTimeOut_.get(), &Ticker::timeout, this, &Link::timerTimeOutTimer);
    timerTimeOut_->start(kTickMs);

    // A waiting loop (sendCommand's, teaching's) looks at what a report changed only once its
    // processEvents() returns. Qt's Windows dispatcher (and its Unix one) delivers the queued
    // report in its pass over posted events and then sleeps until the next window message, the
    // wake-up posted with the report having been spent on the pass before: the loop would see the
    // reply only at the next tick, a second later. A dispatcher about to sleep right after
    // handing over a report is woken at once; one that returns anyway (glib) is left alone.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(thread())) {
        connect(dispatcher, &QAbstractEventDispatcher::awake, this, [this] { reportSinceAwake_ = false; },
                Qt::DirectConnection);
        connect(
            dispatcher, &QAbstractEventDispatcher::aboutToBlock, this,
            [this, dispatcher] {
                if (reportSinceAwake_) {
                    reportSinceAwake_ = false;
                    dispatcher->wakeUp();
                }
            },
            Qt::DirectConnection);
    }
}

// Defined here because the header only forward-declares Ticker, and destroying the unique_ptr
// needs the complete type.
Link::~Link() = default;

void Link::attach(hid::HidDevice* device)
{
    // Disconnects the previous device first, so its reports no longer reach the handler.
    detach();
    device_ = device;
    reportConnection_ = connect(
        device, &hid::HidDevice::inputReport, this,
        [this](const QByteArray& data) {
            handleInputReport(reinterpret_cast<const std::uint8_t*>(data.constData()),
                              static_cast<std::size_t>(data.size()));
        },
        Qt::QueuedConnection);
    inputReportLength_ = device->inputReportLength();
    outputReportLength_ = device->outputReportLength();
    inputReport_.assign(static_cast<std::size_t>(std::max(inputReportLength_, 0)), 0);
}

void Link::detach()
{
    QObject::disconnect(reportConnection_);
    if (device_)
        ++detachments_;
    device_ = nullptr;
}

// Maps a command to the flag its reply sets. A status request is answered under a different code,
// REPORT_STATUS. Null means there is no reply to wait for, and sendCommand() then refuses before
// writing.
bool* Link::awaitedFlag(std::uint8_t command)
{
    switch (command) {
    case CMD_STATUS: return &flags_.statusReplied;
    case CMD_READ: return &flags_.readReplied;
    case CMD_WRITE: return &flags_.writeReplied;
    case CMD_MONITOR: return &flags_.monitorReplied;
    default: return nullptr;
    }
}

bool Link::sendCommand(std::uint8_t command, std::uint8_t parameter, std::uint8_t length, std::uint32_t guard)
{
    if (!device_)
        return false;
    bool* awaited = awaitedFlag(command);
    if (!awaited)
        return false;

    const CommandReport report = BuildCommandReport(command, parameter, length, guard, image_);
    *awaited = false;

    // Never send more than the report holds, whatever length the device declares.
    const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(std::max(outputReportLength_, 0)),
                                                    report.size());
    if (command == CMD_WRITE && writeSending_)
        writeSending_();
    const hid::WriteResult written = device_->write(report.data(), count);
    if (!written.ok) {
        dialogs_.message(Dialogs::Icon::Error, kErrorTitle,
                         tr("Błąd zapisu do USB: %1 (%2)")
                             .arg(written.errorText, QString::number(written.errorCode, 16).toUpper()));
    } else if (command == CMD_WRITE && writeSent_) {
        writeSent_(parameter, length);
    }

    replyTimeout_ = kReplyTimeoutSeconds;
    const quint64 detachments = detachments_;
    QEventLoop loop;
    // A unit unplugged meanwhile never answers: the wait ends with it.
    while (!*awaited && replyTimeout_ != 0 && detachments_ == detachments)
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    return *awaited;
}

void Link::handleInputReport(const std::uint8_t* data, std::size_t size)
{
    handleReport(data, size);
    reportSinceAwake_ = true;
}

void Link::handleReport(const std::uint8_t* data, std::size_t size)
{
    const std::size_t copied = std::min(size, inputReport_.size());
    std::copy_n(data, copied, inputReport_.begin());
    if (inputReport_.empty())
        return;

    switch (inputReport_[0]) {
    case CMD_READ: {
        if (copied < 6)
            break;
        const std::size_t offset = inputReport_[4];
        // A reply never makes us write beyond the image or read beyond what arrived.
        const std::size_t count = std::min<std::size_t>(inputReport_[5], copied - 6);
        image_.store(offset, std::span(inputReport_).subspan(6, count));
        flags_.readReplied = true;
        break;
    }
    case CMD_WRITE:
        flags_.writeReplied = true;
        break;
    case CMD_MONITOR:
        flags_.monitorReplied = true;
        break;
    case REPORT_STATUS:
        // Only what arrived: the tail of InputReport still holds an earlier, longer report.
        emit statusReport(QByteArray(reinterpret_cast<const char*>(inputReport_.data()),
                                     static_cast<qsizetype>(copied)));
        flags_.statusReplied = true;
        break;
    default:
        break;
    }
}

void Link::timerTimeOutTimer()
{
    // Stops at 0, the value that ends the wait.
    if (replyTimeout_ > 0)
        --replyTimeout_;
}

}  // namespace velmora
