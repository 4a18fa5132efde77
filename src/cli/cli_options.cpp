/*
 * Takes the command line apart in one pass from left to right and builds the help texts for the
 * common options and the exit codes. An option with a value uses what follows its equals sign or
 * else consumes the next argument, a flag must be in a fixed set, and the first bare word is the
 * command with the later ones as its operands. Parsing knows the options of the whole program, not
 * which of them a command accepts. The question for the version is a separate check, which main
 * makes on the raw arguments before there is an application object.
 */
#include "cli/cli_options.h"

#include "cli/cli.h"
#include "settings/firmware_profile.h"

#include <QCoreApplication>

#include <algorithm>

namespace velmora::cli {

namespace {

const QSet<QString>& flagOptions()
{
    // Flags are matched whole, so "--json=1" is unknown. --emulated and -h are missing here
    // because ParseArguments handles them by name.
    static const QSet<QString> known = {
        QStringLiteral("--dry-run"), QStringLiteral("--all"),  QStringLiteral("--json"),
        QStringLiteral("--csv"),     QStringLiteral("--unit"), QStringLiteral("--help"),
        QStringLiteral("--password-stdin"), QStringLiteral("--records"), QStringLiteral("--unchecked")};
    return known;
}

// Options that take a value and are kept by name in Arguments::values.
const QStringList& valueOptions()
{
    // A name added here is parsed without further code, its value stored under that name. --device
    // and --emulated-state have fields of their own and are matched earlier.
    static const QStringList known = {
        QStringLiteral("--archive"), QStringLiteral("--registration"), QStringLiteral("--vin"),
        QStringLiteral("--name"),    QStringLiteral("--note"),         QStringLiteral("--serial"),
        QStringLiteral("--from"),    QStringLiteral("--to"),           QStringLiteral("--limit")};
    return known;
}

// The value of an option that takes one, from "--name=VALUE" or the next argument.
bool takeValue(const QStringList& arguments, qsizetype& i, const QString& name, QString* value, QString* error)
{
    // The caller has matched the argument with isOption, so one longer than the name must have '='
    // right after it. For "--limit=5" the name has 7 characters and the value starts at index 8.
    // Otherwise the next argument is the value, whatever it looks like, and i moves onto it so
    // that the caller's loop does not read it again.
    const QString& a = arguments[i];
    if (a.size() > name.size()) {
        *value = a.mid(name.size() + 1);
    } else if (i + 1 < arguments.size()) {
        *value = arguments[++i];
    } else {
        *error = QCoreApplication::translate("velmora-cli", "Opcja %1 wymaga wartości.").arg(name);
        return false;
    }
    // Catches both "--limit=" and an empty next argument.
    if (value->isEmpty()) {
        *error = QCoreApplication::translate("velmora-cli", "Opcja %1 wymaga wartości.").arg(name);
        return false;
    }
    return true;
}

bool isOption(const QString& a, const QString& name)
{
    // The equals sign is part of the prefix so that a longer name does not match a shorter one:
    // "--total" is not "--to".
    return a == name || a.startsWith(name + QLatin1Char('='));
}

}  // namespace

QStringList EmulatedVersions()
{
    QStringList known;
    // The size is passed along, so the version text need not end in a zero byte.
    for (const FirmwareProfile& profile : KnownFirmwareProfiles())
        known << QString::fromLatin1(profile.version.data(), static_cast<qsizetype>(profile.version.size()));
    return known;
}

namespace {

// "V1.00, V1.30 albo V1.60", in the program's language.
QString firmwareList()
{
    // takeLast needs a list that is not empty, so there must be at least one known firmware
    // profile. With a single one its name is returned without the "albo".
    QStringList known = EmulatedVersions();
    const QString last = known.takeLast();
    if (known.isEmpty())
        return last;
    return QCoreApplication::translate("velmora-cli", "%1 albo %2", "the last of a list of firmware versions")
        .arg(known.join(QStringLiteral(", ")), last);
}

}  // namespace

QString OptionsHelp()
{
    return QCoreApplication::translate("velmora-cli",
        "Opcje:\n"
        "  --emulated[=WERSJA]      centrala emulowana zamiast prawdziwej (do prób i nauki);\n"
        "                           WERSJA: %1 (domyślnie)\n"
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
        "Polecenie przyjmuje tylko opcje podane w jego pomocy.\n")
        .arg(firmwareList());
}

namespace {

// Marked for translation where they are written, translated where they are shown: the table is
// made before any translation is installed.
struct ExitCodeLine {
    int code;
    const char* meaning;  // UTF-8; the lines after the first indented by five blanks
};
// The help prints the codes in this order, and a code without a row here is missing from it.
constexpr ExitCodeLine kExitCodeLines[] = {
    {kDone, QT_TRANSLATE_NOOP("velmora-cli", "wykonano (diff: ustawienia są takie same)")},
    {kDiffers, QT_TRANSLATE_NOOP("velmora-cli", "diff: ustawienia się różnią")},
    {kUsage, QT_TRANSLATE_NOOP("velmora-cli", "błędne polecenie lub opcje, nieznany wpis archiwum")},
    {kNoUnit, QT_TRANSLATE_NOOP("velmora-cli", "brak centrali (albo nie można jej otworzyć)")},
    {kRefused, QT_TRANSLATE_NOOP("velmora-cli", "odmowa: stan centrali, blokada albo hasło programowania")},
    {kNoAnswer, QT_TRANSLATE_NOOP("velmora-cli", "centrala nie odpowiada albo została odłączona (po zapisie\n"
                                                "     przerwanym w trakcie nie wiadomo, co centrala ma zapisane)")},
    {kBadFile, QT_TRANSLATE_NOOP("velmora-cli", "błędny lub nieczytelny plik, ustawienia nie do zapisania,\n"
                                                "     archiwum, którego nie można otworzyć")},
    {kNotKept, QT_TRANSLATE_NOOP("velmora-cli", "centrala obsłużona, ale jej wpisu nie można zachować ani w archiwum,\n"
                                                    "     ani w pliku wpisów czekających na serwer")},
};

}  // namespace

QString ExitCodesHelp()
{
    QString text = QCoreApplication::translate("velmora-cli", "Kody wyjścia:") + u'\n';
    // Two blanks, a one-digit code and two more blanks fill five columns, which is why the
    // continuation lines in the table are indented by five.
    for (const ExitCodeLine& line : kExitCodeLines)
        text += QStringLiteral("  %1  ").arg(line.code) + QCoreApplication::translate("velmora-cli", line.meaning) + u'\n';
    return text;
}

VersionRequest AskedForVersion(const QStringList& arguments)
{
    VersionRequest request;
    request.asked = arguments.contains(QStringLiteral("--version"));
    // With --version as the sole argument the refusal stays empty, which main reads as leave to
    // print the version.
    if (!request.asked || arguments.size() == 1)
        return request;
    const auto other = std::find_if(arguments.begin(), arguments.end(),
                                    [](const QString& a) { return a != QLatin1String("--version"); });
    // There are at least two arguments here, so finding none that differs means --version was
    // repeated.
    if (other == arguments.end())
        request.refusal = QCoreApplication::translate("velmora-cli", "Opcja --version podana więcej niż raz.");
    else
        request.refusal =
            QCoreApplication::translate("velmora-cli", "Opcja --version nie łączy się z innymi argumentami (podano też \"%1\").").arg(*other);
    request.refusal += QCoreApplication::translate("velmora-cli", "\nPomoc: velmora-cli --help");
    return request;
}

QString OptionName(const QString& argument)
{
    // Cuts at the first '=', so a value may hold more of them; an argument without one comes back
    // whole.
    return argument.section(QLatin1Char('='), 0, 0);
}

// After a false return *args may be partly filled and must not be used; main leaves with the usage
// code.
bool ParseArguments(const QStringList& arguments, Arguments* args, QString* error)
{
    // The loop runs by index because takeValue may step over an argument that was a value.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (isOption(a, QStringLiteral("--device"))) {
            if (!takeValue(arguments, i, QStringLiteral("--device"), &args->device, error))
                return false;
        } else if (isOption(a, QStringLiteral("--emulated-state"))) {
            if (!takeValue(arguments, i, QStringLiteral("--emulated-state"), &args->emulation.stateFile, error))
                return false;
            // A state file turns emulation on by itself, without --emulated.
            args->emulation.on = true;
        } else if (const auto named = std::find_if(valueOptions().begin(), valueOptions().end(),
                                                   [&a](const QString& name) { return isOption(a, name); });
                   named != valueOptions().end()) {
            QString value;
            if (!takeValue(arguments, i, *named, &value, error))
                return false;
            // A repeated option keeps its last value, as insert replaces the earlier one.
            args->values.insert(*named, value);
        } else if (a == QLatin1String("--emulated")) {
            // Without an equals sign no version is taken from the next argument: in "--emulated
            // read" the word read is the command.
            args->emulation.on = true;
        } else if (a.startsWith(QLatin1String("--emulated="))) {
            // The prefix "--emulated=" has 11 characters, so "--emulated=V1.30" leaves "V1.30".
            // The text must equal a known version exactly.
            const QString version = a.mid(11);
            if (!EmulatedVersions().contains(version)) {
                *error = QCoreApplication::translate("velmora-cli", "Nieznana wersja centrali emulowanej \"%1\"; znane: %2.")
                             .arg(version, EmulatedVersions().join(QStringLiteral(", ")));
                return false;
            }
            args->emulation.on = true;
            args->emulation.version = version;
        } else if (a == QLatin1String("-h")) {
            // Kept under the long name, so that later checks need to look for --help only.
            args->flags.insert(QStringLiteral("--help"));
        } else if (a.startsWith(QLatin1String("--")) && a.size() > 2) {
            // A lone "--", or a word with a single dash other than -h, does not get here and
            // counts as a bare word.
            if (!flagOptions().contains(a)) {
                *error = QCoreApplication::translate("velmora-cli", "Nieznana opcja \"%1\".").arg(a);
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
    // A line without a command is no error here; main then starts no emulated unit, just as for
    // --help.
    return true;
}

}  // namespace velmora::cli
