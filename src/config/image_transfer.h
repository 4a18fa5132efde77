#pragma once

#include <array>
#include <cstdint>
#include <functional>

namespace velmora {

struct Block {
    std::uint8_t address;
    std::uint8_t length;
};

// The whole image in five reads: four of 58 bytes and one of 24 (4 x 58 + 24 = 256).
inline constexpr std::array<Block, 5> kReadPlan = {{{0, 58}, {58, 58}, {116, 58}, {174, 58}, {232, 24}}};

enum class ReadOutcome {
    Complete,         // every block arrived
    StoppedEarly,     // one of the first four blocks failed; the rest was not asked for
    LastBlockFailed,  // the first four arrived, the last did not
};

// Runs the read plan: readBlock sends one CMD_READ and says whether its reply arrived;
// blockDone is called after every block that arrived.
ReadOutcome ReadWholeImage(const std::function<bool(Block)>& readBlock, const std::function<void()>& blockDone);

}  // namespace velmora
