/*
 * Takes a velmora-cli call from its arguments to its exit code and composes the help. The table
 * kCommands drives both: it names the function to run, the options accepted and the text shown.
 * RunCli() parses the arguments, answers --help, finds the command, refuses options it does not
 * take and settles the archive's location; only then does it create the recording and the Runner
 * and call the command. The recording is finished after the command, since a lost record can still
 * change the exit code.
 */
#include "cli/cli.h"

#include "cli/cli_archive.h"
#include "cli/cli_options.h"
#include "cli/cli_runner.h"

#include <QCoreApplication>

#include <optional>

namespace velmora::cli {

namespace {

// Every command: its name, what runs it, and its help (the first line is its usage).
struct Command {
    const char* name;
    // A pointer to a member function, so every command shares one signature: it takes no
    // parameters, finds its input in the Arguments given to the Runner, and returns the exit code.
    int (Runner::*run)();
    // Not only for display: RunCli() splits it into the list of allowed options and searches it
    // for --archive, so an option missing here is refused even if the command's code could handle
    // it.
    const char* options;  // what it takes besides --help, separated by blanks
    // The text up to the first line break also serves as the command's line in the general help,
    // so it has to make sense alone.
    const char* help;  // marked for translation, translated where shown
};

// What every command that works with a unit takes.
#define VELMORA_UNIT_OPTIONS "--emulated --emulated-state --device"

// The order here is the order in the general help. Adjacent string literals are joined, so options
// added after the macro need their leading blank: without it "--device" and "--password-stdin"
// would become the single name "--device--password-stdin".
const Command kCommands[] = {
    {"list", &Runner::list, "--emulated --emulated-state",
     QT_TRANSLATE_NOOP("velmora-cli", "list\n"
     "  Centrale podłączone do komputera: ścieżka urządzenia, VID:PID, producent,\n"
     "  produkt i wersja oprogramowania. Dla centrali, której nie można otworzyć,\n"
     "  podaje przyczynę i sposób naprawy (reguła udev).")},
    {"info", &Runner::info, VELMORA_UNIT_OPTIONS,
     QT_TRANSLATE_NOOP("velmora-cli", "info\n"
     "  Oprogramowanie i stan centrali (uzbrojona, serwis, blokady) oraz\n"
     "  nauczone piloty i tokeny.")},
    {"read", &Runner::read, VELMORA_UNIT_OPTIONS " --password-stdin --archive",
     QT_TRANSLATE_NOOP("velmora-cli", "read PLIK.alm\n"
     "  Odczytuje ustawienia centrali i zapisuje je do pliku. Wymaga hasła\n"
     "  programowania. Odczyt trafia do archiwum serwisowego (--archive).")},
    {"write", &Runner::write, VELMORA_UNIT_OPTIONS " --password-stdin --dry-run --all --archive",
     QT_TRANSLATE_NOOP("velmora-cli", "write PLIK.alm [--dry-run] [--all]\n"
     "  Zapisuje ustawienia z pliku do centrali, po sprawdzeniu jej stanu i kodów.\n"
     "  Wypisuje ustawienia, które zapis zmieni. Wymaga hasła programowania.\n"
     "  --dry-run  tylko wypisuje zmiany, niczego nie zapisuje\n"
     "  --all      ten sam plik do każdej podłączonej centrali, po kolei\n"
     "             (nie razem z --device)\n"
     "  Każdy zapis trafia do archiwum serwisowego (--archive).")},
    {"show", &Runner::show, VELMORA_UNIT_OPTIONS " --password-stdin --unit --json",
     QT_TRANSLATE_NOOP("velmora-cli", "show PLIK.alm|--unit [--json]\n"
     "  Ustawienia z pliku albo z centrali (z hasłem), strona po stronie\n"
     "  albo jako JSON.")},
    {"diff", &Runner::diff, VELMORA_UNIT_OPTIONS " --password-stdin --unit",
     QT_TRANSLATE_NOOP("velmora-cli", "diff A B\n"
     "  Ustawienia, którymi różnią się A i B (plik albo --unit): co zmieniłby zapis B\n"
     "  do centrali o ustawieniach A, z wartościami sprowadzonymi do zakresów stron.\n"
     "  Kod wyjścia 1, gdy ustawienia się różnią, 0, gdy są takie same.")},
    {"set", &Runner::set, "",
     QT_TRANSLATE_NOOP("velmora-cli", "set PLIK.alm ID=WARTOŚĆ...\n"
     "  Zmienia ustawienia w pliku, z zakresami i regułami stron programowania.\n"
     "  ID jak w show --json, np. locks.unlock.a1_ms=1000 anti_theft.active=true\n"
     "  anti_theft.authorisation=token codes.program=12345\n"
     "  Kilka ustawień zmienia po kolei, w kolejności stron; czego reguły stron\n"
     "  nie pozwalają ustawić razem, odrzuca, niczego nie zapisując.")},
    {"apply", &Runner::apply, "",
     QT_TRANSLATE_NOOP("velmora-cli", "apply PLIK.alm USTAWIENIA.json\n"
     "  Wpisuje do pliku ustawienia z dokumentu JSON, takiego jak wypisuje show --json\n"
     "  (wszystkie albo część). Zmienione ustawienia przechodzą przez reguły stron\n"
     "  programowania jak w set; cały dokument (wszystkie ustawienia), który strony\n"
     "  mogą pokazać, przyjmuje takim, jaki jest. Nieznane ustawienie albo błędną\n"
     "  wartość odrzuca, niczego nie zapisując.")},
    {"history", &Runner::history, VELMORA_UNIT_OPTIONS " --password-stdin --json --csv",
     QT_TRANSLATE_NOOP("velmora-cli", "history [--json|--csv]\n"
     "  Historia zdarzeń centrali. Wymaga hasła programowania.\n"
     "  --json  lista zdarzeń: number, time (ISO 8601, czas lokalny), events (lista wejść)\n"
     "  --csv   UTF-8 z BOM, pola rozdzielone ';', wiersze zakończone CRLF")},
    {"remotes", &Runner::remotes, VELMORA_UNIT_OPTIONS,
     QT_TRANSLATE_NOOP("velmora-cli", "remotes\n  Nauczone piloty i tokeny.")},
    {"report", &Runner::report, VELMORA_UNIT_OPTIONS " --password-stdin --unit",
     QT_TRANSLATE_NOOP("velmora-cli", "report PLIK.alm|--unit RAPORT.pdf\n"
     "  Raport ustawień w PDF (A4) dla właściciela samochodu i dokumentacji\n"
     "  warsztatu: centrala, data, ustawienia strona po stronie, przebiegi impulsów,\n"
     "  piloty i tokeny, historia zdarzeń (z centrali, z hasłem).")},
    {"archive", &Runner::archive, kArchiveOptions, kArchiveHelp},
};

#undef VELMORA_UNIT_OPTIONS

// The context has to be the one used in QT_TRANSLATE_NOOP, or the lookup finds no translation and
// returns the source text.
QString help(const Command& c)
{
    return QCoreApplication::translate("velmora-cli", c.help);
}

// Names have to match exactly, including case. An empty or unknown name gives nullptr; otherwise
// the pointer leads into the constant table and is not to be deleted.
const Command* findCommand(const QString& name)
{
    for (const Command& c : kCommands) {
        if (name == QLatin1String(c.name))
            return &c;
    }
    return nullptr;
}

}  // namespace

QString CliHelp(const QString& command)
{
    // An unknown or empty name falls through to the general help, so asking for help on a mistyped
    // command lists the commands there are.
    if (const Command* c = findCommand(command)) {
        // For list this becomes "--emulated --emulated-state --help"; for set, whose options are
        // empty, "brak (poza --help)".
        const QString options = QString::fromLatin1(c->options);
        return QCoreApplication::translate("velmora-cli", "Użycie: velmora-cli [opcje] %1").arg(help(*c)) + QStringLiteral("\n\n")
               + QCoreApplication::translate("velmora-cli", "Opcje polecenia: %1\n\n")
                     .arg(options.isEmpty() ? QCoreApplication::translate("velmora-cli", "brak (poza --help)") : options + QStringLiteral(" --help"))
               + ExitCodesHelp();
    }
    QString text = QCoreApplication::translate("velmora-cli", "Użycie: velmora-cli [opcje] POLECENIE [argumenty]")
                   + QLatin1Char('\n')
                   + QCoreApplication::translate("velmora-cli",
                                                 "Obsługa centrali alarmowej i plików z jej ustawieniami z wiersza poleceń.")
                   + QStringLiteral("\n\n") + QCoreApplication::translate("velmora-cli", "Polecenia:")
                   + QLatin1Char('\n');
    // section() from 0 to 0 keeps the first line only: of the text for read, just "read PLIK.alm".
    for (const Command& c : kCommands)
        text += QStringLiteral("  ") + help(c).section(QLatin1Char('\n'), 0, 0) + QLatin1Char('\n');
    text += QLatin1Char('\n') + OptionsHelp() + QLatin1Char('\n');
    return text + ExitCodesHelp();
}

int RunCli(const QStringList& arguments, CliEnvironment& env)
{
    Arguments args;
    QString error;
    // error is filled by the parser and printed as it is; the same variable is used again for the
    // archive's location further down.
    if (!ParseArguments(arguments, &args, &error)) {
        env.err << error << Qt::endl;
        return kUsage;
    }
    // Stands before the command is looked up and its options are checked, so once parsing has
    // succeeded help is given even beside an unknown command or an option it would not take. Help
    // that was asked for goes to the normal output and counts as success.
    if (args.flags.contains(QStringLiteral("--help"))) {
        env.out << CliHelp(args.command);
        env.out.flush();
        return kDone;
    }
    // The same text as the general help, but sent to the error output with kUsage, so a script
    // that forgot the command notices it.
    if (args.command.isEmpty()) {
        env.err << CliHelp();
        env.err.flush();
        return kUsage;
    }
    const Command* command = findCommand(args.command);
    if (!command) {
        env.err << QCoreApplication::translate("velmora-cli", "Nieznane polecenie \"%1\".").arg(args.command) << Qt::endl << CliHelp();
        // Qt::endl flushed only what came before the help text, so the help needs a flush of its
        // own.
        env.err.flush();
        return kUsage;
    }
    // Each command takes its own options; any other is refused rather than ignored.
    const QStringList allowed = QString::fromLatin1(command->options).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Goes through the arguments as given. Those without a leading "--", such as file names, are
    // passed over. For "set plik.alm --json" the allowed list is empty, so --json is refused and
    // nothing runs.
    for (const QString& a : arguments) {
        if (!a.startsWith(QLatin1String("--")) || a == QLatin1String("--help"))
            continue;
        const QString name = OptionName(a);
        if (!allowed.contains(name)) {
            env.err << QCoreApplication::translate("velmora-cli", "Polecenie %1 nie przyjmuje opcji %2.").arg(args.command, name) << Qt::endl
                    << QCoreApplication::translate("velmora-cli", "Pomoc: velmora-cli %1 --help").arg(args.command) << Qt::endl;
            return kUsage;
        }
    }
    // write accepts each of these by itself, so the loop above lets the pair through and the
    // conflict has to be caught here.
    if (args.flags.contains(QStringLiteral("--all")) && !args.device.isEmpty()) {
        env.err << QCoreApplication::translate("velmora-cli", "Opcje --all i --device wykluczają się.") << Qt::endl;
        return kUsage;
    }
    // Likewise for history, which takes both formats but can print only one at a time.
    if (args.flags.contains(QStringLiteral("--json")) && args.flags.contains(QStringLiteral("--csv"))) {
        env.err << QCoreApplication::translate("velmora-cli", "Opcje --json i --csv wykluczają się.") << Qt::endl;
        return kUsage;
    }
    // Where read, write and restore record what they did; a wrong place is refused before
    // anything runs.
    std::optional<archive::Location> location = archive::Location{};
    // Commands that do not list --archive keep the default Location. This is a plain text search,
    // so an option whose name merely begins with "--archive" would count as well.
    if (QString::fromLatin1(command->options).contains(QLatin1String("--archive"))) {
        // An empty result signals the failure, with the reason in error.
        location = ArchiveLocation(args, env, &error);
        if (!location) {
            env.err << error << Qt::endl;
            return kUsage;
        }
    }
    // Created before the Runner, which is given a reference to it; destruction runs in reverse, so
    // the recording outlives the Runner.
    CliRecording recording(location, env.station, env.time, env.out, env.err);
    Runner runner(args, env, recording);
    // The parentheses are needed because a call binds tighter than ".*". In the condition that
    // follows, finish() stands first so that it runs after a failed command too: kDone with one
    // lost record becomes kNotKept, while another code is kept.
    int code = (runner.*command->run)();
    // The unit was served; that its record is lost is told by a code of its own, unless the
    // run failed for a reason of its own already.
    if (recording.finish() > 0 && code == kDone)
        code = kNotKept;
    // Both streams may still hold text the command wrote without a flush, so they are emptied
    // before the exit code is handed back.
    env.out.flush();
    env.err.flush();
    return code;
}

}  // namespace velmora::cli
