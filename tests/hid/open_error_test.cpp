/*
 * Pins the exact Polish text shown when a hidraw device cannot be opened, and the shell command
 * offered for installing the udev rule. EACCES and EPERM lead to advice about the rule, with the
 * command built from the program folder; the other errno values tried here give a plain sentence
 * followed by the system's text. The command builder is also checked by itself with awkward folder
 * names, because its result is meant to run under sudo.
 */
#include "hid/open_error.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace velmora::hid {
namespace {

TEST(OpenErrorMessage, MissingRightsNameTheRuleAndTheCommandThatInstallsIt)
{
    const QString expected = QStringLiteral(
        "Brak uprawnień do urządzenia /dev/hidraw4. Zainstaluj regułę udev 70-velmora.rules "
        "(TAG+=\"uaccess\") z folderu programu poleceniem:\n"
        "sudo install -m 644 /opt/velmora/70-velmora.rules /etc/udev/rules.d/ && sudo udevadm control --reload-rules\n"
        "a następnie odłącz i podłącz centralę.");
    for (int errorNumber : {EACCES, EPERM}) {
        SCOPED_TRACE(errorNumber);
        EXPECT_EQ(openErrorMessage("/dev/hidraw4", errorNumber, QStringLiteral("Permission denied"),
                                   QStringLiteral("/opt/velmora")),
                  expected);
    }
}

TEST(OpenErrorMessage, TheInstallCommandTakesAnyFolderAsOneWord)
{
    // A plain path stays bare and a trailing slash is not doubled; a space, $, ; or apostrophe
    // brings single quotes around the whole path. Nothing can be escaped inside single quotes, so
    // an apostrophe closes them, adds \' and opens them again.
    const struct {
        const char* folder;
        const char* command;
    } cases[] = {
        {"/opt/velmora/", "sudo install -m 644 /opt/velmora/70-velmora.rules /etc/udev/rules.d/"},
        {"/home/jan/Moje programy", "sudo install -m 644 '/home/jan/Moje programy/70-velmora.rules' /etc/udev/rules.d/"},
        {"/home/jan/o'velmora", "sudo install -m 644 '/home/jan/o'\\''velmora/70-velmora.rules' /etc/udev/rules.d/"},
        {"/srv/$HOME;rm", "sudo install -m 644 '/srv/$HOME;rm/70-velmora.rules' /etc/udev/rules.d/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(udevRuleInstallCommand(QString::fromUtf8(c.folder)),
                  QString::fromUtf8(c.command) + QStringLiteral(" && sudo udevadm control --reload-rules"))
            << c.folder;
}

TEST(OpenErrorMessage, OtherFailuresShowTheSystemText)
{
    EXPECT_EQ(openErrorMessage("/dev/hidraw0", ENOENT, QStringLiteral("No such file or directory"), QString()),
              QStringLiteral("Nie można otworzyć urządzenia /dev/hidraw0: No such file or directory"));
    // Without a system text the colon goes as well, and the sentence ends in a full stop.
    EXPECT_EQ(openErrorMessage("/dev/hidraw0", EBUSY, QString(), QString()),
              QStringLiteral("Nie można otworzyć urządzenia /dev/hidraw0."));
}

TEST(OpenErrorMessage, PathIsTakenLiterally)
{
    // A path with a placeholder-like part must not pick up the other arguments.
    EXPECT_EQ(openErrorMessage("/dev/%1", EIO, QStringLiteral("I/O"), QString()),
              QStringLiteral("Nie można otworzyć urządzenia /dev/%1: I/O"));
}

}  // namespace
}  // namespace velmora::hid
