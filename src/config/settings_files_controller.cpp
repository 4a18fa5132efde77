#include "config/settings_files_controller.h"

#include "platform/dialogs.h"
#include "settings/device_image.h"
#include "settings/file_layout.h"

#include <QCoreApplication>

#include <utility>

namespace velmora {

namespace {

QString openTitle()
{
    return QCoreApplication::translate("velmora::SettingsFilesController", "Otwórz plik z ustawieniami");
}

QString saveTitle()
{
    return QCoreApplication::translate("velmora::SettingsFilesController", "Zapisz plik z ustawieniami");
}

// Pairs of a caption and its patterns, separated by '|'.
QString filter()
{
    return QCoreApplication::translate("velmora::SettingsFilesController",
                                       "Pliki ustawień alarmu|*.alm|Wszystkie pliki|*.*");
}

} // namespace

const QString SettingsFilesController::kInitialName = QStringLiteral(".alm");

SettingsFilesController::SettingsFilesController(DeviceImage& image, Dialogs& dialogs, Decode decode, Encode encode)
    : image_(image), dialogs_(dialogs), decode_(std::move(decode)), encode_(std::move(encode))
{
}

void SettingsFilesController::actionOpeAlarmSettingsExecute()
{
    FileDialogRequest request;
    request.title = openTitle();
    request.filter = filter();
    request.directory = openFolder_;
    request.fileName = openName_;
    const QString path = dialogs_.openFileName(request);
    if (path.isEmpty())
        return;
    openFile(path);
}

void SettingsFilesController::openFile(const QString& path)
{
    // Like any file dialog, it offers the file last chosen next time.
    openName_ = path;

    const DeviceImage held = image_;
    const LoadResult result = load_(path, image_);
    if (result.outcome == LoadOutcome::NotLoaded) {
        dialogs_.message(Dialogs::Icon::Error, kErrorTitle, result.error);
        return;
    }
    if (result.outcome == LoadOutcome::WrongSize) {
        // Not a settings file at all: nothing of it goes into the image or onto the pages.
        dialogs_.message(Dialogs::Icon::Warning, kWarningTitle, result.error);
        return;
    }
    if (unitMap_)
        image_ = ImageFromFile(image_, held, *unitMap_);
    // Whatever was read is in the image by now, so the pages show it before any error.
    decode_(false);
    if (result.outcome == LoadOutcome::ReadFailed)
        dialogs_.message(Dialogs::Icon::Error, kErrorTitle, result.error);
}

void SettingsFilesController::actionSaveAlarmSettingsExecute()
{
    FileDialogRequest request;
    request.title = saveTitle();
    request.filter = filter();
    request.directory = saveFolder_;
    request.fileName = saveName_;
    request.defaultSuffix = kInitialName;
    request.confirmOverwrite = true;
    // The dialog proposes the file last saved; a cancelled save forgets it.
    saveName_ = kInitialName;
    const QString path = dialogs_.saveFileName(request);
    if (path.isEmpty())
        return;
    saveName_ = path;

    if (!encode_())
        return;
    QString error;
    if (!SaveSettingsFile(path, unitMap_ ? ImageForFile(image_, *unitMap_) : image_, &error))
        dialogs_.message(Dialogs::Icon::Error, kErrorTitle, error);
}

}  // namespace velmora
