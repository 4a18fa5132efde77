/*
 * Guards edited settings that the unit does not have yet, at two moments. Before the program
 * closes or a read replaces the pages, confirm() asks whether to write, discard or stay. Around a
 * read that follows a lost connection or an unfinished write, readKeeping() sets the edits aside,
 * lets the read run and then offers them back. PendingChanges holds the edits throughout; answers
 * from the dialogs are positions in the button list passed with the question.
 */
#include "app/unsaved_changes.h"

#include "config/pending_changes.h"
#include "platform/dialogs.h"

#include <utility>

namespace velmora {

namespace {

QString notWritten(int count)
{
    return UnsavedChanges::tr("Zmienione ustawienia (%1) nie zostały zapisane w centrali.\n").arg(count);
}

}  // namespace

// For the class's text constants, which are looked up by their own wording when a box is shown.
// The context must be this class's full name, as it is for tr().
QString UnsavedChanges::shown(const QString& text)
{
    return QCoreApplication::translate("velmora::UnsavedChanges", text.toUtf8().constData());
}

// pending and dialogs are kept as references and must outlive this object. Both functions are
// called without a check, so neither may be empty.
UnsavedChanges::UnsavedChanges(PendingChanges& pending, Dialogs& dialogs, std::function<bool()> canWrite,
                               std::function<UnitOutcome()> write)
    : pending_(pending), dialogs_(dialogs), canWrite_(std::move(canWrite)), write_(std::move(write))
{
}

// True means that the caller may go on with closing or reading.
bool UnsavedChanges::confirm(Leaving leaving)
{
    const int count = pending_.count();
    // A write that stopped part way needs the question even when the count is 0.
    if (count == 0 && !pending_.uncertain())
        return true;
    // After a write that stopped part way, nobody knows which of the edits the unit has.
    QString text = pending_.uncertain() ? pending_.uncertainWhy() + QLatin1Char('\n') : notWritten(count);
    // Asked anew each time, as the unit may have been disconnected since. Without it there is no
    // write button, so position 0 is Discard here, but Write in the question further down.
    if (!canWrite_()) {
        text += leaving == Leaving::Close
                    ? tr("Zapis wymaga podłączonej centrali i trybu programowania.\n"
                                     "Zamknąć program bez zapisu?")
                    : tr("Odczyt zastąpi je ustawieniami z centrali. Odrzucić je?");
        return dialogs_.ask(Dialogs::Icon::Warning, shown(kTitle), text, {shown(kDiscard), shown(kStay)}) == 0;
    }
    if (pending_.uncertain() && leaving == Leaving::Close)
        text += tr("Zapisać ustawienia ze stron do centrali przed zamknięciem programu?");
    else
        text += leaving == Leaving::Close ? tr("Zapisać je do centrali przed zamknięciem programu?")
                                          : tr("Odczyt zastąpi je ustawieniami z centrali.\n"
                                                           "Zapisać je najpierw do centrali?");
    // Choosing to write lets the caller go on only if the write ends in Done; after another
    // outcome the edits would be lost by leaving. An answer other than 0 or 1 stays.
    switch (dialogs_.ask(Dialogs::Icon::Warning, shown(kTitle), text, {shown(kWrite), shown(kDiscard), shown(kStay)})) {
    case 0:
        return write_() == UnitOutcome::Done;
    case 1:
        return true;
    default:
        return false;
    }
}

// The %1 stays open here, because the number of edits is known only after the read; readKeeping
// fills it in.
UnitOutcome UnsavedChanges::connectionRead(const std::function<UnitOutcome()>& read)
{
    return readKeeping(read, tr("Po odłączeniu centrali zostały niezapisane zmiany ustawień (%1).\n"));
}

UnitOutcome UnsavedChanges::readAfterUnfinishedWrite(const std::function<UnitOutcome()>& read)
{
    return readKeeping(read, tr("Centrala nie ma zmian ustawień (%1), które miał wprowadzić "
                                            "niedokończony zapis.\n"));
}

// Goes through readAfterUnfinishedWrite, so edits the unit lacks can still be put back afterwards.
void UnsavedChanges::offerRead(const QString& why, const std::function<UnitOutcome()>& read)
{
    const QString text = why + tr("\nOdczytać centralę teraz?");
    if (dialogs_.ask(Dialogs::Icon::Warning, shown(kUnfinishedTitle), text, {shown(kRead), shown(kNotNow)}) == 0)
        readAfterUnfinishedWrite(read);
}

// Calls read directly, without setting the edits aside, as the question announces that they will
// be discarded.
void UnsavedChanges::offerReadForRestore(const QString& why, const std::function<UnitOutcome()>& read)
{
    const QString text = why + tr("\nUstawienia centrali będą znane dopiero po odczycie. "
                                              "Odczytać centralę teraz (zmiany na stronach zostaną odrzucone)?");
    if (dialogs_.ask(Dialogs::Icon::Warning, shown(kUnfinishedTitle), text, {shown(kRead), shown(kNotNow)}) == 0)
        read();
}

UnitOutcome UnsavedChanges::readKeeping(const std::function<UnitOutcome()>& read, const QString& left)
{
    // Set aside before the read, which may replace what the pages show. The decode count taken
    // next tells afterwards whether the unit's settings really arrived.
    pending_.keepChanges();
    const int decodes = pending_.unitDecodes();
    const UnitOutcome result = read();
    // A value the unit turns out to hold (a write that got through in part) is no change.
    pending_.dropKeptTheUnitHolds();
    // Counted after the drop: of 5 edits, 2 of which the unit already holds, the question speaks
    // of 3.
    const int kept = pending_.keptCount();
    // Pages that were not refreshed still show the edits, as changes.
    if (kept == 0 || pending_.unitDecodes() == decodes) {
        // With nothing left to offer, or no new decode, the copy is given up without a question.
        pending_.forgetKept();
        return result;
    }
    const QString text = (left + tr("Przywrócić je na strony jako zmiany do zapisu w tej centrali?")).arg(kept);
    // Discard comes first here, so putting back is 1, and any other answer gives the edits up.
    if (dialogs_.ask(Dialogs::Icon::Warning, shown(kTitle), text, {shown(kDiscard), shown(kPutBack)}) == 1)
        pending_.putKeptBack();
    else
        pending_.forgetKept();
    // The outcome of the read itself, whatever was answered about the edits.
    return result;
}

}  // namespace velmora
