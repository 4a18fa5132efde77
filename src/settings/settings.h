#pragma once

#include "settings/setting_table.h"

#include <QString>

#include <cstddef>
#include <variant>
#include <vector>

namespace velmora {

// A switch holds a bool, a number and a choice an int (a choice's item, kNoItem for none), a
// code its text.
using SettingValue = std::variant<bool, int, QString>;

// A value for every setting of SettingTable(), by the setting's index there. A new Settings
// holds what the pages show for blank memory.
class Settings {
public:
    Settings();

    std::size_t size() const { return values_.size(); }
    const SettingValue& value(std::size_t index) const { return values_.at(index); }
    // Throws std::invalid_argument when the value is not of the setting's kind.
    void set(std::size_t index, SettingValue value);

    int number(QAnyStringView id) const;
    bool isOn(QAnyStringView id) const;
    int item(QAnyStringView id) const;
    QString code(QAnyStringView id) const;
    void set(QAnyStringView id, SettingValue value) { set(SettingIndex(id), std::move(value)); }

    bool operator==(const Settings&) const = default;

private:
    std::vector<SettingValue> values_;
};

// Whether a value is of the kind a setting holds.
bool HoldsKind(const SettingDef& def, const SettingValue& value);

}  // namespace velmora
