/*
 * Keeps bytes and little-endian numbers of two to four bytes in one fixed array. The single-value
 * accessors pass offset and width to check before touching the array, so a write that throws has
 * changed nothing. Only store works differently: it cuts its input off at the end of the image.
 */
#include "settings/device_image.h"

#include <stdexcept>
#include <string>

namespace velmora {

void DeviceImage::check(std::size_t offset, std::size_t width)
{
    // Subtracting avoids the wrap-around that offset + width could have. Offset 254 with width 3
    // is refused because 3 > 256 - 254.
    if (offset > kSize || width > kSize - offset)
        throw std::out_of_range("DeviceImage access at " + std::to_string(offset) + " of width "
                                + std::to_string(width));
}

std::uint8_t DeviceImage::byte(std::size_t offset) const
{
    check(offset, 1);
    return bytes_[offset];
}

void DeviceImage::setByte(std::size_t offset, std::uint8_t value)
{
    check(offset, 1);
    bytes_[offset] = value;
}

std::uint16_t DeviceImage::word16(std::size_t offset) const
{
    check(offset, 2);
    return static_cast<std::uint16_t>(bytes_[offset] | bytes_[offset + 1] << 8);
}

void DeviceImage::setWord16(std::size_t offset, std::uint16_t value)
{
    check(offset, 2);
    bytes_[offset] = static_cast<std::uint8_t>(value);
    bytes_[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

std::uint32_t DeviceImage::word24(std::size_t offset) const
{
    check(offset, 3);
    return bytes_[offset] | bytes_[offset + 1] << 8 | static_cast<std::uint32_t>(bytes_[offset + 2]) << 16;
}

void DeviceImage::setWord24(std::size_t offset, std::uint32_t value)
{
    check(offset, 3);
    for (std::size_t i = 0; i < 3; ++i)
        bytes_[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint32_t DeviceImage::word32(std::size_t offset) const
{
    check(offset, 4);
    // The cast comes before the shift so that a byte of 0x80 or more does not reach the sign bit
    // of an int.
    return word24(offset) | static_cast<std::uint32_t>(bytes_[offset + 3]) << 24;
}

void DeviceImage::setWord32(std::size_t offset, std::uint32_t value)
{
    check(offset, 4);
    for (std::size_t i = 0; i < 4; ++i)
        bytes_[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::size_t DeviceImage::store(std::size_t offset, std::span<const std::uint8_t> data)
{
    std::size_t stored = 0;
    // Five bytes at offset 254 store two and return 2.
    for (std::size_t i = 0; i < data.size() && offset + i < kSize; ++i, ++stored)
        bytes_[offset + i] = data[i];
    return stored;
}

}  // namespace velmora
