#pragma once

#include <QString>

namespace velmora {

struct RemotesContext;

enum class GuardResult { NoLayout, NoAnswer, Armed, Passed };

// Asks the unit for a fresh status and lets the operation go on unless the unit is armed (the
// service state does not stop it). A unit that does not answer gets the read error; an
// armed one gets armedStatus (both errors) and then the warning box armedBox.
GuardResult GuardRemotesOperation(const RemotesContext& context, const QString& armedStatus, const QString& armedBox);

}  // namespace velmora
