#pragma once

#include "emulator/emulated_unit.h"
#include "link/command_report.h"

#include <string>
#include <vector>

namespace velmora::testing {

// A command as the unit received it: "STATUS", "READ 0/58", "WRITE 55/34", "MONITOR 1".
inline std::string DescribeCommand(const emulator::WireEntry& e)
{
    const auto block = [&e](const char* name) {
        return std::string(name) + " " + std::to_string(e.parameter()) + "/" + std::to_string(e.length());
    };
    switch (e.command()) {
    case CMD_STATUS: return "STATUS";
    case CMD_READ: return block("READ");
    case CMD_WRITE: return block("WRITE");
    case CMD_MONITOR: return "MONITOR " + std::to_string(e.parameter());
    default: return "? " + std::to_string(e.command());
    }
}

// The commands in a wire log, in order.
inline std::vector<std::string> Commands(const std::vector<emulator::WireEntry>& log)
{
    std::vector<std::string> out;
    for (const emulator::WireEntry& e : log)
        out.push_back(DescribeCommand(e));
    return out;
}

}  // namespace velmora::testing
