#pragma once

#include "remotes/remote_records.h"
#include "support/session_rig.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace velmora::testing {

// Erasing and teaching through a unit session over an emulated V1.61 unit. The unit's record
// tables and serial lists hold a pattern before it is connected, so that whatever an erase or
// a run leaves alone shows as the pattern.
class RemotesRig : public ::testing::Test, protected SessionRig {
protected:
    RemotesRig()
    {
        for (std::size_t i = 3; i < 55; ++i)
            unit.memory()[i] = static_cast<std::uint8_t>(0xA0 + i % 16);
        for (std::size_t i = 92; i < 124; ++i)
            unit.memory()[i] = static_cast<std::uint8_t>(0xA0 + i % 16);
        EXPECT_TRUE(connect());
    }

    // The four rows page 7 shows of a kind for what the session's image holds.
    std::array<std::string, kRecordSlots> rowsOf(RecordKind kind) const
    {
        return ListRemotesAndTokens(session.image(), session.map()).of(kind);
    }
    const DeviceImage& image() const { return session.image(); }
    const MemoryMap& map() const { return session.map(); }
};

}  // namespace velmora::testing
