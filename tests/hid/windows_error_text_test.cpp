// What the fitter reads on Windows when a device refuses.
#include "hid/hidapi_backend.h"
#include "hid/open_error.h"
#include "platform/system_error_text_windows.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <windows.h>

#include <optional>

namespace velmora {
namespace {

struct Case {
    unsigned long code;
    const char* text;
};

TEST(WindowsErrorText, TheCommonRefusalsAreInPolish)
{
    // Both a sharing violation and a denied access speak of another program using the device, yet
    // the wording differs, so the two stay distinguishable.
    const Case cases[] = {
        {ERROR_SHARING_VIOLATION, "Urządzenie albo plik jest używany przez inny program"},
        {ERROR_ACCESS_DENIED, "Brak dostępu: urządzenie albo plik jest używany przez inny program"},
        {ERROR_DEVICE_NOT_CONNECTED, "Urządzenie nie jest podłączone"},
        {ERROR_FILE_NOT_FOUND, "Nie ma takiego pliku ani urządzenia"},
        {ERROR_INVALID_HANDLE, "Urządzenie nie jest otwarte"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WindowsErrorText(c.code), QString::fromUtf8(c.text)) << c.code;
}

TEST(WindowsErrorText, OthersAreTheSystemsOwnWithoutAFullStop)
{
    // This code is not in the table above. The system's wording depends on its language, so only
    // the shape is checked: not empty, and with no full stop or line break left at the end.
    const QString text = WindowsErrorText(ERROR_BAD_FORMAT);
    EXPECT_FALSE(text.isEmpty());
    EXPECT_FALSE(text.endsWith(QLatin1Char('.'))) << text.toStdString();
    EXPECT_FALSE(text.endsWith(QLatin1Char('\n'))) << text.toStdString();
    // A code without a system message falls back to its number in decimal, here 44813807.
    EXPECT_EQ(WindowsErrorText(0x2ABCDEF), QStringLiteral("Błąd systemu nr %1").arg(0x2ABCDEF));
}

TEST(OpenErrorMessage, NamesTheDeviceAndTheReasonWithoutLinuxAdvice)
{
    const std::string path = "\\\\?\\hid#vid_04d8&pid_f3a1#7&1a2b3c4d&0&0000#{4d1e55b2-f16f-11cf-88cb-001111000030}";
    // This overload takes a finished reason and neither an errno nor a folder, so it has nothing
    // to build an install command from.
    const QString message = hid::openErrorMessage(path, WindowsErrorText(ERROR_SHARING_VIOLATION));
    EXPECT_EQ(message, QStringLiteral("Nie można otworzyć urządzenia %1: Urządzenie albo plik jest używany przez inny "
                                      "program")
                           .arg(QString::fromStdString(path)));
    EXPECT_FALSE(message.contains(QStringLiteral("udev")));
}

// Replaces the library's start in the next test; the returned text is the reason for the failure.
std::optional<QString> failingStart()
{
    return QStringLiteral("resolve DLL functions: (0x0000007F) The specified procedure could not be found.");
}

// hid_init() fails under Wine: the backend lists nothing and says why.
TEST(HidapiBackendOnWindows, ALibraryThatFailsToStartListsNothingAndSaysWhy)
{
    hid::HidapiBackend backend(nullptr, 10, failingStart);
    QSignalSpy looks(&backend, &hid::HidBackend::changed);
    // The reason's own full stop is removed before the text goes on with a comma.
    EXPECT_EQ(backend.unavailableReason(),
              QStringLiteral("Biblioteka HID nie działa: resolve DLL functions: (0x0000007F) The specified procedure "
                             "could not be found, nie można szukać central."));
    EXPECT_TRUE(backend.enumerate().empty());
    EXPECT_FALSE(backend.watchesSystemNotices());
    // Waiting runs the event loop for up to 100 ms; false means that no changed signal came in
    // that time.
    EXPECT_FALSE(looks.wait(100));
}

// Whatever the system: either the library works and the device notices are heard, or the
// backend says why nothing can be found.
TEST(HidapiBackendOnWindows, StartsOrSaysWhyNot)
{
    // Started with the default arguments, so the result depends on the machine; each branch checks
    // that the reason, the notices or the list agree with it.
    hid::HidapiBackend backend;
    if (backend.unavailableReason().isEmpty()) {
        EXPECT_TRUE(backend.watchesSystemNotices());
    } else {
        EXPECT_TRUE(backend.unavailableReason().startsWith(QStringLiteral("Biblioteka HID nie działa: ")))
            << backend.unavailableReason().toStdString();
        EXPECT_TRUE(backend.enumerate().empty());
    }
}

}  // namespace
}  // namespace velmora
