/*
 * Reads the blocks in plan order and stops at the first failure.
 */
#include "config/image_transfer.h"

namespace velmora {

ReadOutcome ReadWholeImage(const std::function<bool(Block)>& readBlock, const std::function<void()>& blockDone)
{
    for (std::size_t i = 0; i < kReadPlan.size(); ++i) {
        // With five blocks, a failure at index 3 is StoppedEarly, at index 4 LastBlockFailed.
        if (!readBlock(kReadPlan[i]))
            return i + 1 < kReadPlan.size() ? ReadOutcome::StoppedEarly : ReadOutcome::LastBlockFailed;
        blockDone();
    }
    return ReadOutcome::Complete;
}

}  // namespace velmora
