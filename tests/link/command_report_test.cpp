/*
 * Checks the bytes that BuildCommandReport lays out: a zero, the command, three guard bytes, the
 * offset, the length, then data copied from the image. Numbered() makes each image byte equal to
 * its index, so a data byte shows where it was taken from.
 */
#include "link/command_report.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

DeviceImage Numbered()
{
    DeviceImage image;
    for (std::size_t i = 0; i < DeviceImage::kSize; ++i)
        image.setByte(i, static_cast<std::uint8_t>(i));
    return image;
}

TEST(CommandReportTest, GuardIsLowThreeBytesLittleEndian)
{
    const CommandReport r = BuildCommandReport(CMD_STATUS, 0, 0, 0xA1B2C3D4, DeviceImage());
    EXPECT_EQ(r[0], 0x00);
    EXPECT_EQ(r[1], CMD_STATUS);
    EXPECT_EQ(r[2], 0xD4);
    EXPECT_EQ(r[3], 0xC3);
    EXPECT_EQ(r[4], 0xB2);
    for (std::size_t i = 5; i < r.size(); ++i)
        EXPECT_EQ(r[i], 0) << i;
}

TEST(CommandReportTest, BlockEndsAtTheReportAndAtTheImage)
{
    // A length the report or the image cannot hold never reads beside the image, nor fills
    // the data field beyond the report.
    const DeviceImage image = Numbered();
    struct Case {
        std::uint8_t offset, length, sent;
    };
    // The length sent is the smallest of the request, 58 and the bytes left in the image: offset
    // 232 leaves 256 - 232 = 24, offset 255 leaves 1.
    for (const Case c : {Case{0, 58, 58}, Case{0, 59, 58}, Case{100, 255, 58}, Case{232, 58, 24},
                         Case{255, 58, 1}}) {
        const CommandReport r = BuildCommandReport(CMD_WRITE, c.offset, c.length, 0, image);
        EXPECT_EQ(r[5], c.offset);
        ASSERT_EQ(r[6], c.sent) << int(c.offset) << "+" << int(c.length);
        for (std::size_t i = 0; i < kMaxBlockLength; ++i)
            EXPECT_EQ(r[7 + i], i < c.sent ? c.offset + i : 0) << i;
    }
}

}  // namespace
}  // namespace velmora
