/*
 * Converts pulse times and decimal codes to and from their stored bytes, leaving the bounds checks
 * to DeviceImage.
 */
#include "settings/encodings.h"

#include <cstdio>

namespace velmora {

int PulseTime(const DeviceImage& image, std::size_t offset)
{
    return image.byte(offset) * kPulseStepMs;
}

std::string CodeToText(const DeviceImage& image, std::size_t offset)
{
    const std::uint32_t value = image.byte(offset) | image.byte(offset + 1) << 8
                                | static_cast<std::uint32_t>(image.byte(offset + 2) & 0x0F) << 16;
    const int count = image.byte(offset + 2) >> 4;
    char text[32];
    // The count is a minimum width: it pads but does not cut. A count of 0 still prints one digit.
    std::snprintf(text, sizeof text, "%0*X", count > 0 ? count : 1, static_cast<unsigned>(value));
    return text;
}

void TextToCode(DeviceImage& image, std::size_t offset, std::string_view text)
{
    std::uint32_t value = 0;
    unsigned count = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            continue;
        // Each decimal digit takes four bits. The text 12345 gives 0x12345 with count 5, stored as
        // 0x45, 0x23, 0x51, the last holding count and top digit.
        value = value << 4 | static_cast<std::uint32_t>(c - '0');
        ++count;
    }
    image.setByte(offset, static_cast<std::uint8_t>(value));
    image.setByte(offset + 1, static_cast<std::uint8_t>(value >> 8));
    image.setByte(offset + 2, static_cast<std::uint8_t>((count * 16 + ((value >> 16) & 0x0F)) & 0xFF));
}

}  // namespace velmora
