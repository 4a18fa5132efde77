/*
 * Feeds raw input reports to an attached link and checks what it keeps of them: the copied input
 * report, the reply flags, the status signal and the image. The tests go through receive(), which
 * delivers a report and runs the link's queued handling before anything is checked. Fill values
 * differ between reports, so bytes left over from an earlier one can be told from new ones.
 */
#include "link_test_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmora::testing {
namespace {

QByteArray Filled(std::uint8_t first, std::size_t size, std::uint8_t fill)
{
    QByteArray r(static_cast<qsizetype>(size), static_cast<char>(fill));
    r[0] = static_cast<char>(first);
    return r;
}

std::vector<std::uint8_t> Bytes(const QByteArray& a)
{
    return {a.begin(), a.end()};
}

bool NoFlags(const ReplyFlags& f)
{
    return !f.statusReplied && !f.readReplied && !f.writeReplied && !f.monitorReplied;
}

class InputReportTest : public LinkTest {
protected:
    InputReportTest()
    {
        link.attach(&device);
        QObject::connect(&link, &Link::statusReport, [this] { ++statusReports; });
    }
    int statusReports = 0;
};

TEST_F(InputReportTest, UnknownReportIsOnlyCopied)
{
    fillPattern();
    const DeviceImage before = image;
    for (std::uint8_t kind : {0x00, 0x7F, 0x80, 0x85, 0xFF}) {
        QByteArray report = Filled(kind, 64, 0);
        // Byte 4 becomes 4 and byte 5 becomes 5, so a report wrongly taken for a read reply would
        // overwrite image bytes 4 to 8 with 6 to 10.
        for (int i = 1; i < report.size(); ++i)
            report[i] = static_cast<char>(i);
        receive(report);

        ASSERT_EQ(link.inputReport().size(), 65u);
        EXPECT_EQ(std::vector(link.inputReport().begin(), link.inputReport().begin() + 64), Bytes(report));
    }
    EXPECT_TRUE(NoFlags(link.replyFlags()));
    EXPECT_EQ(statusReports, 0);
    EXPECT_EQ(image, before);
}

TEST_F(InputReportTest, ShorterReportKeepsTheTailOfTheLastOne)
{
    receive(Filled(0x55, 64, 0xEE));
    receive(Filled(0x56, 10, 0x11));

    const std::vector<std::uint8_t>& in = link.inputReport();
    EXPECT_EQ(in[0], 0x56);
    for (std::size_t i = 1; i < 10; ++i)
        EXPECT_EQ(in[i], 0x11) << i;
    for (std::size_t i = 10; i < 64; ++i)
        EXPECT_EQ(in[i], 0xEE) << i;
}

TEST_F(InputReportTest, OverlongReportStaysInsideInputReport)
{
    receive(Filled(0x81, 300, 0x42));  // offset 0x42, count 0x42, data 0x42...
    EXPECT_EQ(link.inputReport().size(), 65u);
    EXPECT_TRUE(guarded.sentinelsIntact());
    EXPECT_EQ(image.byte(0x42), 0x42);
}

TEST_F(InputReportTest, EachReplyKindSetsOnlyItsFlag)
{
    // Flags add up here, because no command is sent that would clear one.
    receive(ReplyOfKind(CMD_WRITE));
    EXPECT_TRUE(link.replyFlags().writeReplied);
    receive(ReplyOfKind(CMD_MONITOR));
    EXPECT_TRUE(link.replyFlags().monitorReplied);
    EXPECT_FALSE(link.replyFlags().statusReplied);
    EXPECT_FALSE(link.replyFlags().readReplied);
    receive(ReplyOfKind(REPORT_STATUS));
    EXPECT_TRUE(link.replyFlags().statusReplied);
    EXPECT_EQ(statusReports, 1);
    EXPECT_FALSE(link.replyFlags().readReplied);
}

// Status decoding sees only what arrived: bytes left behind by a longer report before it
// (here a read reply's data) would otherwise be taken for the missing part of the status.
TEST_F(InputReportTest, StatusReportCarriesOnlyTheBytesThatArrived)
{
    std::vector<QByteArray> handed;
    QObject::connect(&link, &Link::statusReport, [&handed](const QByteArray& r) { handed.push_back(r); });

    QByteArray readReply = Filled(CMD_READ, 64, 0xFF);
    readReply[4] = 0;  // offset
    readReply[5] = 0;  // count: the image stays as it is
    receive(readReply);
    for (const std::size_t size : {1, 8, 25, 64}) {
        SCOPED_TRACE(size);
        const QByteArray status = Filled(REPORT_STATUS, size, 0x00);
        receive(status);
        ASSERT_FALSE(handed.empty());
        EXPECT_EQ(handed.back(), status);
        // Puts 0xFF back into the input buffer, so the next status again follows leftovers that
        // differ from its own zeros.
        receive(readReply);
    }
    // One signal for each of the four sizes; the read replies in between raise none.
    EXPECT_EQ(handed.size(), 4u);
}

// Read replies the unit never sends: their data would fall beyond the image or beyond the
// bytes received. Only the part inside both is stored.
struct BadReadCase {
    const char* name;
    std::uint8_t offset;
    std::uint8_t count;
    std::size_t received;  // bytes of the report
    // The smallest of count, 256 - offset and received - 6. Offset 200 with count 255 in a 64-byte
    // report gives min(255, 56, 58) = 56. Reports of 6 bytes or fewer store nothing.
    std::size_t stored;    // data bytes expected in the image from offset on
};

class BadReadReply : public InputReportTest, public ::testing::WithParamInterface<BadReadCase> {};

TEST_P(BadReadReply, NeverWritesOutsideTheImageNorUsesStaleBytes)
{
    const BadReadCase& c = GetParam();
    image.fill(0x11);
    receive(Filled(0x55, 64, 0xEE));  // leaves stale bytes behind in InputReport

    QByteArray reply(static_cast<qsizetype>(c.received), '\0');
    reply[0] = static_cast<char>(CMD_READ);
    // A 4-byte report has no bytes 4 and 5 to set. The link's buffer then still holds 0xEE at both
    // places from the report before, and these must not be taken for an offset and a count.
    if (c.received > 5) {
        reply[4] = static_cast<char>(c.offset);
        reply[5] = static_cast<char>(c.count);
    }
    // Data runs from 0xC0 to at most 0xF9, so a stored byte never equals the 0x11 that fills the
    // image.
    for (std::size_t i = 6; i < c.received; ++i)
        reply[static_cast<qsizetype>(i)] = static_cast<char>(0xC0 + (i - 6));
    receive(reply);

    for (std::size_t i = 0; i < DeviceImage::kSize; ++i) {
        const bool stored = i >= c.offset && i < c.offset + c.stored;
        ASSERT_EQ(image.byte(i), stored ? 0xC0 + (i - c.offset) : 0x11) << "index " << i;
    }
    EXPECT_TRUE(guarded.sentinelsIntact());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadReadReply,
    ::testing::Values(BadReadCase{"PastTheImageEnd", 250, 20, 64, 6},
                      BadReadCase{"LastByteOnly", 255, 58, 64, 1},
                      BadReadCase{"CountBeyondTheReport", 0, 255, 64, 58},
                      BadReadCase{"CountBeyondTheReportAndTheImage", 200, 255, 64, 56},
                      BadReadCase{"ShortReport", 10, 58, 10, 4},
                      BadReadCase{"HeaderOnly", 10, 58, 6, 0},
                      BadReadCase{"TruncatedHeader", 0, 0, 4, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora::testing
