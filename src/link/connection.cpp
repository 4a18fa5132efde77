/*
 * Takes a matching HID device as the unit, brings it up on the link and lets it go when it
 * disappears. When watching, a device change either leaves the held unit alone, releases it, or
 * offers the untaken devices to connectUnit until one is attached. On request, no controller
 * signal is connected and the caller passes in the device. Bringing a unit up ends with a status
 * query, a read of the whole image if that was answered, and the monitoring command.
 */
#include "link/connection.h"

#include "settings/memory_map.h"
#include "hid/hid_controller.h"
#include "link/command_report.h"
#include "link/link.h"


namespace velmora {

namespace {
constexpr int kInputBuffers = 128;
}

Connection::Connection(hid::HidController& controller, Link& link, MemoryMap& map, ConnectionView& view,
                       QObject* parent, Mode mode)
    : QObject(parent), controller_(controller), link_(link), map_(map), view_(view)
{
    if (mode == Mode::OnRequest)
        return;
    connect(&controller_, &hid::HidController::deviceChange, this, &Connection::hidCtlDeviceChange);
    connect(&controller_, &hid::HidController::listed, this, &Connection::lookAgainForLostUnit);
}

void Connection::hidCtlDeviceChange()
{
    if (hid::HidDevice* held = link_.currentDevice()) {
        // Another device came or went: the unit and whatever the fitter is doing with it stay.
        if (controller_.holds(held))
            return;
        release(held);
        return;
    }
    takeDevices();
}

void Connection::takeDevices()
{
    while (hid::HidDevice* device = controller_.takeNext()) {
        connectUnit(device);
        // A second unit is left alone: one unit is served at a time.
        if (link_.currentDevice())
            break;
    }
}

void Connection::release(hid::HidDevice* held)
{
    controller_.giveBack(held);
    // Detaching also ends the wait of a sendCommand still in progress.
    link_.detach();
    view_.showWaitingState();
    // The unit can be back on the same node before the list is next looked at; the list then
    // looks as it was and no device change comes.
    lostUnitToLookFor_ = true;
    emit unitReleased();
}

void Connection::lookAgainForLostUnit()
{
    if (!lostUnitToLookFor_)
        return;
    // Cleared before the search because connectUnit waits inside an event loop, where another
    // listing can call this again; a unit lost during that wait sets it anew.
    lostUnitToLookFor_ = false;
    if (!link_.currentDevice())
        takeDevices();
}

bool Connection::connectUnit(hid::HidDevice* device)
{
    const hid::DeviceInfo& info = device->info();
    if (info.product != kUnitProduct || info.manufacturer != kUnitManufacturer)
        return false;

    QString reason;
    if (!device->open(&reason)) {
        view_.reportOpenFailure(describeDevice(*device), reason);
        return false;
    }
    device->setNumInputBuffers(kInputBuffers);
    // Attached before reading starts, so that the link is already listening when the first report
    // arrives.
    link_.attach(device);
    device->startReading();

    // The device's serial string serves as the firmware version and selects the memory map below.
    firmwareVersion_ = info.serial;
    view_.showFirmwareVersion(firmwareVersion_);
    view_.showConnectedState(describeDevice(*device), firmwareVersion_);
    view_.resetIndicators();
    view_.adaptToFirmware(firmwareVersion_);
    map_.select(firmwareVersion_.toStdString());

    if (link_.sendCommand(CMD_STATUS))
        view_.readWholeImage();
    else
        view_.showStatus(tr("Błąd odczytu z urządzenia"), StatusTone::Error);

    link_.sendCommand(CMD_MONITOR, view_.monitoringPageSelected() ? 1 : 0);
    emit unitConnected();
    // True even when the status query went unanswered: it says the device was taken, not that it
    // replied.
    return true;
}

QString Connection::describeDevice(const hid::HidDevice& device)
{
    const hid::DeviceInfo& info = device.info();
    // Pads to four digits: 0x1A becomes "001A".
    const auto hex4 = [](std::uint16_t id) { return QString::number(id, 16).rightJustified(4, u'0').toUpper(); };
    QString text = !info.product.isEmpty()
                       ? info.product
                       : QStringLiteral("Device VID=%1 PID=%2").arg(hex4(info.vendorId), hex4(info.productId));
    if (!info.serial.isEmpty())
        text += QStringLiteral(" (Serial=%1)").arg(info.serial);
    return text;
}

}  // namespace velmora
