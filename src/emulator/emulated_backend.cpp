/*
 * Keeps the list of emulated devices that are plugged in and hands out HID device objects for them
 * by path. Plugging adds a record through add(), create() looks the record up and remembers the
 * device it returns, and unplugging removes the record and tells those devices. Units and devices
 * are held through QPointer, so either can be destroyed while a record still names it.
 */
#include "emulator/emulated_backend.h"

#include "emulator/emulated_hid_device.h"
#include "emulator/emulated_unit.h"

#include <algorithm>

namespace velmora::emulator {

EmulatedBackend::~EmulatedBackend() = default;

std::string EmulatedBackend::plug(EmulatedUnit& unit)
{
    return plugAt(unit, {});
}

std::string EmulatedBackend::plugAt(EmulatedUnit& unit, const std::string& path)
{
    // For a unit that is already in the list the requested path is ignored and no second record is
    // made.
    for (const Plugged& p : plugged_) {
        if (p.unit == &unit)
            return p.info.path;
    }
    hid::DeviceInfo info;
    info.vendorId = EmulatedUnit::kVendorId;
    info.productId = EmulatedUnit::kProductId;
    info.product = unit.product;
    info.manufacturer = unit.manufacturer;
    info.serial = unit.firmwareVersion();
    const std::string plugged = add(std::move(info), &unit, path);
    connect(&unit, &QObject::destroyed, this, [this, plugged] {
        // The node may have gone to another unit since; only this unit's plug goes with it.
        const auto it = std::find_if(plugged_.begin(), plugged_.end(),
                                     [&plugged](const Plugged& p) { return p.info.path == plugged; });
        // Qt clears QPointers before it emits destroyed, so a null unit marks the record of the
        // unit that is going. A foreign record has a null unit too, hence the test of the flag.
        if (it != plugged_.end() && !it->foreign && it->unit.isNull())
            unplug(plugged);
    });
    return plugged;
}

std::string EmulatedBackend::plugForeign(const hid::DeviceInfo& info)
{
    return add(info, nullptr);
}

std::string EmulatedBackend::add(hid::DeviceInfo info, EmulatedUnit* unit, std::string path)
{
    // An empty path asks for a generated one, the first being emulated:1; a path chosen by the
    // caller uses up no number.
    info.path = path.empty() ? "emulated:" + std::to_string(nextId_++) : std::move(path);
    Plugged p;
    p.info = std::move(info);
    p.unit = unit;
    p.foreign = unit == nullptr;
    plugged_.push_back(std::move(p));
    announce();
    // Read back from the record because info was moved into it. announce() only queues its signal,
    // so no listener has changed the list by now.
    return plugged_.back().info.path;
}

void EmulatedBackend::unplug(const std::string& path)
{
    const auto it = std::find_if(plugged_.begin(), plugged_.end(),
                                 [&path](const Plugged& p) { return p.info.path == path; });
    if (it == plugged_.end())
        return;
    // The devices are moved out and the record erased before any device is told, so the loop does
    // not depend on plugged_ and the path already counts as free.
    const std::vector<QPointer<EmulatedHidDevice>> devices = std::move(it->devices);
    plugged_.erase(it);
    for (const auto& device : devices) {
        if (device)
            device->unplug();
    }
    announce();
}

void EmulatedBackend::unplug(EmulatedUnit& unit)
{
    for (const Plugged& p : plugged_) {
        if (p.unit == &unit) {
            // Passed as a copy because the other overload erases the record that owns this string.
            // The return must follow at once, as the erase also invalidates the loop.
            unplug(std::string(p.info.path));
            return;
        }
    }
}

bool EmulatedBackend::isPlugged(const EmulatedUnit& unit) const
{
    return std::any_of(plugged_.begin(), plugged_.end(), [&unit](const Plugged& p) { return p.unit == &unit; });
}

int EmulatedBackend::createCount(const std::string& path) const
{
    const auto it = std::find_if(plugged_.begin(), plugged_.end(),
                                 [&path](const Plugged& p) { return p.info.path == path; });
    return it == plugged_.end() ? 0 : it->created;
}

std::vector<hid::DeviceInfo> EmulatedBackend::enumerate()
{
    std::vector<hid::DeviceInfo> infos;
    for (const Plugged& p : plugged_) {
        // Leaves out a record whose unit is already destroyed but which has not been removed yet.
        if (p.foreign || p.unit)
            infos.push_back(p.info);
    }
    return infos;
}

std::unique_ptr<hid::HidDevice> EmulatedBackend::create(const hid::DeviceInfo& info)
{
    const auto it = std::find_if(plugged_.begin(), plugged_.end(),
                                 [&info](const Plugged& p) { return p.info.path == info.path; });
    if (it == plugged_.end() || (!it->foreign && !it->unit))
        return nullptr;
    auto device = std::make_unique<EmulatedHidDevice>(it->info, it->unit.data(), it->foreign);
    // Drops the entries of destroyed devices, so repeated opening does not make the list grow; the
    // created count still includes them.
    std::erase_if(it->devices, [](const QPointer<EmulatedHidDevice>& d) { return d.isNull(); });
    it->devices.emplace_back(device.get());
    ++it->created;
    return device;
}

void EmulatedBackend::poll()
{
    emit changed();
}

void EmulatedBackend::announce()
{
    if (silent_)
        return;
    // Bound to this object, so a notice still queued when the backend is destroyed is discarded.
    QMetaObject::invokeMethod(this, [this] { emit changed(); }, Qt::QueuedConnection);
}

}  // namespace velmora::emulator
