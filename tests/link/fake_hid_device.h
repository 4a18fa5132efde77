#pragma once

#include "hid/hid_device.h"

#include <QByteArray>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace velmora {
class TimeSource;
}

namespace velmora::testing {

// A HID device that records what is written to it and answers from canned replies. Replies
// arrive as the reader thread delivers them: through the event loop, never inside write().
class FakeHidDevice final : public hid::HidDevice {
public:
    explicit FakeHidDevice(TimeSource& time, int inputReportLength = 65, int outputReportLength = 65);

    bool open(QString*) override { return open_ = true; }
    bool isOpen() const override { return open_; }
    void close() override { open_ = false; }
    int inputReportLength() const override { return inputReportLength_; }
    int outputReportLength() const override { return outputReportLength_; }
    bool setNumInputBuffers(int) override { return true; }
    void startReading() override {}
    hid::WriteResult write(const std::uint8_t* data, std::size_t length) override;

    // Every later write fails with this system error.
    void failWrites(std::uint32_t code, const QString& text);
    // Every later command with this code is answered by reply, delayMs of virtual time
    // after its write (0: as soon as the event loop runs). Several replies go out in order.
    void answer(std::uint8_t command, const QByteArray& reply, int delayMs = 0);
    void clearAnswers() { answers_.clear(); }
    // Delivers an input report through the event loop, after delayMs of virtual time.
    void deliver(const QByteArray& report, int delayMs = 0);
    // Delivers an input report right now (the link still handles it through its queue).
    void deliverNow(const QByteArray& report) { emit inputReport(report); }

    // Every report handed to write(), failed ones included.
    std::vector<std::vector<std::uint8_t>> writes;

private:
    struct Answer {
        QByteArray reply;
        int delayMs;
    };
    TimeSource& time_;
    int inputReportLength_;
    int outputReportLength_;
    bool open_ = true;
    std::optional<hid::WriteResult> failure_;
    std::map<std::uint8_t, std::vector<Answer>> answers_;
};

// Input reports as the unit sends them (bytes after the report ID, 64 of them).
QByteArray ReplyOfKind(std::uint8_t kind);
QByteArray ReadReply(std::uint8_t offset, const std::vector<std::uint8_t>& data);

}  // namespace velmora::testing
