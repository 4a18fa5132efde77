/*
 * Pins down how the unit takes command reports and answers them. A command is 65 bytes with its
 * code in byte 1 and a 24-bit guard in bytes 2 to 4; a reply is 64 bytes with its code in byte 0.
 * receive() logs the report and applies a valid command at once, while the reply waits until
 * sent() collects it or the set latency has passed. Malformed reports are logged but change
 * nothing and get no reply.
 */
#include "unit_fixture.h"

#include <random>

namespace velmora::emulator::testing {
namespace {

using ProtocolTest = UnitFixture;

TEST_F(ProtocolTest, StatusCommandIsAnsweredWithTheStatusReportLater)
{
    send(commandReport(kStatus));
    EXPECT_TRUE(reports.empty()) << "a reply must never come from inside receive()";

    const auto r = sent();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].size(), 64);
    EXPECT_EQ(byteAt(r[0], 0), kReportStatus);
    // Nothing has changed the unit since the command, so a report built now must equal the one
    // sent.
    EXPECT_EQ(r[0], unit.statusReport());
}

struct Block {
    std::uint8_t offset;
    std::uint8_t count;
};

class ReadTest : public UnitFixture, public ::testing::WithParamInterface<Block> {};

TEST_P(ReadTest, ReplyCarriesTheRequestedMemory)
{
    const auto [offset, count] = GetParam();
    // Multiplying by the odd number 7 gives every address a different value, so a read from the
    // wrong offset shows. Address 58 holds 58 * 7 + 3 = 409, cut to 153.
    for (std::size_t i = 0; i < 256; ++i)
        unit.memory()[i] = static_cast<std::uint8_t>(i * 7 + 3);

    send(commandReport(kRead, offset, count));
    const auto r = sent();

    ASSERT_EQ(r.size(), 1u);
    ASSERT_EQ(r[0].size(), 64);
    EXPECT_EQ(byteAt(r[0], 0), kRead);
    EXPECT_EQ(byteAt(r[0], 4), offset);
    EXPECT_EQ(byteAt(r[0], 5), count);
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(byteAt(r[0], 6 + i), unit.memory()[offset + i]) << "byte " << offset + i;
    // Bytes past the requested count must be zero, not memory the command did not ask for.
    for (int i = 6 + count; i < 64; ++i)
        EXPECT_EQ(byteAt(r[0], i), 0) << "reply byte " << i;
}

// The first five blocks cover the whole memory. 198 + 58 ends exactly at 256, 255 + 1 reads the
// last byte alone, and a count of 0 still gets a reply.
INSTANTIATE_TEST_SUITE_P(Blocks, ReadTest,
                         ::testing::Values(Block{0, 58}, Block{58, 58}, Block{116, 58}, Block{174, 58},
                                           Block{232, 24}, Block{198, 58}, Block{255, 1}, Block{10, 0}));

TEST_F(ProtocolTest, WriteStoresExactlyItsBlockAndReplies)
{
    // A copy, so it keeps the old contents to compare with after the write.
    const auto before = unit.memory();
    std::vector<std::uint8_t> data(58);
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<std::uint8_t>(0xA0 + i);

    send(commandReport(kWrite, 198, 58, data));
    const auto r = sent();

    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].size(), 64);
    EXPECT_EQ(byteAt(r[0], 0), kWrite);
    for (std::size_t i = 0; i < 256; ++i) {
        // The block runs from 198 to the end of memory; everything below it must be as before.
        const std::uint8_t expected = i >= 198 ? data[i - 198] : before[i];
        EXPECT_EQ(unit.memory()[i], expected) << "byte " << i;
    }
}

TEST_F(ProtocolTest, MonitorCommandSwitchesMonitoringAndReplies)
{
    send(commandReport(kMonitor, 1));
    // Checked before any reply is collected: the switch takes effect inside receive().
    EXPECT_TRUE(unit.monitoring());
    send(commandReport(kMonitor, 0));
    EXPECT_FALSE(unit.monitoring());

    const auto r = sent();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(byteAt(r[0], 0), kMonitor);
    EXPECT_EQ(byteAt(r[1], 0), kMonitor);
}

TEST_F(ProtocolTest, RepliesKeepTheOrderOfTheCommands)
{
    send(commandReport(kRead, 0, 3));
    send(commandReport(kWrite, 0, 1, std::vector<std::uint8_t>{9}));
    send(commandReport(kStatus));
    send(commandReport(kMonitor, 0));

    const auto r = sent();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(byteAt(r[0], 0), kRead);
    EXPECT_EQ(byteAt(r[1], 0), kWrite);
    EXPECT_EQ(byteAt(r[2], 0), kReportStatus);
    EXPECT_EQ(byteAt(r[3], 0), kMonitor);
}

struct Malformed {
    const char* name;
    Report report;
};

// Takes a copy and cuts it, or lengthens it with zero bytes, to make a report that is wrong in its
// size alone.
Report resized(Report r, std::size_t size)
{
    r.resize(size);
    return r;
}

