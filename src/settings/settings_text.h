#pragma once

#include "settings/settings.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace velmora {

// A value as the page would say it, with its unit: "800 ms", "tak", the authorisation chosen.
QString SettingValueText(const SettingDef& def, const SettingValue& value);
// The same value in the table's own (Polish) words whatever the program's language, for
// machine outputs.
QString SettingValueSourceText(const SettingDef& def, const SettingValue& value);

// "Ustawienie "id": why." — a refusal that names the setting at fault.
QString SettingRefusalText(const SettingDef& def, const QString& why);

// Page by page: the page's title, then a line per setting with its caption, value and unit.
QString SettingsText(const Settings& settings);

// A JSON object with a member per setting, named by its id: numbers as numbers, switches as
// true or false, choices by their items' keys (null for no item), codes as strings.
QByteArray SettingsJson(const Settings& settings);

struct SettingsFromJsonResult {
    std::optional<Settings> settings;
    QString error;  // for the user; names the setting at fault
};

// Reads settings written by SettingsJson. Members missing from the object keep their values
// from base. Refused, with a message naming the setting: a text that is not a JSON object,
// an unknown id, a value of the wrong type, a number outside its page's range or one its
// encoding cannot hold, a code the unit cannot store, an item chosen while its owning switch
// is off or no item where the page always shows one.
// ValuesOnly checks each value on its own, leaving the combination (a choice beside its switch,
// what the pages would show otherwise) to be checked once the pages' rules have run.
enum class JsonCheck { Whole, ValuesOnly };
SettingsFromJsonResult SettingsFromJson(const QByteArray& json, const Settings& base = Settings(),
                                        JsonCheck check = JsonCheck::Whole);

// One setting whose value differs between two Settings.
struct SettingChange {
    std::size_t index;
    QString before;
    QString after;

    const SettingDef& def() const { return SettingTable()[index]; }
    // "caption: before → after"
    QString line() const;
};

// The settings of after that differ from before, in the pages' order.
std::vector<SettingChange> SettingChanges(const Settings& before, const Settings& after);

}  // namespace velmora
