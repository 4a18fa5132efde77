// The backend's notices of HID devices on Windows, delivered by Qt's event loop.
#include "hid/device_notifier_windows.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>

#include <dbt.h>

#include <thread>

namespace velmora::hid {
namespace {

// Same HID interface class as GUID_DEVINTERFACE_HID; the one below it is that of USB devices in
// general.
constexpr GUID kHidClass = {0x4D1E55B2, 0xF16F, 0x11CF, {0x88, 0xCB, 0x00, 0x11, 0x11, 0x00, 0x00, 0x30}};
constexpr GUID kUsbDeviceClass = {0xA5DCBF10, 0x6530, 0x11D2, {0x90, 0x1F, 0x00, 0xC0, 0x4F, 0xB9, 0x51, 0xED}};

// Builds an interface notice of the given class. Callers keep the result in a local variable,
// because the message carries its address.
DEV_BROADCAST_DEVICEINTERFACE_W noticeOf(const GUID& deviceClass)
{
    DEV_BROADCAST_DEVICEINTERFACE_W notice{};
    notice.dbcc_size = sizeof notice;
    notice.dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
    notice.dbcc_classguid = deviceClass;
    return notice;
}

TEST(DeviceNotifier, HidArrivalAndRemovalAreAnnouncedOnceEach)
{
    DeviceNotifier notifier;
    ASSERT_NE(notifier.window(), nullptr);
    QSignalSpy changes(&notifier, &DeviceNotifier::devicesChanged);
    DEV_BROADCAST_DEVICEINTERFACE_W hid = noticeOf(kHidClass);
    DEV_BROADCAST_DEVICEINTERFACE_W usb = noticeOf(kUsbDeviceClass);

    SendMessageW(notifier.window(), WM_DEVICECHANGE, DBT_DEVICEARRIVAL, reinterpret_cast<LPARAM>(&hid));
    // Sender and window share this thread, so the signal has been emitted by the time SendMessageW
    // returns and no event loop is needed.
    EXPECT_EQ(changes.count(), 1);
    // Three notices that must leave the count at 1: a device of another class, a removal that is
    // merely asked about, and a message without data.
    SendMessageW(notifier.window(), WM_DEVICECHANGE, DBT_DEVICEARRIVAL, reinterpret_cast<LPARAM>(&usb));
    SendMessageW(notifier.window(), WM_DEVICECHANGE, DBT_DEVICEQUERYREMOVE, reinterpret_cast<LPARAM>(&hid));
    SendMessageW(notifier.window(), WM_DEVICECHANGE, DBT_DEVNODES_CHANGED, 0);
    EXPECT_EQ(changes.count(), 1);
    SendMessageW(notifier.window(), WM_DEVICECHANGE, DBT_DEVICEREMOVECOMPLETE, reinterpret_cast<LPARAM>(&hid));
    EXPECT_EQ(changes.count(), 2);
}

// Windows sends its notices from elsewhere; they reach the window only when its thread pumps
// messages, which Qt's event loop does.
TEST(DeviceNotifier, ANoticeSentFromAnotherThreadArrivesThroughQtsEventLoop)
{
    DeviceNotifier notifier;
    QSignalSpy changes(&notifier, &DeviceNotifier::devicesChanged);
    DEV_BROADCAST_DEVICEINTERFACE_W hid = noticeOf(kHidClass);
    // Fetched here so that the other thread uses the plain handle and does not touch the notifier.
    const HWND window = notifier.window();
    // Across threads SendMessageW blocks until the window's own thread has handled the message, so
    // hid must stay alive until the join.
    std::thread system([&] { SendMessageW(window, WM_DEVICECHANGE, DBT_DEVICEARRIVAL, reinterpret_cast<LPARAM>(&hid)); });
    // The wait runs the event loop, which lets the message in. Joining first would deadlock: the
    // sender would wait for this thread and this thread for the sender.
    EXPECT_TRUE(changes.wait(5000));
    system.join();
    EXPECT_EQ(changes.count(), 1);
}

}  // namespace
}  // namespace velmora::hid
