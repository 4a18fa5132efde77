// An archived entry is at the layout of the firmware it came from: restored onto a unit that
// keeps its memory otherwise (here V1.70, made known for these tests only, which keeps the
// ignition-lock and arming delays at 160 and 161) it would be written at the wrong places, so
// it is refused with nothing changed; between units of one layout it goes as before.
#include "emulator/firmware_layout.h"
#include "emulator/firmware_models.h"
#include "settings/firmware_profile.h"
#include "settings/memory_map.h"
#include "support/fictitious_firmware.h"
#include "support/session_rig.h"

#include <gtest/gtest.h>

#include <array>

namespace velmora {
namespace {

using Strings = std::vector<std::string>;

using testing::V170Rows;
using testing::v170::kArmingAt;
using testing::v170::kIgnitionAt;

QByteArray MemoryOf(const emulator::EmulatedUnit& unit)
{
    return QByteArray(reinterpret_cast<const char*>(unit.memory().data()), DeviceImage::kSize);
}

class RestoreLayoutTest : public ::testing::TestWithParam<const char*>, protected V170Rows, protected testing::SessionRig {
public:
    RestoreLayoutTest() : SessionRig(QString::fromLatin1(GetParam())) {}
};

// Whichever way between a file-layout unit and V1.70, with or without the tables: refused,
// in the window's words naming both firmwares, and nothing of the entry waits for Zapis.
TEST_P(RestoreLayoutTest, AnEntryOfAnotherLayoutIsRefusedWithNothingChanged)
{
    ASSERT_TRUE(connectForProgramming());
    const QString unitFirmware = session.firmware();
    const QString other = unitFirmware == QStringLiteral("V1.70") ? QStringLiteral("V1.61") : QStringLiteral("V1.70");
    for (const bool withRecords : {false, true}) {
        SCOPED_TRACE(withRecords);
        // An entry that differs from the unit in every byte: any of it taken would show.
        QByteArray archived = MemoryOf(unit);
        for (char& byte : archived)
            byte = static_cast<char>(~byte);
        const QByteArray before(reinterpret_cast<const char*>(session.image().bytes().data()), DeviceImage::kSize);
        const Settings shown = session.settings();

        const std::optional<QString> refusal = session.restoreRefusal(other);
        ASSERT_TRUE(refusal.has_value());
        EXPECT_TRUE(refusal->contains(other)) << refusal->toStdString();
        EXPECT_TRUE(refusal->contains(unitFirmware)) << refusal->toStdString();
        EXPECT_TRUE(refusal->contains(QStringLiteral("niemożliwe"))) << refusal->toStdString();
        EXPECT_FALSE(session.restoreFrom(archived, other, withRecords));
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(session.image().bytes().data()), DeviceImage::kSize), before);
        EXPECT_EQ(session.settings(), shown);
        EXPECT_FALSE(session.recordsPending());
        EXPECT_TRUE(commands().empty());
    }
    // An entry whose firmware has no layout (or was never named) places nothing either.
    EXPECT_TRUE(session.restoreRefusal(QStringLiteral("V9.99")).has_value());
    EXPECT_TRUE(session.restoreRefusal(QString()).has_value());
}

// Of the unit's own layout, an entry goes with the next Zapis to where this unit keeps each
// value (V1.70's own block for the two delays), as before.
TEST_P(RestoreLayoutTest, AnEntryOfTheUnitsOwnLayoutGoesOntoItWithTheNextZapis)
{
    ASSERT_TRUE(connectForProgramming());
    const Settings original = session.settings();
    Settings changed = original;
    changed.set(u"locks.lock_after_ignition_s", original.number(u"locks.lock_after_ignition_s") == 20 ? 25 : 20);
    changed.set(u"arming.delay_s", original.number(u"arming.delay_s") == 45 ? 50 : 45);
    ASSERT_EQ(session.write(changed), UnitOutcome::Done);
    const QByteArray archived = MemoryOf(unit);
    ASSERT_EQ(session.write(original), UnitOutcome::Done);
    forget();

    EXPECT_FALSE(session.restoreRefusal(session.firmware()).has_value());
    ASSERT_TRUE(session.restoreFrom(archived, session.firmware(), false));
    EXPECT_EQ(session.settings(), changed);
    EXPECT_EQ(session.write(session.settings()), UnitOutcome::Done);
    const std::size_t ignition = session.map()[MAP_IGNITION_LOCK_DELAY];
    EXPECT_EQ(ignition, session.firmware() == QStringLiteral("V1.70") ? kIgnitionAt : 86u);
    EXPECT_EQ(MemoryOf(unit).mid(static_cast<qsizetype>(ignition), 2), archived.mid(static_cast<qsizetype>(ignition), 2));
    EXPECT_EQ(session.settings(), changed);
}

INSTANTIATE_TEST_SUITE_P(Units, RestoreLayoutTest, ::testing::Values("V1.61", "V1.70"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).erase(0, 1).replace(1, 1, "_");
                         });

}  // namespace
}  // namespace velmora
