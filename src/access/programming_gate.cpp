#include "access/programming_gate.h"

#include "access/password_scrambler.h"
#include "monitor/status_report.h"
#include "platform/dialogs.h"

namespace velmora {

GateResult EnterProgrammingMode(const std::function<bool()>& sendStatus, const UnitState& unitState,
                                const QString& typed, const QByteArray& storedPassword, Dialogs& dialogs,
                                ProgrammingGateView& view)
{
    auto warn = [&dialogs](const QString& text) { dialogs.message(Dialogs::Icon::Warning, kWarningTitle, text); };

    if (!sendStatus()) {
        view.showStatus(QStringLiteral("Błąd odczytu z urządzenia"), StatusTone::Error);
        return GateResult::NoAnswer;
    }
    if (!PasswordMatches(storedPassword, typed)) {
        warn(QStringLiteral("Hasło niepoprawne."));
        return GateResult::WrongPassword;
    }
    // The armed and service refusals put the status text up before the box, the two locks
    // after it.
    if (unitState.armed) {
        view.showStatus(QStringLiteral("Alarm w stanie uzbrojonym. Tryb programowania niemożliwy."), StatusTone::Error);
        warn(QStringLiteral("Nie można wejść do trybu programatora,\n gdy alarm jest w stanie uzbrojonym."));
        return GateResult::Armed;
    }
    if (unitState.service) {
        view.showStatus(QStringLiteral("Alarm w stanie serwisowym. Tryb programowania niemożliwy."), StatusTone::Error);
        warn(QStringLiteral("Nie można wejść do trybu programatora,\n gdy alarm jest w stanie serwisowym."));
        return GateResult::Service;
    }
    if (unitState.antiTheftUnauthorised) {
        warn(QStringLiteral("Blokada antykradzieżowa nieautoryzowana!\nZapis nie jest możliwy\n"
                            "Autoryzuj blokadę antykradzieżową"));
        view.showStatus(QStringLiteral("Blokada antykradzieżowa nieautoryzowana. Zapis nie jest możliwy."), StatusTone::Error);
        return GateResult::AntiTheftLock;
    }
    if (unitState.antiHijackUnauthorised) {
        warn(QStringLiteral("Blokada antynapadowa nieautoryzowana!\nZapis nie jest możliwy\n"
                            "Autoryzuj blokadę antynapadową"));
        view.showStatus(QStringLiteral("Blokada antynapadowa nieautoryzowana. Zapis nie jest możliwy."), StatusTone::Error);
        return GateResult::AntiHijackLock;
    }

    view.enterProgrammingMode();
    view.showStatus(QString(), StatusTone::Information);
    return GateResult::Entered;
}

}  // namespace velmora
