/*
 * Decides whether programming mode may be entered and switches the view into it.
 * ProgrammingRefusal returns the first obstacle it meets, or nothing. EnterProgrammingMode either
 * shows that obstacle and returns its id, or opens the mode.
 */
#include "access/programming_gate.h"

#include "access/password_scrambler.h"
#include "guards/layout_refusal.h"
#include "monitor/status_report.h"
#include "platform/dialogs.h"

#include <QCoreApplication>

namespace velmora {

std::optional<Refusal> ProgrammingRefusal(const std::function<bool()>& sendStatus, const UnitState& unitState,
                                          const QString& typed, const QByteArray& storedPassword)
{
    // Has to run before StateRefusal: unitState is a reference, so the last check reads what this
    // report refreshed. Without an answer neither the password nor the state is judged.
    if (!sendStatus())
        return RefusalValue(*RefusalOf(UnitOperation::EnterProgramming, UnitCondition::NoAnswer));
    // The password is judged before the unit's state: a wrong password on a refused unit gets
    // the password message alone.
    if (!PasswordMatches(storedPassword, typed))
        return Refusal{UnitOutcome::WrongPassword, QCoreApplication::translate("velmora::ProgrammingGate", "Hasło niepoprawne."), QString(), true};
    return StateRefusal(UnitOperation::EnterProgramming, true, unitState);
}

UnitOutcome EnterProgrammingMode(const std::function<bool()>& sendStatus, const UnitState& unitState,
                                 const QString& typed, const QByteArray& storedPassword, Dialogs& dialogs,
                                 ProgrammingGateView& view)
{
    if (const std::optional<Refusal> refusal = ProgrammingRefusal(sendStatus, unitState, typed, storedPassword)) {
        ShowRefusal(*refusal, dialogs, [&view](const QString& text, StatusTone tone) { view.showStatus(text, tone); });
        return refusal->id;
    }
    view.enterProgrammingMode();
    // The empty text replaces what an earlier refused attempt left in the status.
    view.showStatus(QString(), StatusTone::Information);
    return UnitOutcome::Done;
}

}  // namespace velmora
