#pragma once

#include "velmora/build_constants.h"

#include <QString>

#include <string>

namespace velmora::hid {

// What the fitter reads when a device cannot be opened: which device, and the system's reason
// when there is one. On Windows there is nothing more to say: HID devices need no driver nor
// rights of their own there.
QString openErrorMessage(const std::string& path, const QString& systemText);

#ifndef _WIN32
// The udev rule that lets the logged-in user open the unit; the build writes it beside the
// executables.
inline constexpr const char* kUdevRuleFile = constants::UdevRuleFile;

// Whether a failed open was refused for lack of rights to the device node.
bool isPermissionError(int errorNumber);

// The commands that install the rule found in ruleFolder, ready to paste into a terminal.
QString udevRuleInstallCommand(const QString& ruleFolder);

// What the fitter reads when a device cannot be opened. A refusal for lack of rights says
// how to grant them (the rule file in ruleFolder, the commands that install it, replugging),
// since the system says nothing useful.
QString openErrorMessage(const std::string& path, int errorNumber, const QString& systemText,
                         const QString& ruleFolder);
#endif

}  // namespace velmora::hid
