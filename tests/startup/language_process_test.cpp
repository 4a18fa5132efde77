// velmora-cli itself in either language: what the environment, Velmora.ini's JEZYK and --lang choose.
#include "cli/cli.h"
#include "startup/translations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTranslator>

namespace velmora {
namespace {

// One run of the program as the tests see it. code stays -1 when the process never started or did
// not finish in time, which equals neither kDone nor kUsage, so such a run shows up as a wrong
// exit code with both texts empty.
struct CliRun {
    int code = -1;
    QString out;
    QString err;
};

// The variables that choose the language are the case's own; nothing of the suite's.
CliRun runCli(const QStringList& arguments, const QStringList& localeVariables)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The suite's own variables are taken out before the case's are put in; the other way round
    // would delete what the case sets. With an empty list the program runs with no locale variable
    // at all.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        environment.remove(QString::fromLatin1(name));
    // Split at the first equals sign: "LANG=pl_PL.UTF-8" gives the name LANG and the value
    // pl_PL.UTF-8. Further equals signs would stay in the value.
    for (const QString& variable : localeVariables)
        environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VELMORA_CLI_PATH), arguments);
    CliRun run;
    // Half a minute, then the child is killed and waited for, so that the QProcess is not
    // destroyed while its child still runs. Whatever it had printed by then is dropped.
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.code = process.exitCode();
    // Carriage returns go, so that Windows' line ends compare equal to the plain \n of the
    // expected texts.
    run.out = QString::fromUtf8(process.readAllStandardOutput()).remove(u'\r');
    run.err = QString::fromUtf8(process.readAllStandardError()).remove(u'\r');
    return run;
}

// Compared with startsWith, so nothing may be printed before the usage line.
const QString kEnglishHead = QStringLiteral(
    "Usage: velmora-cli [options] COMMAND [arguments]\n"
    "Services the alarm control unit and its settings files from the command line.\n\n"
    "Commands:\n");

// Compared with endsWith: these must be the last lines of the whole help, down to the final line
// end.
const QString kEnglishExitCodes = QStringLiteral(
    "Exit codes:\n"
    "  0  done (diff: the settings are the same)\n"
    "  1  diff: the settings differ\n"
    "  2  wrong command or options, unknown archive entry\n"
    "  3  no unit (or it cannot be opened)\n"
    "  4  refused: the unit's state, a lock or the programming password\n"
    "  5  the unit does not answer or was unplugged (after a write cut short\n"
    "     it is not known what the unit holds)\n"
    "  6  a wrong or unreadable file, settings that cannot be written,\n"
    "     an archive that cannot be opened\n"
    "  7  the unit was served, but its entry can be kept neither in the archive\n"
    "     nor in the file of entries waiting for the server\n");

// The help of the whole program and of a command, as this process makes it in a language.
QString helpIn(Language language, const QString& command)
{
    // Polish needs no translator here, since the texts in the source are Polish already. The check
    // is an EXPECT because an ASSERT cannot be used in a function that returns a value.
    if (language == Language::English) {
        EXPECT_TRUE(InstallLanguage(*QCoreApplication::instance(), Language::English));
    }
    const QString help = cli::CliHelp(command);
    // Done after the help is made and before returning, so that each call leaves the process with
    // the texts as written. Otherwise a Polish help asked for after an English one would come out
    // in English. Only translators that are children of the application are found.
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    return help;
}

// One such letter is enough. A Polish text without them, such as "Polecenia:", gives false.
bool hasPolishLetters(const QString& text)
{
    static const QRegularExpression polish(QStringLiteral("[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]"));
    return text.contains(polish);
}

