#pragma once

#include "hid/hid_device.h"

#include <QPointer>

#include <vector>

namespace velmora::emulator {

class EmulatedHidDevice;
class EmulatedUnit;

// HID devices that exist only in this process: emulated units and, for tests, foreign
// devices that answer nothing. Plugging and unplugging raise changed() as the system would
// (from the event loop, not from inside plug() or unplug()). A unit that is destroyed while
// plugged in counts as unplugged; the backend and its units may be destroyed in any order.
class EmulatedBackend : public hid::HidBackend {
    Q_OBJECT
public:
    using hid::HidBackend::HidBackend;
    ~EmulatedBackend() override;

    // Plugs a unit in; returns the device path it gets (a new one on every plug). A unit that
    // is plugged in already keeps its path.
    std::string plug(EmulatedUnit& unit);
    // Plugs a unit in on a node of the caller's choosing, as hidraw gives a freed node to the
    // next device; `path` must not be plugged in.
    std::string plugAt(EmulatedUnit& unit, const std::string& path);
    // Plugs a device that is not a unit (any strings; the path is assigned here).
    std::string plugForeign(const hid::DeviceInfo& info);
    void unplug(const std::string& path);
    void unplug(EmulatedUnit& unit);
    bool isPlugged(const EmulatedUnit& unit) const;
    // How many devices create() has handed out for a path while it is plugged in.
    int createCount(const std::string& path) const;

    // Silent: plugging and unplugging raise nothing, as in a container where the system's
    // notices never arrive; only poll() lets anyone look.
    void setSilent(bool silent) { silent_ = silent; }
    // The periodic look at the device list: changed() whether or not anything changed.
    void poll();

    std::vector<hid::DeviceInfo> enumerate() override;
    std::unique_ptr<hid::HidDevice> create(const hid::DeviceInfo& info) override;

private:
    struct Plugged {
        hid::DeviceInfo info;
        QPointer<EmulatedUnit> unit;  // null for a foreign device
        bool foreign = false;
        std::vector<QPointer<EmulatedHidDevice>> devices;  // created for this plug
        int created = 0;
    };
    std::string add(hid::DeviceInfo info, EmulatedUnit* unit, std::string path = {});
    void announce();

    std::vector<Plugged> plugged_;
    int nextId_ = 1;
    bool silent_ = false;
};

}  // namespace velmora::emulator
