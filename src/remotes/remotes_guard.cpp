/*
 * Decides whether the records may be changed and shows the reason if not. RemotesRefusal finds the
 * reason, and GuardRemotesOperation displays it and reduces it to an outcome.
 */
#include "remotes/remotes_guard.h"

#include "guards/layout_refusal.h"
#include "link/command_report.h"
#include "link/link.h"
#include "remotes/remotes_context.h"
#include "remotes/remotes_view.h"

namespace velmora {

std::optional<Refusal> RemotesRefusal(const RemotesContext& c, UnitOperation operation, const QString& noLayout)
{
    if (std::optional<Refusal> refusal = LayoutRefusal(c.map, noLayout))
        return refusal;
    // The query has to come before StateRefusal, which judges the unit state that the reply
    // refreshes. A map refused above sends no command.
    const bool answered = c.link.sendCommand(CMD_STATUS);
    return StateRefusal(operation, answered, c.unitState);
}

UnitOutcome GuardRemotesOperation(const RemotesContext& c, UnitOperation operation, const QString& noLayout)
{
    const std::optional<Refusal> refusal = RemotesRefusal(c, operation, noLayout);
    if (!refusal)
        return UnitOutcome::Done;
    ShowRefusal(*refusal, c.dialogs, [&c](const QString& text, StatusTone tone) { c.view.showStatus(text, tone); });
    return refusal->id;
}

}  // namespace velmora
