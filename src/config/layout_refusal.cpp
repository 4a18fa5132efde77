/*
 * Decides whether an operation on the unit must be refused, and tells the user through a warning
 * box and the status line. One check asks whether the memory map places the unit, the other judges
 * the unit's reported state; both report through the caller's dialogs and status function.
 */
#include "config/layout_refusal.h"

#include "settings/memory_map.h"
#include "platform/dialogs.h"

namespace velmora {

LayoutRefusalTexts NoLayoutTexts(const MemoryMap& map, const QString& notPossible)
{
    const QString version = QString::fromStdString(map.selectedFirmware());
    // An empty version would leave a gap in the sentence, so words take its place.
    const QString named = version.isEmpty() ? QStringLiteral("bez numeru wersji") : version;
    return {
        QStringLiteral("Nieznany układ pamięci centrali (oprogramowanie %1)!\n%2").arg(named, notPossible),
        QStringLiteral("Nieznany układ pamięci (%1). %2.").arg(named, notPossible),
    };
}

bool RefuseWithoutLayout(const MemoryMap& map, const QString& notPossible, Dialogs& dialogs,
                         const ShowStatusFn& showStatus)
{
    if (map.placesSelectedUnit())
        return false;
    const LayoutRefusalTexts texts = NoLayoutTexts(map, notPossible);
    dialogs.message(Dialogs::Icon::Warning, kWarningTitle, texts.box);
    showStatus(texts.status, StatusTone::Error);
    return true;
}

void ShowRefusal(const UnitRefusal& refusal, Dialogs& dialogs, const ShowStatusFn& showStatus)
{
    // A refusal without box text shows only its status line; otherwise boxFirst decides which
    // comes first.
    const bool box = !refusal.box.isEmpty();
    if (box && refusal.boxFirst)
        dialogs.message(Dialogs::Icon::Warning, kWarningTitle, refusal.box);
    showStatus(refusal.status, StatusTone::Error);
    if (box && !refusal.boxFirst)
        dialogs.message(Dialogs::Icon::Warning, kWarningTitle, refusal.box);
}

UnitConditions ConditionsOf(bool answered, const UnitState& state)
{
    // The values are matched by position, so their order must follow the fields of UnitConditions.
    return {answered, state.armed, state.service, state.antiTheftUnauthorised, state.antiHijackUnauthorised};
}

std::optional<UnitOutcome> RefuseByState(UnitOperation operation, bool answered, const UnitState& state,
                                         Dialogs& dialogs, const ShowStatusFn& showStatus)
{
    // An empty result means the caller may go on; otherwise the refusal has already been shown.
    const std::optional<UnitRefusal> refusal = JudgeOperation(operation, ConditionsOf(answered, state));
    if (!refusal)
        return std::nullopt;
    ShowRefusal(*refusal, dialogs, showStatus);
    return OutcomeOf(refusal->condition);
}

}  // namespace velmora
