#pragma once

#include "cli/cli.h"
#include "cli/cli_archive.h"
#include "cli/cli_edit.h"
#include "cli/console_dialogs.h"
#include "hid/hid_controller.h"
#include "link/connection.h"
#include "session/unit_session.h"
#include "settings/firmware_profile.h"
#include "settings/settings.h"
#include "settings/settings_text.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::cli {

// Settings files carry no firmware version: they are read by the one layout there is.
inline const std::string_view kFileLayout = SettingsFileFirmware().version;

// One run of the command line: each command is a method; what several share (choosing and
// entering the unit, files, exit codes, the list of changes) is kept here once.
class Runner {
public:
    Runner(const Arguments& args, CliEnvironment& env, CliRecording& recording)
        : args_(args), env_(env), out_(env.out), err_(env.err), dialogs_(env.err), controller_(env.backend),
          recording_(recording)
    {
    }

    int list();
    int info();
    int remotes();
    int read();
    int write();
    int show();
    int diff();
    int set();
    int apply();
    int history();
    int report();
    int archive();

private:
    int usage(const QString& why)
    {
        err_ << why << Qt::endl
             << QCoreApplication::translate("velmora-cli", "Pomoc: velmora-cli %1 --help").arg(args_.command) << Qt::endl;
        return kUsage;
    }

    std::vector<hid::DeviceInfo> units() const
    {
        std::vector<hid::DeviceInfo> found;
        for (const hid::DeviceInfo& info : controller_.devices()) {
            if (info.product == kUnitProduct && info.manufacturer == kUnitManufacturer)
                found.push_back(info);
        }
        return found;
    }

    // The unit to work with: the one asked for, or the only one plugged in.
    int choose(std::string* path);
    int connect(UnitSession& unit, const std::string& path);
    // The chosen unit connected; with its programmer password entered.
    int connectChosen(UnitSession& unit);
    int enter(UnitSession& unit);
    int connectAndEnter(UnitSession& unit);
    int writeTo(const std::string& path, const DeviceImage& file, QString* summary);
    // Settings of a file (the layout of files) or of the unit (password asked).
    // As the pages show them, or (held) as a read leaves them for the comparison with the pages.
    int settingsOf(const QString& source, std::unique_ptr<UnitSession>& unit, Settings* settings, bool held = false);
    int loadFile(const QString& path, DeviceImage& image);
    // Refuses an output that would replace one of the command's inputs or what is not a
    // regular file.
    int refusedOutput(const QString& output, const QStringList& inputs);
    int saveFile(const QString& path, const QByteArray& data, const std::function<void()>& beforeName = {});
    // 128 + the signal that asked the run to stop, told with what was left undone; 0 when none did.
    int stopped(const QString& undone);
    int noUnitPlugged();
    // Refuses, with the window's box, what needs the layout of a unit whose firmware has none.
    bool refusedWithoutLayout(const UnitSession& unit, const QString& notPossible);
    static int exitFor(UnitOutcome result);
    // How a write ended; one that stopped part way also says that the unit's memory is not known.
    int writeExit(const UnitSession& unit, UnitOutcome result);
    // Status lines on the terminal: failures as the window says them (the command tells the rest).
    UnitSession::StatusFn statusLines();
    UnitSession::OpenFailureFn openFailures();
    void printChanges(const std::vector<SettingChange>& changes);
    // Edits the settings of a file and saves it, or refuses the edit and leaves the file.
    int editFile(const QString& path, const std::function<FileEdit(const Settings&)>& edit);

    const Arguments& args_;
    CliEnvironment& env_;
    QTextStream& out_;
    QTextStream& err_;
    ConsoleDialogs dialogs_;
    hid::HidController controller_;
    std::optional<QByteArray> storedPassword_;
    std::optional<QString> typedPassword_;
    CliRecording& recording_;
};

}  // namespace velmora::cli
