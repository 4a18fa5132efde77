#pragma once

#include <QString>

#include <span>
#include <string_view>

namespace velmora::emulator {

struct FirmwareLayout;

// One firmware the emulated unit can be, as the firmware itself has it: the unit's own table,
// never the application's, so that the two can disagree in tests.
struct FirmwareModel {
    std::string_view version;      // the USB serial-number string
    const FirmwareLayout* layout;  // where it keeps its memory
    bool reportsOutputs;           // whether its status reports carry bytes 61 and 62
};

// The versions the unit is made as, oldest first (the panel offers these).
std::span<const FirmwareModel> KnownFirmwareModels();

// The model of a version; any version not in the table is taken as the firmware of V1.30 on
// claiming another serial-number string.
FirmwareModel FirmwareModelOf(const QString& version);

// The version a unit has when nothing else is asked for: the newest.
QString NewestFirmwareVersion();

// How a state file names a layout: the first version that keeps its memory so.
QString LayoutName(const FirmwareLayout& layout);
// The layout a state file names; a name no version has is the layout of V1.30 on.
const FirmwareLayout& LayoutNamed(const QString& name);

// Makes one more firmware known for as long as the object lives, after the built-in ones:
// for tests that show what one more row does. Not for the product.
class ScopedFirmwareModelForTest {
public:
    explicit ScopedFirmwareModelForTest(const FirmwareModel& model);
    ~ScopedFirmwareModelForTest();
    ScopedFirmwareModelForTest(const ScopedFirmwareModelForTest&) = delete;
    ScopedFirmwareModelForTest& operator=(const ScopedFirmwareModelForTest&) = delete;
};

}  // namespace velmora::emulator
