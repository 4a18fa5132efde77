#include "monitor/keeloq.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace velmora {
namespace {

struct KnownAnswer {
    const char* source;
    std::uint64_t key;
    std::uint32_t plain;
    std::uint32_t cipher;
};

// Published known-answer vectors, from sources written independently of each other:
// - Enderlein, Vaudenay, Sepehrdad, "KeeLoq", EPFL semester project 2010, as listed in the
//   README of https://github.com/hadipourh/KeeLoq (the same first vector, with the key given
//   as bytes least significant first, is in test.c of https://github.com/liyanboy74/KeeLoq,
//   which confirms the little-endian reading of the key);
// - the leekoq crate's documentation example, https://docs.rs/crate/leekoq/latest/source/src/lib.rs;
// - the README of https://github.com/dimchansky/keeloq-go.
constexpr KnownAnswer kKnownAnswers[] = {
    {"EPFL 2010 #1", 0x5CEC6701B79FD949, 0xF741E2DB, 0xE44F4CDF},
    {"EPFL 2010 #2", 0x5CEC6701B79FD949, 0x0CA69B92, 0xA6AC0EA2},
    {"leekoq", 0x00000000CAFED00D, 0x12345678, 0xD0FB287C},
    {"keeloq-go", 0xBEEFDEADBEEFDEAD, 0x2000C022, 0x054C90C2},
};

TEST(KeeLoq, EncryptsKnownAnswers)
{
    for (const KnownAnswer& v : kKnownAnswers)
        EXPECT_EQ(KeeLoqEncrypt(v.plain, v.key), v.cipher) << v.source;
}

TEST(KeeLoq, DecryptsKnownAnswers)
{
    for (const KnownAnswer& v : kKnownAnswers)
        EXPECT_EQ(KeeLoqDecrypt(v.cipher, v.key), v.plain) << v.source;
}

TEST(KeeLoq, DecryptUndoesEncryptForEdgeBlocksAndKeys)
{
    constexpr std::uint64_t keys[] = {0, ~std::uint64_t{0}, 0x8000000000000001, 0x0123456789ABCDEF};
    constexpr std::uint32_t blocks[] = {0, 0xFFFFFFFF, 0x80000001, 0xDEADBEEF, 0x00010000};
    for (std::uint64_t key : keys)
        for (std::uint32_t block : blocks) {
            EXPECT_EQ(KeeLoqDecrypt(KeeLoqEncrypt(block, key), key), block) << std::hex << key << ' ' << block;
            EXPECT_EQ(KeeLoqEncrypt(KeeLoqDecrypt(block, key), key), block) << std::hex << key << ' ' << block;
        }
}

TEST(KeeLoq, EveryKeyBitMatters)
{
    const std::uint64_t key = 0x5CEC6701B79FD949;
    const std::uint32_t reference = KeeLoqEncrypt(0x12345678, key);
    for (int bit = 0; bit < 64; ++bit)
        EXPECT_NE(KeeLoqEncrypt(0x12345678, key ^ (std::uint64_t{1} << bit)), reference) << "key bit " << bit;
}

// Each half of a transmitter key re-encrypts, under the manufacturer key, to the serial number
// with its own modifier on top.
TEST(KeeLoq, DerivedKeyHalvesEncryptBackToTheModifiedSerial)
{
    constexpr std::uint64_t manufacturerKey = 0x5CEC6701B79FD949;
    constexpr std::uint32_t serials[] = {0, 0x0ABCDEF, 0xFFFFFFF, 0x1234567};
    for (std::uint32_t serial : serials) {
        const std::uint64_t key = DeriveDeviceKey(serial, manufacturerKey, 0x2, 0x6);
        EXPECT_EQ(KeeLoqEncrypt(static_cast<std::uint32_t>(key), manufacturerKey), serial | 0x20000000u);
        EXPECT_EQ(KeeLoqEncrypt(static_cast<std::uint32_t>(key >> 32), manufacturerKey), serial | 0x60000000u);
    }
}

TEST(KeeLoq, DerivationIgnoresBitsAboveTheSerial)
{
    constexpr std::uint64_t manufacturerKey = 0x0123456789ABCDEF;
    EXPECT_EQ(DeriveDeviceKey(0xF1234567, manufacturerKey, 0x2, 0x6),
              DeriveDeviceKey(0x01234567, manufacturerKey, 0x2, 0x6));
}

TEST(KeeLoq, SwappedModifiersSwapTheKeyHalves)
{
    constexpr std::uint64_t manufacturerKey = 0x0123456789ABCDEF;
    const std::uint64_t key = DeriveDeviceKey(0x1234567, manufacturerKey, 0x2, 0x6);
    const std::uint64_t swapped = DeriveDeviceKey(0x1234567, manufacturerKey, 0x6, 0x2);
    EXPECT_NE(key, swapped);
    EXPECT_EQ(swapped, key << 32 | key >> 32);
}

}  // namespace
}  // namespace velmora
