#pragma once

#include "settings/settings_file.h"

#include <QString>

#include <functional>
#include <utility>

namespace velmora {

class DeviceImage;
class Dialogs;
class MemoryMap;

// Saving DeviceImage to a settings file and loading it back, behind the open and save
// dialogs of the toolbar's first two buttons.
class SettingsFilesController {
public:
    using Decode = std::function<void(bool rebuildEventList)>;
    using Encode = std::function<bool()>;
    using Loader = std::function<LoadResult(const QString& path, DeviceImage& image)>;

    static const QString kInitialName;  // ".alm"

    SettingsFilesController(DeviceImage& image, Dialogs& dialogs, Decode decode, Encode encode);

    // The folders the dialogs start in, as the UI-state file keeps them. They stay as they were
    // read for the whole run and are written back so; within a run each dialog proposes its
    // file last chosen, and so opens in that file's folder.
    void setOpenFolder(const QString& folder) { openFolder_ = folder; }
    void setSaveFolder(const QString& folder) { saveFolder_ = folder; }
    const QString& openFolder() const { return openFolder_; }
    const QString& saveFolder() const { return saveFolder_; }

    // ActionOpeAlarmSettings: a chosen file replaces DeviceImage and is shown on the pages;
    // the event list keeps what it shows.
    void actionOpeAlarmSettingsExecute();
    // The same for a file named without the dialog (on the command line): read into DeviceImage
    // and shown, or refused with the same boxes.
    void openFile(const QString& path);
    // ActionSaveAlarmSettings: the pages are encoded and DeviceImage written to the chosen file.
    void actionSaveAlarmSettingsExecute();

    // Replaces how a file is read into the image (tests use it for failures a real file
    // cannot be made to show).
    void setLoader(Loader loader) { load_ = std::move(loader); }

    // The map that places the unit's memory in the image: files keep their settings at the
    // file layout, and are moved to and from the unit's places by it (ImageForFile).
    void placeUnitBy(const MemoryMap& map) { unitMap_ = &map; }

private:
    DeviceImage& image_;
    Dialogs& dialogs_;
    Decode decode_;
    Encode encode_;
    Loader load_ = LoadSettingsFile;
    const MemoryMap* unitMap_ = nullptr;
    QString openFolder_;
    QString saveFolder_;
    QString openName_ = kInitialName;
    QString saveName_ = kInitialName;
};

}  // namespace velmora
