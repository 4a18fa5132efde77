/*
 * Checks the 256-byte device image at its edges: little-endian access one to four bytes wide,
 * refusal of offsets outside it, and block stores cut off at its end. Tables of cases feed
 * parameterized tests, which reach the differently named accessors through two helpers that choose
 * by width. The writing tests fill the image with a background value first, then compare it whole
 * and ask the guard around it whether its sentinels are intact.
 */
#include "settings/guarded_image.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

namespace velmora {
namespace {

using testing::GuardedImage;

// None of the bytes written by the wide cases has this value, so a missing write and a stray one
// both show.
constexpr std::uint8_t kBackground = 0x77;
constexpr std::size_t kHuge = std::numeric_limits<std::size_t>::max();

std::uint32_t readWide(const DeviceImage& image, int width, std::size_t offset)
{
    switch (width) {
    case 1: return image.byte(offset);
    case 2: return image.word16(offset);
    case 3: return image.word24(offset);
    default: return image.word32(offset);
    }
}

// The casts cut the value to the width, so the out-of-range test can pass one 32-bit value for all
// four widths.
void writeWide(DeviceImage& image, int width, std::size_t offset, std::uint32_t value)
{
    switch (width) {
    case 1: image.setByte(offset, static_cast<std::uint8_t>(value)); break;
    case 2: image.setWord16(offset, static_cast<std::uint16_t>(value)); break;
    case 3: image.setWord24(offset, value); break;
    default: image.setWord32(offset, value); break;
    }
}

TEST(DeviceImage, StartsZeroed)
{
    const DeviceImage image;
    for (std::size_t i = 0; i < DeviceImage::kSize; ++i)
        ASSERT_EQ(image.byte(i), 0) << i;
}

struct WideCase {
    int width;
    std::size_t offset;
    std::uint32_t value;
    std::vector<std::uint8_t> bytes;  // as they lie in memory, lowest address first
};

class DeviceImageWide : public ::testing::TestWithParam<WideCase> {};

TEST_P(DeviceImageWide, WritesLittleEndianAndTouchesNothingElse)
{
    const WideCase& c = GetParam();
    GuardedImage g;
    g.image.fill(kBackground);
    writeWide(g.image, c.width, c.offset, c.value);
    for (std::size_t i = 0; i < DeviceImage::kSize; ++i) {
        const bool inside = i >= c.offset && i < c.offset + c.bytes.size();
        ASSERT_EQ(g.image.byte(i), inside ? c.bytes[i - c.offset] : kBackground) << "index " << i;
    }
    // Reading back shows that reader and writer agree; the byte loop above has already fixed the
    // order in memory.
    EXPECT_EQ(readWide(g.image, c.width, c.offset), c.value);
    EXPECT_TRUE(g.sentinelsIntact());
}

TEST_P(DeviceImageWide, ReadsLittleEndian)
{
    const WideCase& c = GetParam();
    DeviceImage image;
    image.fill(kBackground);
    // Laid down byte by byte, so the reader is tested without leaning on the wide writers.
    for (std::size_t i = 0; i < c.bytes.size(); ++i)
        image.setByte(c.offset + i, c.bytes[i]);
    EXPECT_EQ(readWide(image, c.width, c.offset), c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeviceImageWide,
    ::testing::Values(WideCase{1, 0, 0xAB, {0xAB}},              //
                      WideCase{1, 255, 0x01, {0x01}},            // last byte
                      WideCase{2, 78, 1050, {0x1A, 0x04}},       // a long delay of 10.5 s
                      WideCase{2, 254, 0xFFFF, {0xFF, 0xFF}},    // last word, no sign extension
                      WideCase{3, 55, 0x123456, {0x56, 0x34, 0x12}},
                      WideCase{3, 253, 0xFFFFFF, {0xFF, 0xFF, 0xFF}},
                      WideCase{4, 0, 0x01020304, {0x04, 0x03, 0x02, 0x01}},
                      WideCase{4, 252, 0x89ABCDEF, {0xEF, 0xCD, 0xAB, 0x89}}));

TEST(DeviceImage, Word24DropsBitsAbove23)
{
    DeviceImage image;
    image.fill(kBackground);
    image.setWord24(10, 0xAABBCCDD);
    EXPECT_EQ(image.byte(10), 0xDD);
    EXPECT_EQ(image.byte(11), 0xCC);
    EXPECT_EQ(image.byte(12), 0xBB);
    // The top byte 0xAA is dropped and does not spill into the fourth byte.
    EXPECT_EQ(image.byte(13), kBackground);
    EXPECT_EQ(image.word24(10), 0xBBCCDDu);
}

struct OutOfRangeCase {
    int width;
    std::size_t offset;
};

class DeviceImageOutOfRange : public ::testing::TestWithParam<OutOfRangeCase> {};

TEST_P(DeviceImageOutOfRange, ThrowsAndWritesNothing)
{
    const OutOfRangeCase& c = GetParam();
    GuardedImage g;
    g.image.fill(kBackground);
    const DeviceImage before = g.image;

    EXPECT_THROW(readWide(g.image, c.width, c.offset), std::out_of_range);
    EXPECT_THROW(writeWide(g.image, c.width, c.offset, 0x12345678), std::out_of_range);

    // A write that fits in part must store nothing: four bytes at 253 would have room for three,
    // yet the image stays unchanged.
    EXPECT_EQ(g.image, before);
    EXPECT_TRUE(g.sentinelsIntact());
}

// The first four start one past the last offset that fits, 256 minus the width. The huge ones test
// for wrap-around: kHuge + 2 and (kHuge - 2) + 4 both come to 1, which a check of the plain sum
// would let through.
INSTANTIATE_TEST_SUITE_P(Cases, DeviceImageOutOfRange,
                         ::testing::Values(OutOfRangeCase{1, 256}, OutOfRangeCase{2, 255},
                                           OutOfRangeCase{3, 254}, OutOfRangeCase{4, 253},
                                           OutOfRangeCase{2, 1000}, OutOfRangeCase{1, kHuge},
                                           OutOfRangeCase{2, kHuge}, OutOfRangeCase{4, kHuge - 2}));

struct StoreCase {
    std::size_t offset;
    std::size_t length;
    std::size_t stored;
};

class DeviceImageStore : public ::testing::TestWithParam<StoreCase> {};

TEST_P(DeviceImageStore, ClipsAtTheEndOfTheImage)
{
    const StoreCase& c = GetParam();
    GuardedImage g;
    g.image.fill(kBackground);
    std::vector<std::uint8_t> data(c.length);
    // The cast wraps on long data: byte 64 is 0xC0 + 64 = 256, stored as 0.
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<std::uint8_t>(0xC0 + i);

    EXPECT_EQ(g.image.store(c.offset, data), c.stored);

    for (std::size_t i = 0; i < DeviceImage::kSize; ++i) {
        const bool inside = c.stored > 0 && i >= c.offset && i < c.offset + c.stored;
        ASSERT_EQ(g.image.byte(i), inside ? data[i - c.offset] : kBackground) << "index " << i;
    }
    EXPECT_TRUE(g.sentinelsIntact());
}

// Unlike the wide writers, store() does not throw but returns how much it kept: 10 bytes at 250
// leave room for 256 - 250 = 6. From offset 256 on the result is 0, also where offset plus length
// wraps, as kHuge - 1 + 5 does to 3.
INSTANTIATE_TEST_SUITE_P(Cases, DeviceImageStore,
                         ::testing::Values(StoreCase{0, 256, 256}, StoreCase{100, 58, 58},
                                           StoreCase{250, 10, 6}, StoreCase{255, 3, 1},
                                           StoreCase{0, 300, 256}, StoreCase{10, 0, 0},
                                           StoreCase{256, 3, 0}, StoreCase{kHuge - 1, 5, 0},
                                           StoreCase{kHuge, 3, 0}));

}  // namespace
}  // namespace velmora
