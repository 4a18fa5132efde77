/*
 * Checks how a stored transmitter record, a 32-bit serial word plus a counter, becomes Polish
 * text, is placed in the device image and is listed. The parameterised cases call DescribeRecord
 * directly and need no image. The fixture holds an image and a memory map set to V1.61, and its
 * tests compare raw bytes with what ReadRecord, WriteRecord and ListRemotesAndTokens make of them.
 * Remote records take six bytes, token records seven, and the two tables touch, so several checks
 * look at the bytes next to a record.
 */
#include "settings/device_image.h"
#include "settings/memory_map.h"
#include "remotes/remote_records.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

namespace velmora {
namespace {

// A SerialWord from its fields: year code, month, day, serial high part (4 bits), low part.
constexpr std::uint32_t Serial(std::uint32_t year, std::uint32_t month, std::uint32_t day, std::uint32_t high,
                               std::uint32_t low)
{
    // Nothing is masked, so a value too wide for its field would spill into the next one.
    // Serial(0, 1, 2, 0, 7) gives 0x00102007: month 1 in bits 20..23, day 2 in bits 12..19, number
    // 7 in the low byte.
    return year << 24 | month << 20 | day << 12 | high << 8 | low;
}

struct DescribeCase {
    const char* name;
    // Zero marks an empty slot and gives an empty text whatever the counter holds.
    std::uint32_t serialWord;
    // The zero test is on the whole counter but the digits come from its low 16 bits: 0x010000
    // shows as 0000, while 0 drops the emission part.
    std::uint32_t counter;
    const char* text;
};

// GoogleTest finds this by argument lookup and prints the case name in place of the struct's
// bytes.
void PrintTo(const DescribeCase& c, std::ostream* os) { *os << c.name; }

// The year codes step back between 4 and 5: 4 gives 2010 and 5 gives 1995, so there is a case on
// both sides.
const DescribeCase kDescribeCases[] = {
    {"EmptySlotEvenWithCounter", 0, 1234, ""},
    {"EmptySlot", 0, 0, ""},
    {"LeadingZerosAndSevenAsFourDigits", Serial(0, 1, 2, 0, 7), 7,
     "Data produkcji: 2006.01.02  Numer seryjny: 0007   Numer emisji: 0007"},
    {"NoEmissionPartForCounterZero", Serial(0, 1, 2, 0, 7), 0, "Data produkcji: 2006.01.02  Numer seryjny: 0007"},
    {"YearCode4Is2010", Serial(4, 12, 31, 0, 1), 1,
     "Data produkcji: 2010.12.31  Numer seryjny: 0001   Numer emisji: 0001"},
    {"YearCode5Is1995", Serial(5, 6, 15, 0, 1), 0, "Data produkcji: 1995.06.15  Numer seryjny: 0001"},
    {"YearCode15Is2005", Serial(15, 10, 10, 0, 1), 0, "Data produkcji: 2005.10.10  Numer seryjny: 0001"},
    // Month and day as stored, beyond the calendar: the tens print in full.
    {"MonthAndDayOutOfCalendar", Serial(0, 15, 255, 0, 1), 0, "Data produkcji: 2006.15.255  Numer seryjny: 0001"},
    // Serial number: high part (bits 8..11) above low part (bits 0..7); 0xABC = 2748.
    {"SerialHighAboveLow", Serial(0, 1, 1, 0xA, 0xBC), 0, "Data produkcji: 2006.01.01  Numer seryjny: 2748"},
    {"LargestSerialNumber", Serial(0, 1, 1, 0xF, 0xFF), 0, "Data produkcji: 2006.01.01  Numer seryjny: 4095"},
    // Emission number: the counter's two low bytes; only the last four digits show.
    {"EmissionLastFourDigits", Serial(0, 1, 1, 0, 1), 12345,
     "Data produkcji: 2006.01.01  Numer seryjny: 0001   Numer emisji: 2345"},
    {"TokenThirdCounterByteNotShown", Serial(0, 1, 1, 0, 1), 0x01ABCD,
     "Data produkcji: 2006.01.01  Numer seryjny: 0001   Numer emisji: 3981"},
    {"CounterWithOnlyThirdByteStillShowsEmission", Serial(0, 1, 1, 0, 1), 0x010000,
     "Data produkcji: 2006.01.01  Numer seryjny: 0001   Numer emisji: 0000"},
};

class DescribeRecordTest : public ::testing::TestWithParam<DescribeCase> {};

TEST_P(DescribeRecordTest, Text)
{
    const DescribeCase& c = GetParam();
    EXPECT_EQ(DescribeRecord(c.serialWord, c.counter), c.text);
}

// The name becomes part of the test name, so it must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, DescribeRecordTest, ::testing::ValuesIn(kDescribeCases),
                         [](const auto& info) { return std::string(info.param.name); });

class RecordImageTest : public ::testing::Test {
protected:
    RecordImageTest() { map.select("V1.61"); }

