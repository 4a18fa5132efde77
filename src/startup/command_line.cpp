/*
 * Turns a program's arguments into help, version or refusal text, or into options for its window.
 * Help and version go to out with exit code 0, refusals go to err with kUsageExitCode, and an
 * empty result tells the caller to carry on. The overload that takes options hands a command line
 * that is empty or starts with help or version to the simpler one, and parses the rest itself from
 * left to right, stopping at the first mistake.
 */
#include "startup/command_line.h"

#include "velmora/install_layout.h"

namespace velmora {

namespace {

bool IsHelp(std::string_view argument)
{
    return argument == "--help" || argument == "-h";
}

bool IsVersion(std::string_view argument)
{
    return argument == "--version";
}

std::string UsageLine(const ProgramDescription& program)
{
    return "Użycie: " + std::string(program.name) + ' ' + std::string(program.usage) + '\n';
}

bool IsArchiveValue(std::string_view value)
{
    // The value must be longer than the prefix, so a bare "sqlite:" is refused. Only the form is
    // checked here, not whether the archive can be opened.
    const auto startsWith = [value](std::string_view prefix) {
        return value.size() > prefix.size() && value.substr(0, prefix.size()) == prefix;
    };
    return value == "off" || startsWith("sqlite:") || startsWith("postgresql:");
}

}  // namespace

std::string HelpText(const ProgramDescription& program)
{
    std::string text = UsageLine(program);
    text += '\n';
    text += program.summary;
    if (!program.notes.empty()) {
        text += "\n\n";
        text += program.notes;
    }
    text += "\n\nOpcje:\n";
    text += "  -h, --help     wyświetla ten opis i kończy działanie\n";
    text += "  --version      wyświetla wersję programu i kończy działanie\n";
    text += program.options;
    return text;
}

std::string VersionText(const ProgramDescription& program)
{
    return std::string(program.name) + ' ' + install::kVersion + '\n';
}

std::string RefusalText(const ProgramDescription& program, std::string_view argument)
{
    return std::string(program.name) + ": nieznany argument „" + std::string(argument) + "”\n" + UsageLine(program)
           + "Opis: " + std::string(program.name) + " --help\n";
}

std::optional<int> AnswerCommandLine(int argc, const char* const* argv, const ProgramDescription& program,
                                     std::ostream& out, std::ostream& err)
{
    if (argc <= 1)
        return std::nullopt;
    // Exactly one argument is understood; anything more is a mistake worth saying so.
    const std::string_view argument = argv[1];
    if (argc == 2 && IsHelp(argument)) {
        out << HelpText(program);
        return 0;
    }
    if (argc == 2 && IsVersion(argument)) {
        out << VersionText(program);
        return 0;
    }
    // With --help or --version first, this point is reached only when argc is above 2, so argv[2]
    // exists. "--help x" is refused naming x, the argument that was not expected.
    const bool firstUnderstood = IsHelp(argument) || IsVersion(argument);
    err << RefusalText(program, firstUnderstood ? std::string_view(argv[2]) : argument);
    return kUsageExitCode;
}

// options should arrive empty, since a value already in it counts as a repeat and is refused.
// After a refusal it may still hold what was read before the mistake.
std::optional<int> AnswerCommandLine(int argc, const char* const* argv, const ProgramDescription& program,
                                     std::ostream& out, std::ostream& err, WindowOptions* options)
{
    // Help and version are recognised in first place only: "--lang en --help" goes on to the loop
    // and is refused there.
    if (!options || argc <= 1 || IsHelp(argv[1]) || IsVersion(argv[1]))
        return AnswerCommandLine(argc, argv, program, out, err);
    constexpr std::string_view kArchive = "--archive";
    constexpr std::string_view kLanguage = "--lang";
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == kLanguage || argument.substr(0, kLanguage.size() + 1) == "--lang=") {
            // The joined form takes the text after "--lang="; the separate form moves i onto its
            // value, so that the loop does not read it again as a settings file. A trailing --lang
            // gives no value and is refused.
            const std::optional<std::string_view> value =
                argument != kLanguage ? std::optional(argument.substr(kLanguage.size() + 1))
                : i + 1 < argc        ? std::optional(std::string_view(argv[++i]))
                                      : std::nullopt;
            if (!value || options->language) {
                err << RefusalText(program, argument);
                return kUsageExitCode;
            }
            if (*value != "pl" && *value != "en") {
                err << std::string(program.name) << ": nieznany język „" << *value << "”: podaj pl albo en\n"
                    << UsageLine(program) << "Opis: " << program.name << " --help\n";
                return kUsageExitCode;
            }
            options->language = std::string(*value);
            continue;
        }
        // An empty argument fails this test, gets no archive value below and is refused.
        if (!argument.empty() && argument.front() != '-') {
            if (options->settingsFile) {
                err << RefusalText(program, argument);
                return kUsageExitCode;
            }
            options->settingsFile = std::string(argument);
            options->settingsFileArgument = i;
            continue;
        }
        std::optional<std::string_view> value;
        if (argument == kArchive && i + 1 < argc)
            value = argv[++i];
        else if (argument.size() > kArchive.size() && argument.substr(0, kArchive.size() + 1) == "--archive=")
            value = argument.substr(kArchive.size() + 1);
        // Unknown options end here too, as neither form above gives them a value. "--archive="
        // does pass, with an empty value that IsArchiveValue then refuses.
        if (!value || options->archive) {
            err << RefusalText(program, argument);
            return kUsageExitCode;
        }
        if (!IsArchiveValue(*value)) {
            err << std::string(program.name) << ": nieprawidłowe archiwum „" << *value
                << "”: podaj off, sqlite:PLIK lub postgresql:POŁĄCZENIE\n"
                << UsageLine(program) << "Opis: " << program.name << " --help\n";
            return kUsageExitCode;
        }
        options->archive = std::string(*value);
    }
    return std::nullopt;
}

}  // namespace velmora
