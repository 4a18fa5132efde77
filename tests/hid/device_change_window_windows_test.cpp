// The window that hears Windows announce HID devices, with the announcements sent to it by hand.
#include "hid/device_change_window_windows.h"

#include <gtest/gtest.h>

#include <dbt.h>

namespace velmora::hid {
namespace {

// The device interface class of HID devices, GUID_DEVINTERFACE_HID, written out.
constexpr GUID kHidClass = {0x4D1E55B2, 0xF16F, 0x11CF, {0x88, 0xCB, 0x00, 0x11, 0x11, 0x00, 0x00, 0x30}};
// GUID_DEVINTERFACE_USB_DEVICE: a device of another class.
constexpr GUID kUsbDeviceClass = {0xA5DCBF10, 0x6530, 0x11D2, {0x90, 0x1F, 0x00, 0xC0, 0x4F, 0xB9, 0x51, 0xED}};

// Sends one device notice to the window. SendMessageW returns after the window has handled it, so
// the notice can live on the stack and the caller can check the effect at once.
LRESULT announce(HWND window, WPARAM event, DWORD deviceType, const GUID& deviceClass)
{
    DEV_BROADCAST_DEVICEINTERFACE_W notice{};
    notice.dbcc_size = sizeof notice;
    notice.dbcc_devicetype = deviceType;
    notice.dbcc_classguid = deviceClass;
    return SendMessageW(window, WM_DEVICECHANGE, event, reinterpret_cast<LPARAM>(&notice));
}

struct Notice {
    const char* name;
    WPARAM event;
    DWORD deviceType;
    GUID deviceClass;
    // How many times the callback must run for this one notice.
    int heard;
};

TEST(DeviceChangeWindow, HearsHidDevicesArrivingAndLeavingOnly)
{
    // The rows vary event, class and device type. The volume row keeps the HID class, so its
    // device type alone must rule it out. A removal that is asked about or pending has not
    // happened yet and must not count.
    const Notice notices[] = {
        {"HID device arrived", DBT_DEVICEARRIVAL, DBT_DEVTYP_DEVICEINTERFACE, kHidClass, 1},
        {"HID device removed", DBT_DEVICEREMOVECOMPLETE, DBT_DEVTYP_DEVICEINTERFACE, kHidClass, 1},
        {"USB device arrived", DBT_DEVICEARRIVAL, DBT_DEVTYP_DEVICEINTERFACE, kUsbDeviceClass, 0},
        {"HID removal asked about", DBT_DEVICEQUERYREMOVE, DBT_DEVTYP_DEVICEINTERFACE, kHidClass, 0},
        {"HID removal pending", DBT_DEVICEREMOVEPENDING, DBT_DEVTYP_DEVICEINTERFACE, kHidClass, 0},
        {"volume arrived", DBT_DEVICEARRIVAL, DBT_DEVTYP_VOLUME, kHidClass, 0},
    };
    for (const Notice& n : notices) {
        SCOPED_TRACE(n.name);
        int heard = 0;
        // Each row gets its own window and counter, so one row cannot affect the next.
        DeviceChangeWindow window([&] { ++heard; });
        ASSERT_NE(window.window(), nullptr);
        announce(window.window(), n.event, n.deviceType, n.deviceClass);
        EXPECT_EQ(heard, n.heard);
    }
}

TEST(DeviceChangeWindow, NoticeWithoutDataIsIgnored)
{
    int heard = 0;
    DeviceChangeWindow window([&] { ++heard; });
    SendMessageW(window.window(), WM_DEVICECHANGE, DBT_DEVNODES_CHANGED, 0);
    // An arrival is an event the window listens for, but here its data pointer is null and must be
    // checked before it is read.
    SendMessageW(window.window(), WM_DEVICECHANGE, DBT_DEVICEARRIVAL, 0);
    EXPECT_EQ(heard, 0);
}

TEST(DeviceChangeWindow, GoneWindowHearsNothing)
{
    // Declared outside the block so that a callback running after the window's end would still
    // have a valid counter to raise.
    int heard = 0;
    HWND handle = nullptr;
    {
        DeviceChangeWindow window([&] { ++heard; });
        handle = window.window();
    }
    EXPECT_FALSE(IsWindow(handle));
    // Sending to a destroyed handle just fails; had the window outlived its object, the callback
    // would run and be counted.
    announce(handle, DBT_DEVICEARRIVAL, DBT_DEVTYP_DEVICEINTERFACE, kHidClass);
    EXPECT_EQ(heard, 0);
}

}  // namespace
}  // namespace velmora::hid