class MalformedTest : public UnitFixture, public ::testing::WithParamInterface<Malformed> {};

TEST_P(MalformedTest, IsLoggedAndIgnored)
{
    const Report& report = GetParam().report;
    const auto before = unit.memory();

    unit.receive(report.data(), report.size());
    // Ten seconds give a late reply or an unwanted monitoring report time to appear.
    time.advance(10'000);

    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(unit.memory(), before);
    EXPECT_FALSE(unit.monitoring());
    ASSERT_EQ(unit.wireLog().size(), 1u);
    EXPECT_EQ(unit.wireLog()[0].report,
              QByteArray(reinterpret_cast<const char*>(report.data()), static_cast<qsizetype>(report.size())));
}

const std::vector<std::uint8_t> kFullBlock(58, 0x55);

// The limits are missed by one: 200 + 57 and 255 + 2 both end at 257, and 59 is one byte over the
// longest block. The two altered guards differ in a single bit, one in the lowest byte and one in
// the highest, so a check of only part of the guard would let one through.
INSTANTIATE_TEST_SUITE_P(
    Reports, MalformedTest,
    ::testing::Values(
        Malformed{"WrongGuard", commandReport(kStatus, 0, 0, {}, constants::CommandGuard ^ 0x000001)},
        Malformed{"WrongGuardTopByte", commandReport(kMonitor, 1, 0, {}, constants::CommandGuard ^ 0x800000)},
        Malformed{"WriteWithWrongGuard", commandReport(kWrite, 0, 58, kFullBlock, 0)},
        Malformed{"Short", resized(commandReport(kStatus), 64)},
        Malformed{"Long", resized(commandReport(kMonitor, 1), 66)},
        Malformed{"Empty", Report{}},
        Malformed{"ReadBeyondMemory", commandReport(kRead, 200, 57)},
        Malformed{"ReadTooLong", commandReport(kRead, 0, 59)},
        Malformed{"WriteBeyondMemory", commandReport(kWrite, 255, 2, std::vector<std::uint8_t>{1, 2})},
        Malformed{"WriteTooLong", commandReport(kWrite, 0, 59, kFullBlock)},
        Malformed{"StatusCodeAsCommand", commandReport(kReportStatus)},
        Malformed{"UnknownCommand", commandReport(0x00)}),
    [](const ::testing::TestParamInfo<Malformed>& info) { return std::string(info.param.name); });

TEST_F(ProtocolTest, NullDataIsLoggedAndIgnored)
{
    // The stated length is not acted on when the pointer is null; the log gets an empty report.
    unit.receive(nullptr, 65);
    EXPECT_TRUE(sent().empty());
    ASSERT_EQ(unit.wireLog().size(), 1u);
    EXPECT_TRUE(unit.wireLog()[0].report.isEmpty());
}

TEST_F(ProtocolTest, AnyInputIsSafeAndEveryReplyIsWellFormed)
{
    // A fixed seed repeats the same sequence on each run, so a failure can be reproduced.
    std::mt19937 random(20260315);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> size(0, 80);
    for (int n = 0; n < 5000; ++n) {
        Report r(static_cast<std::size_t>(size(random)));
        for (auto& b : r)
            b = static_cast<std::uint8_t>(byte(random));
        // Half of them pass the guard, so that the command decoding is exercised too.
        if (n % 2 == 0 && r.size() >= 5) {
            // n is even here, so it is halved first to step through 0x80 to 0x83; n % 4 alone
            // would give just 0 and 2. For n = 6 the code is 0x83.
            r[1] = static_cast<std::uint8_t>(0x80 + n / 2 % 4);
            r[2] = static_cast<std::uint8_t>(constants::CommandGuard);
            r[3] = static_cast<std::uint8_t>(constants::CommandGuard >> 8);
            r[4] = static_cast<std::uint8_t>(constants::CommandGuard >> 16);
        }
        unit.receive(r.data(), r.size());
    }
    for (const QByteArray& reply : sent()) {
        ASSERT_EQ(reply.size(), 64);
        if (byteAt(reply, 0) == kRead) {
            EXPECT_LE(byteAt(reply, 5), 58);
            // Offset and count together must stay inside the 256 bytes, whatever the command asked
            // for.
            EXPECT_LE(byteAt(reply, 4) + byteAt(reply, 5), 256);
        }
    }
    // Every report is logged, including the ones that were ignored.
    EXPECT_EQ(unit.wireLog().size(), 5000u);
}

TEST_F(ProtocolTest, ReplyLatencyRunsOnTheTimeSource)
{
    unit.setReplyLatencyMs(300);
    send(commandReport(kStatus));

    // One millisecond short of the latency there is no reply; the next one brings it.
    time.advance(299);
    EXPECT_TRUE(sent().empty());
    time.advance(1);
    EXPECT_EQ(sent().size(), 1u);
}

}  // namespace
}  // namespace velmora::emulator::testing
