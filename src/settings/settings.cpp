/*
 * Keeps one value per entry of SettingTable(), starting from the blank-memory values, and lets
 * callers read or replace them by index or by id. A replacement is checked against the setting's
 * kind but not its range, so numbers and item indexes outside it are accepted.
 */
#include "settings/settings.h"

#include <stdexcept>

namespace velmora {

namespace {

SettingValue blankValue(const SettingDef& d)
{
    switch (d.kind) {
    case SettingKind::Switch:
        // The comparison yields a bool; returning the int itself would select the variant's int
        // alternative.
        return d.blank != 0;
    case SettingKind::Number:
    case SettingKind::Choice:
        return d.blank;
    case SettingKind::Code:
        return QString::fromLatin1(d.blankCode);
    }
    return 0;
}

}  // namespace

bool HoldsKind(const SettingDef& def, const SettingValue& value)
{
    switch (def.kind) {
    case SettingKind::Switch:
        return std::holds_alternative<bool>(value);
    case SettingKind::Number:
    case SettingKind::Choice:
        return std::holds_alternative<int>(value);
    case SettingKind::Code:
        return std::holds_alternative<QString>(value);
    }
    return false;
}

Settings::Settings()
{
    for (const SettingDef& d : SettingTable())
        values_.push_back(blankValue(d));
}

void Settings::set(std::size_t index, SettingValue value)
{
    if (index >= values_.size())
        throw std::out_of_range("setting index");
    if (!HoldsKind(SettingTable()[index], value))
        throw std::invalid_argument(std::string("wrong kind of value for ") + SettingTable()[index].id);
    // Reached only after both checks, so a rejected value leaves the old one in place.
    values_.at(index) = std::move(value);
}

// An unknown id throws std::out_of_range; a switch or a code throws std::bad_variant_access.
int Settings::number(QAnyStringView id) const
{
    return std::get<int>(value(SettingIndex(id)));
}

bool Settings::isOn(QAnyStringView id) const
{
    return std::get<bool>(value(SettingIndex(id)));
}

int Settings::item(QAnyStringView id) const
{
    return std::get<int>(value(SettingIndex(id)));
}

QString Settings::code(QAnyStringView id) const
{
    return std::get<QString>(value(SettingIndex(id)));
}

}  // namespace velmora
