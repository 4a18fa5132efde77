/*
 * Decides whether the programming pages may open, by three checks in a fixed order: the unit
 * answers, the password matches, the unit's state permits it. The first check that fails ends the
 * attempt with its own outcome, and the view changes mode only after all three pass.
 */
#include "access/programming_gate.h"

#include "access/password_scrambler.h"
#include "config/layout_refusal.h"
#include "monitor/status_report.h"
#include "platform/dialogs.h"

namespace velmora {

UnitOutcome EnterProgrammingMode(const std::function<bool()>& sendStatus, const UnitState& unitState,
                                 const QString& typed, const QByteArray& storedPassword, Dialogs& dialogs,
                                 ProgrammingGateView& view)
{
    const auto show = [&view](const QString& text, StatusTone tone) { view.showStatus(text, tone); };
    if (!sendStatus()) {
        ShowRefusal(*RefusalOf(UnitOperation::EnterProgramming, UnitCondition::NoAnswer), dialogs, show);
        return UnitOutcome::NoAnswer;
    }
    // The password is judged before the unit's state: a wrong password on a refused unit gets
    // the password message alone.
    if (!PasswordMatches(storedPassword, typed)) {
        dialogs.message(Dialogs::Icon::Warning, kWarningTitle, QStringLiteral("Hasło niepoprawne."));
        return UnitOutcome::WrongPassword;
    }
    // unitState is a reference to what sendStatus() refreshed, so this check has to come after
    // that call.
    if (const auto refused = RefuseByState(UnitOperation::EnterProgramming, true, unitState, dialogs, show))
        return *refused;

    view.enterProgrammingMode();
    view.showStatus(QString(), StatusTone::Information);
    return UnitOutcome::Done;
}

}  // namespace velmora
