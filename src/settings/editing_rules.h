#pragma once

#include "settings/settings.h"

#include <QSet>
#include <QString>

namespace velmora {

// What the check-box rules of the pages do when switches change, for settings edited as data:
// turning sequential control on ticks the short-circuit box and chooses the 250 ms item,
// turning it off unticks the box and leaves no item; turning a lock on chooses authorisation
// by code (and for the anti-hijack lock door switch 1 alone), turning it off leaves no item;
// one of the two anti-hijack triggers stays ticked. Settings named in given are the user's
// own and are left as they are.
Settings WithEditingRules(const Settings& before, Settings after, const QSet<QString>& given);

}  // namespace velmora
