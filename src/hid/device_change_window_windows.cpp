/*
 * Creates a hidden window, registers it for HID interface notices and turns each arrival or
 * removal into a call of onChange. The constructor works in steps that depend on each other:
 * window class, window, procedure, registration; a failed step leaves the later handles null,
 * which isActive() reports. Windows then calls the static procedure(), which finds its object
 * through the pointer stored in the window and filters with isHidArrivalOrRemoval().
 */
#include "hid/device_change_window_windows.h"

#include <dbt.h>

namespace velmora::hid {

namespace {

// The HID device interface class (hidclass.h), spelled out so that no GUID library is needed.
constexpr GUID kHidInterfaceClass = {0x4D1E55B2, 0xF16F, 0x11CF, {0x88, 0xCB, 0x00, 0x11, 0x11, 0x00, 0x00, 0x30}};

constexpr wchar_t kClassName[] = L"VelmoraHidDeviceChanges";

bool registerClass(HINSTANCE instance)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = kClassName;
    // The class outlives a single window, so a second DeviceChangeWindow in the process finds it
    // registered already, which counts as success.
    return RegisterClassExW(&windowClass) || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

}  // namespace

DeviceChangeWindow::DeviceChangeWindow(std::function<void()> onChange) : onChange_(std::move(onChange))
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    if (!registerClass(instance))
        return;
    window_ = CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, nullptr);
    if (!window_)
        return;
    // The class's procedure is the default one until the window knows whom to call.
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&DeviceChangeWindow::procedure));

    // A message-only window gets no broadcast messages, so without this registration the device
    // notices would not reach it.
    DEV_BROADCAST_DEVICEINTERFACE_W filter{};
    filter.dbcc_size = sizeof filter;
    filter.dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
    filter.dbcc_classguid = kHidInterfaceClass;
    registration_ = RegisterDeviceNotificationW(window_, &filter, DEVICE_NOTIFY_WINDOW_HANDLE);
}

DeviceChangeWindow::~DeviceChangeWindow()
{
    // Notices are stopped before their target window goes. Windows lets only the thread that
    // created a window destroy it, so the object must be destroyed on that thread.
    if (registration_)
        UnregisterDeviceNotification(registration_);
    if (window_)
        DestroyWindow(window_);
}

bool DeviceChangeWindow::isHidArrivalOrRemoval(WPARAM event, LPARAM data)
{
    // Tested before data is touched, because other events may carry no structure there.
    if (event != DBT_DEVICEARRIVAL && event != DBT_DEVICEREMOVECOMPLETE)
        return false;
    const auto* header = reinterpret_cast<const DEV_BROADCAST_HDR*>(data);
    if (!header || header->dbch_devicetype != DBT_DEVTYP_DEVICEINTERFACE)
        return false;
    // The header is the common start of every notice structure; only the device type checked above
    // makes this larger view valid.
    const auto* deviceInterface = reinterpret_cast<const DEV_BROADCAST_DEVICEINTERFACE_W*>(header);
    return IsEqualGUID(deviceInterface->dbcc_classguid, kHidInterfaceClass);
}

LRESULT CALLBACK DeviceChangeWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DEVICECHANGE) {
        auto* self = reinterpret_cast<DeviceChangeWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (self && isHidArrivalOrRemoval(wParam, lParam) && self->onChange_)
            self->onChange_();
        return TRUE;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace velmora::hid
