/*
 * Keeps the list of plugged-in devices and owns every device it handed out. take() moves a path
 * into taken_; refresh() and onLost() move a vanished device to unplugged_, which frees its path
 * while the holder's pointer stays valid; giveBack() ends either state.
 */
#include "hid/hid_controller.h"

#include <QTimer>

#include <algorithm>
#include <set>

namespace velmora::hid {

HidController::HidController(HidBackend& backend, QObject* parent) : QObject(parent), backend_(backend)
{
    devices_ = backend_.enumerate();
    connect(&backend_, &HidBackend::changed, this, &HidController::refresh);
    // Runs from the event loop, so whoever connects after construction still hears it.
    QTimer::singleShot(0, this, &HidController::deviceChange);
}

HidController::~HidController()
{
    for (auto& [path, device] : taken_)
        device->close();
    for (auto& device : unplugged_)
        device->close();
}

HidDevice* HidController::takeNext()
{
    for (const DeviceInfo& info : devices_) {
        // A device that is taken or could not be created is passed over for the next in the list.
        if (HidDevice* device = take(info.path))
            return device;
    }
    return nullptr;
}

HidDevice* HidController::take(const std::string& path)
{
    if (taken_.count(path))
        return nullptr;
    for (const DeviceInfo& info : devices_) {
        if (info.path != path)
            continue;
        std::unique_ptr<HidDevice> device = backend_.create(info);
        if (!device)
            return nullptr;
        HidDevice* raw = device.get();
        connect(raw, &HidDevice::lost, this, [this, raw] { onLost(raw); });
        taken_[info.path] = std::move(device);
        return raw;
    }
    return nullptr;
}

void HidController::giveBack(HidDevice* device)
{
    if (!device)
        return;
    // Closed before the lookup, while the device is still owned here and able to emit signals.
    device->close();
    for (auto it = taken_.begin(); it != taken_.end(); ++it) {
        if (it->second.get() == device) {
            // Deleted later because the call may come from a handler of the device's own signal.
            it->second.release()->deleteLater();
            taken_.erase(it);
            return;
        }
    }
    for (auto it = unplugged_.begin(); it != unplugged_.end(); ++it) {
        if (it->get() == device) {
            it->release()->deleteLater();
            unplugged_.erase(it);
            return;
        }
    }
}

bool HidController::holds(const HidDevice* device) const
{
    return device && std::any_of(taken_.begin(), taken_.end(),
                                 [device](const auto& entry) { return entry.second.get() == device; });
}

void HidController::onLost(HidDevice* device)
{
    // A device can be unplugged and plugged in again between two looks at the list, which
    // then looks unchanged; its reader failing is what tells.
    for (auto it = taken_.begin(); it != taken_.end(); ++it) {
        // A device refresh() has already moved is not found, so its loss raises no second
        // deviceChange.
        if (it->second.get() == device) {
            unplugged_.push_back(std::move(it->second));
            taken_.erase(it);
            emit deviceChange();
            return;
        }
    }
}

void HidController::refresh()
{
    std::vector<DeviceInfo> now = backend_.enumerate();
    std::set<std::string> before, after;
    for (const auto& d : devices_)
        before.insert(d.path);
    for (const auto& d : now)
        after.insert(d.path);
    // Replaced before any signal, so handlers that call take() see the new list.
    devices_ = std::move(now);
    // Only paths are compared; order and other details do not count as a change.
    if (before == after) {
        emit listed();
        return;
    }
    for (const std::string& path : before) {
        if (after.count(path))
            continue;
        auto it = taken_.find(path);
        if (it != taken_.end()) {
            unplugged_.push_back(std::move(it->second));
            taken_.erase(it);
        }
    }
    emit deviceChange();
    emit listed();
}

}  // namespace velmora::hid
