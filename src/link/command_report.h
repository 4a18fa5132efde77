#pragma once

#include "settings/device_image.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace velmora {

enum Command : std::uint8_t {
    CMD_STATUS = 0x80,
    CMD_READ = 0x81,
    CMD_WRITE = 0x82,
    CMD_MONITOR = 0x83,
    REPORT_STATUS = 0x84,
};

// Output report: report ID, command, 24-bit guard, parameter, length, up to 58 data bytes.
inline constexpr std::size_t kCommandReportSize = 65;
inline constexpr std::size_t kMaxBlockLength = 58;
using CommandReport = std::array<std::uint8_t, kCommandReportSize>;

// Builds the report for a command. CMD_READ and CMD_WRITE carry DeviceImage[parameter ..
// parameter+length-1]; the length is limited to what fits the report and the image.
CommandReport BuildCommandReport(std::uint8_t command, std::uint8_t parameter, std::uint8_t length,
                                 std::uint32_t guard, const DeviceImage& image);

}  // namespace velmora
