// The application with an emulated unit plugged in: for trying Velmora, training and
// demonstrations without the hardware.
#include "app/run_main_window.h"
#include "emulator/emulated_backend.h"
#include "emulator/emulated_unit.h"
#include "platform/time_source.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    velmora::SystemTimeSource time;
    velmora::emulator::EmulatedBackend backend;
    velmora::emulator::EmulatedUnit unit(time, QStringLiteral("V1.61"));
    unit.setReplyLatencyMs(4);  // about what a real unit on full-speed USB takes
    backend.plug(unit);
    return velmora::RunMainWindow(app, time, backend);
}
