// Settings in JSON of any content: either refused with a message, or read into settings that
// the pages can show, that write themselves out to the same JSON, and that a unit's memory
// holds as they are.

#include "settings/device_image.h"
#include "settings/memory_map.h"
#include "settings/settings_codec.h"
#include "settings/settings_text.h"
#include "fuzz_check.h"

#include <QByteArray>

#include <cstdint>

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray json(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const SettingsFromJsonResult result = SettingsFromJson(json);
    if (!result.settings) {
        FUZZ_CHECK(!result.error.isEmpty());
        return 0;
    }
    const Settings& s = *result.settings;
    FUZZ_CHECK(AsPagesShow(s) == s);

    const SettingsFromJsonResult again = SettingsFromJson(SettingsJson(s));
    FUZZ_CHECK(again.settings && *again.settings == s);

    MemoryMap map;
    map.select("V1.61");
    DeviceImage image;
    EncodeSettings(s, image, map);
    Settings stored = s;
    for (const char* id : {"codes.program", "codes.emergency", "codes.anti_hijack", "codes.anti_theft"}) {
        if (stored.code(QLatin1StringView(id)).isEmpty())
            stored.set(QLatin1StringView(id), QStringLiteral("0"));  // an empty code is kept as zero
    }
    FUZZ_CHECK(DecodeSettings(image, map) == stored);
    return 0;
}
