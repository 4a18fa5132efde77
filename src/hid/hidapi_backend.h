#pragma once

#include "hid/hid_device.h"
#include "hid/hidapi_library.h"

#include <QTimer>

#include <memory>

namespace velmora::hid {

#if VELMORA_UDEV
class UdevMonitor;
#elif defined(_WIN32)
class DeviceNotifier;
#endif

// The system's HID devices through hidapi. hidapi has no hot-plug notice of its own: the
// system's notices (udev's for hidraw nodes on Linux, the device-interface notices on
// Windows) tell of devices coming and going, and a periodic look at the list catches what
// they do not deliver (inside a container the udev monitor can exist and never hear
// anything). The periodic look is announced even when the list did not change: a node that
// went and came back between two looks leaves it as it was, and only whoever lost the device
// knows to look for it there again. Built without udev on Linux, the periodic look alone
// finds units.
//
// When hidapi fails to start (a broken system, or Wine) nothing can be found: enumeration
// lists nothing, nothing is announced, and unavailableReason() says why.
class HidapiBackend : public HidBackend {
    Q_OBJECT
public:
    static constexpr int kDefaultPollIntervalMs = 1000;

    // start replaces hid_init() (for tests of a library that fails to start).
    explicit HidapiBackend(QObject* parent = nullptr, int pollIntervalMs = kDefaultPollIntervalMs,
                           HidapiLibrary::Start start = nullptr);
    ~HidapiBackend() override;

    std::vector<DeviceInfo> enumerate() override;
    std::unique_ptr<HidDevice> create(const DeviceInfo& info) override;
    QString unavailableReason() const override;

    // Whether the system's device notices are heard; otherwise only the periodic enumeration
    // notices changes.
    bool watchesSystemNotices() const;

private:
    HidapiLibrary library_;
#if VELMORA_UDEV
    std::unique_ptr<UdevMonitor> udev_;
#elif defined(_WIN32)
    std::unique_ptr<DeviceNotifier> notifier_;
#endif
    QTimer pollTimer_;
};

}  // namespace velmora::hid
