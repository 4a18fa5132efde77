#pragma once

#include "settings/settings.h"

#include <cstdint>
#include <functional>

class QWidget;

namespace velmora {

class DeviceImage;
class Dialogs;
class MemoryMap;
class PageEditing;
struct SettingsControls;

// What decoding and encoding need from the pages they do not own: the remotes page (its
// rows and the scenario radio group) and the history page. Hooks left empty do nothing;
// scenarioSecond then counts as "first scenario".
struct CodecHooks {
    std::function<void()> listRemotesAndTokens;
    std::function<void(bool item1)> setScenarioSecond;  // item 0, or item 1 when true
    std::function<bool()> scenarioSecond;               // item 1 chosen
    std::function<void()> listHistory;
    // What the image held, before the pages show it (and bring numbers into their ranges).
    std::function<void(const Settings&)> decoded;
};

// The two directions between DeviceImage and programming pages 1 to 7; the pages show what
// PageEditing puts into their controls.
class ImageCodec {
public:
    ImageCodec(SettingsControls& controls, PageEditing& editing, DeviceImage& image, const MemoryMap& map,
               QWidget* codesPage);

    void setHooks(CodecHooks hooks) { hooks_ = std::move(hooks); }
    // Where the code refusals are shown; without it they are refused silently.
    void setDialogs(Dialogs* dialogs) { dialogs_ = dialogs; }

    // Shows DeviceImage on the pages; the event list is rebuilt only when asked.
    void DecodeImage(bool rebuildEventList);

    // Puts the numbers (each that differs from its field, with its copy), the option boxes, the
    // scenario and the four codes into DeviceImage. Returns false, after telling the user and
    // putting the focus on the code at fault, when two codes are equal or one is "00000"; the
    // codes are then not written.
    bool EncodeImage();
    // The same for settings collected from the pages earlier.
    bool EncodeImage(const Settings& s);

    // Shows settings on the pages as they are, once brought into the pages' ranges, and puts a
    // number shown into DeviceImage where its field holds another.
    void showSettings(const Settings& settings);
    // What the pages show now.
    Settings collectSettings() const;

private:
    SettingsControls& c_;
    PageEditing& editing_;
    DeviceImage& image_;
    const MemoryMap& map_;
    QWidget* codesPage_;
    CodecHooks hooks_;
    Dialogs* dialogs_ = nullptr;
};

}  // namespace velmora
