#pragma once

#include "settings/device_image.h"

#include <cstdint>
#include <iterator>
#include <random>

namespace velmora::testing {

// An image whose bytes reach the edges of every encoding (0, 1, 2, 0x0F, 0x10, 0x80, 0xFE,
// 0xFF...) far more often than uniform bytes would.
inline DeviceImage RandomEdgeBiasedImage(std::mt19937& rng)
{
    static constexpr std::uint8_t kEdges[] = {0, 1, 2, 3, 0x0F, 0x10, 0x7F, 0x80, 0xFE, 0xFF};
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> pick(0, 3);
    std::uniform_int_distribution<std::size_t> edge(0, std::size(kEdges) - 1);
    DeviceImage image;
    for (std::size_t i = 0; i < DeviceImage::kSize; ++i)
        image.setByte(i, pick(rng) == 0 ? kEdges[edge(rng)] : static_cast<std::uint8_t>(byte(rng)));
    return image;
}

}  // namespace velmora::testing
