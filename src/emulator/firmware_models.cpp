/*
 * Looks up firmware models by version and turns layouts into names and back, all over the one
 * table behind models(). A version or name the table lacks falls back to kAnyOther. Layouts are
 * told apart by address, and of several versions sharing one, the first gives the name.
 */
#include "emulator/firmware_models.h"

#include "emulator/firmware_layout.h"

#include <array>
#include <vector>

namespace velmora::emulator {

namespace {

//                              version  layout        outputs
constexpr std::array<FirmwareModel, 4> kModels = {{
    {"V1.00", &kLayoutV100, false},
    {"V1.30", &kLayoutV130, true},
    {"V1.60", &kLayoutV130, true},
    {"V1.61", &kLayoutV130, true},
}};

constexpr FirmwareModel kAnyOther = {"", &kLayoutV130, true};

// A mutable copy of kModels, made on the first call, so that rows can be added at run time.
std::vector<FirmwareModel>& models()
{
    static std::vector<FirmwareModel> all(kModels.begin(), kModels.end());
    return all;
}

QString text(std::string_view s)
{
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

std::span<const FirmwareModel> KnownFirmwareModels()
{
    return models();
}

FirmwareModel FirmwareModelOf(const QString& version)
{
    for (const FirmwareModel& model : models()) {
        if (text(model.version) == version)
            return model;
    }
    return kAnyOther;
}

QString NewestFirmwareVersion()
{
    return text(models().back().version);
}

QString LayoutName(const FirmwareLayout& layout)
{
    for (const FirmwareModel& model : models()) {
        if (model.layout == &layout)
            return text(model.version);
    }
    // Ends after one more call: kLayoutV130 is in the table, so the answer is V1.30.
    return LayoutName(*kAnyOther.layout);
}

const FirmwareLayout& LayoutNamed(const QString& name)
{
    for (const FirmwareModel& model : models()) {
        if (text(model.version) == name)
            return *model.layout;
    }
    return *kAnyOther.layout;
}

ScopedFirmwareModelForTest::ScopedFirmwareModelForTest(const FirmwareModel& model)
{
    models().push_back(model);
}

ScopedFirmwareModelForTest::~ScopedFirmwareModelForTest()
{
    // Takes off the last row, so nested objects must end in reverse order of their making.
    models().pop_back();
}

}  // namespace velmora::emulator
