#include "app/command_line.h"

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
    // Appended as it stands, so program.options has to bring its own line ends.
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
    // When the first argument is understood, control gets here only with a second one present, so
    // argv[2] is valid: "--help foo" is refused for "foo".
    const bool firstUnderstood = IsHelp(argument) || IsVersion(argument);
    err << RefusalText(program, firstUnderstood ? std::string_view(argv[2]) : argument);
    return kUsageExitCode;
}

}  // namespace velmora
