#pragma once

#include "settings/settings.h"

#include <QObject>

namespace velmora {

struct SettingsControls;

// The pages' side of editing: which control shows which setting, what the pages show for given
// settings, and what a user's change of a control asks of the settings model. A change by the
// user becomes one edit (ApplyEdit), and the pages then show its result; no control runs a rule
// of its own.
class PageEditing : public QObject {
    Q_OBJECT
public:
    explicit PageEditing(SettingsControls& controls, QObject* parent = nullptr);

    // Puts the settings into the controls (ticks, items, numbers with their edits' ranges, codes)
    // and enables the controls of the settings that are live. Remotes' scenario is not shown here.
    void show(const Settings& settings);

    // What the controls show; remotes.scenario is left as in a new Settings.
    Settings collect() const;

private:
    // The user changed a control: before is what the pages held before the change.
    void edited(const Settings& before, QAnyStringView id, const SettingValue& value);
    // Shows s; after an edit of the setting edited (null for none).
    void showAll(const Settings& s, QAnyStringView edited);
    void showPulsePairs(const Settings& s);
    void showEnabled(const Settings& s);

    SettingsControls& c_;
    bool showing_ = false;
};

}  // namespace velmora
