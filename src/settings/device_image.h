#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace velmora {

// The application's copy of the unit's 256-byte memory; the index is the unit's memory
// address. Wider numbers are little-endian. Every access is bounds-checked: an index
// outside 0..255 is a program error and throws std::out_of_range.
class DeviceImage {
public:
    static constexpr std::size_t kSize = 256;

    std::uint8_t byte(std::size_t offset) const;
    void setByte(std::size_t offset, std::uint8_t value);

    std::uint16_t word16(std::size_t offset) const;
    void setWord16(std::size_t offset, std::uint16_t value);

    std::uint32_t word24(std::size_t offset) const;
    void setWord24(std::size_t offset, std::uint32_t value);  // bits 24..31 are dropped

    std::uint32_t word32(std::size_t offset) const;
    void setWord32(std::size_t offset, std::uint32_t value);

    // Copies bytes in; those that would fall beyond the image are left out.
    // Returns how many were stored.
    std::size_t store(std::size_t offset, std::span<const std::uint8_t> data);

    std::span<const std::uint8_t> bytes() const { return bytes_; }
    void fill(std::uint8_t value) { bytes_.fill(value); }

    bool operator==(const DeviceImage&) const = default;

private:
    static void check(std::size_t offset, std::size_t width);
    std::array<std::uint8_t, kSize> bytes_{};
};

}  // namespace velmora
