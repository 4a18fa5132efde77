#include "settings/write_plan.h"

#include "platform/polish_plural.h"
#include "settings/settings_codec.h"

#include <QCoreApplication>

namespace velmora {

QString WritePlan::countText() const
{
    return PolishCount(static_cast<long long>(changes.size()), QCoreApplication::translate("velmora::WritePlan", "zmiana"),
                       QCoreApplication::translate("velmora::WritePlan", "zmiany"),
                       QCoreApplication::translate("velmora::WritePlan", "zmian"));
}

WritePlan PlanWrite(const Settings& held, const Settings& wanted)
{
    return WritePlan{SettingChanges(held, wanted), WriteRefusalOf(wanted)};
}

std::optional<CodeRefusal> EncodeForWrite(const Settings& settings, DeviceImage& image, const MemoryMap& map)
{
    // Numbers and options go in whatever the codes are: the pages' image keeps what they show
    // even when the codes send the user back to page 5. Refused codes are never put in.
    EncodeNumbers(settings, image, map);
    EncodeOptions(settings, image, map);
    if (std::optional<CodeRefusal> refusal = CheckCodes(CodeTextsOf(settings)))
        return refusal;
    EncodeCodes(settings, image, map);
    return std::nullopt;
}

}  // namespace velmora
