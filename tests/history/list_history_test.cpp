/*
 * Runs the listing of events against an emulated unit: events are recorded in its memory, the
 * image is read over the link, and ListHistory then asks for the status to learn the unit's
 * counter. The image has to be read before listing, because the rows come from it. An event's date
 * is the PC's time less the difference between counter and stamp.
 */
#include "history_harness.h"

#include "history/history_page.h"
#include "history/list_history.h"

#include <QTableWidget>

namespace velmora::testing {
namespace {

constexpr std::uint32_t kFirstStamp = 200000;

class ListHistoryTest : public HistoryHarness {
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

    bool list(HistoryList& into)
    {
        HistoryContext c = context();
        return ListHistory(c, time, into, view);
    }
};

TEST_F(ListHistoryTest, EventsRecordedWhileArmedAreDatedFromTheUnitsClock)
{
    recordTwoEvents();
    ASSERT_TRUE(readImage());
    unit.clearWireLog();

    HistoryPage page;
    ASSERT_TRUE(list(page));

    // One status query, nothing else sent.
    ASSERT_EQ(unit.wireLog().size(), 1u);
    EXPECT_EQ(unit.wireLog()[0].command(), CMD_STATUS);

    QTableWidget* lv = page.list();
    ASSERT_EQ(lv->rowCount(), 2);
    const auto text = [lv](int r, int c) { return lv->item(r, c)->text(); };
    EXPECT_EQ(text(0, 0), "1");
    EXPECT_EQ(text(0, 1), "23:45   06.02.2009");  // 500 minutes before now
    EXPECT_EQ(text(0, 2), "stacyjka, czujnik dodatkowy");
    EXPECT_EQ(text(1, 0), "2");
    EXPECT_EQ(text(1, 1), "21:40   06.02.2009");  // 625 minutes before now
    EXPECT_EQ(text(1, 2), "krańcówka 1");

    // The counter of this listing is kept in the image's clock slot, not sent anywhere.
    EXPECT_EQ(image.word24(164), kFirstStamp + 625);
    // No byte of 200625, which is 0x030FB1, is zero, so a counter written to the unit would show
    // here.
    EXPECT_EQ(unit.memory()[164], 0);
}

TEST_F(ListHistoryTest, ListingReplacesThePreviousRows)
{
    recordTwoEvents();
    ASSERT_TRUE(readImage());
    ASSERT_TRUE(list(view));
    ASSERT_TRUE(list(view));
    EXPECT_EQ(view.rows.size(), 2u);
    EXPECT_EQ(view.rows[0].number, 1);
}

TEST_F(ListHistoryTest, NoAnswerToTheStatusQueryKeepsTheListAndTheImage)
{
    recordTwoEvents();
    ASSERT_TRUE(readImage());
    ASSERT_TRUE(list(view));
    const DeviceImage before = image;
    view.log.clear();

    // Moves the counter on, so that an image updated despite the lost reply would differ from the
    // copy.
    unit.setClock(kFirstStamp + 9999);
    unit.dropRepliesTo(CMD_STATUS);
    EXPECT_FALSE(list(view));

    EXPECT_EQ(view.log, (std::vector<std::string>{"unit STATUS", "status error: Błąd odczytu z urządzenia"}));
    EXPECT_EQ(view.rows.size(), 2u);
    EXPECT_EQ(image, before);
}

TEST_F(ListHistoryTest, UnitWithoutHistoryListsNothing)
{
    unit.memory()[167] = 0;
    // Byte 171 is the code byte of slot 168, so the zero pointer at 167 is what keeps this event
    // off the list.
    unit.memory()[171] = 0x01;  // a stale slot is not looked at
    ASSERT_TRUE(readImage());
    ASSERT_TRUE(list(view));
    EXPECT_TRUE(view.rows.empty());
    EXPECT_EQ(view.log.back(), "clear list");
}

TEST_F(ListHistoryTest, NoEventIsDatedOnADayTheCalendarLacks)
{
    emptyUnitHistory();
    unit.setArmed(true);
    unit.setClock(kFirstStamp);
    unit.setInputs({.doorSwitch1 = true});
    // 398 days are a leap year of 366, January's 31 and 1 more: from 30 March 2024 that leads to
    // 29 February 2023, which does not exist and becomes the 28th.
    unit.setClock(kFirstStamp + 398 * 1440);
    time.setNow(QDateTime(QDate(2024, 3, 30), QTime(12, 0)));
    ASSERT_TRUE(readImage());

    HistoryPage page;
    ASSERT_TRUE(list(page));
    ASSERT_EQ(page.list()->rowCount(), 1);
    EXPECT_EQ(page.list()->item(0, 1)->text(), "12:00   28.02.2023");
}

}  // namespace
}  // namespace velmora::testing
