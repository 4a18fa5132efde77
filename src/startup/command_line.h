#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace velmora {

// What a Velmora executable says about itself on its command line.
struct ProgramDescription {
    std::string_view name;      // the executable's name, e.g. "velmora"
    std::string_view summary;   // what it is for, one or two sentences
    std::string_view usage;     // the arguments after the name, e.g. "[--help | --version]"
    std::string_view options;   // lines describing options beyond --help and --version (may be empty)
    std::string_view notes = {};  // a paragraph after the summary (may be empty)
};

// Where the windowed programs keep their files, for their help.
inline constexpr std::string_view kWindowFilesNote =
    "Velmora.ini i Tarnopas.bin leżą w folderze programu, a gdy nie można w nim zapisywać,\n"
    "w folderze konfiguracji użytkownika ($XDG_CONFIG_HOME/Velmora, zwykle ~/.config/Velmora).";

std::string HelpText(const ProgramDescription& program);
std::string VersionText(const ProgramDescription& program);

// The answer to an argument the program does not take: a short reason and the usage line.
std::string RefusalText(const ProgramDescription& program, std::string_view argument);

// Exit code of a refused command line, as scripts expect of a usage error.
inline constexpr int kUsageExitCode = 2;

// For the windowed programs, which take no arguments: answers --help and --version and
// refuses anything else, before anything needs a display. Returns the exit code when the
// program is to end here, nothing when it is to open its window.
std::optional<int> AnswerCommandLine(int argc, const char* const* argv, const ProgramDescription& program,
                                     std::ostream& out, std::ostream& err);

// What the windowed programs take beyond --help and --version.
struct WindowOptions {
    // --archive VALUE or --archive=VALUE: "off", "sqlite:PATH" or "postgresql:CONNINFO"; the
    // archive of this run, in place of VELMORA_ARCHIVE and Velmora.ini.
    std::optional<std::string> archive;
    // A settings file (*.alm) named on its own (as Explorer and the desktop entry open one), to
    // be loaded into the window as its "Otwórz" loads a chosen file; settingsFileArgument is its
    // place in argv (the window takes the name from the system's own arguments there, which on
    // Windows hold what the code page of argv cannot).
    std::optional<std::string> settingsFile;
    int settingsFileArgument = 0;
    // --lang pl|en or --lang=pl|en: the language of this run, in place of Velmora.ini's and the
    // system's.
    std::optional<std::string> language;
};

// The help's lines for --archive and the settings file.
inline constexpr std::string_view kArchiveOptionHelp =
    "  --archive off|sqlite:PLIK|postgresql:POŁĄCZENIE\n"
    "                 archiwum serwisowe tego uruchomienia (zamiast VELMORA_ARCHIVE i Velmora.ini)\n"
    "  --lang pl|en   język programu (zamiast JEZYK w Velmora.ini i języka systemu)\n"
    "  PLIK.alm       plik z ustawieniami wczytywany po otwarciu okna (jak przyciskiem Otwórz)\n";

// As above, and takes the options the windowed programs understand into *options.
std::optional<int> AnswerCommandLine(int argc, const char* const* argv, const ProgramDescription& program,
                                     std::ostream& out, std::ostream& err, WindowOptions* options);

}  // namespace velmora
