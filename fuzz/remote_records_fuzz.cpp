// The rows of page 7 over any image: each of the eight slots lies inside its table, and each row
// is its number and the description the slot's bytes give (production date, serial number,
// emission number), read here from the bytes on their own.

#include "settings/device_image.h"
#include "settings/memory_map.h"
#include "fuzz_check.h"
#include "remotes/remote_records.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using namespace velmora;

namespace {

std::string Expected(const DeviceImage& image, std::size_t at, std::size_t counterBytes)
{
    const std::uint8_t b0 = image.byte(at), b1 = image.byte(at + 1), b2 = image.byte(at + 2), b3 = image.byte(at + 3);
    std::uint32_t counter = 0;
    for (std::size_t i = 0; i < counterBytes; ++i)
        counter |= std::uint32_t{image.byte(at + 4 + i)} << (8 * i);
    if ((b0 | b1 | b2 | b3) == 0)
        return {};
    const int yearCode = b3 & 0x0F;
    const int year = yearCode < 5 ? 2006 + yearCode : 1990 + yearCode;
    const int month = b2 >> 4;
    const int day = (b1 >> 4) | (b2 & 0x0F) << 4;
    const int serial = (b1 & 0x0F) << 8 | b0;
    char text[128];
    std::snprintf(text, sizeof text, "Data produkcji: %d.%02d.%02d  Numer seryjny: %04d", year, month, day, serial);
    std::string out = text;
    if (counter != 0) {
        std::snprintf(text, sizeof text, "   Numer emisji: %04d", static_cast<int>(counter & 0xFFFF) % 10000);
        out += text;
    }
    return out;
}

void CheckTable(const RecordTable& table, std::size_t counterBytes, const DeviceImage& image,
                const std::array<std::string, kRecordSlots>& rows)
{
    FUZZ_CHECK(table.recordLength == 4 + counterBytes);
    FUZZ_CHECK(table.end() <= DeviceImage::kSize);
    FUZZ_CHECK(table.serialList + 4 * kRecordSlots <= DeviceImage::kSize);
    for (int k = 1; k <= kRecordSlots; ++k) {
        const std::size_t slot = table.slot(k);
        FUZZ_CHECK(slot >= table.start && slot + table.recordLength <= table.end());
        const std::string prefix = std::to_string(k) + ". ";
        FUZZ_CHECK(rows[static_cast<std::size_t>(k - 1)] == prefix + Expected(image, slot, counterBytes));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    auto image = std::make_unique<DeviceImage>();
    image->store(0, in.ConsumeRemainingBytes<std::uint8_t>());

    MemoryMap map;
    map.select("V1.30");
    const RecordRows rows = ListRemotesAndTokens(*image, map);
    const RecordTable remotes = RemoteTable(map);
    const RecordTable tokens = TokenTable(map);
    CheckTable(remotes, 2, *image, rows.remotes);
    CheckTable(tokens, 3, *image, rows.tokens);
    // The two tables and their serial lists do not overlap.
    FUZZ_CHECK(remotes.end() <= tokens.start || tokens.end() <= remotes.start);
    return 0;
}
