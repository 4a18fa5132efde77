/*
 * Translates between Settings and the unit's memory image, taking each setting's encoding from the
 * table and its offset from the map. Decoding walks the table once and keeps out-of-range numbers.
 * Encoding changes the image in place in three parts, option bits, codes and numbers; only the
 * numbers are first brought to what the pages show and compared with the image. The map must
 * already describe the image's firmware, since an unfilled one has every offset at 0.
 */
#include "settings/settings_codec.h"

#include "settings/device_image.h"
#include "settings/encodings.h"
#include "settings/memory_map.h"

#include <algorithm>
#include <bit>

namespace velmora {

namespace {

constexpr std::uint8_t kSecondScenario = 2;
constexpr int kTenMs = 10;
constexpr int kTenMsPerSecond = 100;

// The unit's own firmware copies the ignition-lock delay between these fixed addresses,
// whatever layout the map describes.
constexpr std::size_t kIgnitionDelayAddress = 86;
constexpr std::size_t kIgnitionDelayCopyAddress = 155;

bool isTwoBytes(SettingEncoding e)
{
    return e == SettingEncoding::AuxPulse || e == SettingEncoding::LongDelay;
}

// Group offset plus the byte within the group: lock pulse D2 is at map[MAP_LOCK_PULSES] + 3.
std::size_t fieldAt(const SettingDef& def, const MemoryMap& map)
{
    return map[def.entry] + def.position;
}

// Moves the masked bits down to bit 0 so that they compare with SettingChoice::field: with a mask
// of 0x0C, flags of 0x0B give 0x08 >> 2 = 2. The mask must not be 0, as the shift would then be
// 32.
int fieldValueOf(const SettingDef& def, std::uint32_t flags)
{
    const int shift = std::countr_zero(def.mask);
    return static_cast<int>((flags & def.mask) >> shift);
}

QString digitsOnly(const std::string& text)
{
    QString digits;
    for (char ch : text) {
        if (ch >= '0' && ch <= '9')
            digits += QLatin1Char(ch);
    }
    return digits;
}

// Works by address, so def must refer to an element of the table itself; a copy would give a
// meaningless index.
std::size_t indexOf(const SettingDef& def)
{
    return static_cast<std::size_t>(&def - SettingTable().data());
}

}  // namespace

int NumberFromImage(const SettingDef& def, const DeviceImage& image, const MemoryMap& map)
{
    const std::size_t at = fieldAt(def, map);
    switch (def.encoding) {
    case SettingEncoding::PulseTime:
        return PulseTime(image, at);
    case SettingEncoding::ShortDelay:
        return image.byte(at);
    case SettingEncoding::AuxPulse:
        return image.word16(at) * kTenMs;
    case SettingEncoding::LongDelay:
        // The division drops part seconds: a stored 1050 shows as 10.
        return image.word16(at) / kTenMsPerSecond;
    default:
        return 0;
    }
}

// Turns a shown value back into stored units, rounding down between steps: 450 ms becomes 2 steps
// of 200. The caller must clamp first, because 700 s would become 70000 and be cut to 4464 by the
// 16-bit cast.
void WriteNumber(const SettingDef& def, DeviceImage& image, const MemoryMap& map, int shown)
{
    int stored = shown;
    switch (def.encoding) {
    case SettingEncoding::PulseTime:
        stored = shown / kPulseStepMs;
        break;
    case SettingEncoding::AuxPulse:
        stored = shown / kTenMs;
        break;
    case SettingEncoding::LongDelay:
        stored = shown * kTenMsPerSecond;
        break;
    default:
        break;
    }
    if (isTwoBytes(def.encoding))
        image.setWord16(fieldAt(def, map), static_cast<std::uint16_t>(stored));
    else
        image.setByte(fieldAt(def, map), static_cast<std::uint8_t>(stored));
}

void CopyNumber(const SettingDef& def, DeviceImage& image, const MemoryMap& map)
{
    // Source and target are both fixed for this delay, so def.copy is not used.
    if (def.entry == MAP_IGNITION_LOCK_DELAY) {
        image.setByte(kIgnitionDelayCopyAddress, image.byte(kIgnitionDelayAddress));
        return;
    }
    const std::size_t from = fieldAt(def, map);
    // Needs a setting with a second copy, as every Number in the table has; a copy of 0 would
    // select map entry 0.
    const std::size_t to = map[def.copy] + def.position;
    image.setByte(to, image.byte(from));
    if (isTwoBytes(def.encoding))
        image.setByte(to + 1, image.byte(from + 1));
}

int ClampToPage(const SettingDef& def, int value)
{
    return std::clamp(value, def.minimum, def.maximum);
}

Settings AsPagesShow(Settings settings)
{
    const auto table = SettingTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].kind == SettingKind::Number)
            settings.set(i, ClampToPage(table[i], std::get<int>(settings.value(i))));
    }
    // Comes after the clamping, so a negative B2 or C2 has already become 0 and counts as absent.
    if (settings.number(u"locks.lock.b2_ms") == 0 || settings.number(u"locks.lock.c2_ms") == 0) {
        settings.set(u"locks.lock.d2_ms", 0);
        settings.set(u"locks.lock.e2_ms", 0);
    }
    return settings;
}

