#pragma once

#include "guards/status_tone.h"
#include "guards/unit_guard.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace velmora {

class Dialogs;
struct UnitState;

// What the gate asks of the main window.
class ProgrammingGateView {
public:
    virtual ~ProgrammingGateView() = default;

    virtual void showStatus(const QString& text, StatusTone tone) = 0;
    // ProgrammingMode on; the prompt gives way to the programming pages, "&1 Hasła" active, the
    // settings-file actions enabled.
    virtual void enterProgrammingMode() = 0;
};

// What stands in the way into ProgrammingMode, nothing when the way is open. A fresh status
// report is asked for first (sendStatus sends CMD_STATUS and returns whether its report came in
// time; unitState is the state that report refreshed); then the typed password is judged, before
// the unit's state, so a wrong password on a refused unit gives only the password's refusal.
std::optional<Refusal> ProgrammingRefusal(const std::function<bool()>& sendStatus, const UnitState& unitState,
                                          const QString& typed, const QByteArray& storedPassword);

// The way into ProgrammingMode, for the window. A fresh status report is asked for first (sendStatus sends
// CMD_STATUS and returns whether its report came in time; unitState is the state that report
// refreshed); then the typed password is judged, before the unit's state (ProgrammingRefusal).
// Each refusal shows its messages and leaves ProgrammingMode off; Done when the mode was entered.
UnitOutcome EnterProgrammingMode(const std::function<bool()>& sendStatus, const UnitState& unitState,
                                const QString& typed, const QByteArray& storedPassword, Dialogs& dialogs,
                                ProgrammingGateView& view);

}  // namespace velmora
