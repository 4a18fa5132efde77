#pragma once

#include "hid/hid_device.h"

namespace velmora::hid {

// The system's HID devices through hidapi (hidraw), with hot-plug from udev.
class HidapiBackend : public HidBackend {
    Q_OBJECT
public:
    explicit HidapiBackend(QObject* parent = nullptr);
    ~HidapiBackend() override;

    std::vector<DeviceInfo> enumerate() override;
    std::unique_ptr<HidDevice> create(const DeviceInfo& info) override;
};

}  // namespace velmora::hid
