// The main window's part of Zapis: what it takes from the pages, and what the window says and
// offers after a Zapis that stopped part way, when what the unit holds is not known.
#include "app/pages_presenter.h"

#include "app/unsaved_changes.h"
#include "config/image_codec.h"
#include "config/pending_changes.h"
#include "config/settings_pages.h"
#include "platform/dialogs.h"

#include <QTimer>

namespace velmora {

void PagesPresenter::addWritePages(UnitSession::Pages& pages)
{
    // Zapis writes what the pages showed when it was pressed: an edit made while a slow unit
    // answers the state query, or takes the writes, waits for the next Zapis.
    pages.capture = [this]() -> std::function<bool()> {
        buildProgrammingPages();
        const Settings shown = settingsPages_->codec().collectSettings();
        return [this, shown] {
            if (!settingsPages_->codec().EncodeImage(shown))
                return false;
            pending_->writeStarted(shown);
            return true;
        };
    };
}

void PagesPresenter::memoryUnknown()
{
    pending_->writeUncertain(UnitSession::unitMemoryUnknownShown());
    // Asked once the write has wound up, and only of a unit still plugged in.
    QTimer::singleShot(0, this, [this] {
        if (pending_->uncertain() && session_->link().currentDevice())
            unsaved_->offerRead(UnitSession::unitMemoryUnknownShown(), [this] { return session_->read(); });
    });
}

void PagesPresenter::przywrocClicked()
{
    if (!pending_->uncertain()) {
        pending_->restore();
        if (session_->recordsPending()) {
            session_->dropRestoredRecords();
            showRestoredRecords();
        }
    } else if (session_->link().currentDevice()) {
        unsaved_->offerReadForRestore(UnitSession::unitMemoryUnknownShown(),
                                      [this] { return session_->read(); });
    } else {
        context_.dialogs.message(Dialogs::Icon::Warning, UnsavedChanges::shown(UnsavedChanges::kUnfinishedTitle),
                                 UnitSession::unitMemoryUnknownShown()
                                     + tr("\nUstawienia centrali będą znane po jej podłączeniu."));
    }
}

void PagesPresenter::odczytClicked()
{
    // Edits that may be in the unit already are not called "not written": the read shows which.
    if (pending_->uncertain())
        unsaved_->readAfterUnfinishedWrite([this] { return session_->read(); });
    else if (unsaved_->confirm(UnsavedChanges::Leaving::Read))
        session_->read();
}

}  // namespace velmora
