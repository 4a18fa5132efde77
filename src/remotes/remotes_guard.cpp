#include "remotes/remotes_guard.h"

#include "link/command_report.h"
#include "link/link.h"
#include "monitor/status_report.h"
#include "platform/dialogs.h"
#include "remotes/remotes_context.h"
#include "remotes/remotes_texts.h"
#include "remotes/remotes_view.h"

namespace velmora {

GuardResult GuardRemotesOperation(const RemotesContext& c, const QString& armedStatus, const QString& armedBox)
{
    if (!c.link.sendCommand(CMD_STATUS)) {
        c.view.showStatus(remotes_texts::kReadError, StatusTone::Error);
        return GuardResult::NoAnswer;
    }
    if (c.unitState.armed) {
        c.view.showStatus(armedStatus, StatusTone::Error);
        c.dialogs.message(Dialogs::Icon::Warning, kWarningTitle, armedBox);
        return GuardResult::Armed;
    }
    return GuardResult::Passed;
}

}  // namespace velmora
