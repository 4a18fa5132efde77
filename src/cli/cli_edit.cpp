#include "cli/cli_edit.h"

#include "cli/cli.h"
#include "settings/editing_rules.h"
#include "settings/settings_text.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QCoreApplication>
#include <QJsonValue>

namespace velmora::cli {

namespace {

// ID=VALUE as a JSON member: true, false, null and integers as such, anything else a text.
QJsonValue jsonValueOf(const QString& text)
{
    if (text == QLatin1String("true"))
        return true;
    if (text == QLatin1String("false"))
        return false;
    if (text == QLatin1String("null"))
        return QJsonValue::Null;
    // A number too large for an int stays a text. "007" would become 7 here, which is why codes
    // never pass through this function.
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    if (isNumber)
        return number;
    return text;
}

FileEdit refused(const QString& why)
{
    return {std::nullopt, why, kUsage};
}

}  // namespace

FileEdit EditedBySet(const Settings& before, const QStringList& pairs)
{
    QJsonObject edits;
    QSet<QString> given;
    for (const QString& pair : pairs) {
        const qsizetype eq = pair.indexOf(QLatin1Char('='));
        if (eq <= 0)
            return refused(QCoreApplication::translate("velmora-cli", "\"%1\" nie ma postaci ID=WARTOŚĆ.").arg(pair));
        const QString id = pair.left(eq);
        const QString value = pair.mid(eq + 1);
        // A code keeps its leading zeros: it is a text whatever it looks like.
        const bool code = FindSetting(id) >= 0 && SettingOf(id).kind == SettingKind::Code;
        edits.insert(id, code ? QJsonValue(value) : jsonValueOf(value));
        given.insert(id);
    }
    const SettingsFromJsonResult edited
        = SettingsFromJson(QJsonDocument(edits).toJson(), before, JsonCheck::ValuesOnly);
    if (!edited.settings)
        return refused(edited.error);
    const Settings after = ApplyEdits(before, *edited.settings, given);
    if (const std::optional<EditRefusal> refusal = EditRefusalOf(*edited.settings, after, given))
        return refused(refusal->text);
    return {after, {}, kDone};
}

FileEdit AppliedFromJson(const Settings& before, const QByteArray& json)
{
    const SettingsFromJsonResult given = SettingsFromJson(json, before, JsonCheck::ValuesOnly);
    if (!given.settings)
        return refused(given.error);
    QSet<QString> ids;
    for (const QString& id : QJsonDocument::fromJson(json).object().keys())
        ids.insert(id);
    const Settings after = ApplyEdits(before, *given.settings, ids);
    // Kept rather than returned at once, because the whole-document case below can still accept
    // the values.
    const std::optional<EditRefusal> refusal = EditRefusalOf(*given.settings, after, ids);
    if (!refusal)
        return {after, {}, kDone};
    // A whole document (show --json's) is settings as stored, which the pages show as they are.
    const bool whole = ids.size() == static_cast<qsizetype>(SettingTable().size());
    if (whole && !ShowRefusalOf(*given.settings))
        return {*given.settings, {}, kDone};
    return refused(refusal->text);
}

}  // namespace velmora::cli
