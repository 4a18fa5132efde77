/*
 * Joins two sources into one setup for each spin edit: the page's own table below and the setting
 * definitions, which supply the range and base step. The joined table is built on the first
 * request and then served by an index that starts at 1.
 */
#include "config/spin_edit_setup.h"

#include "settings/setting_table.h"

#include <array>
#include <stdexcept>

namespace velmora {

namespace {

// What only the page knows of its edits; the range and the step come from the setting each
// edit shows.
struct PageSetup {
    const char* name;
    int initial;
    int growthStep;
    int stepLimit;
    bool initiallyEnabled;
};

// The row order is the edit index: row 0 belongs to edit 1 and row 13 to edit 14. Moving a row
// would give its setup to another edit.
constexpr std::array<PageSetup, kSpinEditCount> kPageSetups = {{
    {"SPE_CzasKanalD", 99900, 100, 1000, true},
    {"SpinEdit1", 800, 200, 1000, true},
    {"SPE_PrzerwaOtworz", 0, 200, 1000, false},
    {"SPE_SygnalOtworz", 0, 200, 1000, false},
    {"SpinEdit2", 3000, 200, 1000, true},
    {"SPE_Przerwa1Zamknij", 0, 200, 1000, false},
    {"SPE_Sygnal1Zamknij", 0, 200, 1000, false},
    {"SPE_Przerwa2Zamknij", 0, 200, 1000, false},
    {"SPE_Sygnal2Zamknij", 0, 200, 1000, false},
    {"SPE_CzasPoStacyjce", 255, 1, 10, false},
    {"SPE_CzasZwlokaPrzyUzbr", 30, 10, 10, true},
    {"SPE_CzasZwlokiAntykradziez", 10, 10, 10, false},
    {"SPE_CzasZwlokiAntynapad", 30, 10, 10, false},
    {"SPE_Rearming", 30, 10, 10, false},
}};

std::array<SpinEditSetup, kSpinEditCount> buildSetups()
{
    std::array<SpinEditSetup, kSpinEditCount> setups{};
    for (int i = 1; i <= kSpinEditCount; ++i) {
        const PageSetup& p = kPageSetups[static_cast<std::size_t>(i - 1)];
        const SettingDef& d = SettingOfSpinEdit(i);
        // Filled by position in the field order of SpinEditSetup. Six int fields follow each
        // other, so two swapped values would still compile.
        setups[static_cast<std::size_t>(i - 1)]
            = {p.name, d.minimum, d.maximum, p.initial, d.step, p.growthStep, p.stepLimit, p.initiallyEnabled};
    }
    return setups;
}

}  // namespace

const SpinEditSetup& SpinEditSetupOf(int editIndex)
{
    // Built once and kept until the program ends, so the returned reference stays valid.
    static const std::array<SpinEditSetup, kSpinEditCount> setups = buildSetups();
    if (editIndex < 1 || editIndex > kSpinEditCount)
        throw std::out_of_range("spin edit index");
    return setups[static_cast<std::size_t>(editIndex - 1)];
}

}  // namespace velmora
