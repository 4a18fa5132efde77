// The unit session driven without any widget: Qt Core, the session and the emulated unit.
#include "session/unit_session.h"

#include "access/password_scrambler.h"
#include "emulator/emulated_backend.h"
#include "emulator/emulated_transmitter.h"
#include "emulator/emulated_unit.h"
#include "hid/hid_controller.h"
#include "platform/dialogs.h"
#include "platform/manual_time_source.h"
#include "support/wire_log.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <string>
#include <utility>
#include <vector>

namespace velmora {
namespace {

using emulator::EmulatedTransmitter;
using Strings = std::vector<std::string>;

// Button 3 only: a taught remote's buttons 1 and 2 would arm and disarm the emulated alarm.
constexpr std::uint8_t kButton3 = 0x04;

class RecordingDialogs final : public Dialogs {
public:
    void message(Icon, const QString&, const QString& text) override { boxes << text; }
    QString openFileName(const FileDialogRequest&) override { return {}; }
    QString saveFileName(const FileDialogRequest&) override { return {}; }
    void beep() override { ++beeps; }

    QStringList boxes;
    int beeps = 0;
};

class UnitSessionTest : public ::testing::Test {
protected:
    UnitSessionTest()
    {
        time.setAutoAdvance(true);
    }

    void connect()
    {
        ASSERT_TRUE(session.connect(controller.takeNext()));
        ASSERT_TRUE(session.answered());
        unit.clearWireLog();
        statuses.clear();
    }

    Strings commands() const { return testing::Commands(unit.wireLog()); }

