#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace velmora::hid {

// What enumeration tells about a HID device, before anything is opened.
struct DeviceInfo {
    std::string path;  // identifies the device while it stays plugged in
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    QString product;
    QString manufacturer;
    QString serial;
};

struct WriteResult {
    bool ok = true;
    std::uint32_t errorCode = 0;  // the system's error number when !ok
    QString errorText;            // the system's text for it
};

// One HID device. Lives on the UI thread; input reports are read on a thread of the
// backend's and delivered through inputReport() on the UI thread, one at a time, in order.
class HidDevice : public QObject {
    Q_OBJECT
public:
    explicit HidDevice(DeviceInfo info) : info_(std::move(info)) {}

    const DeviceInfo& info() const { return info_; }

    // Opens the device's handles. On failure, *error says why in words for the user.
    virtual bool open(QString* error) = 0;
    virtual bool isOpen() const = 0;
    // Stops and joins the reader, then closes the handles. Safe to call more than once.
    virtual void close() = 0;

    // Report lengths in bytes, report ID included (as the unit's descriptor declares them).
    virtual int inputReportLength() const = 0;
    virtual int outputReportLength() const = 0;
    // How many input reports the driver keeps per handle; false where the system fixes it.
    virtual bool setNumInputBuffers(int count) = 0;

    // Starts the reader; from now on every input report arrives through inputReport().
    virtual void startReading() = 0;
    // Writes one output report; data[0] is the report ID.
    virtual WriteResult write(const std::uint8_t* data, std::size_t length) = 0;

signals:
    // A report's bytes after its report ID.
    void inputReport(const QByteArray& data);
    // The device stopped answering reads (unplugged).
    void lost();

private:
    DeviceInfo info_;
};

// Where devices come from: the system's HID devices, or emulated ones.
class HidBackend : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual std::vector<DeviceInfo> enumerate() = 0;
    virtual std::unique_ptr<HidDevice> create(const DeviceInfo& info) = 0;

    // Why no device can be looked for at all (the system's HID library did not start), in
    // words for the user; empty when devices are looked for as usual.
    virtual QString unavailableReason() const { return {}; }

signals:
    // The set of devices may have changed; the controller enumerates again and compares.
    void changed();
};

}  // namespace velmora::hid
