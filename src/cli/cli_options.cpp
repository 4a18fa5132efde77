#include "cli/cli_options.h"

#include "settings/firmware_profile.h"

#include <algorithm>

namespace velmora::cli {

namespace {

const QSet<QString>& flagOptions()
{
    static const QSet<QString> known = {
        QStringLiteral("--dry-run"), QStringLiteral("--all"),  QStringLiteral("--json"),
        QStringLiteral("--csv"),     QStringLiteral("--unit"), QStringLiteral("--help"),
        QStringLiteral("--password-stdin"), QStringLiteral("--records"), QStringLiteral("--unchecked")};
    return known;
}

// Options that take a value and are kept by name in Arguments::values.
const QStringList& valueOptions()
{
    static const QStringList known = {
        QStringLiteral("--archive"), QStringLiteral("--registration"), QStringLiteral("--vin"),
        QStringLiteral("--name"),    QStringLiteral("--note"),         QStringLiteral("--serial"),
        QStringLiteral("--from"),    QStringLiteral("--to"),           QStringLiteral("--limit")};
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

QString OptionsHelp()
{
    return QStringLiteral(
        "Opcje:\n"
        "  --emulated[=WERSJA]      centrala emulowana zamiast prawdziwej (do prób i nauki);\n"
        "                           WERSJA: V1.00, V1.30, V1.60 albo V1.61 (domyślnie)\n"
        "  --emulated-state PLIK    centrala emulowana, której stan (plik JSON panelu centrali\n"
        "                           wirtualnej) jest w PLIKU: odczytany na początku, zapisany\n"
        "                           na końcu; brakujący plik powstaje. Usterki w obiekcie\n"
        "                           \"faults\": \"noReplyTo\": \"READ\" (STATUS, WRITE, MONITOR),\n"
        "                           \"failingWrites\": N\n"
        "  --device ŚCIEŻKA         centrala, gdy podłączonych jest kilka (ścieżki podaje list)\n"
        "  --password-stdin         hasło programowania z wejścia standardowego zamiast z terminala\n"
        "  --archive MIEJSCE        archiwum serwisowe tego uruchomienia (read, write, archive):\n"
        "                           sqlite:PLIK, postgresql:POŁĄCZENIE albo off (nic nie zapisuje);\n"
        "                           bez niej VELMORA_ARCHIVE, potem BAZA w [ARCHIWUM] pliku\n"
        "                           Velmora.ini, potem plik SQLite w folderze danych użytkownika\n"
        "  --lang pl|en             język programu (zamiast JEZYK w sekcji [PROGRAM] pliku\n"
        "                           Velmora.ini i języka systemu)\n"
        "  --help                   pomoc; velmora-cli POLECENIE --help: pomoc polecenia\n"
        "Polecenie przyjmuje tylko opcje podane w jego pomocy.\n");
}

QString ExitCodesHelp()
{
    return QStringLiteral("Kody wyjścia:\n"
                          "  0  wykonano (diff: ustawienia są takie same)\n"
                          "  1  diff: ustawienia się różnią\n"
                          "  2  błędne polecenie lub opcje, nieznany wpis archiwum\n"
                          "  3  brak centrali (albo nie można jej otworzyć)\n"
                          "  4  odmowa: stan centrali, blokada albo hasło programowania\n"
                          "  5  centrala nie odpowiada albo została odłączona (po zapisie\n"
                          "     przerwanym w trakcie nie wiadomo, co centrala ma zapisane)\n"
                          "  6  błędny lub nieczytelny plik, ustawienia nie do zapisania,\n"
                          "     archiwum, którego nie można otworzyć\n"
                          "  7  centrala obsłużona, ale jej wpisu nie można zachować ani w archiwum,\n"
                          "     ani w pliku wpisów czekających na serwer\n");
}

VersionRequest AskedForVersion(const QStringList& arguments)
{
    VersionRequest request;
    request.asked = arguments.contains(QStringLiteral("--version"));
    if (!request.asked || arguments.size() == 1)
        return request;
    const auto other = std::find_if(arguments.begin(), arguments.end(),
                                    [](const QString& a) { return a != QLatin1String("--version"); });
    if (other == arguments.end())
        request.refusal = QStringLiteral("Opcja --version podana więcej niż raz.");
    else
        request.refusal =
            QStringLiteral("Opcja --version nie łączy się z innymi argumentami (podano też \"%1\").").arg(*other);
    request.refusal += QStringLiteral("\nPomoc: velmora-cli --help");
    return request;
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
        } else if (const auto named = std::find_if(valueOptions().begin(), valueOptions().end(),
                                                   [&a](const QString& name) { return isOption(a, name); });
                   named != valueOptions().end()) {
            QString value;
            if (!takeValue(arguments, i, *named, &value, error))
                return false;
            args->values.insert(*named, value);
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
