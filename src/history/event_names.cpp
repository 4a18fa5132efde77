/*
 * Turns an event code into a joined list of names by testing its low bits against a table, leaving
 * translation to EventNamesText.
 */
#include "history/event_names.h"

#include <QCoreApplication>

#include <array>

namespace velmora {

namespace {

// The same bit positions as the inputs of the status report.
constexpr std::array<const char*, 4> kInputNames = {
    QT_TRANSLATE_NOOP("velmora::EventNames", "stacyjka"),
    QT_TRANSLATE_NOOP("velmora::EventNames", "krańcówka 1"),
    QT_TRANSLATE_NOOP("velmora::EventNames", "krańcówka 2"),
    QT_TRANSLATE_NOOP("velmora::EventNames", "czujnik dodatkowy"),
};

}  // namespace

std::string EventNames(std::uint8_t code)
{
    std::string text;
    for (std::size_t bit = 0; bit < kInputNames.size(); ++bit) {
        // Code 0x05 has bits 0 and 2 set, giving "stacyjka, krańcówka 2".
        if (!(code & (1u << bit)))
            continue;
        if (!text.empty())
            text += ", ";
        text += kInputNames[bit];
    }
    return text;
}

}  // namespace velmora
