#pragma once

#include "hid/device_change_window_windows.h"

#include <QObject>

namespace velmora::hid {

// Tells of HID devices plugged in and out on Windows, as the udev monitor does on Linux. Must
// be made on the thread whose event loop is to deliver the notices (the backend's).
class DeviceNotifier : public QObject {
    Q_OBJECT
public:
    explicit DeviceNotifier(QObject* parent = nullptr);

    // False when Windows would not send the notices; nothing will ever be reported then.
    bool isActive() const { return window_.isActive(); }
    // The window Windows sends its notices to.
    HWND window() const { return window_.window(); }

signals:
    // A HID device interface arrived or was removed.
    void devicesChanged();

private:
    DeviceChangeWindow window_;
};

}  // namespace velmora::hid
