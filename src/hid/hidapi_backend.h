#pragma once

#include "hid/hid_device.h"
#include "hid/hidapi_library.h"

#include <QTimer>

namespace velmora::hid {

#if VELMORA_UDEV
class UdevMonitor;
#endif

// The system's HID devices through hidapi (hidraw). hidapi has no hot-plug notice of its
// own: udev tells of hidraw nodes coming and going, and a periodic look at the list catches
// what udev does not deliver (inside a container the monitor can exist and never hear
// anything). The periodic look is announced even when the list did not change: a node that
// went and came back between two looks leaves it as it was, and only whoever lost the device
// knows to look for it there again. Built without udev, the periodic look alone finds units.
class HidapiBackend : public HidBackend {
    Q_OBJECT
public:
    static constexpr int kDefaultPollIntervalMs = 1000;

    explicit HidapiBackend(QObject* parent = nullptr, int pollIntervalMs = kDefaultPollIntervalMs);
    ~HidapiBackend() override;

    std::vector<DeviceInfo> enumerate() override;
    std::unique_ptr<HidDevice> create(const DeviceInfo& info) override;

    // Whether udev events are watched; otherwise only the periodic enumeration notices changes.
    bool watchesUdev() const;

private:
    HidapiLibrary library_;
#if VELMORA_UDEV
    std::unique_ptr<UdevMonitor> udev_;
#endif
    QTimer pollTimer_;
};

}  // namespace velmora::hid
