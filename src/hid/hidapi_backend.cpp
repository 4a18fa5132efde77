#include "hid/hidapi_backend.h"

#include "hid/hidapi_device.h"
#if VELMORA_UDEV
#include "hid/udev_monitor.h"
#elif defined(_WIN32)
#include "hid/device_notifier_windows.h"
#endif

#include <hidapi.h>

namespace velmora::hid {

namespace {

// hidapi hands strings over as wchar_t: UTF-32 on Linux, UTF-16 on Windows.
QString fromWide(const wchar_t* text)
{
    return text ? QString::fromWCharArray(text) : QString();
}

}  // namespace

HidapiBackend::HidapiBackend(QObject* parent, int pollIntervalMs, HidapiLibrary::Start start)
    : HidBackend(parent), library_(start)
{
    // Nothing will ever be found: no notices to hear, no list to look at.
    if (!library_.initialised())
        return;
#if VELMORA_UDEV
    udev_ = std::make_unique<UdevMonitor>();
    connect(udev_.get(), &UdevMonitor::devicesChanged, this, &HidBackend::changed);
#elif defined(_WIN32)
    notifier_ = std::make_unique<DeviceNotifier>();
    connect(notifier_.get(), &DeviceNotifier::devicesChanged, this, &HidBackend::changed);
#endif
    // Whoever listens enumerates and compares: one enumeration a tick.
    connect(&pollTimer_, &QTimer::timeout, this, &HidBackend::changed);
    pollTimer_.start(pollIntervalMs);
}

HidapiBackend::~HidapiBackend() = default;

std::vector<DeviceInfo> HidapiBackend::enumerate()
{
    std::vector<DeviceInfo> devices;
    // hid_enumerate() would try to start the library again, and fail again.
    if (!library_.initialised())
        return devices;
    hid_device_info* list = hid_enumerate(0, 0);
    for (const hid_device_info* d = list; d; d = d->next) {
        if (!d->path)
            continue;
        DeviceInfo info;
        info.path = d->path;
        info.vendorId = d->vendor_id;
        info.productId = d->product_id;
        info.product = fromWide(d->product_string);
        info.manufacturer = fromWide(d->manufacturer_string);
        info.serial = fromWide(d->serial_number);
        devices.push_back(std::move(info));
    }
    hid_free_enumeration(list);
    return devices;
}

std::unique_ptr<HidDevice> HidapiBackend::create(const DeviceInfo& info)
{
    return std::make_unique<HidapiDevice>(info);
}

QString HidapiBackend::unavailableReason() const
{
    if (library_.initialised())
        return {};
    QString said = library_.failure();
    while (said.endsWith(QLatin1Char('.')))
        said.chop(1);
    if (said.isEmpty())
        said = tr("nie udało się jej uruchomić");
    //: %1 is what the HID library said, or "nie udało się jej uruchomić" (it could not be started).
    return tr("Biblioteka HID nie działa: %1, nie można szukać central.").arg(said);
}

bool HidapiBackend::watchesSystemNotices() const
{
#if VELMORA_UDEV
    return udev_ && udev_->isActive();
#elif defined(_WIN32)
    return notifier_ && notifier_->isActive();
#else
    return false;
#endif
}

}  // namespace velmora::hid
