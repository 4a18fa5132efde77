/*
 * Lays out one command as the fixed-size output report, copying image bytes only for reads and
 * writes.
 */
#include "link/command_report.h"

#include <algorithm>

namespace velmora {

CommandReport BuildCommandReport(std::uint8_t command, std::uint8_t parameter, std::uint8_t length,
                                 std::uint32_t guard, const DeviceImage& image)
{
    // Zero-filled, so the report ID and every byte not set below go out as 0.
    CommandReport r{};
    r[1] = command;
    // The guard goes low byte first, without its top 8 bits: 0x123456 becomes 56 34 12.
    r[2] = static_cast<std::uint8_t>(guard);
    r[3] = static_cast<std::uint8_t>(guard >> 8);
    r[4] = static_cast<std::uint8_t>(guard >> 16);
    switch (command) {
    case CMD_READ:
    case CMD_WRITE: {
        r[5] = parameter;
        const std::size_t n = std::min<std::size_t>({length, kMaxBlockLength, DeviceImage::kSize - parameter});
        r[6] = static_cast<std::uint8_t>(n);
        for (std::size_t i = 0; i < n; ++i)
            r[7 + i] = image.byte(parameter + i);
        break;
    }
    case CMD_MONITOR:
        r[5] = parameter;
        break;
    default:
        break;
    }
    return r;
}

}  // namespace velmora
