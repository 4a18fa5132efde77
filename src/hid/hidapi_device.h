#pragma once

#include "hid/hid_device.h"
#include "hid/hidapi_library.h"
#include "hid/report_descriptor.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

struct hid_device_;

namespace velmora::hid {

// A system HID device opened through hidapi's hidraw backend.
//
// hidapi 0.13 is not safe for a read on one thread and a write on another on the same
// handle (both set the handle's last-error string), so every call on the handle is made
// under one mutex. The reader holds it only for a read of a few milliseconds, and steps
// aside while a write is waiting, so a write never waits longer than one read.
class HidapiDevice : public HidDevice {
    Q_OBJECT
public:
    explicit HidapiDevice(DeviceInfo info);
    ~HidapiDevice() override;

    bool open(QString* error) override;
    bool isOpen() const override { return handle_ != nullptr; }
    // Also hands over the reports the reader had read before it stopped, so that nothing
    // it received arrives after the device was closed.
    void close() override;

    int inputReportLength() const override { return lengths_.input; }
    int outputReportLength() const override { return lengths_.output; }
    // hidraw keeps a fixed queue of input reports per open node and offers no way to change
    // it, so this always reports that the system fixes the count.
    bool setNumInputBuffers(int count) override;

    void startReading() override;
    WriteResult write(const std::uint8_t* data, std::size_t length) override;

private:
    // What the reader hands to the UI thread: a report, or the news that the device is gone.
    struct Received {
        QByteArray data;
        bool lost = false;
    };

    void readLoop();
    void post(Received received);
    void deliverOne();
    void stopReader();

    HidapiLibrary library_;
    hid_device_* handle_ = nullptr;
    ReportLengths lengths_;

    std::mutex handleMutex_;  // held around every hidapi call on handle_
    std::condition_variable writerDone_;
    std::atomic<int> writersWaiting_ = 0;  // writes queued for handleMutex_
    std::atomic<bool> stop_ = false;
    std::thread reader_;

    std::mutex receivedMutex_;
    std::deque<Received> received_;
};

}  // namespace velmora::hid
