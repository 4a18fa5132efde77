#include "remotes/remotes_actions.h"

#include "remotes/erase_records.h"
#include "remotes/teach_records.h"

namespace velmora {

GuardResult RemotesActions::actionProgramPilotExecute()
{
    return GuardedTeach(context_, RecordKind::Remote);
}

GuardResult RemotesActions::actionProgramTokenExecute()
{
    return GuardedTeach(context_, RecordKind::Token);
}

GuardResult RemotesActions::actionKasowaniePilotExecute()
{
    return GuardedErase(context_, RecordKind::Remote);
}

GuardResult RemotesActions::actionKasowanieTokenExecute()
{
    return GuardedErase(context_, RecordKind::Token);
}

}  // namespace velmora
