/*
 * Holds the setup of the spin edits and converts their numbers between the form shown and the
 * bytes in DeviceImage. Two tables, both ordered by edit index, give the setup and the place and
 * encoding of each number. Reading and writing look up the field's address in the MemoryMap and
 * apply the encoding; copying then duplicates the stored bytes into the field's second place, so
 * it has to follow the write.
 */
#include "config/spin_settings.h"

#include "config/encodings.h"

#include <array>
#include <stdexcept>

namespace velmora {

namespace {

// Row n - 1 belongs to edit n, as in kFields, so both tables must keep the same order. The second
// row reads: from 200 to 3000, starting at 800, base step 200, growing by 200, step limit 1000,
// enabled.
constexpr std::array<SpinEditSetup, kSpinEditCount> kSetups = {{
    {"SPE_CzasKanalD", 100, 99900, 99900, 100, 100, 1000, true},
    {"SpinEdit1", 200, 3000, 800, 200, 200, 1000, true},
    {"SPE_PrzerwaOtworz", 0, 51000, 0, 200, 200, 1000, false},
    {"SPE_SygnalOtworz", 0, 51000, 0, 200, 200, 1000, false},
    {"SpinEdit2", 200, 3000, 3000, 200, 200, 1000, true},
    {"SPE_Przerwa1Zamknij", 0, 51000, 0, 200, 200, 1000, false},
    {"SPE_Sygnal1Zamknij", 0, 51000, 0, 200, 200, 1000, false},
    {"SPE_Przerwa2Zamknij", 0, 51000, 0, 200, 200, 1000, false},
    {"SPE_Sygnal2Zamknij", 0, 51000, 0, 200, 200, 1000, false},
    {"SPE_CzasPoStacyjce", 10, 255, 255, 1, 1, 10, false},
    {"SPE_CzasZwlokaPrzyUzbr", 5, 255, 30, 1, 10, 10, true},
    {"SPE_CzasZwlokiAntykradziez", 10, 600, 10, 1, 10, 10, false},
    {"SPE_CzasZwlokiAntynapad", 30, 600, 30, 1, 10, 10, false},
    {"SPE_Rearming", 30, 600, 30, 1, 10, 10, false},
}};

// Byte is stored as shown and Pulse as a count of pulse steps, each in one byte; AuxPulse and
// LongDelay are scaled into 16-bit words. A new encoding needs a case in both conversions, and in
// isTwoBytes if it fills a word.
enum class Encoding { Pulse, Byte, AuxPulse, LongDelay };

// The position is added to the addresses of both the field and its copy, so both groups share one
// inner order. Edit 4, for instance, is byte 2 of the unlock pulses in either place.
struct FieldPlace {
    MapEntry field;
    MapEntry copy;
    std::size_t position;  // byte inside the group
    Encoding encoding;
};

// The ignition-lock delay's copy does not go through the map (see CopySpinField).
constexpr std::array<FieldPlace, kSpinEditCount> kFields = {{
    {MAP_AUX_PULSE, MAP_AUX_PULSE_COPY, 0, Encoding::AuxPulse},
    {MAP_UNLOCK_PULSES, MAP_UNLOCK_PULSES_COPY, 0, Encoding::Pulse},
    {MAP_UNLOCK_PULSES, MAP_UNLOCK_PULSES_COPY, 1, Encoding::Pulse},
    {MAP_UNLOCK_PULSES, MAP_UNLOCK_PULSES_COPY, 2, Encoding::Pulse},
    {MAP_LOCK_PULSES, MAP_LOCK_PULSES_COPY, 0, Encoding::Pulse},
    {MAP_LOCK_PULSES, MAP_LOCK_PULSES_COPY, 1, Encoding::Pulse},
    {MAP_LOCK_PULSES, MAP_LOCK_PULSES_COPY, 2, Encoding::Pulse},
    {MAP_LOCK_PULSES, MAP_LOCK_PULSES_COPY, 3, Encoding::Pulse},
    {MAP_LOCK_PULSES, MAP_LOCK_PULSES_COPY, 4, Encoding::Pulse},
    {MAP_IGNITION_LOCK_DELAY, MAP_IGNITION_LOCK_DELAY_COPY, 0, Encoding::Byte},
    {MAP_ARMING_DELAY, MAP_ARMING_DELAY_COPY, 0, Encoding::Byte},
    {MAP_ANTITHEFT_DELAY, MAP_ANTITHEFT_DELAY_COPY, 0, Encoding::LongDelay},
    {MAP_ANTIHIJACK_DELAY, MAP_ANTIHIJACK_DELAY_COPY, 0, Encoding::LongDelay},
    {MAP_REARM_TIME, MAP_REARM_TIME_COPY, 0, Encoding::LongDelay},
}};

// The unit's own firmware copies the ignition-lock delay between these fixed addresses,
// whatever layout the map describes.
constexpr std::size_t kIgnitionDelayAddress = 86;
constexpr std::size_t kIgnitionDelayCopyAddress = 155;

const FieldPlace& fieldOf(int editIndex)
{
    if (editIndex < 1 || editIndex > kSpinEditCount)
        throw std::out_of_range("spin edit index");
    return kFields[static_cast<std::size_t>(editIndex - 1)];
}

bool isTwoBytes(Encoding e)
{
    return e == Encoding::AuxPulse || e == Encoding::LongDelay;
}

}  // namespace

const SpinEditSetup& SpinEditSetupOf(int editIndex)
{
    if (editIndex < 1 || editIndex > kSpinEditCount)
        throw std::out_of_range("spin edit index");
    return kSetups[static_cast<std::size_t>(editIndex - 1)];
}

// Undoes the stored scaling: an AuxPulse word of 9990 gives 99900, and a LongDelay word of 3000
// gives 30. The LongDelay division drops the remainder, so 3050 gives 30 as well.
int SpinValueFromImage(const DeviceImage& image, const MemoryMap& map, int editIndex)
{
    const FieldPlace& f = fieldOf(editIndex);
    const std::size_t at = map[f.field] + f.position;
    switch (f.encoding) {
    case Encoding::Pulse:
        return PulseTime(image, at);
    case Encoding::Byte:
        return image.byte(at);
    case Encoding::AuxPulse:
        return image.word16(at) * 10;
    case Encoding::LongDelay:
        return image.word16(at) / 100;
    }
    return 0;
}

// Divisions round down, so an AuxPulse of 805 is stored as 80 and reads back as 800. The casts
// keep only the low 8 or 16 bits, so the number must be within the edit's range; the largest
// words, 600 * 100 = 60000 and 99900 / 10 = 9990, fit.
void WriteSpinField(DeviceImage& image, const MemoryMap& map, int editIndex, int shown)
{
    const FieldPlace& f = fieldOf(editIndex);
    const std::size_t at = map[f.field] + f.position;
    int stored = shown;
    switch (f.encoding) {
    case Encoding::Pulse:
        stored = shown / kPulseStepMs;
        break;
    case Encoding::Byte:
        break;
    case Encoding::AuxPulse:
        stored = shown / 10;
        break;
    case Encoding::LongDelay:
        stored = shown * 100;
        break;
    }
    if (isTwoBytes(f.encoding))
        image.setWord16(at, static_cast<std::uint16_t>(stored));
    else
        image.setByte(at, static_cast<std::uint8_t>(stored));
}

void CopySpinField(DeviceImage& image, const MemoryMap& map, int editIndex)
{
    // Has to come before the table lookup, because the row for this edit also names a copy entry,
    // which is not used here.
    if (editIndex == SPIN_IGNITION_LOCK_DELAY) {
        image.setByte(kIgnitionDelayCopyAddress, image.byte(kIgnitionDelayAddress));
        return;
    }
    const FieldPlace& f = fieldOf(editIndex);
    const std::size_t from = map[f.field] + f.position;
    const std::size_t to = map[f.copy] + f.position;
    // The bytes are moved without decoding, so nothing is rounded and the byte order of a word
    // does not matter.
    image.setByte(to, image.byte(from));
    if (isTwoBytes(f.encoding))
        image.setByte(to + 1, image.byte(from + 1));
}

}  // namespace velmora
