#include "history_rig.h"

#include "link/command_report.h"

namespace velmora::testing {
namespace {

constexpr std::uint32_t kFirstStamp = 200000;

class ListHistoryTest : public HistoryRig {
protected:
    // Two events while armed: door switch 1 at kFirstStamp, ignition and sensor together 125
    // minutes later; then the counter runs on 500 minutes more before the read.
    void recordTwoEvents()
    {
        emptyUnitHistory();
        unit.setArmed(true);
        // The counter is set before each change of inputs because the record takes its stamp from
        // it.
        unit.setClock(kFirstStamp);
        unit.setInputs({.doorSwitch1 = true});
        unit.setClock(kFirstStamp + 125);
        // Door switch 1 is already on and so is not new: the second record names only ignition and
        // sensor.
        unit.setInputs({.ignition = true, .doorSwitch1 = true, .sensor = true});
        unit.setClock(kFirstStamp + 625);
    }

    const std::vector<EventRow>& rows() const { return session.events(); }
};

TEST_F(ListHistoryTest, EventsRecordedWhileArmedAreDatedFromTheUnitsClock)
{
    recordTwoEvents();
    ASSERT_TRUE(connect());

    ASSERT_EQ(session.listHistory(), UnitOutcome::Done);

    // One status query, nothing else sent.
    ASSERT_EQ(unit.wireLog().size(), 1u);
    EXPECT_EQ(unit.wireLog()[0].command(), CMD_STATUS);

    ASSERT_EQ(rows().size(), 2u);
    EXPECT_EQ(rows()[0].number, 1);
    EXPECT_EQ(rows()[0].time, "23:45   06.02.2009");  // 500 minutes before now
    EXPECT_EQ(rows()[0].names, "stacyjka, czujnik dodatkowy");
    EXPECT_EQ(rows()[1].number, 2);
    EXPECT_EQ(rows()[1].time, "21:40   06.02.2009");  // 625 minutes before now
    EXPECT_EQ(rows()[1].names, "krańcówka 1");

    // The counter of this listing is kept in the image's clock slot, not sent anywhere.
    EXPECT_EQ(session.image().word24(164), kFirstStamp + 625);
    EXPECT_EQ(unit.memory()[164], 0);
}

TEST_F(ListHistoryTest, ListingReplacesThePreviousRows)
{
    recordTwoEvents();
    ASSERT_TRUE(connect());
    ASSERT_EQ(session.listHistory(), UnitOutcome::Done);
    ASSERT_EQ(session.listHistory(), UnitOutcome::Done);
    EXPECT_EQ(rows().size(), 2u);
    EXPECT_EQ(rows()[0].number, 1);
}

TEST_F(ListHistoryTest, NoAnswerToTheStatusQueryKeepsTheListAndTheImage)
{
    recordTwoEvents();
    ASSERT_TRUE(connect());
    ASSERT_EQ(session.listHistory(), UnitOutcome::Done);
    const DeviceImage before = session.image();
    forget();

    unit.setClock(kFirstStamp + 9999);
    unit.dropRepliesTo(CMD_STATUS);
    EXPECT_NE(session.listHistory(), UnitOutcome::Done);

    EXPECT_EQ(log, (std::vector<std::string>{"unit STATUS", "status error: Błąd odczytu z urządzenia"}));
    EXPECT_EQ(rows().size(), 2u);
    EXPECT_EQ(session.image(), before);
}

TEST_F(ListHistoryTest, UnitWithoutHistoryListsNothing)
{
    // The rows of the factory unit's events first, so that their going shows.
    ASSERT_TRUE(connect());
    ASSERT_FALSE(rows().empty());
    unit.memory()[167] = 0;
    unit.memory()[171] = 0x01;  // a stale slot is not looked at
    ASSERT_EQ(session.read(), UnitOutcome::Done);
    ASSERT_EQ(session.listHistory(), UnitOutcome::Done);
    EXPECT_TRUE(rows().empty());
}

TEST_F(ListHistoryTest, NoEventIsDatedOnADayTheCalendarLacks)
{
    emptyUnitHistory();
    unit.setArmed(true);
    unit.setClock(kFirstStamp);
    unit.setInputs({.doorSwitch1 = true});
    unit.setClock(kFirstStamp + 398 * 1440);
    time.setNow(QDateTime(QDate(2024, 3, 30), QTime(12, 0)));
    ASSERT_TRUE(connect());

    ASSERT_EQ(session.listHistory(), UnitOutcome::Done);
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0].time, "12:00   28.02.2023");
}

}  // namespace
}  // namespace velmora::testing
