#pragma once

#include "hid/hid_device.h"

#include <QObject>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace velmora::hid {

// Hands out the HID devices that are plugged in and tells when that set changes.
// A device stays taken until it is given back; one that was taken and then unplugged is
// forgotten, so the same device plugged in again counts as new.
class HidController : public QObject {
    Q_OBJECT
public:
    explicit HidController(HidBackend& backend, QObject* parent = nullptr);
    ~HidController() override;

    // The first listed device not yet taken, or nullptr when none is left.
    HidDevice* takeNext();
    // The listed device at this path if it is not taken yet, or nullptr.
    HidDevice* take(const std::string& path);
    // Stops the device's reader, closes it and marks it free again; a device that is no
    // longer plugged in is discarded.
    void giveBack(HidDevice* device);

    const std::vector<DeviceInfo>& devices() const { return devices_; }
    // Whether a taken device is still plugged in: its node is listed and its reader has not
    // failed. False for a device that was never taken here or has been given back.
    bool holds(const HidDevice* device) const;

signals:
    // Raised once shortly after creation, then whenever a device was added or removed.
    void deviceChange();
    // Raised after every look at the device list, whether or not it changed (after
    // deviceChange when it did). A node that went and came back between two looks shows no
    // change; this is where it can be seen listed again.
    void listed();

private:
    void refresh();
    void onLost(HidDevice* device);

    HidBackend& backend_;
    std::vector<DeviceInfo> devices_;
    std::map<std::string, std::unique_ptr<HidDevice>> taken_;
    std::vector<std::unique_ptr<HidDevice>> unplugged_;  // taken, then removed, not yet given back
};

}  // namespace velmora::hid
