#pragma once

#include "settings/settings.h"

#include <QSet>
#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

namespace velmora {

class DeviceImage;
class MemoryMap;

// What the programming pages make of one edit by the user: the setting at index takes value,
// and the pages' rules run as they do for the click, the step or the typing:
// - a switch that turns on or off runs its box's rule: sequential control ticks (and holds)
//   "short detection off" and chooses the 250 ms item, or unticks it and leaves no item; a lock
//   chooses authorisation by code (the anti-hijack lock door switch 1 alone), or leaves no item
//   (the anti-hijack triggers are unticked in turn, and the last one ticks itself again);
// - an anti-hijack trigger unticked beside an unticked partner ticks itself again;
// - a choice whose owning switch is off, and "no item" for any choice, change nothing (the
//   radio items are disabled, and a chosen item cannot be unchosen);
// - "short detection off" changes nothing while sequential control holds it;
// - a pulse of an extra pair (B1/C1, B2/C2, D2/E2) given a length ticks the pair's presence box
//   first when it is not ticked, which raises both pulses to 200 ms (D2/E2 need B2/C2 present
//   first, and ticking it raises those); given 0 it unticks the box, which sets both to 0 (and
//   unticking B2/C2 takes D2/E2 with it);
// - a door switch's polarity is the box ticked (ticking one unticks the other);
// - anything else takes the value as it is. A number is assumed in its page's range.
Settings ApplyEdit(const Settings& before, std::size_t index, const SettingValue& value);

// Several edits at once, as a script gives them: the settings named in changed take their
// values from edited, one by one in the order of SettingTable() (page by page, top to bottom).
// A value that a later rule changed back is given once more in a second and a third round, as a
// user unticks a box again once its partner is ticked. The result is what the pages end with;
// it may still differ from edited where the rules do not allow the combination (see
// EditRefusalOf).
Settings ApplyEdits(const Settings& before, const Settings& edited, const QSet<QString>& changed);

// Whether each setting (by its index in SettingTable()) can be edited on the pages for these
// settings: its control is enabled.
std::vector<bool> LiveSettings(const Settings& settings);
bool IsLive(const Settings& settings, QAnyStringView id);

// A refusal for the user: the setting at fault and why, in a sentence that names the rule.
struct EditRefusal {
    std::size_t index;
    QString text;
};

// The first setting named in given that the pages' rules did not leave at its value in edited,
// with the rule that stood in the way.
std::optional<EditRefusal> EditRefusalOf(const Settings& edited, const Settings& after,
                                         const QSet<QString>& given);

// Settings the pages cannot show as they are: a choice beside its owning switch, a number
// outside its page's range, a third lock pulse without the second.
std::optional<EditRefusal> ShowRefusalOf(const Settings& settings);

// Why the settings cannot be written as they are: settings the pages cannot show
// (ShowRefusalOf), then the codes the window refuses (two equal codes, a code of "00000"),
// with the window's own words.
std::optional<EditRefusal> WriteRefusalOf(const Settings& settings);

// Puts the settings into the image as EncodeSettings does, or refuses them, writing nothing:
// settings the pages cannot show (ShowRefusalOf), then the codes the window refuses (two equal
// codes, a code of "00000"), with the window's own words.
std::optional<EditRefusal> EncodeChecked(const Settings& settings, DeviceImage& image, const MemoryMap& map);

}  // namespace velmora
