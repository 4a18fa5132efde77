/*
 * Checks the transmitters' cipher in both directions against known pairs, one test run for each
 * vector, and then the byte layout of the unencrypted half of a finished code.
 */
#include "emulator/transmitter_code.h"

#include <gtest/gtest.h>

namespace velmora::emulator {
namespace {

// Published test vectors of the transmitters' cipher.
struct Vector {
    const char* source;
    std::uint64_t key;
    std::uint32_t plain;
    std::uint32_t hopping;
};

class TransmitterCipherTest : public ::testing::TestWithParam<Vector> {};

TEST_P(TransmitterCipherTest, EncryptsAndDecryptsThePublishedVector)
{
    const Vector& v = GetParam();
    EXPECT_EQ(TransmitterEncrypt(v.plain, v.key), v.hopping);
    EXPECT_EQ(TransmitterDecrypt(v.hopping, v.key), v.plain);
}

INSTANTIATE_TEST_SUITE_P(Vectors, TransmitterCipherTest,
                         ::testing::Values(Vector{"EPFL 2010 #1", 0x5CEC6701B79FD949, 0xF741E2DB, 0xE44F4CDF},
                                           Vector{"EPFL 2010 #2", 0x5CEC6701B79FD949, 0x0CA69B92, 0xA6AC0EA2}));

TEST(TransmitterCodeTest, TheFixedHalfCarriesSerialAndButtons)
{
    const auto code = TransmitterCode({.serial = 0x1234567, .counter = 7, .buttons = 0x3, .token = false});
    // The serial goes lowest byte first: 0x67, 0x45, 0x23. Its top digit shares the last byte with
    // the buttons: 0x3 << 4 | 0x1 = 0x31.
    EXPECT_EQ(code[4], 0x67);
    EXPECT_EQ(code[5], 0x45);
    EXPECT_EQ(code[6], 0x23);
    EXPECT_EQ(code[7], 0x31);
}

}  // namespace
}  // namespace velmora::emulator
