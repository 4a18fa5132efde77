/*
 * Answers the command line first, and creates the QApplication and runs the main window only when
 * that gives no exit code. The window gets the system clock and the HID backend, and its archive,
 * settings file and language come from the parsed options.
 */
#include "app/run_main_window.h"
#include "hid/hidapi_backend.h"
#include "platform/console_output.h"
#include "platform/time_source.h"
#include "startup/command_line.h"

#include <QApplication>

#include <sstream>

namespace {

constexpr velmora::ProgramDescription kProgram{
    "velmora",
    "Velmora: obsługa serwisowa centrali alarmowej podłączonej do USB (programowanie, podgląd,\n"
    "piloty i tokeny, historia zdarzeń). Uruchomiony bez argumentów otwiera okno programu.",
    "[--help | --version] [--archive ARCHIWUM] [PLIK.alm]",
    velmora::kArchiveOptionHelp,
    velmora::kWindowFilesNote};

}  // namespace

int main(int argc, char** argv)
{
    velmora::WindowOptions options;
    std::ostringstream out;
    std::ostringstream err;
    // The test is whether a code came back, not its value, so a code of 0 also ends the run here,
    // with the collected text written out.
    if (const auto exitCode = velmora::AnswerCommandLine(argc, argv, kProgram, out, err, &options)) {
        velmora::WriteStandard(velmora::StandardStream::Output, out.str());
        velmora::WriteStandard(velmora::StandardStream::Error, err.str());
        return *exitCode;
    }
    const QString archive = QString::fromStdString(options.archive.value_or(std::string()));
    QApplication app(argc, argv);
    const QString settingsFile = velmora::SettingsFileArgument(options);
    velmora::SystemTimeSource time;
    velmora::hid::HidapiBackend backend;
    return velmora::RunMainWindow(app, time, backend, {}, archive, velmora::ArchiveDefault::Workshop, 0, settingsFile,
        QString::fromStdString(options.language.value_or(std::string())));
}
