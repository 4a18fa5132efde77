#include "settings/device_image.h"
#include "settings/memory_map.h"
#include "history/history_ring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace velmora {
namespace {

const CalendarTime kNow{2009, 2, 7, 8, 5};

class HistoryRingTest : public ::testing::Test {
protected:
    HistoryRingTest() { map.select("V1.61"); }

    void putEvent(std::size_t slot, std::uint32_t stamp, std::uint8_t code)
    {
        image.setWord24(slot, stamp);
        image.setByte(slot + 3, code);
    }
    void setPointer(std::uint8_t p) { image.setByte(167, p); }

    std::vector<EventRow> rows(std::uint32_t clock = 1000) const { return HistoryRows(image, map, clock, kNow); }

    DeviceImage image;
    MemoryMap map;
};

TEST(HistoryWalkOrder, FromPointer176VisitsEverySlotOnceNewestFirst)
{
    std::vector<std::size_t> expected = {172, 168};
    for (std::size_t slot = 252; slot >= 176; slot -= 4)
        expected.push_back(slot);
    EXPECT_EQ(HistoryWalkOrder(176), expected);
}

TEST(HistoryWalkOrder, PointerZeroMeansNoHistory)
{
    EXPECT_TRUE(HistoryWalkOrder(0).empty());
}

TEST(HistoryWalkOrder, PointersOffTheSlotGridStepBackTheSameWay)
{
    // Anything below 172 continues at the last slot first.
    for (int p : {1, 100, 167, 168, 171})
        EXPECT_EQ(HistoryWalkOrder(static_cast<std::uint8_t>(p)).front(), 252u) << p;
    EXPECT_EQ(HistoryWalkOrder(172).front(), 168u);

    const std::vector<std::size_t> order = HistoryWalkOrder(255);
    ASSERT_EQ(order.size(), kHistorySlots);
    EXPECT_EQ(order[0], 251u);
    EXPECT_EQ(order[20], 171u);
    EXPECT_EQ(order[21], 252u);  // 167 is below the ring

    // Every pointer walks 22 steps that keep a whole record inside the ring.
    for (int p = 1; p <= 255; ++p) {
        const std::vector<std::size_t> walk = HistoryWalkOrder(static_cast<std::uint8_t>(p));
        ASSERT_EQ(walk.size(), kHistorySlots);
        for (std::size_t slot : walk)
            ASSERT_TRUE(slot >= kHistoryFirst && slot + kEventRecordLength <= kHistoryEnd) << p << " " << slot;
    }
}

TEST_F(HistoryRingTest, PointerZeroGivesNoRowsWhateverTheSlotsHold)
{
    putEvent(168, 10, 0x01);
    setPointer(0);
    EXPECT_TRUE(rows().empty());
}

TEST_F(HistoryRingTest, ClearedRingGivesNoRows)
{
    setPointer(168);
    EXPECT_TRUE(rows().empty());
}

TEST_F(HistoryRingTest, FullRingIsListedInWalkOrderWithStampsAndNames)
{
    // Slot k holds stamp 100 + k and code 1..15 cycling, so every row can be traced back.
    for (std::size_t k = 0; k < kHistorySlots; ++k)
        putEvent(168 + 4 * k, static_cast<std::uint32_t>(100 + k), static_cast<std::uint8_t>(1 + k % 15));
    setPointer(176);

    const std::vector<EventRow> listed = rows(200);
    const std::vector<std::size_t> order = HistoryWalkOrder(176);
    ASSERT_EQ(listed.size(), kHistorySlots);
    for (std::size_t i = 0; i < listed.size(); ++i) {
        EXPECT_EQ(listed[i].number, static_cast<int>(i + 1));
        EXPECT_EQ(listed[i].slot, order[i]);
    }
    // Slot 172 (k = 1): stamp 101, 99 minutes before now, code 2.
    EXPECT_EQ(listed[0].time, "06:26   07.02.2009");
    EXPECT_EQ(listed[0].names, "krańcówka 1");
    // Slot 176 (k = 2), the oldest, comes last: stamp 102, code 3.
    EXPECT_EQ(listed[21].time, "06:27   07.02.2009");
    EXPECT_EQ(listed[21].names, "stacyjka, krańcówka 1");
}

TEST_F(HistoryRingTest, EmptySlotsUseNoRowNumbers)
{
    putEvent(188, 900, 0x01);
    putEvent(184, 800, 0);     // empty
    putEvent(180, 700, 0xFF);  // empty (blank memory)
    putEvent(176, 600, 0x10);  // no named input, still listed
    putEvent(172, 500, 0x08);
    setPointer(192);

    const std::vector<EventRow> listed = rows();
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0].number, 1);
    EXPECT_EQ(listed[0].slot, 188u);
    EXPECT_EQ(listed[1].number, 2);
    EXPECT_EQ(listed[1].slot, 176u);
    EXPECT_EQ(listed[1].names, "");
    EXPECT_EQ(listed[2].number, 3);
    EXPECT_EQ(listed[2].slot, 172u);
    EXPECT_EQ(listed[2].names, "czujnik dodatkowy");
}

TEST_F(HistoryRingTest, StampsAtOrAboveTheClock)
{
    putEvent(168, 1000, 0x01);    // equal to the clock: now
    putEvent(172, 1001, 0x02);    // above: dated as if made when the counter stood at 0
    putEvent(176, 0xFFFFFF, 0x04);
    putEvent(180, 940, 0x08);     // an hour ago
    setPointer(184);

    const std::vector<EventRow> listed = rows(1000);
    ASSERT_EQ(listed.size(), 4u);
    EXPECT_EQ(listed[0].time, "07:05   07.02.2009");   // slot 180
    EXPECT_EQ(listed[1].time, "15:25   06.02.2009");   // slot 176: 1000 minutes back
    EXPECT_EQ(listed[2].time, "15:25   06.02.2009");   // slot 172
    EXPECT_EQ(listed[3].time, "08:05   07.02.2009");   // slot 168
}

TEST_F(HistoryRingTest, OffGridPointerReadsTheBytesItLandsOn)
{
    // Pointer 255: the first step lands on 251, whose code byte is 254.
    image.setWord24(251, 1000 - 30);
    image.setByte(254, 0x04);
    setPointer(255);

    const std::vector<EventRow> listed = rows(1000);
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(listed[0].slot, 251u);
    EXPECT_EQ(listed[0].time, "07:35   07.02.2009");
    EXPECT_EQ(listed[0].names, "krańcówka 2");
}

TEST_F(HistoryRingTest, PointerIsFoundThroughTheMemoryMap)
{
    putEvent(168, 10, 0x01);
    setPointer(172);
    MemoryMap unmapped;  // a unit without a layout: every entry 0
    EXPECT_EQ(HistoryRows(image, unmapped, 10, kNow).size(), 0u);
    EXPECT_EQ(HistoryRows(image, map, 10, kNow).size(), 1u);
}

}  // namespace
}  // namespace velmora
