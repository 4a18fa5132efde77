#pragma once

#include "settings/memory_map.h"

#include <QAnyStringView>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace velmora {

enum class SettingKind {
    Number,  // a count of milliseconds or seconds
    Switch,  // on or off
    Choice,  // one of a few items, or none
    Code,    // a button code, decimal digits
};

// How a setting is held in the unit's memory.
enum class SettingEncoding {
    CodeField,     // 3-byte CodeField
    PulseTime,     // byte, 200 ms steps
    ShortDelay,    // byte, seconds
    LongDelay,     // 16 bits, 10 ms steps, shown in whole seconds
    AuxPulse,      // 16 bits, 10 ms steps, shown in milliseconds
    FlagBit,       // one bit of OptionFlags
    FlagField,     // bits of OptionFlags that choose an item
    ScenarioByte,  // 2 chooses the second item, anything else the first
};

// One item of a choice: a stable key for scripts, the text the page shows, and the value of
// the setting's bits (FlagField) that stands for it.
struct SettingChoice {
    const char* key;
    const char* label;
    std::uint32_t field;
};

inline constexpr int kNoItem = -1;

// When a setting's control is enabled on its page, by the other settings shown with it.
struct LiveWhen {
    enum class Rule {
        Always,
        SwitchOn,     // while the switch named by other is ticked
        SwitchOff,    // while it is not
        PairPresent,  // while this number and the other of its pulse pair are both above 0
    };
    Rule rule = Rule::Always;
    const char* other = nullptr;
};

// One setting of programming pages 1 to 7.
struct SettingDef {
    const char* id;        // stable, English, dotted: what scripts and JSON files use
    int page;              // 1..7
    const char* group;     // caption of the box it sits in; empty when none
    const char* label;     // its own caption on the page
    SettingKind kind;
    SettingEncoding encoding;
    MapEntry entry;        // where it lives ...
    std::size_t position;  // ... and the byte inside that group
    std::size_t copy;      // the group of its second copy (a MapEntry), 0 when it has none
    std::uint32_t mask;    // FlagBit, FlagField: its bits of OptionFlags
    int minimum = 0;       // Number: the range the page allows
    int maximum = 0;
    int step = 0;          // Number: the page's step
    int resolution = 0;    // Number: what the encoding can hold is a multiple of this
    const char* unit = "";  // Number: as the page writes it
    int spinEdit = 0;      // Number: the page's edit (EditIndex)
    // Choice: the switch without which no item is shown; such a choice is live while it is on.
    const char* owner = nullptr;
    std::vector<SettingChoice> choices = {};
    // What the page shows for blank memory (every byte 255): a number, 0/1 for a switch, an
    // item for a choice; codes show blankCode.
    int blank = 0;
    const char* blankCode = "";
    // What the pages' enabling of controls follows, and nothing else does.
    LiveWhen live = {};

    // The texts a user reads, in the program's language (the table holds them in Polish).
    QString labelText() const;
    QString groupText() const;
    QString choiceText(std::size_t item) const;
    // The caption with its box, where the caption alone would not say which setting it is.
    QString fullLabel() const;
    QString unitText() const;
    // The caption with its box as the table holds it, in whatever language the program speaks:
    // for machine outputs, which say the same in every language.
    QString fullLabelSource() const;
    QString idText() const { return QString::fromLatin1(id); }
};

// Every setting, page by page in the order the pages show them.
std::span<const SettingDef> SettingTable();

// The index of the setting with this id in SettingTable(), or -1.
int FindSetting(QAnyStringView id);
// The same for ids the program itself names; an unknown one is a program error and throws
// std::out_of_range.
std::size_t SettingIndex(QAnyStringView id);
const SettingDef& SettingOf(QAnyStringView id);

// The setting shown by a spin edit (EditIndex 1..14); throws std::out_of_range otherwise.
const SettingDef& SettingOfSpinEdit(int editIndex);
std::size_t SettingIndexOfSpinEdit(int editIndex);

// Titles of programming pages 1 to 7 as their tabs show them, without the accelerator.
QString SettingPageTitle(int page);

}  // namespace velmora
