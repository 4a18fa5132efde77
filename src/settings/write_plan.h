#pragma once

#include "settings/code_checks.h"
#include "settings/editing_rules.h"
#include "settings/settings.h"
#include "settings/settings_text.h"

#include <QString>

#include <optional>
#include <vector>

namespace velmora {

class DeviceImage;
class MemoryMap;

// What a write of the settings wanted does to a unit that holds others: every face that says
// what Zapis will change (the pages' list, the command line, the archive's differences) says
// it from this, so that they cannot disagree.
struct WritePlan {
    // The settings wanted that differ from those held, in the pages' order.
    std::vector<SettingChange> changes;
    // Why the settings wanted cannot be written as they are (settings the pages cannot show,
    // codes the window refuses); none when they can.
    std::optional<EditRefusal> refusal;

    bool changesNothing() const { return changes.empty(); }
    // "1 zmiana", "3 zmiany", "5 zmian"
    QString countText() const;
};

// held: what the unit holds, as read from it; wanted: what the write will send.
WritePlan PlanWrite(const Settings& held, const Settings& wanted);

// Puts the settings into the image the way Zapis sends them: numbers and options, then the
// codes unless the window refuses them (the refusal is returned and no code is put in). The
// one encoder of a write: the window's pages and the session both go through it.
std::optional<CodeRefusal> EncodeForWrite(const Settings& settings, DeviceImage& image, const MemoryMap& map);

}  // namespace velmora
