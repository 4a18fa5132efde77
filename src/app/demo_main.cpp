// The application with an emulated unit plugged in: for trying Velmora, training and
// demonstrations without the hardware.
#include "app/app_context.h"
#include "app/main_window.h"
#include "app/texts.h"
#include "emulator/emulated_backend.h"
#include "emulator/emulated_unit.h"
#include "platform/dialogs.h"
#include "platform/time_source.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(velmora::texts::kAppTitle);
    QApplication::setApplicationDisplayName(velmora::texts::kAppTitle);

    velmora::SystemTimeSource time;
    velmora::QtDialogs dialogs;
    velmora::emulator::EmulatedBackend backend;
    velmora::emulator::EmulatedUnit unit(time, QStringLiteral("V1.61"));
    unit.setReplyLatencyMs(4);  // about what a real unit on full-speed USB takes
    backend.plug(unit);

    velmora::AppContext context{time, dialogs, backend,
                                QDir::toNativeSeparators(QApplication::applicationDirPath() + QDir::separator())};
    velmora::MainWindow window(context);
    dialogs.setParent(&window);
    if (!window.formCreate())
        return 1;
    return app.exec();
}
