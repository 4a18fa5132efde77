#pragma once

#include "hid/hid_device.h"

#include <vector>

namespace velmora::emulator {

class EmulatedUnit;

// HID devices that exist only in this process: emulated units and, for tests, foreign
// devices that answer nothing. Plugging and unplugging raise changed() as the system would.
class EmulatedBackend : public hid::HidBackend {
    Q_OBJECT
public:
    using hid::HidBackend::HidBackend;

    // Plugs a unit in; returns the device path it gets (a new one on every plug).
    std::string plug(EmulatedUnit& unit);
    // Plugs a device that is not a unit (any strings).
    std::string plugForeign(const hid::DeviceInfo& info);
    void unplug(const std::string& path);
    void unplug(EmulatedUnit& unit);

    std::vector<hid::DeviceInfo> enumerate() override;
    std::unique_ptr<hid::HidDevice> create(const hid::DeviceInfo& info) override;

private:
    struct Plugged {
        hid::DeviceInfo info;
        EmulatedUnit* unit;  // nullptr for a foreign device
    };
    std::vector<Plugged> plugged_;
    int nextId_ = 1;
};

}  // namespace velmora::emulator
