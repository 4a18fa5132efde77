#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

namespace velmora::cli {

// The firmware versions an emulated unit can have.
QStringList EmulatedVersions();

// Where the units come from: real hardware, or one emulated unit, which may keep its state in a
// file of the virtual unit panel.
struct Emulation {
    bool on = false;
    QString version;       // given with --emulated=VERSION; empty: the state file's, else the default
    QString stateFile;     // --emulated-state FILE; empty: the unit starts from the factory each run
};

// A command line taken apart. Options that take a value take it as --name VALUE or --name=VALUE.
struct Arguments {
    QString command;
    QStringList operands;
    QSet<QString> flags;  // the options without a value, --help included
    QString device;
    // The other options that take a value (--archive, the archive's search), by name.
    QHash<QString, QString> values;
    Emulation emulation;
};

// Splits the command line; false with *error (for the user) when an option is unknown, lacks
// its value, or names an emulated firmware there is none of.
bool ParseArguments(const QStringList& arguments, Arguments* args, QString* error);

// --version answers only alone, as in the windowed programs: asked when it is among the
// arguments; refusal, for the user, when something else is given with it.
struct VersionRequest {
    bool asked = false;
    QString refusal;
};
VersionRequest AskedForVersion(const QStringList& arguments);

// The options of the program, as its help lists them.
QString OptionsHelp();
// What every command's help ends with: the exit codes.
QString ExitCodesHelp();

// An option as the help of a command lists it ("--device" for --device=PATH).
QString OptionName(const QString& argument);

}  // namespace velmora::cli
