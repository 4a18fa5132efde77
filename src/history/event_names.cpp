#include "history/event_names.h"

#include <array>
#include <string_view>

namespace velmora {

namespace {

// The same bit positions as the inputs of the status report.
constexpr std::array<std::string_view, 4> kInputNames = {
    "stacyjka",
    "krańcówka 1",
    "krańcówka 2",
    "czujnik dodatkowy",
};

}  // namespace

std::string EventNames(std::uint8_t code)
{
    std::string text;
    for (std::size_t bit = 0; bit < kInputNames.size(); ++bit) {
        if (!(code & (1u << bit)))
            continue;
        if (!text.empty())
            text += ", ";
        text += kInputNames[bit];
    }
    return text;
}

}  // namespace velmora
