#pragma once

#include <QString>

#include <string>

namespace velmora::hid {

// The udev rule shipped in data/ that lets the logged-in user open the unit.
inline constexpr char kUdevRuleFile[] = "70-velmora.rules";

// Whether a failed open was refused for lack of rights to the device node.
bool isPermissionError(int errorNumber);

// What the fitter reads when a device cannot be opened. A refusal for lack of rights says
// how to grant them (the rule file, then replugging), since the system says nothing useful.
QString openErrorMessage(const std::string& path, int errorNumber, const QString& systemText);

}  // namespace velmora::hid