Settings DecodeSettings(const DeviceImage& image, const MemoryMap& map)
{
    Settings s;
    const std::uint32_t flags = image.word24(map[MAP_FLAGS]);
    const auto table = SettingTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const SettingDef& d = table[i];
        switch (d.encoding) {
        case SettingEncoding::CodeField:
            s.set(i, digitsOnly(CodeToText(image, map[d.entry])));
            break;
        case SettingEncoding::FlagBit:
            s.set(i, (flags & d.mask) != 0);
            break;
        case SettingEncoding::FlagField: {
            int item = kNoItem;
            // The owner is tested on the raw flags rather than on its decoded value, so it need
            // not come before its choice in the table.
            if (!d.owner || (flags & SettingOf(QLatin1StringView(d.owner)).mask)) {
                const auto field = static_cast<std::uint32_t>(fieldValueOf(d, flags));
                for (std::size_t k = 0; k < d.choices.size(); ++k) {
                    // A field that no item has, such as 0 for an authorisation, leaves kNoItem.
                    if (d.choices[k].field == field)
                        item = static_cast<int>(k);
                }
            }
            s.set(i, item);
            break;
        }
        case SettingEncoding::ScenarioByte:
            s.set(i, image.byte(map[d.entry]) == kSecondScenario ? 1 : 0);
            break;
        default:
            s.set(i, NumberFromImage(d, image, map));
            break;
        }
    }
    return s;
}

void EncodeOptions(const Settings& settings, DeviceImage& image, const MemoryMap& map)
{
    std::uint32_t flags = image.word24(map[MAP_FLAGS]);
    for (const SettingDef& d : SettingTable()) {
        const SettingValue& v = settings.value(indexOf(d));
        if (d.encoding == SettingEncoding::FlagBit) {
            flags = std::get<bool>(v) ? (flags | d.mask) : (flags & ~d.mask);
        } else if (d.encoding == SettingEncoding::FlagField) {
            const int item = std::get<int>(v);
            if (item < 0 || item >= static_cast<int>(d.choices.size()))
                continue;  // no item chosen: the bits stay as they were
            const int shift = std::countr_zero(d.mask);
            // The old field is cleared first, or its bits would mix with the new ones: with a mask
            // of 0x0C, writing field 1 over an old 2 gives 0x04, not 0x0C.
            flags = (flags & ~d.mask) | ((d.choices[static_cast<std::size_t>(item)].field << shift) & d.mask);
        } else if (d.encoding == SettingEncoding::ScenarioByte) {
            // Any item other than 1, kNoItem included, writes 0, so a byte of 255 that decoded as
            // the first item is changed to 0.
            image.setByte(map[d.entry], std::get<int>(v) == 1 ? kSecondScenario : 0);
        }
    }
    image.setWord24(map[MAP_FLAGS], flags);
    image.setWord24(map[MAP_FLAGS_COPY], flags);
}

CodeTexts CodeTextsOf(const Settings& settings)
{
    auto text = [&](const char* id) { return settings.code(QLatin1StringView(id)).toStdString(); };
    // The texts are passed by position, so their order must match that of CodeTexts.
    return {text("codes.program"), text("codes.emergency"), text("codes.anti_hijack"), text("codes.anti_theft")};
}

void EncodeCodes(const Settings& settings, DeviceImage& image, const MemoryMap& map)
{
    // The order in which Zapis stores them.
    for (const char* id : {"codes.program", "codes.emergency", "codes.anti_hijack", "codes.anti_theft"}) {
        const SettingDef& d = SettingOf(QLatin1StringView(id));
        TextToCode(image, map[d.entry], settings.code(QLatin1StringView(id)).toStdString());
    }
}

void EncodeNumbers(const Settings& settings, DeviceImage& image, const MemoryMap& map)
{
    const Settings shownSettings = AsPagesShow(settings);
    for (const SettingDef& d : SettingTable()) {
        if (d.kind != SettingKind::Number)
            continue;
        const int shown = std::get<int>(shownSettings.value(indexOf(d)));
        // Compares shown values, not bytes. A stored 1050 reads as 10 s and stays 1050 when 10 is
        // wanted, while an arming delay stored as 3 is clamped to 5, differs, and is rewritten.
        if (shown == NumberFromImage(d, image, map))
            continue;
        WriteNumber(d, image, map, shown);
        // Has to follow WriteNumber(), since it copies what the image holds by then.
        CopyNumber(d, image, map);
    }
}

void EncodeSettings(const Settings& settings, DeviceImage& image, const MemoryMap& map)
{
    EncodeOptions(settings, image, map);
    EncodeCodes(settings, image, map);
    EncodeNumbers(settings, image, map);
}

}  // namespace velmora
