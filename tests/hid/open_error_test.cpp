#include "hid/open_error.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace velmora::hid {
namespace {

TEST(OpenErrorMessage, MissingRightsTellTheFitterToInstallTheRuleAndReplug)
{
    const QString expected = QStringLiteral(
        "Brak uprawnień do urządzenia /dev/hidraw4. Zainstaluj regułę udev 70-velmora.rules "
        "(TAG+=\"uaccess\") do /etc/udev/rules.d/, a następnie odłącz i podłącz centralę.");
    for (int errorNumber : {EACCES, EPERM}) {
        SCOPED_TRACE(errorNumber);
        EXPECT_EQ(openErrorMessage("/dev/hidraw4", errorNumber, QStringLiteral("Permission denied")), expected);
    }
}

TEST(OpenErrorMessage, OtherFailuresShowTheSystemText)
{
    EXPECT_EQ(openErrorMessage("/dev/hidraw0", ENOENT, QStringLiteral("No such file or directory")),
              QStringLiteral("Nie można otworzyć urządzenia /dev/hidraw0: No such file or directory"));
    EXPECT_EQ(openErrorMessage("/dev/hidraw0", EBUSY, QString()),
              QStringLiteral("Nie można otworzyć urządzenia /dev/hidraw0."));
}

TEST(OpenErrorMessage, PathIsTakenLiterally)
{
    // A path with a placeholder-like part must not pick up the other arguments.
    EXPECT_EQ(openErrorMessage("/dev/%1", EIO, QStringLiteral("I/O")),
              QStringLiteral("Nie można otworzyć urządzenia /dev/%1: I/O"));
}

}  // namespace
}  // namespace velmora::hid
