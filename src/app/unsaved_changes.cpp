#include "app/unsaved_changes.h"

#include "config/pending_changes.h"
#include "platform/dialogs.h"

#include <utility>

namespace velmora {

namespace {

QString notWritten(int count)
{
    return QStringLiteral("Zmienione ustawienia (%1) nie zostały zapisane w centrali.\n").arg(count);
}

}  // namespace

UnsavedChanges::UnsavedChanges(PendingChanges& pending, Dialogs& dialogs, std::function<bool()> canWrite,
                               std::function<UnitOutcome()> write)
    : pending_(pending), dialogs_(dialogs), canWrite_(std::move(canWrite)), write_(std::move(write))
{
}

bool UnsavedChanges::confirm(Leaving leaving)
{
    const int count = pending_.count();
    if (count == 0 && !pending_.uncertain())
        return true;
    // After a write that stopped part way, nobody knows which of the edits the unit has.
    QString text = pending_.uncertain() ? pending_.uncertainWhy() + QLatin1Char('\n') : notWritten(count);
    if (!canWrite_()) {
        text += leaving == Leaving::Close
                    ? QStringLiteral("Zapis wymaga podłączonej centrali i trybu programowania.\n"
                                     "Zamknąć program bez zapisu?")
                    : QStringLiteral("Odczyt zastąpi je ustawieniami z centrali. Odrzucić je?");
        return dialogs_.ask(Dialogs::Icon::Warning, kTitle, text, {kDiscard, kStay}) == 0;
    }
    if (pending_.uncertain() && leaving == Leaving::Close)
        text += QStringLiteral("Zapisać ustawienia ze stron do centrali przed zamknięciem programu?");
    else
        text += leaving == Leaving::Close ? QStringLiteral("Zapisać je do centrali przed zamknięciem programu?")
                                          : QStringLiteral("Odczyt zastąpi je ustawieniami z centrali.\n"
                                                           "Zapisać je najpierw do centrali?");
    switch (dialogs_.ask(Dialogs::Icon::Warning, kTitle, text, {kWrite, kDiscard, kStay})) {
    case 0:
        return write_() == UnitOutcome::Done;
    case 1:
        return true;
    default:
        return false;
    }
}

UnitOutcome UnsavedChanges::connectionRead(const std::function<UnitOutcome()>& read)
{
    return readKeeping(read, QStringLiteral("Po odłączeniu centrali zostały niezapisane zmiany ustawień (%1).\n"));
}

UnitOutcome UnsavedChanges::readAfterUnfinishedWrite(const std::function<UnitOutcome()>& read)
{
    return readKeeping(read, QStringLiteral("Centrala nie ma zmian ustawień (%1), które miał wprowadzić "
                                            "niedokończony zapis.\n"));
}

void UnsavedChanges::offerRead(const QString& why, const std::function<UnitOutcome()>& read)
{
    const QString text = why + QStringLiteral("\nOdczytać centralę teraz?");
    if (dialogs_.ask(Dialogs::Icon::Warning, kUnfinishedTitle, text, {kRead, kNotNow}) == 0)
        readAfterUnfinishedWrite(read);
}

void UnsavedChanges::offerReadForRestore(const QString& why, const std::function<UnitOutcome()>& read)
{
    const QString text = why + QStringLiteral("\nUstawienia centrali będą znane dopiero po odczycie. "
                                              "Odczytać centralę teraz (zmiany na stronach zostaną odrzucone)?");
    if (dialogs_.ask(Dialogs::Icon::Warning, kUnfinishedTitle, text, {kRead, kNotNow}) == 0)
        read();
}

UnitOutcome UnsavedChanges::readKeeping(const std::function<UnitOutcome()>& read, const QString& left)
{
    pending_.keepChanges();
    const int decodes = pending_.unitDecodes();
    const UnitOutcome result = read();
    // A value the unit turns out to hold (a write that got through in part) is no change.
    pending_.dropKeptTheUnitHolds();
    const int kept = pending_.keptCount();
    // Pages that were not refreshed still show the edits, as changes.
    if (kept == 0 || pending_.unitDecodes() == decodes) {
        pending_.forgetKept();
        return result;
    }
    const QString text = (left + QStringLiteral("Przywrócić je na strony jako zmiany do zapisu w tej centrali?")).arg(kept);
    if (dialogs_.ask(Dialogs::Icon::Warning, kTitle, text, {kDiscard, kPutBack}) == 1)
        pending_.putKeptBack();
    else
        pending_.forgetKept();
    return result;
}

}  // namespace velmora
