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
    // Plugs a device that is not a unit (any strings; the path is assigned here).
    std::string plugForeign(const hid::DeviceInfo& info);
    void unplug(const std::string& path);
    void unplug(EmulatedUnit& unit);
    bool isPlugged(const EmulatedUnit& unit) const;
    // How many devices create() has handed out for a path while it is plugged in.
    int createCount(const std::string& path) const;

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
    std::string add(hid::DeviceInfo info, EmulatedUnit* unit);
    void announce();

    std::vector<Plugged> plugged_;
    int nextId_ = 1;
};

}  // namespace velmora::emulator
