/*
 * Walks the descriptor's items once, holding the current report size, count and ID as state, and
 * adds size times count to that ID's bits at each input or output item. The largest total of each
 * direction becomes its length in bytes. A malformed item stops the walk without a result, which
 * the public function turns into the fallback lengths.
 */
#include "hid/report_descriptor.h"

#include <algorithm>
#include <map>
#include <optional>

namespace velmora::hid {

namespace {

// The kernel refuses reports longer than this; a descriptor that declares one is garbage,
// and must not make the reader allocate whatever it claims.
constexpr std::uint64_t kMaxReportBits = 16384ull * 8;

enum ItemType : std::uint8_t { Main = 0, Global = 1, Local = 2, Reserved = 3 };
enum MainTag : std::uint8_t { Input = 0x8, Output = 0x9 };
enum GlobalTag : std::uint8_t { ReportSize = 0x7, ReportId = 0x8, ReportCount = 0x9, Push = 0xA, Pop = 0xB };
constexpr std::uint8_t kLongItemPrefix = 0xFE;

// Saved and restored as a whole by Push and Pop, the report ID included. ID 0 gathers the items
// that come before any ID is set.
struct GlobalState {
    std::uint32_t reportSize = 0;
    std::uint32_t reportCount = 0;
    std::uint32_t reportId = 0;
};

// Bits per report ID, one table per direction.
using ReportBits = std::map<std::uint32_t, std::uint64_t>;

int lengthOf(const ReportBits& reports)
{
    std::uint64_t largest = 0;
    for (const auto& [id, bits] : reports)
        largest = std::max(largest, bits);
    // Bits round up to whole bytes before the ID byte is added: 512 bits give 64 + 1 = 65.
    return reports.empty() ? 0 : static_cast<int>((largest + 7) / 8) + 1;
}

std::optional<ReportLengths> parse(const std::vector<std::uint8_t>& d)
{
    GlobalState global;
    std::vector<GlobalState> stack;
    ReportBits input, output;
    bool numbered = false;

    std::size_t i = 0;
    while (i < d.size()) {
        const std::uint8_t prefix = d[i];
        if (prefix == kLongItemPrefix) {
            if (i + 2 >= d.size())
                return std::nullopt;
            // Prefix, size byte and tag byte, then as many data bytes as the size byte says.
            i += 3 + std::size_t{d[i + 1]};
            if (i > d.size())
                return std::nullopt;
            continue;
        }
        static constexpr std::size_t kDataSizes[] = {0, 1, 2, 4};
        const std::size_t size = kDataSizes[prefix & 0x3];
        const auto type = static_cast<std::uint8_t>((prefix >> 2) & 0x3);
        const auto tag = static_cast<std::uint8_t>(prefix >> 4);
        // Checked before the value is read, so a cut-off item never reaches past the end.
        if (type == Reserved || i + 1 + size > d.size())
            return std::nullopt;
        std::uint32_t value = 0;
        // Lowest byte first: 0x2C 0x01 gives 0x012C, which is 300.
        for (std::size_t b = 0; b < size; ++b)
            value |= std::uint32_t{d[i + 1 + b]} << (8 * b);
        i += 1 + size;

        if (type == Global) {
            switch (tag) {
            case ReportSize: global.reportSize = value; break;
            case ReportCount: global.reportCount = value; break;
            case ReportId:
                if (value == 0)
                    return std::nullopt;
                global.reportId = value;
                numbered = true;
                break;
            case Push: stack.push_back(global); break;
            case Pop:
                if (stack.empty())
                    return std::nullopt;
                global = stack.back();
                stack.pop_back();
                break;
            default: break;
            }
        } else if (type == Main && (tag == Input || tag == Output)) {
            std::uint64_t& bits = (tag == Input ? input : output)[global.reportId];
            // Widened before multiplying, since the product of two 32-bit values can need 64 bits.
            bits += std::uint64_t{global.reportSize} * global.reportCount;
            if (bits > kMaxReportBits)
                return std::nullopt;
        }
    }
    if (input.empty() && output.empty())
        return std::nullopt;
    return ReportLengths{lengthOf(input), lengthOf(output), numbered};
}

}  // namespace

ReportLengths parseReportDescriptor(const std::vector<std::uint8_t>& descriptor)
{
    return parse(descriptor).value_or(ReportLengths{});
}

}  // namespace velmora::hid
