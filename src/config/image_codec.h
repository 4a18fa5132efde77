#pragma once

#include <cstdint>
#include <functional>

class QWidget;

namespace velmora {

class CheckBoxRules;
class DeviceImage;
class Dialogs;
class MemoryMap;
class SpinEditRules;
struct OptionControls;
struct SettingsControls;

// What decoding and encoding need from the pages they do not own: the remotes page (its
// rows and the scenario radio group) and the history page. Hooks left empty do nothing;
// scenarioSecond then counts as "first scenario".
struct CodecHooks {
    std::function<void()> listRemotesAndTokens;
    std::function<void(bool item1)> setScenarioSecond;  // item 0, or item 1 when true
    std::function<bool()> scenarioSecond;               // item 1 chosen
    std::function<void()> listHistory;
};

// The two directions between DeviceImage and programming pages 1 to 7. Values go into the
// controls through their ordinary setters, so the editing rules run as for the user.
class ImageCodec {
public:
    ImageCodec(SettingsControls& controls, SpinEditRules& spinRules, CheckBoxRules& boxRules, DeviceImage& image,
               const MemoryMap& map, QWidget* codesPage);

    void setHooks(CodecHooks hooks) { hooks_ = std::move(hooks); }
    // Where the code refusals are shown; without it they are refused silently.
    void setDialogs(Dialogs* dialogs) { dialogs_ = dialogs; }

    // Shows DeviceImage on the pages; the event list is rebuilt only when asked.
    void DecodeImage(bool rebuildEventList);
    void DecodeOptionFlags();

    // Puts the option boxes, the scenario and the four codes into DeviceImage. Returns false,
    // after telling the user and putting the focus on the code at fault, when two codes are
    // equal or one is "00000"; the codes are then not written.
    bool EncodeImage();
    void EncodeOptionFlags();

    // What the option controls show now.
    OptionControls optionControls() const;

private:
    void showOptions(const OptionControls& shown);

    SettingsControls& c_;
    SpinEditRules& spinRules_;
    CheckBoxRules& boxRules_;
    DeviceImage& image_;
    const MemoryMap& map_;
    QWidget* codesPage_;
    CodecHooks hooks_;
    Dialogs* dialogs_ = nullptr;
};

}  // namespace velmora