    ManualTimeSource time;
    emulator::EmulatedUnit unit{time, QStringLiteral("V1.61")};
    emulator::EmulatedBackend backend;
    bool plugged = (backend.plug(unit), true);  // before the controller lists the devices
    hid::HidController controller{backend};
    RecordingDialogs dialogs;
    std::vector<std::pair<QString, StatusTone>> statuses;
    UnitSession session{controller, time, dialogs,
                        [this](const QString& text, StatusTone tone) { statuses.emplace_back(text, tone); }, {}};
};

TEST_F(UnitSessionTest, ConnectReadsTheUnitAndItsHistory)
{
    ASSERT_TRUE(session.connect(controller.takeNext()));
    EXPECT_TRUE(session.answered());
    EXPECT_EQ(session.firmware(), QStringLiteral("V1.61"));
    EXPECT_TRUE(session.profile().hasDoorSwitchPolarity);
    EXPECT_TRUE(session.map().placesSelectedUnit());
    EXPECT_EQ(commands(), (Strings{"STATUS", "READ 0/58", "READ 58/58", "READ 116/58", "READ 174/58", "READ 232/24",
                                   "STATUS", "MONITOR 0"}));
    // All of it as read, but the clock slot, which the listing of the history sets to the
    // unit's clock.
    const std::size_t clockSlot = session.map()[MAP_CLOCK_REF];
    for (std::size_t i = 0; i < DeviceImage::kSize; ++i) {
        if (i < clockSlot || i >= clockSlot + 3) {
            EXPECT_EQ(session.image().byte(i), unit.memory()[i]) << i;
        }
    }
    EXPECT_TRUE(session.historyListed());
}

TEST_F(UnitSessionTest, ReadIsJudgedByTheUnitsState)
{
    connect();
    unit.setArmed(true);
    EXPECT_EQ(session.read(), UnitOutcome::Armed);
    EXPECT_EQ(commands(), Strings{"STATUS"});
    ASSERT_EQ(statuses.size(), 1u);
    EXPECT_EQ(statuses[0], std::make_pair(QStringLiteral("Alarm w stanie uzbrojonym. Odczyt nie jest możliwy."),
                                          StatusTone::Error));
    EXPECT_EQ(dialogs.boxes, QStringList{QStringLiteral("Alarm w stanie uzbrojonym!\nOdczyt nie jest możliwy")});

    unit.setArmed(false);
    unit.clearWireLog();
    statuses.clear();
    EXPECT_EQ(session.read(), UnitOutcome::Done);
    EXPECT_EQ(statuses.back(), std::make_pair(QStringLiteral("Odczytano"), StatusTone::Success));
}

TEST_F(UnitSessionTest, EnterProgrammingThenWriteChangesTheUnit)
{
    connect();
    EXPECT_EQ(session.enterProgramming(ScramblePassword(QByteArrayLiteral("1234")), QStringLiteral("4321")), UnitOutcome::WrongPassword);
    EXPECT_FALSE(session.programmingMode());
    EXPECT_EQ(session.enterProgramming(ScramblePassword(QByteArrayLiteral("1234")), QStringLiteral("1234")), UnitOutcome::Done);
    EXPECT_TRUE(session.programmingMode());

    Settings wanted = session.settings();
    const QByteArray before(reinterpret_cast<const char*>(unit.memory().data()), DeviceImage::kSize);
    unit.clearWireLog();
    wanted.set("arming.rearm", !wanted.isOn("arming.rearm"));
    EXPECT_EQ(session.write(wanted), UnitOutcome::Done);
    EXPECT_EQ(commands(), (Strings{"STATUS", "WRITE 55/34", "WRITE 55/34"}));
    EXPECT_NE(QByteArray(reinterpret_cast<const char*>(unit.memory().data()), DeviceImage::kSize), before);
    EXPECT_EQ(statuses.back(), std::make_pair(QStringLiteral("Zapisano"), StatusTone::Success));

    // A unit in service mode refuses a write: the box comes first, nothing is written.
    unit.setService(true);
    unit.clearWireLog();
    EXPECT_EQ(session.write(wanted), UnitOutcome::Service);
    EXPECT_EQ(commands(), Strings{"STATUS"});
    EXPECT_EQ(dialogs.boxes.back(), QStringLiteral("Alarm w stanie serwisowym!\nZapis nie jest możliwy"));
}

TEST_F(UnitSessionTest, HistoryIsListedAndCleared)
{
    connect();
    unit.recordEvent(1);
    EXPECT_EQ(session.listHistory(), UnitOutcome::Done);
    EXPECT_EQ(commands().front(), "STATUS");
    EXPECT_FALSE(session.events().empty());

    unit.setArmed(true);
    unit.clearWireLog();
    EXPECT_EQ(session.clearHistory(), UnitOutcome::Armed);
    EXPECT_EQ(commands(), Strings{"STATUS"});

    unit.setArmed(false);
    unit.clearWireLog();
    EXPECT_EQ(session.clearHistory(), UnitOutcome::Done);
    EXPECT_EQ(commands(), (Strings{"STATUS", "WRITE 164/58", "WRITE 222/34"}));
    EXPECT_TRUE(session.events().empty());
    EXPECT_EQ(statuses.back(), std::make_pair(QStringLiteral("Skasowano historię zdarzeń"), StatusTone::Success));
}

TEST_F(UnitSessionTest, TeachThenEraseRemotes)
{
    connect();
    EmulatedTransmitter remote = emulator::MakeRemote(2008, 1, 1, 0x001, 50);
    time.singleShot(500, &unit, [&] { unit.press(remote, kButton3); });

    TeachingResult result;
    EXPECT_EQ(session.teach(RecordKind::Remote, &result), UnitOutcome::Done);
    EXPECT_EQ(result.taught, 1);
    EXPECT_TRUE(unit.recognises(remote));
    EXPECT_EQ(statuses.back(), std::make_pair(QStringLiteral("Ilość zaprogramowanych pilotów: 1 "), StatusTone::Success));

    EXPECT_EQ(session.erase(RecordKind::Remote), UnitOutcome::Done);
    EXPECT_FALSE(unit.recognises(remote));
    EXPECT_EQ(statuses.back(), std::make_pair(QStringLiteral("Skasowano piloty"), StatusTone::Success));

    // While armed, neither is done and the unit gets the status query alone.
    unit.setArmed(true);
    unit.clearWireLog();
    EXPECT_EQ(session.erase(RecordKind::Token), UnitOutcome::Armed);
    EXPECT_EQ(session.teach(RecordKind::Token), UnitOutcome::Armed);
    EXPECT_EQ(commands(), (Strings{"STATUS", "STATUS"}));
}

TEST_F(UnitSessionTest, AUnitThatDoesNotAnswerIsToldAsAnError)
{
    connect();
    unit.dropRepliesTo(CMD_STATUS);
    EXPECT_EQ(session.read(), UnitOutcome::NoAnswer);
    EXPECT_EQ(statuses.back(), std::make_pair(QStringLiteral("Błąd odczytu z urządzenia"), StatusTone::Error));
    EXPECT_EQ(session.write(session.settings()), UnitOutcome::NoAnswer);
    EXPECT_EQ(statuses.back(), std::make_pair(QStringLiteral("Błąd zapisu do urządzenia"), StatusTone::Error));
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
