#pragma once

#include <windows.h>

#include <functional>

namespace velmora::hid {

// A message-only window that hears Windows announce HID device interfaces arriving and
// leaving (WM_DEVICECHANGE after RegisterDeviceNotificationW for the HID interface class).
// Its messages are dispatched by whatever pumps the messages of the thread that created it,
// such as Qt's event loop, and onChange runs there.
class DeviceChangeWindow {
public:
    explicit DeviceChangeWindow(std::function<void()> onChange);
    ~DeviceChangeWindow();
    DeviceChangeWindow(const DeviceChangeWindow&) = delete;
    DeviceChangeWindow& operator=(const DeviceChangeWindow&) = delete;

    HWND window() const { return window_; }
    // Whether the window exists and Windows agreed to send it the HID notices.
    bool isActive() const { return window_ && registration_; }

    // Whether a WM_DEVICECHANGE with these parameters tells of a HID device that arrived or
    // was removed.
    static bool isHidArrivalOrRemoval(WPARAM event, LPARAM data);

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    std::function<void()> onChange_;
    HWND window_ = nullptr;
    HDEVNOTIFY registration_ = nullptr;
};

}  // namespace velmora::hid
