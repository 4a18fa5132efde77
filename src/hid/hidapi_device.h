#pragma once

#include "hid/hid_device.h"
#include "hid/hidapi_library.h"
#include "hid/report_descriptor.h"

#include <deque>
#include <memory>
#include <mutex>
#include <thread>

struct hid_device_;

namespace velmora::hid {

#ifdef _WIN32
class OverlappedReader;
#endif

// A system HID device opened through hidapi.
//
// hidapi 0.13 is not safe for a read on one thread and a write on another on the same
// handle (both set the handle's last-error string). The system gives every open of a device
// every input report (hidraw on Linux, the HID class driver on Windows), so the reader has a
// handle of its own and hidapi's handle is only written to: the reader can then sleep until a
// report comes or it is told to stop, instead of waking every few milliseconds to let a write
// through. The hidapi handle's own queue of input reports is never read; the system drops what
// does not fit in it.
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
    // it: false on Linux. On Windows the reader's handle keeps count reports.
    bool setNumInputBuffers(int count) override;

    void startReading() override;
    WriteResult write(const std::uint8_t* data, std::size_t length) override;

private:
    // What the reader hands to the UI thread: a report, or the news that the device is gone.
    struct Received {
        QByteArray data;
        bool lost = false;
    };

    void post(Received received);
    void deliverOne();
    void stopReader();
    void closeHandles();

    HidapiLibrary library_;
    hid_device_* handle_ = nullptr;
    ReportLengths lengths_;

#ifdef _WIN32
    void* readerHandle_ = nullptr;  // the reader's own handle, overlapped
    std::unique_ptr<OverlappedReader> reader_;
#else
    void readLoop();

    int readerNode_ = -1;  // the reader's own open of the node, non-blocking
    int stopEvent_ = -1;   // an eventfd that wakes the reader to stop
    std::thread reader_;
#endif

    std::mutex receivedMutex_;
    std::deque<Received> received_;
};

}  // namespace velmora::hid
