/*
 * Runs the command line parser on made-up argument lists and compares its exit code, its two
 * output streams and the options it fills in. Each of the three parameterized suites has a row
 * type, a fixture and one test body, which puts a program name before the row's arguments and
 * calls AnswerCommandLine. The first suite passes no WindowOptions, so file names are refused
 * there; the other two pass one and also check what was stored in it. The expected texts are
 * compared whole, so a change of wording or line breaks in the parser has to be made in the
 * helpers here too.
 */
#include "startup/command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace velmora {
namespace {

// The help text does not keep the order of these fields: the files text comes before the options
// heading, and the option rows given here come last, after the built-in --help and --version.
constexpr ProgramDescription kProgram{"velmora-test", "Program do prób.", "[--help | --version]",
                                      "  --proba        tylko w opisie\n", "Pliki: żadne."};

struct Case {
    // Becomes the end of the test's name, so it must be unique within its suite and hold only
    // letters, digits and underscores, as GoogleTest requires.
    const char* name;
    std::vector<const char*> arguments;  // after the program's name
    // No value means the parser gave no answer and the program may go on starting; 0 means it
    // printed what was asked for.
    std::optional<int> exitCode;
    std::string out;
    std::string err;
};

class CommandLineTest : public ::testing::TestWithParam<Case> {};

TEST_P(CommandLineTest, AnswersOrRefuses)
{
    const Case& c = GetParam();
    // The list has no null pointer at its end, so the parser must stop by the count: for a lone
    // --archive the count is 2 and argv[1] is the last element that may be read.
    std::vector<const char*> argv{"velmora-test"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(AnswerCommandLine(static_cast<int>(argv.size()), argv.data(), kProgram, out, err), c.exitCode);
    EXPECT_EQ(out.str(), c.out);
    EXPECT_EQ(err.str(), c.err);
}

const std::string kHelp = "Użycie: velmora-test [--help | --version]\n\nProgram do prób.\n\nPliki: żadne.\n\nOpcje:\n"
                          "  -h, --help     wyświetla ten opis i kończy działanie\n"
                          "  --version      wyświetla wersję programu i kończy działanie\n"
                          "  --proba        tylko w opisie\n";

// The argument is quoted as typed, with any value joined to it: a second --lang=pl is named whole,
// not as --lang.
std::string Refusal(const std::string& argument)
{
    return "velmora-test: nieznany argument „" + argument
           + "”\nUżycie: velmora-test [--help | --version]\nOpis: velmora-test --help\n";
}

// A refusal leaves the output stream empty even when a valid option came first: --help --version
// prints no help, and the error names the second argument.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    ::testing::Values(Case{"NoArguments", {}, std::nullopt, "", ""},
                      Case{"Help", {"--help"}, 0, kHelp, ""},
                      Case{"ShortHelp", {"-h"}, 0, kHelp, ""},
                      Case{"Version", {"--version"}, 0, std::string("velmora-test ") + VELMORA_TEST_VERSION + "\n", ""},
                      Case{"UnknownOption", {"--verbose"}, kUsageExitCode, "", Refusal("--verbose")},
                      Case{"FileName", {"plik.alm"}, kUsageExitCode, "", Refusal("plik.alm")},
                      // What Qt would take for itself is refused like anything else.
                      Case{"QtOption", {"-platform", "offscreen"}, kUsageExitCode, "", Refusal("-platform")},
                      Case{"TwoOptions", {"--help", "--version"}, kUsageExitCode, "", Refusal("--version")},
                      Case{"VersionWithMore", {"--version", "x"}, kUsageExitCode, "", Refusal("x")}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The windowed programs' --archive: taken once, in either spelling, with a value that names an
// archive; anything else is refused as before.
struct OptionCase {
    const char* name;
    std::vector<const char*> arguments;
    std::optional<int> exitCode;
    // Expected after a refusal as well: in the row Twice the first off stays stored although the
    // exit code is kUsageExitCode.
    std::optional<std::string> archive;
    std::string err;
    // This field and the next have defaults and stand last, so rows without a settings file can
    // end at err.
    std::optional<std::string> settingsFile = std::nullopt;
    // Position in argv, where 0 is the program's name and so can mean no file. For --archive=off
    // b.alm it is 2, since the joined spelling takes one place.
    int settingsFileArgument = 0;
};

class WindowOptionsTest : public ::testing::TestWithParam<OptionCase> {};

TEST_P(WindowOptionsTest, TakesTheArchive)
{
    const OptionCase& c = GetParam();
    std::vector<const char*> argv{"velmora-test"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    std::ostringstream out;
    std::ostringstream err;
    // Made anew for each row, so a value found in it afterwards was stored by this one call.
    WindowOptions options;
    EXPECT_EQ(AnswerCommandLine(static_cast<int>(argv.size()), argv.data(), kProgram, out, err, &options), c.exitCode);
    EXPECT_EQ(options.archive, c.archive);
    EXPECT_EQ(err.str(), c.err);
    EXPECT_EQ(options.settingsFile, c.settingsFile);
    EXPECT_EQ(options.settingsFileArgument, c.settingsFileArgument);
}

// Takes only the value, not the whole argument: --archive=mysql:x is reported as mysql:x. A
// missing value is reported through Refusal instead.
std::string BadArchive(const std::string& value)
{
    return "velmora-test: nieprawidłowe archiwum „" + value
           + "”: podaj off, sqlite:PLIK lub postgresql:POŁĄCZENIE\nUżycie: velmora-test [--help | --version]\n"
             "Opis: velmora-test --help\n";
}

// A file name is accepted once, and not after --help: in HelpWithFile the name is refused and
// settingsFile stays empty.
INSTANTIATE_TEST_SUITE_P(
    Arguments, WindowOptionsTest,
    ::testing::Values(
        OptionCase{"None", {}, std::nullopt, std::nullopt, ""},
        OptionCase{"Sqlite", {"--archive", "sqlite:/tmp/a.sqlite"}, std::nullopt, "sqlite:/tmp/a.sqlite", ""},
        OptionCase{"Joined", {"--archive=postgresql:service=warsztat"}, std::nullopt, "postgresql:service=warsztat", ""},
        OptionCase{"Off", {"--archive", "off"}, std::nullopt, "off", ""},
        OptionCase{"NoValue", {"--archive"}, kUsageExitCode, std::nullopt, Refusal("--archive")},
        OptionCase{"EmptyPath", {"--archive", "sqlite:"}, kUsageExitCode, std::nullopt, BadArchive("sqlite:")},
        OptionCase{"UnknownKind", {"--archive=mysql:x"}, kUsageExitCode, std::nullopt, BadArchive("mysql:x")},
        OptionCase{"Twice", {"--archive", "off", "--archive", "off"}, kUsageExitCode, "off", Refusal("--archive")},
        OptionCase{"OtherOption", {"--archive", "off", "--verbose"}, kUsageExitCode, "off", Refusal("--verbose")},
        // A settings file, as Explorer and the desktop entry name one, before or after --archive.
        OptionCase{"SettingsFile", {"C:\\Auta\\Kowalski.alm"}, std::nullopt, std::nullopt, "", "C:\\Auta\\Kowalski.alm", 1},
        OptionCase{"FileThenArchive", {"a.alm", "--archive", "off"}, std::nullopt, "off", "", "a.alm", 1},
        OptionCase{"ArchiveThenFile", {"--archive=off", "b.alm"}, std::nullopt, "off", "", "b.alm", 2},
        OptionCase{"TwoFiles", {"a.alm", "b.alm"}, kUsageExitCode, std::nullopt, Refusal("b.alm"), "a.alm", 1},
        OptionCase{"FileThenUnknown", {"a.alm", "-x"}, kUsageExitCode, std::nullopt, Refusal("-x"), "a.alm", 1},
        OptionCase{"HelpWithFile", {"--help", "a.alm"}, kUsageExitCode, std::nullopt, Refusal("a.alm")}),
    [](const ::testing::TestParamInfo<OptionCase>& info) { return std::string(info.param.name); });

// The windowed programs' --lang: pl or en, once, in either spelling, beside the other options.
struct LanguageCase {
    const char* name;
    std::vector<const char*> arguments;
    std::optional<int> exitCode;
    // As with the archive, a language taken before the refused argument is still expected here.
    std::optional<std::string> language;
    std::string err;
};

class WindowLanguageTest : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(WindowLanguageTest, TakesTheLanguage)
{
    const LanguageCase& c = GetParam();
    std::vector<const char*> argv{"velmora-test"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    std::ostringstream out;
    std::ostringstream err;
    WindowOptions options;
    EXPECT_EQ(AnswerCommandLine(static_cast<int>(argv.size()), argv.data(), kProgram, out, err, &options), c.exitCode);
    EXPECT_EQ(options.language, c.language);
    EXPECT_EQ(err.str(), c.err);
    // No row of this suite asks for help or the version, so nothing may reach the output stream,
    // whether the language is taken or refused.
    EXPECT_EQ(out.str(), "");
}

std::string BadLanguage(const std::string& value)
{
    return "velmora-test: nieznany język „" + value
           + "”: podaj pl albo en\nUżycie: velmora-test [--help | --version]\nOpis: velmora-test --help\n";
}

// The value is matched by case, so EN is refused, and the option's name must match in full:
// --language is an unknown argument, not --lang with something after it.
INSTANTIATE_TEST_SUITE_P(
    Arguments, WindowLanguageTest,
    ::testing::Values(
        LanguageCase{"English", {"--lang", "en"}, std::nullopt, "en", ""},
        LanguageCase{"PolishJoined", {"--lang=pl"}, std::nullopt, "pl", ""},
        LanguageCase{"WithArchiveAndFile", {"a.alm", "--lang", "en", "--archive", "off"}, std::nullopt, "en", ""},
        LanguageCase{"NoValue", {"--lang"}, kUsageExitCode, std::nullopt, Refusal("--lang")},
        LanguageCase{"Unknown", {"--lang", "de"}, kUsageExitCode, std::nullopt, BadLanguage("de")},
        LanguageCase{"UpperCase", {"--lang=EN"}, kUsageExitCode, std::nullopt, BadLanguage("EN")},
        LanguageCase{"Twice", {"--lang", "en", "--lang=pl"}, kUsageExitCode, "en", Refusal("--lang=pl")},
        LanguageCase{"NotAPrefix", {"--language", "en"}, kUsageExitCode, std::nullopt, Refusal("--language")}),
    [](const ::testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora
