/*
 * Turns Settings into readable text and JSON, reads JSON back into Settings, and lists what
 * differs between two of them. All of it is driven by SettingTable(): index i names the same
 * setting in the table and in Settings, and the kind in the table row tells which alternative of
 * the variant is held. On the way in, each JSON member is checked alone against its row, and the
 * result as a whole can be checked afterwards. On the way out, one routine words the values, and
 * the text function passed to it decides between translated and source wording.
 */
#include "settings/settings_text.h"

#include "platform/json_error_text.h"
#include "settings/editing_rules.h"
#include "settings/settings_codec.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>

#include <bit>
#include <cmath>

namespace velmora {

namespace {

// A code the unit can store: decimal digits, at most fifteen (the digit count's four bits)
// and at most five that are not leading zeros (the value's twenty bits).
constexpr qsizetype kMaxCodeDigits = 15;
constexpr qsizetype kMaxSignificantCodeDigits = 5;

// The empty code passes, as it has no digit to refuse. "0012345" passes with 7 digits, 5 of them
// after the leading zeros; "123456" is short enough but has 6 such digits and is refused.
bool validCode(const QString& code)
{
    if (code.size() > kMaxCodeDigits)
        return false;
    for (QChar ch : code) {
        // Compares with ASCII '0' to '9', because QChar::isDigit would let in the decimal digits
        // of other scripts too.
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return false;
    }
    qsizetype leading = 0;
    // The size test comes first, so a code of zeros alone stops at its end and leaves 0
    // significant digits.
    while (leading < code.size() && code[leading] == QLatin1Char('0'))
        ++leading;
    return code.size() - leading <= kMaxSignificantCodeDigits;
}

QString refusal(const SettingDef& d, const QString& why)
{
    return SettingRefusalText(d, why);
}

// The value of member v for setting d, or a refusal.
std::optional<SettingValue> valueFromJson(const SettingDef& d, const QJsonValue& v, QString* error)
{
    switch (d.kind) {
    case SettingKind::Switch:
        if (!v.isBool()) {
            *error = refusal(
                d, QCoreApplication::translate("velmora::SettingsText", "oczekiwano wartości true albo false"));
            return std::nullopt;
        }
        return v.toBool();
    case SettingKind::Number: {
        const double n = v.toDouble();
        if (!v.isDouble() || n != std::floor(n) || std::abs(n) > 1e9) {
            *error = refusal(d, QCoreApplication::translate("velmora::SettingsText", "oczekiwano liczby całkowitej"));
            return std::nullopt;
        }
        const int value = static_cast<int>(n);
        if (value < d.minimum || value > d.maximum) {
            *error = refusal(
                d,
                QCoreApplication::translate("velmora::SettingsText", "wartość %1 poza zakresem od %2 do %3 %4")
                    .arg(value)
                    .arg(d.minimum)
                    .arg(d.maximum)
                    .arg(d.unitText()));
            return std::nullopt;
        }
        // Needs a resolution other than 0 in every Number row, or the remainder is undefined. With
        // a resolution of 200, 600 passes and 500 is refused, as it leaves 100; nothing is
        // rounded.
        if (value % d.resolution != 0) {
            *error = refusal(
                d,
                QCoreApplication::translate("velmora::SettingsText", "wartość %1 nie jest wielokrotnością %2 %3")
                    .arg(value)
                    .arg(d.resolution)
                    .arg(d.unitText()));
            return std::nullopt;
        }
        return value;
    }
    case SettingKind::Choice: {
        // Null is how SettingsJson writes a choice with no item, so it reads back as kNoItem.
        if (v.isNull())
            return kNoItem;
        // Keys are gathered while searching: a match returns early with the item's index, not its
        // field bits, and a miss leaves the full list for the message. A value that is not a
        // string matches nothing and ends there too.
        QStringList keys;
        for (std::size_t k = 0; k < d.choices.size(); ++k) {
            keys << QString::fromLatin1(d.choices[k].key);
            if (v.isString() && v.toString() == keys.last())
                return static_cast<int>(k);
        }
        *error = refusal(d,
                         QCoreApplication::translate("velmora::SettingsText", "oczekiwano jednego z: %1")
                             .arg(keys.join(QStringLiteral(", "))));
        return std::nullopt;
    }
    case SettingKind::Code:
        if (!v.isString() || !validCode(v.toString())) {
            *error = refusal(
                d,
                QCoreApplication::translate("velmora::SettingsText",
                                            "kod to same cyfry, najwyżej 15, w tym najwyżej 5 po zerach wiodących"));
            return std::nullopt;
        }
        return v.toString();
    }
    return std::nullopt;
}

}  // namespace

QString SettingRefusalText(const SettingDef& d, const QString& why)
{
    // A sentence: its full stop is the one of a reason that ends in an abbreviation ("sek.").
    const QString text
        = QCoreApplication::translate("velmora::SettingsText", "Ustawienie \"%1\": %2").arg(d.idText(), why);
    return text.endsWith(QLatin1Char('.')) ? text : text + QLatin1Char('.');
}

namespace {

// A text of the tables, translated or as written.
using TableText = QString (*)(const char* context, const char* text);

// An empty text, such as the default unit, gives an empty string without asking the translator.
// The text must not be null, since its first character is read.
QString translatedText(const char* context, const char* text)
{
    return *text ? QCoreApplication::translate(context, text) : QString();
}

// Ignores the context; it takes one only to fit TableText. The bytes are read as UTF-8, which the
// Polish letters need.
QString sourceText(const char*, const char* text)
{
    return QString::fromUtf8(text);
}

// The value must hold the alternative that belongs to def.kind, or std::get throws.
// QT_TRANSLATE_NOOP leaves the literal as it is and marks it for lupdate, which would not find a
// text passed through say.
QString valueText(const SettingDef& def, const SettingValue& value, TableText say)
{
    switch (def.kind) {
    case SettingKind::Switch:
        return std::get<bool>(value) ? say("velmora::SettingsText", QT_TRANSLATE_NOOP("velmora::SettingsText", "tak"))
                                     : say("velmora::SettingsText", QT_TRANSLATE_NOOP("velmora::SettingsText", "nie"));
    case SettingKind::Number:
        return QStringLiteral("%1 %2").arg(std::get<int>(value)).arg(say("velmora::SettingTable", def.unit));
    case SettingKind::Choice: {
        const int item = std::get<int>(value);
        // Covers kNoItem (-1) and an index past the list alike, so the lookup below stays in
        // range.
        if (item < 0 || item >= static_cast<int>(def.choices.size()))
            return say("velmora::SettingsText", QT_TRANSLATE_NOOP("velmora::SettingsText", "brak wyboru"));
        return say("velmora::SettingTable", def.choices.at(static_cast<std::size_t>(item)).label);
    }
    case SettingKind::Code: {
        const QString code = std::get<QString>(value);
        return code.isEmpty() ? say("velmora::SettingsText", QT_TRANSLATE_NOOP("velmora::SettingsText", "(pusty)")) : code;
    }
    }
    return {};
}

}  // namespace

QString SettingValueText(const SettingDef& def, const SettingValue& value)
{
    return valueText(def, value, translatedText);
}

QString SettingValueSourceText(const SettingDef& def, const SettingValue& value)
{
    return valueText(def, value, sourceText);
}

QString SettingsText(const Settings& settings)
{
    QString text;
    // Pages start at 1, so the first row always differs from 0 and writes its title. Titles appear
    // once per page only because the table keeps each page's rows together.
    int page = 0;
    const auto table = SettingTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const SettingDef& d = table[i];
        if (d.page != page) {
            page = d.page;
            if (!text.isEmpty())
                text += QLatin1Char('\n');
            text += QStringLiteral("%1 %2\n").arg(page).arg(SettingPageTitle(page));
        }
        text += QStringLiteral("  %1: %2\n").arg(d.fullLabel(), SettingValueText(d, settings.value(i)));
    }
    return text;
}

