// The application with an emulated unit plugged in, and beside it the panel that works the
// unit by hand: for trying Velmora, training and demonstrations without the hardware.
#include "app/command_line.h"
#include "app/run_main_window.h"
#include "emulator/emulated_backend.h"
#include "emulator/emulated_unit.h"
#include "emulator/panel/unit_panel.h"
#include "platform/time_source.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

#include <iostream>

namespace {

constexpr velmora::ProgramDescription kProgram{
    "velmora-demo",
    "Velmora z emulowaną centralą alarmową (oprogramowanie V1.61) podłączoną przy starcie:\n"
    "do nauki i pokazów bez urządzenia. Uruchomiony bez argumentów otwiera okno programu.",
    "[--help | --version]",
    "",
    velmora::kWindowFilesNote};

}  // namespace

int main(int argc, char** argv)
{
    if (const auto exitCode = velmora::AnswerCommandLine(argc, argv, kProgram, std::cout, std::cerr))
        return *exitCode;
    QApplication app(argc, argv);
    velmora::SystemTimeSource time;
    velmora::emulator::EmulatedBackend backend;
    velmora::emulator::EmulatedUnit unit(time, QStringLiteral("V1.61"));
    unit.setReplyLatencyMs(4);  // about what a real unit on full-speed USB takes
    backend.plug(unit);
    return velmora::RunMainWindow(app, time, backend, [&](QWidget& window, velmora::Dialogs& dialogs) {
        // A window of the main window's own: closing the main window ends the program.
        auto* panel = new velmora::emulator::UnitPanel(unit, backend, time, dialogs, &window);
        panel->setWindowFlag(Qt::Window);
        panel->adjustSize();
        // To the right of the main window where the screen has room, otherwise to its left.
        const QRect frame = window.frameGeometry();
        const QRect screen = window.screen() ? window.screen()->availableGeometry() : QRect();
        int x = frame.right() + 8;
        if (screen.isValid() && x + panel->width() > screen.right())
            x = std::max(screen.left(), frame.left() - panel->width() - 8);
        panel->move(x, frame.top());
        panel->show();
    });
}
