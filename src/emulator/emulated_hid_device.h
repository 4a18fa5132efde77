#pragma once

#include "hid/hid_device.h"

#include <QPointer>

#include <deque>

namespace velmora::emulator {

class EmulatedUnit;

// The HID device of an emulated unit, or of a foreign device when there is no unit (its
// writes succeed and it never answers). Reports the unit sends before startReading() wait
// in the driver's buffer as on a real device; none is delivered after close() or once the
// device has been unplugged.
class EmulatedHidDevice final : public hid::HidDevice {
    Q_OBJECT
public:
    EmulatedHidDevice(hid::DeviceInfo info, EmulatedUnit* unit, bool foreign);

    bool open(QString* error) override;
    bool isOpen() const override { return open_; }
    void close() override;
    int inputReportLength() const override;
    int outputReportLength() const override;
    bool setNumInputBuffers(int count) override;
    void startReading() override;
    hid::WriteResult write(const std::uint8_t* data, std::size_t length) override;

    // The device was pulled out: writes fail from now on and an open device reports lost().
    void unplug();
    bool isUnplugged() const { return gone_; }

private:
    void deliver(const QByteArray& report);
    void flush();

    QPointer<EmulatedUnit> unit_;
    bool foreign_;
    bool open_ = false;
    bool reading_ = false;
    bool gone_ = false;
    int bufferCount_ = 64;
    std::deque<QByteArray> buffered_;
};

}  // namespace velmora::emulator
