/*
 * Sends CMD_STATUS before the refusal check, so that the check reads a unitState refreshed by the
 * reply; on any outcome but Done, GuardedTeach stops.
 */
#include "remotes/remotes_guard.h"

#include "config/layout_refusal.h"
#include "link/command_report.h"
#include "link/link.h"
#include "remotes/remotes_context.h"
#include "remotes/remotes_view.h"

namespace velmora {

UnitOutcome GuardRemotesOperation(const RemotesContext& c, UnitOperation operation)
{
    const bool answered = c.link.sendCommand(CMD_STATUS);
    // A request without an answer is judged here too, through answered.
    if (const auto refused = RefuseByState(operation, answered, c.unitState, c.dialogs,
                                           [&c](const QString& text, StatusTone tone) { c.view.showStatus(text, tone); }))
        return *refused;
    return UnitOutcome::Done;
}

}  // namespace velmora
