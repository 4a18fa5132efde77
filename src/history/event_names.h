#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// The inputs that set an event off, by the event code's bits 0..3 in that order, joined
// with ", " (UTF-8). Bits 4..7 carry no name; a code without named bits gives "".
std::string EventNames(std::uint8_t code);

}  // namespace velmora
