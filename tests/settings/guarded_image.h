#pragma once

#include "settings/device_image.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace velmora::testing {

// A DeviceImage between two sentinel areas, so a test sees a write that lands beside the
// image instead of inside it.
struct GuardedImage {
    static constexpr std::uint8_t kSentinel = 0xA5;

    GuardedImage()
    {
        before.fill(kSentinel);
        after.fill(kSentinel);
    }
    bool sentinelsIntact() const
    {
        auto intact = [](const auto& area) {
            return std::all_of(area.begin(), area.end(), [](std::uint8_t b) { return b == kSentinel; });
        };
        return intact(before) && intact(after);
    }

    std::array<std::uint8_t, 64> before;
    DeviceImage image;
    std::array<std::uint8_t, 64> after;
};

}  // namespace velmora::testing
