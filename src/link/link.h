#pragma once

#include "settings/device_image.h"
#include "link/command_report.h"

#include <QByteArray>
#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "velmora/build_constants.h"

namespace velmora {

class Dialogs;
class Ticker;
class TimeSource;
namespace hid {
class HidDevice;
}

struct ReplyFlags {
    bool statusReplied = false;
    bool readReplied = false;
    bool writeReplied = false;
    bool monitorReplied = false;
};

// The command transaction with the held unit. Every exchange with the unit goes through
// sendCommand(), which waits for the matching reply while the event loop keeps running
// (input reports, timer ticks, device changes and user input are handled meanwhile, and
// another command may run nested inside the wait).
class Link : public QObject {
    Q_OBJECT
public:
    static constexpr int kReplyTimeoutSeconds = 5;
    static constexpr int kTickMs = 1000;

    Link(DeviceImage& image, TimeSource& time, Dialogs& dialogs, QObject* parent = nullptr);
    ~Link() override;

    // Takes the device as the held unit: input-report handler, report lengths.
    void attach(hid::HidDevice* device);
    // Forgets the held unit; from now on sendCommand() returns false at once, and so does a
    // command that waits for its reply from it (the unit was unplugged meanwhile).
    void detach();
    hid::HidDevice* currentDevice() const { return device_; }

    bool sendCommand(std::uint8_t command, std::uint8_t parameter = 0, std::uint8_t length = 0,
                     std::uint32_t guard = constants::CommandGuard);

    void handleInputReport(const std::uint8_t* data, std::size_t size);
    void timerTimeOutTimer();

    const ReplyFlags& replyFlags() const { return flags_; }
    int replyTimeout() const { return replyTimeout_; }
    // Teaching reuses the counter as its own countdown.
    void setReplyTimeout(int seconds) { replyTimeout_ = seconds; }
    // Told of every CMD_WRITE handed to the device, while the image still holds what it
    // carried: the unit's memory from address on now holds those bytes, if the unit took them.
    void setWriteSent(std::function<void(std::uint8_t address, std::uint8_t length)> sent)
    {
        writeSent_ = std::move(sent);
    }
    // Told before every CMD_WRITE goes to the device, while nothing of it has left yet.
    void setWriteSending(std::function<void()> sending) { writeSending_ = std::move(sending); }
    int inputReportLength() const { return inputReportLength_; }
    int outputReportLength() const { return outputReportLength_; }
    const std::vector<std::uint8_t>& inputReport() const { return inputReport_; }

signals:
    // A REPORT_STATUS was received (only its bytes that arrived); handled synchronously before
    // StatusReplied is set.
    void statusReport(const QByteArray& report);

private:
    bool* awaitedFlag(std::uint8_t command);
    void handleReport(const std::uint8_t* data, std::size_t size);

    DeviceImage& image_;
    Dialogs& dialogs_;
    std::unique_ptr<Ticker> timerTimeOut_;
    hid::HidDevice* device_ = nullptr;
    // Counts the units let go, so that a wait knows its unit went even when another came.
    quint64 detachments_ = 0;
    QMetaObject::Connection reportConnection_;
    int inputReportLength_ = 0;
    int outputReportLength_ = 0;
    std::vector<std::uint8_t> inputReport_;
    ReplyFlags flags_;
    int replyTimeout_ = 0;
    std::function<void(std::uint8_t, std::uint8_t)> writeSent_;
    std::function<void()> writeSending_;
    // A report was handled since the event dispatcher last woke (see the constructor).
    bool reportSinceAwake_ = false;
};

}  // namespace velmora
