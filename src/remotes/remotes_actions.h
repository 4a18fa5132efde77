#pragma once

#include "remotes/remotes_context.h"
#include "remotes/remotes_guard.h"

namespace velmora {

// The four actions of page 7, each the guard and then its operation.
class RemotesActions {
public:
    explicit RemotesActions(const RemotesContext& context) : context_(context) {}

    // "&A Kasowanie/Programowanie" and "&B Kasowanie/Programowanie": erase, then teach.
    UnitOutcome actionProgramPilotExecute();
    UnitOutcome actionProgramTokenExecute();
    // The erase-only actions behind the hidden buttons.
    UnitOutcome actionKasowaniePilotExecute();
    UnitOutcome actionKasowanieTokenExecute();

private:
    RemotesContext context_;
};

}  // namespace velmora