    MemoryMap map;
    DeviceImage image;
};

TEST_F(RecordImageTest, TablesWhereTheMapPutsThem)
{
    const RecordTable remotes = RemoteTable(map);
    const RecordTable tokens = TokenTable(map);
    EXPECT_EQ(remotes.start, 3u);
    // Slots count from 1: slot 4 is 3 + 3 * 6 = 21 here and 27 + 3 * 7 = 48 for tokens.
    EXPECT_EQ(remotes.slot(4), 21u);
    EXPECT_EQ(remotes.length(), 24u);
    EXPECT_EQ(remotes.serialList, 92u);
    EXPECT_EQ(tokens.start, 27u);
    EXPECT_EQ(tokens.slot(4), 48u);
    EXPECT_EQ(tokens.length(), 28u);
    EXPECT_EQ(tokens.serialList, 108u);
}

TEST_F(RecordImageTest, FourthTokenRecordIsReadWithSevenBytes)
{
    image.setWord32(48, 0x0123456);
    image.setWord24(52, 0xA1B2C3);
    image.setByte(55, 0xFF);  // the byte after the table
    // The last argument is the start of the token table. Offset 48 is not below 27, so the counter
    // is read with three bytes.
    EXPECT_EQ(ReadRecord(image, TokenTable(map).slot(4), 27), (Record{0x0123456, 0xA1B2C3}));
}

TEST_F(RecordImageTest, FourthRemoteRecordIsReadWithSixBytes)
{
    image.setWord32(21, 0x0654321);
    image.setWord16(25, 0xBEEF);
    image.setByte(27, 0x77);  // the first byte of the token table
    // Offset 21 is below 27, so the counter has two bytes; a third would make it 0x77BEEF.
    EXPECT_EQ(ReadRecord(image, RemoteTable(map).slot(4), 27), (Record{0x0654321, 0xBEEF}));
}

TEST_F(RecordImageTest, WriteRecordStoresRecordAndSerialCopy)
{
    image.fill(0xEE);
    // The length follows the kind passed in, not the offset, and the low byte is stored first.
    WriteRecord(image, 10, RecordKind::Token, {0x0ABCDEF, 0x123456}, 100);
    const std::uint8_t token[] = {0xEF, 0xCD, 0xAB, 0x00, 0x56, 0x34, 0x12};
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_EQ(image.byte(10 + i), token[i]) << i;
    EXPECT_EQ(image.byte(17), 0xEE);
    EXPECT_EQ(image.word32(100), 0x0ABCDEFu);
    EXPECT_EQ(image.byte(104), 0xEE);

    // The same counter stored for a remote loses its third byte: 0x123456 becomes 0x3456.
    WriteRecord(image, 30, RecordKind::Remote, {0x0ABCDEF, 0x123456}, 110);
    EXPECT_EQ(image.word32(30), 0x0ABCDEFu);
    EXPECT_EQ(image.word16(34), 0x3456);
    EXPECT_EQ(image.byte(36), 0xEE);  // a remote record is six bytes
    EXPECT_EQ(image.word32(110), 0x0ABCDEFu);
}

TEST_F(RecordImageTest, ListingGivesEightRowsWithPrefixes)
{
    image.setWord32(RemoteTable(map).slot(2), Serial(0, 1, 2, 0, 7));
    image.setWord16(RemoteTable(map).slot(2) + 4, 7);
    image.setWord32(TokenTable(map).slot(4), Serial(4, 12, 31, 0, 9));
    image.setWord24(TokenTable(map).slot(4) + 4, 0x010000);
    image.setWord16(RemoteTable(map).slot(3) + 4, 99);  // a counter alone does not fill a slot

    const RecordRows rows = ListRemotesAndTokens(image, map);
    // Rows count from 0, slots from 1. An empty slot still gets its prefix with the trailing
    // space.
    EXPECT_EQ(rows.remotes[0], "1. ");
    EXPECT_EQ(rows.remotes[1], "2. Data produkcji: 2006.01.02  Numer seryjny: 0007   Numer emisji: 0007");
    EXPECT_EQ(rows.remotes[2], "3. ");
    EXPECT_EQ(rows.remotes[3], "4. ");
    EXPECT_EQ(rows.tokens[0], "1. ");
    EXPECT_EQ(rows.tokens[1], "2. ");
    EXPECT_EQ(rows.tokens[2], "3. ");
    EXPECT_EQ(rows.tokens[3], "4. Data produkcji: 2010.12.31  Numer seryjny: 0009   Numer emisji: 0000");
}

TEST(RowTextTest, PrefixesAndErasedTexts)
{
    EXPECT_EQ(RowPrefix(1), "1. ");
    EXPECT_EQ(RowPrefix(4), "4. ");
    // No trailing space here, so a freshly erased row differs from an empty slot in the listing.
    EXPECT_EQ(ErasedRowText(1), "1.");
    EXPECT_EQ(ErasedRowText(4), "4.");
}

}  // namespace
}  // namespace velmora
