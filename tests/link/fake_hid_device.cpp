/*
 * Plays the device side of a link in tests: write() logs the report, then returns the configured
 * failure or queues the answers registered for the command in byte 1. Canned and unprompted
 * reports both pass through deliver(), which emits them later from the event loop or a virtual
 * timer.
 */
#include "fake_hid_device.h"

#include "platform/time_source.h"

#include <QMetaObject>

namespace velmora::testing {

FakeHidDevice::FakeHidDevice(TimeSource& time, int inputReportLength, int outputReportLength)
    : HidDevice(hid::DeviceInfo{"fake", 0x1234, 0x5678, "Orvanta", "KORVELA", "V1.61"}),
      time_(time),
      inputReportLength_(inputReportLength),
      outputReportLength_(outputReportLength)
{
}

hid::WriteResult FakeHidDevice::write(const std::uint8_t* data, std::size_t length)
{
    writes.emplace_back(data, data + length);
    // Returns before the answers are looked up, so a failed write triggers no canned reply.
    if (failure_)
        return *failure_;
    if (length > 1) {
        if (auto it = answers_.find(data[1]); it != answers_.end())
            for (const Answer& a : it->second)
                deliver(a.reply, a.delayMs);
    }
    return {};
}

void FakeHidDevice::failWrites(std::uint32_t code, const QString& text)
{
    failure_ = hid::WriteResult{false, code, text};
}

void FakeHidDevice::answer(std::uint8_t command, const QByteArray& reply, int delayMs)
{
    answers_[command].push_back({reply, delayMs});
}

void FakeHidDevice::deliver(const QByteArray& report, int delayMs)
{
    auto emitReport = [this, report] { emit inputReport(report); };
    if (delayMs > 0)
        time_.singleShot(delayMs, this, emitReport);
    else
        QMetaObject::invokeMethod(this, emitReport, Qt::QueuedConnection);
}

QByteArray ReplyOfKind(std::uint8_t kind)
{
    QByteArray r(64, '\0');
    r[0] = static_cast<char>(kind);
    return r;
}

QByteArray ReadReply(std::uint8_t offset, const std::vector<std::uint8_t>& data)
{
    QByteArray r = ReplyOfKind(0x81);
    r[4] = static_cast<char>(offset);
    // The count is the full data size even where the copy below stops at the report's end: 60
    // bytes give count 60 with only 58 carried.
    r[5] = static_cast<char>(data.size());
    for (std::size_t i = 0; i < data.size() && 6 + i < static_cast<std::size_t>(r.size()); ++i)
        r[static_cast<qsizetype>(6 + i)] = static_cast<char>(data[i]);
    return r;
}

}  // namespace velmora::testing
