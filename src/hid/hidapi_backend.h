#pragma once

#include "hid/hid_device.h"
#include "hid/hidapi_library.h"

#include <QTimer>

#include <set>
#include <string>

namespace velmora::hid {

class UdevMonitor;

// The system's HID devices through hidapi (hidraw). hidapi has no hot-plug notice of its
// own: udev tells of hidraw nodes coming and going, and a periodic enumeration catches what
// udev does not deliver (inside a container the monitor can exist and never hear anything).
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
    void poll();

    HidapiLibrary library_;
    std::unique_ptr<UdevMonitor> udev_;
    QTimer pollTimer_;
    std::set<std::string> knownPaths_;  // as of the last enumeration, whoever asked for it
};

}  // namespace velmora::hid
