#pragma once

#include "settings/settings.h"

#include <QObject>

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

class QCheckBox;
class QWidget;

namespace velmora {

class CodeEdit;
class RadioGroup;
class SpinEdit;
struct SettingsControls;

// The pages' side of editing: what the pages show for given settings, and what a user's change
// of a control asks of the settings model. A change by the user becomes one edit (ApplyEdit),
// and the pages then show its result; no control runs a rule of its own. The controls are found
// on the pages by the setting each was placed for (PlaceSetting), and each is enabled while its
// setting is live (LiveSettings; widgets that go with a setting: EnableWithSetting).
class PageEditing : public QObject {
    Q_OBJECT
public:
    PageEditing(SettingsControls& controls, const std::vector<QWidget*>& pages, QObject* parent = nullptr);

    // Puts the settings into the controls (ticks, items, numbers with their edits' ranges, codes)
    // and enables the controls of the settings that are live.
    void show(const Settings& settings);

    // What the controls show; a setting without a control on these pages (the remotes'
    // scenario) is left as in a new Settings.
    Settings collect() const;

private:
    struct ItemBox {
        std::size_t index;
        int item;
        QCheckBox* box;
    };

    // The user changed a control: before is what the pages held before the change.
    void edited(const Settings& before, std::size_t index, const SettingValue& value);
    // Shows s; after an edit of the setting at edited (none: a setting shown whole).
    void showAll(const Settings& s, std::optional<std::size_t> edited);
    void showItemBoxes(const Settings& s, std::optional<std::size_t> edited);
    void showPulsePairs(const Settings& s);
    void showEnabled(const Settings& s);

    SettingsControls& c_;
    std::vector<std::pair<std::size_t, CodeEdit*>> codes_;
    std::vector<std::pair<std::size_t, SpinEdit*>> numbers_;
    std::vector<std::pair<std::size_t, QCheckBox*>> switches_;
    std::vector<std::pair<std::size_t, RadioGroup*>> choices_;
    std::vector<ItemBox> itemBoxes_;
    // Every control and every widget enabled with a setting, by that setting's index: what
    // showEnabled enables while the setting is live.
    std::vector<std::pair<std::size_t, QWidget*>> enabledWith_;
    bool showing_ = false;
};

}  // namespace velmora
