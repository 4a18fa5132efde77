#pragma once

#include "settings/code_checks.h"
#include "settings/settings.h"

namespace velmora {

class DeviceImage;
class MemoryMap;

// What the image holds, setting by setting, as the pages would show it before they bring a
// number into their range: a number outside it is kept as the unit holds it, so that what a
// write will change can say so. Codes keep their decimal digits only, as the code edits do.
// Choices show no item while their owning switch is off.
Settings DecodeSettings(const DeviceImage& image, const MemoryMap& map);

// Puts the settings into the image, byte for byte as the pages and Zapis do: OptionFlags and
// its copy (the bits no setting decides, and the bits of a choice with no item, stay as they
// were), the scenario byte, the four codes, and every number as the pages show it (see
// AsPagesShow) into its field and its copy when it differs from what the field holds. A number the field
// already holds leaves both untouched. Nothing is checked: see CheckCodes.
void EncodeSettings(const Settings& settings, DeviceImage& image, const MemoryMap& map);

// The parts of EncodeSettings that Zapis writes from the check boxes and radio groups
// (OptionFlags with its copy, the scenario byte), and the codes.
void EncodeOptions(const Settings& settings, DeviceImage& image, const MemoryMap& map);
void EncodeCodes(const Settings& settings, DeviceImage& image, const MemoryMap& map);
// The numbers alone; what the edits' change rules write, all at once.
void EncodeNumbers(const Settings& settings, DeviceImage& image, const MemoryMap& map);

CodeTexts CodeTextsOf(const Settings& settings);

// A number's value as its field in the image says (before any range), and the writing of a
// shown value into the field and of the field into its copy.
int NumberFromImage(const SettingDef& def, const DeviceImage& image, const MemoryMap& map);
void WriteNumber(const SettingDef& def, DeviceImage& image, const MemoryMap& map, int shown);
void CopyNumber(const SettingDef& def, DeviceImage& image, const MemoryMap& map);

// A number brought into the range its page allows.
int ClampToPage(const SettingDef& def, int value);
// The settings as the pages show them: every number in its page's range, and no third lock
// pulse (D2, E2) without the second (B2 and C2 both present), since taking "obecny C2" away
// takes "obecny E2" with it.
Settings AsPagesShow(Settings settings);

}  // namespace velmora
