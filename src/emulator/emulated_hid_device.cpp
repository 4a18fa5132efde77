/*
 * Gives an emulated unit the face of a system HID device. Writes go straight into the unit's
 * receive(), and its reportReady signal comes back through deliver(), which passes a report on at
 * once or buffers it until reading starts. The device must be opened before startReading() or
 * write() has an effect. Unplugging is final, as nothing resets gone_.
 */
#include "emulator/emulated_hid_device.h"

#include "emulator/emulated_unit.h"

namespace velmora::emulator {

namespace {

// The system's words for what went wrong, as a real device would report them.
constexpr std::uint32_t kErrorBadHandle = 9;
constexpr std::uint32_t kErrorNoDevice = 19;
constexpr std::uint32_t kErrorDeviceFailure = 31;

hid::WriteResult failure(std::uint32_t code, const char* text)
{
    return {false, code, QString::fromUtf8(text)};
}

}  // namespace

EmulatedHidDevice::EmulatedHidDevice(hid::DeviceInfo info, EmulatedUnit* unit, bool foreign)
    : HidDevice(std::move(info)), unit_(unit), foreign_(foreign)
{
    if (unit) {
        connect(unit, &EmulatedUnit::reportReady, this, &EmulatedHidDevice::deliver);
        connect(unit, &QObject::destroyed, this, &EmulatedHidDevice::unplug);
    } else if (!foreign) {
        // With neither a unit nor a foreign device behind it, the object starts out unplugged and
        // open() refuses.
        gone_ = true;
    }
}

bool EmulatedHidDevice::open(QString* error)
{
    const auto refuse = [error](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    if (gone_)
        return refuse(QStringLiteral("Nie ma takiego urządzenia"));
    if (unit_ && unit_->openDenied())
        return refuse(QStringLiteral("Brak dostępu do %1").arg(QString::fromStdString(info().path)));
    open_ = true;
    return true;
}

void EmulatedHidDevice::close()
{
    // Clearing reading_ as well means that a reopened device buffers reports again until
    // startReading() is called.
    open_ = false;
    reading_ = false;
    buffered_.clear();
}

int EmulatedHidDevice::inputReportLength() const
{
    return EmulatedUnit::kReportLength;
}

int EmulatedHidDevice::outputReportLength() const
{
    return EmulatedUnit::kReportLength;
}

bool EmulatedHidDevice::setNumInputBuffers(int count)
{
    // A count of zero or less is refused and the old limit stays. A lower limit does not trim
    // reports that already wait; it only applies to the next one.
    if (count <= 0)
        return false;
    bufferCount_ = count;
    return true;
}

void EmulatedHidDevice::startReading()
{
    if (!open_ || reading_)
        return;
    reading_ = true;
    // Queued, so startReading() returns before the first waiting report is emitted.
    if (!buffered_.empty())
        QMetaObject::invokeMethod(this, &EmulatedHidDevice::flush, Qt::QueuedConnection);
}

hid::WriteResult EmulatedHidDevice::write(const std::uint8_t* data, std::size_t length)
{
    if (!open_)
        return failure(kErrorBadHandle, "Błędny deskryptor pliku");
    if (gone_)
        return failure(kErrorNoDevice, "Nie ma takiego urządzenia");
    if (foreign_)
        return {};
    if (!unit_)
        return failure(kErrorNoDevice, "Nie ma takiego urządzenia");
    // Asked last, because each call counts as a write attempt in the unit and may use up a planned
    // failure.
    if (unit_->consumeWriteFailure())
        return failure(kErrorDeviceFailure, "Urządzenie nie działa poprawnie.");
    unit_->receive(data, length);
    return {};
}

void EmulatedHidDevice::unplug()
{
    // The backend's unplug and the unit's destruction can both end up here; only the first raises
    // lost().
    if (gone_)
        return;
    gone_ = true;
    buffered_.clear();
    // The reader notices on its next read, not inside whatever pulled the plug.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Tested when the queued call runs, so a device closed in the meantime reports
            // nothing.
            if (open_)
                emit lost();
        },
        Qt::QueuedConnection);
}

void EmulatedHidDevice::deliver(const QByteArray& report)
{
    if (!open_ || gone_)
        return;
    // Direct delivery needs an empty buffer, or a new report would overtake those still waiting
    // for flush().
    if (reading_ && buffered_.empty()) {
        emit inputReport(report);
        return;
    }
    // A full driver buffer drops the newest report, as hidraw does.
    if (buffered_.size() < static_cast<std::size_t>(bufferCount_))
        buffered_.push_back(report);
}

void EmulatedHidDevice::flush()
{
    // A receiver may close or even delete the device while it is being handed a report.
    QPointer<EmulatedHidDevice> self(this);
    // self is tested first, since no member may be touched once the device is deleted; the flags
    // are read again after each report.
    while (self && open_ && reading_ && !gone_ && !buffered_.empty()) {
        // Copied and removed before the signal, so a close() in the receiver can clear the buffer
        // without destroying the report in use.
        const QByteArray report = buffered_.front();
        buffered_.pop_front();
        emit inputReport(report);
    }
}

}  // namespace velmora::emulator
