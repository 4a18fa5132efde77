// The udev rule the build writes beside the executables: it must let the user open exactly
// the devices that the program takes for the unit.
#include "hid/open_error.h"
#include "link/connection.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <cerrno>

namespace velmora::hid {
namespace {

// Looks beside the running test executable, not in the working directory. Blank lines and #
// comments are dropped; a file that cannot be opened gives an empty list, which the caller's size
// check turns into a failure.
QStringList RuleLines()
{
    QFile file(QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromUtf8(kUdevRuleFile)));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList rules;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty() && !trimmed.startsWith(u'#'))
            rules << trimmed;
    }
    return rules;
}

TEST(UdevRule, MatchesTheUnitByTheStringsTheProgramIdentifiesItBy)
{
    const QStringList rules = RuleLines();
    // Has to stop the test here, because rules[0] is read next.
    ASSERT_EQ(rules.size(), 1) << "one rule beside the executables, found: " << rules.join(u'|').toStdString();
    // Splitting at a comma plus a space makes the order of the keys and the separator part of the
    // check: keys joined by a bare comma would come back as one string.
    const QStringList keys = rules[0].split(QStringLiteral(", "));
    EXPECT_EQ(keys, (QStringList{
                        QStringLiteral("SUBSYSTEM==\"hidraw\""),
                        QStringLiteral("KERNEL==\"hidraw*\""),
                        QStringLiteral("ATTRS{product}==\"%1\"").arg(kUnitProduct),
                        QStringLiteral("ATTRS{manufacturer}==\"%1\"").arg(kUnitManufacturer),
                        QStringLiteral("TAG+=\"uaccess\""),
                    }));
}

TEST(UdevRule, ThePermissionMessageNamesTheRuleWhereTheBuildPutIt)
{
    // The test runs from the folder the build writes the rule to, so the message can be compared
    // with a file that really exists.
    const QString folder = QCoreApplication::applicationDirPath();
    const QString message = openErrorMessage("/dev/hidraw1", EACCES, QString(), folder);
    EXPECT_TRUE(message.contains(QString::fromUtf8(kUdevRuleFile))) << message.toStdString();
    EXPECT_TRUE(message.contains(udevRuleInstallCommand(folder))) << message.toStdString();
    EXPECT_TRUE(QFile::exists(QDir(folder).filePath(QString::fromUtf8(kUdevRuleFile))));
}

}  // namespace
}  // namespace velmora::hid
