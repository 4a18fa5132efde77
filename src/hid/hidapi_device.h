#pragma once

#include "hid/hid_device.h"
#include "hid/hidapi_library.h"
#include "hid/report_descriptor.h"

#include <deque>
#include <mutex>
#include <thread>

struct hid_device_;

namespace velmora::hid {

// A system HID device opened through hidapi's hidraw backend.
//
// hidapi 0.13 is not safe for a read on one thread and a write on another on the same
// handle (both set the handle's last-error string). hidraw gives every open of a node every
// input report, so the reader has a node of its own and hidapi's handle is only written to:
// the reader can then sleep until a report comes or it is told to stop, instead of waking
// every few milliseconds to let a write through. The hidapi handle's own queue of input
// reports is never read; hidraw drops what does not fit in it.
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
    void closeHandles();

    HidapiLibrary library_;
    hid_device_* handle_ = nullptr;
    ReportLengths lengths_;

    int readerNode_ = -1;  // the reader's own open of the node, non-blocking
    int stopEvent_ = -1;   // an eventfd that wakes the reader to stop
    std::thread reader_;

    std::mutex receivedMutex_;
    std::deque<Received> received_;
};

}  // namespace velmora::hid
