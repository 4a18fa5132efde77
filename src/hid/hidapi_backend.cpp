#include "hid/hidapi_backend.h"

namespace velmora::hid {

HidapiBackend::HidapiBackend(QObject* parent) : HidBackend(parent) {}
HidapiBackend::~HidapiBackend() = default;

std::vector<DeviceInfo> HidapiBackend::enumerate()
{
    return {};
}

std::unique_ptr<HidDevice> HidapiBackend::create(const DeviceInfo&)
{
    return nullptr;
}

}  // namespace velmora::hid