// Runs the real program under chosen variables and compares its whole output with the help made
// inside this process. English is also held against the fixed head and exit codes above, so the
// two sides cannot agree on a text that was never translated there.
TEST(CliLanguage, PolishIsTheHelpAsWrittenAndEnglishIsItsTranslation)
{
    // The help as written, in this process, where no translation is installed.
    const QString polish = cli::CliHelp();
    // This text is the measure for the Polish runs below, so it is checked first, and the test
    // stops if it is not the Polish help.
    ASSERT_TRUE(polish.startsWith(QStringLiteral("Użycie: velmora-cli [opcje] POLECENIE [argumenty]\n")));

    struct Case {
        const char* what;
        QStringList arguments;
        QStringList environment;
        bool english;
        // False where --lang decides; those cases run on every system.
        bool bySessionVariables;  // Windows asks the user's display language instead
    };
    // The two --lang cases set a session of the other language, so the option must win to pass. It
    // stands before --help in one and after it in the other, in its two spellings.
    const std::vector<Case> cases = {
        {"a Polish session", {"--help"}, {"LANG=pl_PL.UTF-8"}, false, true},
        {"LANGUAGE Polish over an English LANG", {"--help"}, {"LANGUAGE=pl", "LANG=en_US.UTF-8"}, false, true},
        {"an English session", {"--help"}, {"LANG=en_GB.UTF-8"}, true, true},
        {"no locale at all", {"--help"}, {}, true, true},
        {"C", {"--help"}, {"LC_ALL=C.UTF-8"}, true, true},
        {"--lang en in a Polish session", {"--lang", "en", "--help"}, {"LANGUAGE=pl"}, true, false},
        {"--lang=pl in an English session", {"--help", "--lang=pl"}, {"LANG=en_US.UTF-8"}, false, false},
    };
    for (const Case& c : cases) {
#ifdef _WIN32
        if (c.bySessionVariables)
            continue;
#endif
        const CliRun run = runCli(c.arguments, c.environment);
        EXPECT_EQ(run.code, cli::kDone) << c.what << ": " << run.err.toStdString();
        if (c.english) {
            EXPECT_TRUE(run.out.startsWith(kEnglishHead)) << c.what << ":\n" << run.out.toStdString();
            EXPECT_TRUE(run.out.endsWith(kEnglishExitCodes)) << c.what << ":\n" << run.out.toStdString();
            // Every line of it: nothing is left in Polish.
            EXPECT_FALSE(hasPolishLetters(run.out)) << c.what << ":\n" << run.out.toStdString();
            // The child chose its language from variables or the option, this process by a direct
            // call; equal texts show that both ways end in the same translation.
            EXPECT_EQ(run.out, helpIn(Language::English, {})) << c.what;
        } else {
            EXPECT_EQ(run.out, polish) << c.what;
        }
    }
}

// Every command is asked twice, each time in a session of the opposite language, so the right
// answer can come only from --lang.
TEST(CliLanguage, EveryCommandsHelpIsInTheLanguageChosen)
{
    const QStringList commands = {"list", "info", "read", "write", "show", "diff", "set", "apply",
                                  "history", "remotes", "report", "archive"};
    for (const QString& command : commands) {
        const CliRun english = runCli({"--lang", "en", command, "--help"}, {"LANGUAGE=pl"});
        EXPECT_EQ(english.code, cli::kDone) << command.toStdString();
        EXPECT_TRUE(english.out.startsWith(QStringLiteral("Usage: velmora-cli [options] ") + command))
            << english.out.toStdString();
        EXPECT_FALSE(hasPolishLetters(english.out)) << english.out.toStdString();
        // The English help is made and its translators removed before the Polish one is asked for
        // below.
        EXPECT_EQ(english.out, helpIn(Language::English, command)) << command.toStdString();
        const CliRun polish = runCli({"--lang", "pl", command, "--help"}, {"LANG=en_GB.UTF-8"});
        EXPECT_EQ(polish.out, helpIn(Language::Polish, command)) << command.toStdString();
        EXPECT_TRUE(polish.out.startsWith(QStringLiteral("Użycie: velmora-cli [opcje] ") + command))
            << polish.out.toStdString();
    }
}

// The refusal comes first and the usage line directly after it, both in the chosen language. Only
// the beginning is compared, so the help that follows may change without touching this test.
TEST(CliLanguage, MessagesOnStandardErrorFollowTheLanguage)
{
    // The command line's own refusal, and one a folder beneath it gives (a settings file that
    // is not one).
    const CliRun unknown = runCli({"--lang", "en", "frobnicate"}, {"LANGUAGE=pl"});
    EXPECT_EQ(unknown.code, cli::kUsage);
    EXPECT_TRUE(unknown.err.startsWith(QStringLiteral("Unknown command \"frobnicate\".\nUsage: velmora-cli [options]")))
        << unknown.err.toStdString();
    const CliRun polish = runCli({"--lang", "pl", "frobnicate"}, {"LANG=en_GB.UTF-8"});
    EXPECT_TRUE(polish.err.startsWith(QStringLiteral("Nieznane polecenie \"frobnicate\".\nUżycie: velmora-cli [opcje]")))
        << polish.err.toStdString();
}

// Three ways to get the option wrong: a code that is not known, no value after it, and the option
// given twice, even though both values are valid alone.
TEST(CliLanguage, AnUnknownLanguageIsRefusedAsAUsageError)
{
    for (const QStringList& arguments : {QStringList{"--lang", "de", "--help"}, QStringList{"--help", "--lang"},
                                         QStringList{"--lang=en", "--lang=pl", "--help"}}) {
        const CliRun run = runCli(arguments, {"LANGUAGE=pl"});
        EXPECT_EQ(run.code, cli::kUsage) << arguments.join(u' ').toStdString();
        // Each of these lines asks for --help as well, yet nothing may reach standard output: the
        // language is judged before any help is printed.
        EXPECT_TRUE(run.out.isEmpty()) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("--lang"))) << run.err.toStdString();
    }
}

}  // namespace
}  // namespace velmora
