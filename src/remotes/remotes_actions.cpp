/*
 * Maps each page 7 action to a guarded operation and a record kind: the Program actions teach,
 * which erases the table first, while the Kasowanie actions erase without teaching.
 */
#include "remotes/remotes_actions.h"

#include "remotes/erase_records.h"
#include "remotes/teach_records.h"

namespace velmora {

UnitOutcome RemotesActions::actionProgramPilotExecute()
{
    return GuardedTeach(context_, RecordKind::Remote);
}

UnitOutcome RemotesActions::actionProgramTokenExecute()
{
    return GuardedTeach(context_, RecordKind::Token);
}

UnitOutcome RemotesActions::actionKasowaniePilotExecute()
{
    return GuardedErase(context_, RecordKind::Remote);
}

UnitOutcome RemotesActions::actionKasowanieTokenExecute()
{
    return GuardedErase(context_, RecordKind::Token);
}

}  // namespace velmora
