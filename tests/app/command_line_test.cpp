/*
 * Runs AnswerCommandLine on a table of argument lists and compares its exit code and both output
 * streams with the expected texts. Each Case becomes one run of the test body, which puts the
 * program's name in front of the arguments as main would receive them. kHelp and Refusal spell out
 * the expected texts from the fields of kProgram, so a change there must be repeated in them.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace velmora {
namespace {

constexpr ProgramDescription kProgram{"velmora-test", "Program do prób.", "[--help | --version]",
                                      "  --proba        tylko w opisie\n", "Pliki: żadne."};

struct Case {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits or underscores.
    const char* name;
    std::vector<const char*> arguments;  // after the program's name
    // Empty when the command line calls for no answer; both streams then stay empty too.
    std::optional<int> exitCode;
    std::string out;
    std::string err;
};

class CommandLineTest : public ::testing::TestWithParam<Case> {};

TEST_P(CommandLineTest, AnswersOrRefuses)
{
    const Case& c = GetParam();
    // No null pointer is put at the end, so the called function has to go by the count.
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

std::string Refusal(const std::string& argument)
{
    return "velmora-test: nieznany argument „" + argument
           + "”\nUżycie: velmora-test [--help | --version]\nOpis: velmora-test --help\n";
}

// A refusal names the first argument that is not acceptable where it stands: in "--help --version"
// that is "--version", as "--help" is fine only alone. The output stream stays empty then, so no
// help text comes before the refusal.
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

}  // namespace
}  // namespace velmora
