#pragma once

#include "velmora/build_constants.h"

#include "guards/status_tone.h"
#include <QObject>
#include <QString>

namespace velmora {

class Link;
class MemoryMap;
namespace hid {
class HidController;
class HidDevice;
}

inline const QString kUnitProduct = QString::fromUtf8(constants::UnitProduct);
inline const QString kUnitManufacturer = QString::fromUtf8(constants::UnitManufacturer);

// What the connection sequence asks of the window, step by step.
class ConnectionView {
public:
    virtual ~ConnectionView() = default;

    // The held unit was given back: the window returns to waiting for a unit.
    virtual void showWaitingState() = 0;
    // The unit cannot be opened (for example no permission on its device node).
    virtual void reportOpenFailure(const QString& description, const QString& reason) = 0;
    // Steps 6..12 of the connection: the firmware's effects and the connected state.
    virtual void showFirmwareVersion(const QString& version) = 0;
    virtual void showConnectedState(const QString& description, const QString& version) = 0;
    virtual void resetIndicators() = 0;
    virtual void adaptToFirmware(const QString& version) = 0;
    // Reads the whole image and shows it (the read of the programming pages).
    virtual void readWholeImage() = 0;
    virtual void showStatus(const QString& text, StatusTone tone) = 0;
    virtual bool monitoringPageSelected() const = 0;
};

// Finds the unit among the HID devices, identifies it and starts the connection; keeps it
// through changes of other devices and releases it once it is gone.
class Connection : public QObject {
    Q_OBJECT
public:
    // Watching: every device change is looked at and a unit among the devices is taken at
    // once (the window). OnRequest: only the devices given to connectUnit() (a command line
    // that chooses its unit).
    enum class Mode { Watching, OnRequest };

    Connection(hid::HidController& controller, Link& link, MemoryMap& map, ConnectionView& view,
               QObject* parent = nullptr, Mode mode = Mode::Watching);

    void hidCtlDeviceChange();
    // Returns whether the device was taken as the unit.
    bool connectUnit(hid::HidDevice* device);

    const QString& firmwareVersion() const { return firmwareVersion_; }

    static QString describeDevice(const hid::HidDevice& device);

signals:
    void unitConnected();
    void unitReleased();

private:
    // Runs the connection on every device not taken yet, until one is the unit.
    void takeDevices();
    void release(hid::HidDevice* held);
    void lookAgainForLostUnit();

    hid::HidController& controller_;
    Link& link_;
    MemoryMap& map_;
    ConnectionView& view_;
    QString firmwareVersion_;
    bool lostUnitToLookFor_ = false;
};

}  // namespace velmora
