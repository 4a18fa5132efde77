// The commands on settings: show and diff (a file or the unit), set and apply (a file edited
// by the pages' rules).
#include "cli/cli_runner.h"

#include "cli/cli_files.h"
#include "platform/polish_plural.h"
#include "settings/memory_map.h"
#include "settings/settings_codec.h"
#include "settings/settings_file.h"
#include "settings/write_plan.h"
#include <QCoreApplication>

namespace velmora::cli {

namespace {

// A settings document is a few kilobytes; anything far larger is not one.
constexpr qint64 kMaxJsonBytes = 1 << 20;

// Counts positions, not the size of each difference: bytes 10 and 90 at one index add 1, as do 10
// and 11. The loop runs to the end of a, so b has to be at least as long.
long long ChangedBytes(const DeviceImage& a, const DeviceImage& b)
{
    long long changed = 0;
    for (std::size_t i = 0; i < a.bytes().size(); ++i)
        changed += a.byte(i) != b.byte(i);
    return changed;
}

}  // namespace

// Fills settings only when it returns kDone. The caller owns unit, so a session opened here stays
// connected after the call and a later call with the same pointer finds it.
int Runner::settingsOf(const QString& source, std::unique_ptr<UnitSession>& unit, Settings* settings, bool held)
{
    if (source == QLatin1String("--unit")) {
        if (!unit) {
            unit = std::make_unique<UnitSession>(controller_, env_.time, dialogs_, statusLines(), openFailures());
            if (const int code = connectAndEnter(*unit); code != kDone)
                return code;
        }
        // Checked for a reused session as well as a new one, and before decoding, because the
        // decoder finds each setting through the unit's map.
        if (refusedWithoutLayout(*unit, QCoreApplication::translate("velmora-cli", "Odczyt ustawień niemożliwy")))
            return kRefused;
        *settings = held ? DecodeSettings(unit->image(), unit->map()) : unit->settings();
        return kDone;
    }
    DeviceImage image;
    if (const int code = loadFile(source, image); code != kDone)
        return code;
    MemoryMap map;
    map.select(kFileLayout);
    *settings = held ? DecodeSettings(image, map) : AsPagesShow(DecodeSettings(image, map));
    return kDone;
}

int Runner::show()
{
    QStringList sources = args_.operands;
    if (args_.flags.contains(QStringLiteral("--unit")))
        sources << QStringLiteral("--unit");
    // The flag was added as one more source, so a file together with --unit gives 2 and neither
    // gives 0; both end as a usage error.
    if (sources.size() != 1)
        return usage(QCoreApplication::translate("velmora-cli", "Podaj plik albo --unit."));
    std::unique_ptr<UnitSession> unit;
    Settings settings;
    if (const int code = settingsOf(sources.front(), unit, &settings); code != kDone)
        return code;
    if (args_.flags.contains(QStringLiteral("--json")))
        out_ << QString::fromUtf8(SettingsJson(settings));
    else
        out_ << SettingsText(settings);
    // Neither branch above ends with Qt::endl, which would flush, so the stream is flushed by
    // hand.
    out_.flush();
    return kDone;
}

// The two sides are decoded differently on purpose: the first as held, the second as the pages
// show it. A value outside its page's range can therefore be listed even when both operands name
// the same file. The exit code carries the result too: kDone for no changes, kDiffers otherwise.
int Runner::diff()
{
    if (args_.operands.size() != 2)
        return usage(QCoreApplication::translate("velmora-cli", "Podaj dwa pliki (albo plik i --unit)."));
    std::unique_ptr<UnitSession> unit;
    Settings a, b;
    if (const int code = settingsOf(args_.operands[0], unit, &a, true); code != kDone)
        return code;
    if (const int code = settingsOf(args_.operands[1], unit, &b); code != kDone)
        return code;
    const std::vector<SettingChange> changes = PlanWrite(a, b).changes;
    printChanges(changes);
    return changes.empty() ? kDone : kDiffers;
}

// Works in a fixed order: load, decode, edit, plan, encode, save. Each refusal returns before
// saveFile, and changes are printed only once the save has succeeded, so the terminal doesn't
// announce an edit that failed to reach the file.
int Runner::editFile(const QString& path, const std::function<FileEdit(const Settings&)>& edit)
{
    // An empty stateFile means there is nothing to protect, so the comparison is skipped.
    if (!env_.stateFile.isEmpty() && SameFile(path, env_.stateFile))
        return usage(QCoreApplication::translate("velmora-cli", "Plik %1 jest plikiem stanu centrali emulowanej.").arg(ShownName(path)));
    DeviceImage image;
    if (const int code = loadFile(path, image); code != kDone)
        return code;
    MemoryMap map;
    map.select(kFileLayout);
    // The edit starts from what the pages show; what it lists starts from what the file holds,
    // so that a value brought into its page's range is listed as diff lists it.
    const Settings held = DecodeSettings(image, map);
    const Settings before = AsPagesShow(held);
    // EncodeSettings writes into image itself, so this copy is the only record of the loaded bytes
    // for the comparison after saving.
    const DeviceImage original = image;
    const FileEdit edited = edit(before);
    if (!edited.after) {
        err_ << edited.error << Qt::endl;
        return edited.exitCode;
    }
    const WritePlan plan = PlanWrite(held, *edited.after);
    if (plan.refusal) {
        err_ << plan.refusal->text << Qt::endl;
        return kBadFile;
    }
    EncodeSettings(*edited.after, image, map);
    if (const int code = saveFile(path, SettingsFileData(image)); code != kDone)
        return code;
    const std::vector<SettingChange>& changes = plan.changes;
    // Encoding can alter bytes without altering a setting. If the plan is empty but 3 bytes differ
    // from the copy, the user is told that 3 bytes changed instead of seeing an empty list.
    if (changes.empty() && image != original) {
        out_ << QCoreApplication::translate("velmora-cli", "Ustawienia bez zmian, ale plik zmieniono: %1 zapisano tak, jak zapisuje je Zapis.")
                    .arg(PolishCount(ChangedBytes(original, image), QCoreApplication::translate("velmora-cli", "bajt"),
                                     QCoreApplication::translate("velmora-cli", "bajty"),
                                     QCoreApplication::translate("velmora-cli", "bajtów")))
             << Qt::endl;
        return kDone;
    }
    printChanges(changes);
    return kDone;
}

// Two operands are the minimum, the file and one pair; the pairs start at index 1. The lambda may
// hold them by reference because editFile calls it before returning.
int Runner::set()
{
    if (args_.operands.size() < 2)
        return usage(QCoreApplication::translate("velmora-cli", "Podaj plik i co najmniej jedno ID=WARTOŚĆ."));
    const QStringList pairs = args_.operands.mid(1);
    return editFile(args_.operands.front(), [&pairs](const Settings& before) { return EditedBySet(before, pairs); });
}

int Runner::apply()
{
    if (args_.operands.size() != 2)
        return usage(QCoreApplication::translate("velmora-cli", "Podaj plik ustawień i plik JSON."));
    QByteArray json;
    QString error;
    // The JSON is read first, with a limit of 1 << 20 = 1,048,576 bytes, so an unreadable document
    // ends the command before the settings file is loaded.
    if (!ReadWholeFile(args_.operands[1], kMaxJsonBytes, &json, &error)) {
        err_ << error << Qt::endl;
        return kBadFile;
    }
    return editFile(args_.operands.front(), [&json](const Settings& before) { return AppliedFromJson(before, json); });
}

}  // namespace velmora::cli
