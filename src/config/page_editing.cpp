#include "config/page_editing.h"

#include "config/code_edit.h"
#include "config/page_widgets.h"
#include "config/radio_group.h"
#include "config/settings_controls.h"
#include "config/spin_edit.h"
#include "settings/editing_rules.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include <algorithm>

namespace velmora {

namespace {

// Also the minimum of both edits of a pair that is present, so the arrows cannot take a number to
// 0; a pair is removed through its box.
constexpr int kShortestExtraPulseMs = 200;

// An extra pulse pair, its presence box, and the box that must be ticked before it.
struct PulsePair {
    // A pointer to member lets the table be constant; it is resolved against the actual controls
    // with c_.*p.box.
    QCheckBox* SettingsControls::*box;
    int pause;
    int pulse;
};

// The order matters: showEnabled() takes entry 1, the first extra locking pulse, to decide whether
// the box of entry 2 is enabled.
constexpr PulsePair kPulsePairs[] = {
    {&SettingsControls::extraUnlock, SPIN_UNLOCK_B1, SPIN_UNLOCK_C1},
    {&SettingsControls::extraLock1, SPIN_LOCK_B2, SPIN_LOCK_C2},
    {&SettingsControls::extraLock2, SPIN_LOCK_D2, SPIN_LOCK_E2},
};

int shown(const Settings& s, int editIndex)
{
    return std::get<int>(s.value(SettingIndexOfSpinEdit(editIndex)));
}

bool present(const Settings& s, const PulsePair& p)
{
    // Both numbers must be nonzero: a pause of 300 with a pulse of 0 counts as no pair.
    return shown(s, p.pause) != 0 && shown(s, p.pulse) != 0;
}

}  // namespace

PageEditing::PageEditing(SettingsControls& controls, const std::vector<QWidget*>& pages, QObject* parent)
    : QObject(parent), c_(controls)
{
    for (QWidget* page : pages) {
        for (QWidget* w : page->findChildren<QWidget*>()) {
            if (const QVariant with = w->property(kSettingLiveProperty); with.isValid())
                enabledWith_.emplace_back(SettingIndex(with.toString()), w);
            const QVariant id = w->property(kSettingIdProperty);
            if (!id.isValid())
                continue;
            const std::size_t index = SettingIndex(id.toString());
            enabledWith_.emplace_back(index, w);
            if (auto* code = qobject_cast<CodeEdit*>(w))
                codes_.emplace_back(index, code);
            else if (auto* spin = qobject_cast<SpinEdit*>(w))
                numbers_.emplace_back(index, spin);
            else if (auto* group = qobject_cast<RadioGroup*>(w))
                choices_.emplace_back(index, group);
            else if (auto* box = qobject_cast<QCheckBox*>(w); box && w->property(kSettingItemProperty).isValid())
                itemBoxes_.push_back({index, w->property(kSettingItemProperty).toInt(), box});
            else if (box)
                switches_.emplace_back(index, box);
        }
    }

    for (const auto& [index, box] : switches_) {
        connect(box, &QCheckBox::toggled, this, [this, index = index](bool ticked) {
            Settings before = collect();
            before.set(index, !ticked);
            edited(before, index, ticked);
        });
    }
    for (const auto& [index, group] : choices_) {
        for (int i = 0; i < group->count(); ++i) {
            connect(group->item(i), &QRadioButton::toggled, this, [this, index = index, i](bool chosen) {
                if (chosen)
                    edited(collect(), index, i);
            });
        }
    }
    // Ticking the box of an item chooses it; unticking it changes nothing (the box ticks itself
    // again), since one of the boxes is always ticked.
    for (const ItemBox& b : itemBoxes_) {
        connect(b.box, &QCheckBox::toggled, this,
                [this, index = b.index, item = b.item](bool) { edited(collect(), index, item); });
    }
    for (const auto& [index, edit] : numbers_) {
        connect(edit, &QSpinBox::valueChanged, this,
                [this, index = index](int value) { edited(collect(), index, value); });
    }
    // A presence box ticked gives the pulse that is 0 its shortest length; unticked, both are 0.
    for (const PulsePair& p : kPulsePairs) {
        const int pause = p.pause;
        const int pulse = p.pulse;
        connect(c_.*p.box, &QCheckBox::toggled, this, [this, pause, pulse](bool ticked) {
            const Settings before = collect();
            if (!ticked) {
                edited(before, SettingIndexOfSpinEdit(pause), 0);
                return;
            }
            const int zero = shown(before, pause) == 0 ? pause : pulse;
            edited(before, SettingIndexOfSpinEdit(zero), kShortestExtraPulseMs);
        });
    }
    // Before the first show the pages are enabled for what their controls start with.
    showEnabled(collect());
}

void PageEditing::edited(const Settings& before, std::size_t index, const SettingValue& value)
{
    // Writing to a control emits the same signals as a user's change; without this check each
    // write would start an edit from half-updated pages.
    if (showing_)
        return;
    showAll(ApplyEdit(before, index, value), index);
}

void PageEditing::show(const Settings& s)
{
    showAll(s, std::nullopt);
}

void PageEditing::showAll(const Settings& s, std::optional<std::size_t> edited)
{
    // The earlier value is restored at the end, so a nested call would not lift the guard of the
    // outer one.
    const bool wasShowing = showing_;
    showing_ = true;
    for (const auto& [index, code] : codes_)
        code->setText(std::get<QString>(s.value(index)));
    // Must come before the numbers, because a spin box clamps to its range: with a minimum of 200
    // still in force, a setting of 0 would be shown as 200.
    showPulsePairs(s);
    for (const auto& [index, edit] : numbers_)
        edit->setValue(std::get<int>(s.value(index)));
    for (const auto& [index, box] : switches_)
        box->setChecked(std::get<bool>(s.value(index)));
    for (const auto& [index, group] : choices_)
        group->setItemIndex(std::get<int>(s.value(index)));
    showItemBoxes(s, edited);
    showEnabled(s);
    showing_ = wasShowing;
}

void PageEditing::showItemBoxes(const Settings& s, std::optional<std::size_t> edited)
{
    std::vector<std::size_t> settings;
    for (const ItemBox& b : itemBoxes_) {
        if (std::find(settings.begin(), settings.end(), b.index) == settings.end())
            settings.push_back(b.index);
    }
    for (std::size_t index : settings) {
        const int chosen = std::get<int>(s.value(index));
        // The boxes the pages start with, none ticked, stay so until the setting is shown or
        // edited.
        bool untouched = true;
        for (const ItemBox& b : itemBoxes_)
            untouched = untouched && (b.index != index || !b.box->isChecked());
        // An edit elsewhere does not tick the box of item 0 by itself. Nothing is lost, since
        // collect() reads a choice without a ticked box as item 0. With no edited setting, as from
        // show(), the box is ticked.
        if (edited && *edited != index && untouched && chosen == 0)
            continue;
        // The others are unticked before the chosen one is ticked, so that two are never
        // ticked at once.
        for (const ItemBox& b : itemBoxes_) {
            if (b.index == index && b.item != chosen)
                b.box->setChecked(false);
        }
        for (const ItemBox& b : itemBoxes_) {
            if (b.index == index && b.item == chosen)
                b.box->setChecked(true);
        }
    }
}

void PageEditing::showPulsePairs(const Settings& s)
{
    // A pair that comes or goes passes through what its box's ticking or unticking gives (its
    // pulses raised to the shortest, or both 0), as the numbers shown go into the image as they
    // change.
    for (const PulsePair& p : kPulsePairs) {
        const bool on = present(s, p);
        QCheckBox* box = c_.*p.box;
        for (int i : {p.pause, p.pulse}) {
            SpinEdit* edit = c_.spinEdit(i);
            // Raising the minimum makes the spin box lift a lower value to 200 at once. In the
            // other direction the minimum has to fall first, or setValue(0) would be clamped back
            // to 200.
            if (on && !box->isChecked()) {
                edit->setMinimum(kShortestExtraPulseMs);
            } else if (!on && box->isChecked()) {
                edit->setMinimum(0);
                edit->setValue(0);
            }
            // Needed when the box already agrees with the settings, as after the user has just
            // ticked it and neither branch above ran.
            edit->setMinimum(on ? kShortestExtraPulseMs : 0);
        }
        // Set after both edits, because the loop compares the box's old state with the new one for
        // the pause and again for the pulse.
        box->setChecked(on);
    }
}

void PageEditing::showEnabled(const Settings& s)
{
    const std::vector<bool> live = LiveSettings(s);
    for (const auto& [index, widget] : enabledWith_)
        widget->setEnabled(live[index]);
}

Settings PageEditing::collect() const
{
    Settings s;
    for (const auto& [index, code] : codes_)
        s.set(index, code->text());
    for (const auto& [index, edit] : numbers_)
        s.set(index, edit->value());
    for (const auto& [index, box] : switches_)
        s.set(index, box->isChecked());
    for (const auto& [index, group] : choices_)
        s.set(index, group->itemIndex());
    // A choice shown by a box per item: the first item unless another's box is ticked.
    for (const ItemBox& b : itemBoxes_) {
        // Two passes, so that the order of the boxes does not matter: in a single pass, an item 0
        // met after a ticked item 2 would overwrite it with 0. While a newly ticked box and that
        // of item 0 are both ticked, the other item wins.
        if (b.item == 0)
            s.set(b.index, 0);
    }
    for (const ItemBox& b : itemBoxes_) {
        if (b.item != 0 && b.box->isChecked())
            s.set(b.index, b.item);
    }
    return s;
}

}  // namespace velmora