QByteArray SettingsJson(const Settings& settings)
{
    // QJsonObject keeps its members sorted by key, so the output follows the ids, not the order of
    // the pages. Numbers go out as held, without unit or range check, while reading refuses one
    // outside its page's range.
    QJsonObject o;
    const auto table = SettingTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const SettingDef& d = table[i];
        const SettingValue& v = settings.value(i);
        switch (d.kind) {
        case SettingKind::Switch:
            o.insert(d.idText(), std::get<bool>(v));
            break;
        case SettingKind::Number:
            o.insert(d.idText(), std::get<int>(v));
            break;
        case SettingKind::Choice: {
            const int item = std::get<int>(v);
            if (item < 0 || item >= static_cast<int>(d.choices.size()))
                o.insert(d.idText(), QJsonValue::Null);
            else
                o.insert(d.idText(), QString::fromLatin1(d.choices[static_cast<std::size_t>(item)].key));
            break;
        }
        case SettingKind::Code:
            o.insert(d.idText(), std::get<QString>(v));
            break;
        }
    }
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

// Members that are absent keep their value from base, so "{}" gives base back if the final check
// passes. The first refusal ends the work with no settings, only the error text.
SettingsFromJsonResult SettingsFromJson(const QByteArray& json, const Settings& base, JsonCheck check)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return {std::nullopt,
                QCoreApplication::translate("velmora::SettingsText", "To nie jest JSON: %1 (znak %2).")
                    .arg(JsonErrorText(parseError))
                    .arg(parseError.offset)};
    if (!doc.isObject())
        return {std::nullopt,
                QCoreApplication::translate("velmora::SettingsText",
                                            "Ustawienia w JSON to obiekt z wartością dla każdego ustawienia.")};

    // Changes go into a copy, so a refusal half-way through leaves the caller's base as it was.
    Settings s = base;
    const QJsonObject o = doc.object();
    for (auto it = o.begin(); it != o.end(); ++it) {
        const int index = FindSetting(it.key());
        // An unknown id refuses the whole text, so a misspelt one cannot be passed over silently.
        if (index < 0)
            return {std::nullopt,
                    QCoreApplication::translate("velmora::SettingsText", "Nieznane ustawienie \"%1\".").arg(it.key())};
        const SettingDef& d = SettingTable()[static_cast<std::size_t>(index)];
        QString error;
        const std::optional<SettingValue> value = valueFromJson(d, it.value(), &error);
        if (!value)
            return {std::nullopt, error};
        // valueFromJson returns a bool, int or QString according to the row's kind, which is what
        // set demands; another type would make it throw.
        s.set(static_cast<std::size_t>(index), *value);
    }
    // Has to follow the loop: only then does s hold base and all members together, whatever order
    // they came in. Without Whole, values are checked only one by one.
    if (check == JsonCheck::Whole) {
        if (const std::optional<EditRefusal> refusal = ShowRefusalOf(s))
            return {std::nullopt, refusal->text};
    }
    return {s, {}};
}

QString SettingChange::line() const
{
    // The three texts go in through one arg call, so a % sign in one of them is not taken for a
    // place marker of the next.
    return QStringLiteral("%1: %2 → %3").arg(def().fullLabel(), before, after);
}

// Changes come in table order, and equal settings give an empty list. The texts are made here, in
// the program's current language, so a change can be shown after both Settings are gone.
std::vector<SettingChange> SettingChanges(const Settings& before, const Settings& after)
{
    std::vector<SettingChange> changes;
    const auto table = SettingTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (before.value(i) != after.value(i))
            changes.push_back({i, SettingValueText(table[i], before.value(i)), SettingValueText(table[i], after.value(i))});
    }
    return changes;
}

}  // namespace velmora
