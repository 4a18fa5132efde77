#include "app/app_context.h"
#include "app/main_window.h"
#include "app/texts.h"
#include "hid/hidapi_backend.h"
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
    velmora::hid::HidapiBackend backend;
    velmora::AppContext context{time, dialogs, backend,
                                QDir::toNativeSeparators(QApplication::applicationDirPath() + QDir::separator())};

    velmora::MainWindow window(context);
    dialogs.setParent(&window);
    if (!window.formCreate())
        return 1;
    return app.exec();
}
