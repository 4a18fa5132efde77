#include "cli/cli_options.h"

#include "settings/firmware_profile.h"

namespace velmora::cli {

namespace {

const QSet<QString>& flagOptions()
{
    static const QSet<QString> known = {
        QStringLiteral("--dry-run"), QStringLiteral("--all"),  QStringLiteral("--json"),
        QStringLiteral("--csv"),     QStringLiteral("--unit"), QStringLiteral("--help"),
        QStringLiteral("--password-stdin")};
    return known;
}

// The value of an option that takes one, from "--name=VALUE" or the next argument.
bool takeValue(const QStringList& arguments, qsizetype& i, const QString& name, QString* value, QString* error)
{
    const QString& a = arguments[i];
    if (a.size() > name.size()) {
        *value = a.mid(name.size() + 1);
    } else if (i + 1 < arguments.size()) {
        *value = arguments[++i];
    } else {
        *error = QStringLiteral("Opcja %1 wymaga wartości.").arg(name);
        return false;
    }
    if (value->isEmpty()) {
        *error = QStringLiteral("Opcja %1 wymaga wartości.").arg(name);
        return false;
    }
    return true;
}

bool isOption(const QString& a, const QString& name)
{
    return a == name || a.startsWith(name + QLatin1Char('='));
}

}  // namespace

const QStringList& EmulatedVersions()
{
    static const QStringList versions = [] {
        QStringList known;
        for (const FirmwareProfile& profile : KnownFirmwareProfiles())
            known << QString::fromLatin1(profile.version.data(), static_cast<qsizetype>(profile.version.size()));
        return known;
    }();
    return versions;
}

QString OptionName(const QString& argument)
{
    return argument.section(QLatin1Char('='), 0, 0);
}

bool ParseArguments(const QStringList& arguments, Arguments* args, QString* error)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (isOption(a, QStringLiteral("--device"))) {
            if (!takeValue(arguments, i, QStringLiteral("--device"), &args->device, error))
                return false;
        } else if (isOption(a, QStringLiteral("--emulated-state"))) {
            if (!takeValue(arguments, i, QStringLiteral("--emulated-state"), &args->emulation.stateFile, error))
                return false;
            args->emulation.on = true;
        } else if (a == QLatin1String("--emulated")) {
            args->emulation.on = true;
        } else if (a.startsWith(QLatin1String("--emulated="))) {
            const QString version = a.mid(11);
            if (!EmulatedVersions().contains(version)) {
                *error = QStringLiteral("Nieznana wersja centrali emulowanej \"%1\"; znane: %2.")
                             .arg(version, EmulatedVersions().join(QStringLiteral(", ")));
                return false;
            }
            args->emulation.on = true;
            args->emulation.version = version;
        } else if (a == QLatin1String("-h")) {
            args->flags.insert(QStringLiteral("--help"));
        } else if (a.startsWith(QLatin1String("--")) && a.size() > 2) {
            if (!flagOptions().contains(a)) {
                *error = QStringLiteral("Nieznana opcja \"%1\".").arg(a);
                return false;
            }
            // --unit stands where a file could, so it keeps its place among diff's operands.
            if (a == QLatin1String("--unit") && args->command == QLatin1String("diff"))
                args->operands << a;
            else
                args->flags.insert(a);
        } else if (args->command.isEmpty()) {
            args->command = a;
        } else {
            args->operands << a;
        }
    }
    return true;
}

}  // namespace velmora::cli
