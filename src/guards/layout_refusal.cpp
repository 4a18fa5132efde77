#include "guards/layout_refusal.h"

#include "settings/memory_map.h"
#include "platform/dialogs.h"

#include <QCoreApplication>

namespace velmora {

LayoutRefusalTexts NoLayoutTexts(const MemoryMap& map, const QString& notPossible)
{
    const QString version = QString::fromStdString(map.selectedFirmware());
    const QString named
        = version.isEmpty() ? QCoreApplication::translate("velmora::LayoutRefusal", "bez numeru wersji") : version;
    return {
        QCoreApplication::translate("velmora::LayoutRefusal",
                                    "Nieznany układ pamięci centrali (oprogramowanie %1)!\n%2")
            .arg(named, notPossible),
        QCoreApplication::translate("velmora::LayoutRefusal", "Nieznany układ pamięci (%1). %2.")
            .arg(named, notPossible),
    };
}

std::optional<Refusal> LayoutRefusal(const MemoryMap& map, const QString& notPossible)
{
    if (map.placesSelectedUnit())
        return std::nullopt;
    const LayoutRefusalTexts texts = NoLayoutTexts(map, notPossible);
    return Refusal{UnitOutcome::NoLayout, texts.box, texts.status, true};
}

UnitConditions ConditionsOf(bool answered, const UnitState& state)
{
    return {answered, state.armed, state.service, state.antiTheftUnauthorised, state.antiHijackUnauthorised};
}

std::optional<Refusal> StateRefusal(UnitOperation operation, bool answered, const UnitState& state)
{
    const std::optional<UnitRefusal> refusal = JudgeOperation(operation, ConditionsOf(answered, state));
    if (!refusal)
        return std::nullopt;
    return RefusalValue(*refusal);
}

Refusal CodesRefusal(const CodeRefusal& refusal)
{
    return {UnitOutcome::CodesRefused, CodeRefusalText(refusal.reason), QString(), true};
}

void ShowRefusal(const Refusal& refusal, Dialogs& dialogs, const ShowStatusFn& showStatus)
{
    const bool box = !refusal.box.isEmpty();
    if (box && refusal.boxFirst)
        dialogs.message(Dialogs::Icon::Warning, kWarningTitle, refusal.box);
    if (!refusal.status.isEmpty())
        showStatus(refusal.status, StatusTone::Error);
    if (box && !refusal.boxFirst)
        dialogs.message(Dialogs::Icon::Warning, kWarningTitle, refusal.box);
}

bool RefuseWithoutLayout(const MemoryMap& map, const QString& notPossible, Dialogs& dialogs,
                         const ShowStatusFn& showStatus)
{
    const std::optional<Refusal> refusal = LayoutRefusal(map, notPossible);
    if (refusal)
        ShowRefusal(*refusal, dialogs, showStatus);
    return refusal.has_value();
}

std::optional<UnitOutcome> RefuseByState(UnitOperation operation, bool answered, const UnitState& state,
                                         Dialogs& dialogs, const ShowStatusFn& showStatus)
{
    const std::optional<Refusal> refusal = StateRefusal(operation, answered, state);
    if (!refusal)
        return std::nullopt;
    ShowRefusal(*refusal, dialogs, showStatus);
    return refusal->id;
}

}  // namespace velmora
