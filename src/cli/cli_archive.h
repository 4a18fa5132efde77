#pragma once

#include "archive/archive_entry.h"
#include "archive/archive_location.h"
#include "cli/cli_options.h"
#include "guards/unit_guard.h"
#include "settings/settings_text.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace velmora {
class TimeSource;
class UnitSession;
namespace archive {
class Recorder;
}
}  // namespace velmora

namespace velmora::cli {

struct CliEnvironment;

// The archive command: what it takes and its help (the first line is its usage).
extern const char kArchiveOptions[];
extern const char kArchiveHelp[];

// The archive of this run: --archive, else VELMORA_ARCHIVE, else Velmora.ini's [ARCHIWUM] BAZA,
// else the SQLite file in the user's data folder (none when the run was given no data folder);
// nullopt with *error for the user when the text given is not one.
std::optional<archive::Location> ArchiveLocation(const Arguments& args, const CliEnvironment& env, QString* error);

// What the command line records of one run, on the archive's own thread; warnings of a
// failing archive go to standard error once the run is over. Only an entry kept nowhere
// changes the exit code.
// The recorder tells what it has to say while the run waits for it at the end.
class CliRecording {
public:
    CliRecording(std::optional<archive::Location> location, QString station, const TimeSource& time,
                 QTextStream& out, QTextStream& err);
    ~CliRecording();
    CliRecording(const CliRecording&) = delete;
    CliRecording& operator=(const CliRecording&) = delete;

    bool on() const;
    // The entries the session tells of, each passed through keep first, which may change it
    // or drop it (false).
    void listen(UnitSession& unit, std::function<bool(archive::Entry&)> keep);
    void record(archive::Entry entry);

    // A read by the command: the connection's read of the whole image, recorded as a read once
    // the command has done what it read it for.
    void listenForRead(UnitSession& unit);
    void recordRead(const QString& outcome);
    // Waits, within a bounded time, until what was recorded is stored (before a file that
    // shows the operation takes its name); false when it was not.
    bool store();
    // Zapis: the session's entries of writes, as it tells of them.
    void listenForWrite(UnitSession& unit);

    // Waits, within a bounded time, until what was recorded is stored; tells the warnings, and
    // the car a read unit is known from ("Znana instalacja: ..."). Returns how many entries
    // could be kept nowhere (neither in the archive nor where they wait for its server): they
    // are lost when the run ends, and the run says so.
    int finish();

private:
    std::optional<archive::Location> location_;
    QString station_;
    const TimeSource& time_;
    QTextStream& out_;
    QTextStream& err_;
    std::unique_ptr<archive::Recorder> recorder_;
    std::optional<archive::Entry> connectionRead_;
    QStringList warnings_;
    QStringList known_;
    int recorded_ = 0;  // entries handed to the recorder
    int kept_ = 0;      // of them, those it kept (in the archive or where they wait for its server)
};

// What the archive's commands need of the command line's runner: its unit, its files and its
// way of telling changes and refusals.
struct UnitAccess {
    std::function<std::unique_ptr<UnitSession>()> session;
    std::function<int(UnitSession&)> connectAndEnter;
    std::function<int(UnitOutcome)> exitFor;
    std::function<int(const UnitSession&, UnitOutcome)> writeExit;
    std::function<bool(const UnitSession&, const QString& notPossible)> refusedWithoutLayout;
    std::function<int(const QString& output, const QStringList& inputs)> refusedOutput;
    std::function<int(const QString& path, const QByteArray& data)> saveFile;
    std::function<void(const std::vector<SettingChange>&)> printChanges;
    std::function<int(const QString& why)> usage;
};

// velmora-cli archive list|show|diff|export|restore|backup|import|setup.
int RunArchive(const Arguments& args, CliEnvironment& env, const UnitAccess& unit, CliRecording& recording);

}  // namespace velmora::cli
