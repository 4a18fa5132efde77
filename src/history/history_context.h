#pragma once

#include <cstdint>
#include <functional>

namespace velmora {

class DeviceImage;
class MemoryMap;
struct UnitState;

// Sends one command to the unit and waits for its reply (the link's transaction); true when
// the reply came in time.
using SendCommandFn = std::function<bool(std::uint8_t command, std::uint8_t parameter, std::uint8_t length)>;

// The state of the run that listing and clearing the history work on. unitState and
// unitClock are read right after a CMD_STATUS returns, so they must be the ones the status
// report handler refreshes.
struct HistoryContext {
    DeviceImage& image;
    const MemoryMap& map;
    const UnitState& unitState;
    const std::uint32_t& unitClock;
    SendCommandFn sendCommand;
};

}  // namespace velmora
