/*
 * Lets callers name a numeric setting by its spin edit: SettingOfSpinEdit turns the number into
 * the setting, and the codec's number functions do the reading, writing or copying.
 */
#include "settings/spin_settings.h"

#include "settings/setting_table.h"
#include "settings/settings_codec.h"

namespace velmora {

int SpinValueFromImage(const DeviceImage& image, const MemoryMap& map, int editIndex)
{
    return NumberFromImage(SettingOfSpinEdit(editIndex), image, map);
}

void WriteSpinField(DeviceImage& image, const MemoryMap& map, int editIndex, int shown)
{
    WriteNumber(SettingOfSpinEdit(editIndex), image, map, shown);
}

void CopySpinField(DeviceImage& image, const MemoryMap& map, int editIndex)
{
    CopyNumber(SettingOfSpinEdit(editIndex), image, map);
}

}  // namespace velmora
