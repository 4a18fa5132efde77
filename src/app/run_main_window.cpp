#include "app/run_main_window.h"

#include "app/app_context.h"
#include "app/main_window.h"
#include "app/texts.h"
#include "platform/dialogs.h"

#include <QApplication>
#include <QDir>

namespace velmora {

int RunMainWindow(QApplication& app, TimeSource& time, hid::HidBackend& backend,
                  const std::function<void(QWidget& mainWindow, Dialogs& dialogs)>& alongside)
{
    QApplication::setApplicationName(texts::kAppTitle);
    QApplication::setApplicationDisplayName(texts::kAppTitle);

    QtDialogs dialogs;
    AppContext context{time, dialogs, backend,
                       QDir::toNativeSeparators(QApplication::applicationDirPath() + QDir::separator())};
    MainWindow window(context);
    dialogs.setParent(&window);
    if (!window.formCreate())
        return 1;
    if (alongside)
        alongside(window, dialogs);
    return app.exec();
}

}  // namespace velmora
