// The application with an emulated unit plugged in, and beside it the panel that works the
// unit by hand: for trying Velmora, training and demonstrations without the hardware.
#include "app/run_main_window.h"
#include "emulator/emulated_backend.h"
#include "emulator/emulated_unit.h"
#include "emulator/panel/panel_window.h"
#include "emulator/panel/unit_panel.h"
#include "platform/console_output.h"
#include "platform/dialogs.h"
#include "platform/time_source.h"
#include "settings/firmware_profile.h"
#include "startup/command_line.h"

#include <QApplication>
#include <QWidget>

#include <memory>
#include <sstream>
#include <string>

namespace {

// The unit plugged in is the newest firmware there is, and the help says which.
const std::string kSummary =
    "Velmora z emulowaną centralą alarmową (oprogramowanie " + std::string(velmora::NewestFirmware().version)
    + ") podłączoną przy starcie:\n"
      "do nauki i pokazów bez urządzenia. Uruchomiony bez argumentów otwiera okno programu.";

const velmora::ProgramDescription kProgram{
    "velmora-demo",
    kSummary,
    "[--help | --version] [--archive ARCHIWUM] [PLIK.alm]",
    velmora::kArchiveOptionHelp,
    velmora::kWindowFilesNote};

}  // namespace

int main(int argc, char** argv)
{
    velmora::WindowOptions options;
    std::ostringstream out;
    std::ostringstream err;
    if (const auto exitCode = velmora::AnswerCommandLine(argc, argv, kProgram, out, err, &options)) {
        velmora::WriteStandard(velmora::StandardStream::Output, out.str());
        velmora::WriteStandard(velmora::StandardStream::Error, err.str());
        return *exitCode;
    }
    const QString archive = QString::fromStdString(options.archive.value_or(std::string()));
    QApplication app(argc, argv);
    const QString settingsFile = velmora::SettingsFileArgument(options);
    velmora::SystemTimeSource time;
    velmora::emulator::EmulatedBackend backend;
    const std::string_view newest = velmora::NewestFirmware().version;
    velmora::emulator::EmulatedUnit unit(time, QString::fromLatin1(newest.data(), static_cast<qsizetype>(newest.size())));
    unit.setReplyLatencyMs(4);  // about what a real unit on full-speed USB takes
    backend.plug(unit);
    // The panel speaks the window's language.
    velmora::SetUpWindowLanguage(app, QString::fromStdString(options.language.value_or(std::string())));
    // The panel's file dialogs and boxes belong to the panel, not to the main window.
    velmora::QtDialogs panelDialogs;
    // Made first, so that the main window's first start knows how much room it takes.
    const std::unique_ptr<velmora::emulator::UnitPanel> panel(
        velmora::emulator::MakeUnitPanel(unit, backend, time, panelDialogs));
    panelDialogs.setParent(panel.get());
    return velmora::RunMainWindow(
        app, time, backend,
        [&](QWidget& window, velmora::Dialogs&) { velmora::emulator::ShowUnitPanelBeside(*panel, window); }, archive,
        velmora::ArchiveDefault::ThisRunOnly, panel->width() + velmora::emulator::kPanelGap, settingsFile,
        QString::fromStdString(options.language.value_or(std::string())));
}
