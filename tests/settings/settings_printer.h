#pragma once

#include "settings/settings_text.h"

#include <ostream>

namespace velmora {

// Failed comparisons of settings name the settings that differ, not their bytes.
inline void PrintTo(const Settings& s, std::ostream* os)
{
    *os << "{";
    const Settings blank;
    for (const SettingChange& c : SettingChanges(blank, s))
        *os << c.def().id << "=" << c.after.toStdString() << "; ";
    *os << "others as blank memory shows them}";
}

}  // namespace velmora
