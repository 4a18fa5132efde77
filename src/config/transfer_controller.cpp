/*
 * Takes a button click through a whole read or write of the unit's image, up to the final status
 * text and TransferResult. Each click sends CMD_STATUS before it consults the unit state, and a
 * state listed in the refusal tables ends it there. A read then fetches the blocks and decodes
 * them for the pages, while a write encodes the pages first and sends the settings block twice.
 * Both transfers disable the buttons and show the progress bar while they run, and undo this on
 * one common path at the end.
 */
#include "config/transfer_controller.h"

#include "config/image_transfer.h"
#include "config/layout_refusal.h"
#include "settings/memory_map.h"
#include "config/transfer_view.h"
#include "link/command_report.h"
#include "monitor/status_report.h"
#include "platform/dialogs.h"


#include <utility>

namespace velmora {

namespace {

const QString kReading = QStringLiteral("Odczyt...");
const QString kReadDone = QStringLiteral("Odczytano");
const QString kReadError = QStringLiteral("Błąd odczytu z urządzenia");
const QString kWriting = QStringLiteral("Zapis...");
const QString kWriteDone = QStringLiteral("Zapisano");
const QString kWriteError = QStringLiteral("Błąd zapisu do urządzenia");
const QString kWriteNoLayout = QStringLiteral("Zapis nie jest możliwy");
const QString kDecodeNoLayout = QStringLiteral("Ustawień nie pokazano");

// A state that forbids a transfer: the UnitState member to test, the text for the message box and
// the text for the status line. The box text may have line breaks, the status text is a single
// line.
struct Refusal {
    bool UnitState::*flag;
    QString box;
    QString status;
};

// Only these two states stop a read; an unauthorised lock does not.
const Refusal kReadRefusals[] = {
    {&UnitState::armed, QStringLiteral("Alarm w stanie uzbrojonym!\nOdczyt nie jest możliwy"),
     QStringLiteral("Alarm w stanie uzbrojonym. Odczyt nie jest możliwy.")},
    {&UnitState::service, QStringLiteral("Alarm w stanie serwisowym!\nOdczyt nie jest możliwy"),
     QStringLiteral("Alarm w stanie serwisowym. Odczyt nie jest możliwy.")},
};

// The first state that is set, in this order, decides.
const Refusal kWriteRefusals[] = {
    {&UnitState::armed, QStringLiteral("Alarm w stanie uzbrojonym!\nZapis nie jest możliwy"),
     QStringLiteral("Alarm w stanie uzbrojonym. Zapis nie jest możliwy.")},
    {&UnitState::service, QStringLiteral("Alarm w stanie serwisowym!\nZapis nie jest możliwy"),
     QStringLiteral("Alarm w stanie serwisowym. Zapis nie jest możliwy.")},
    {&UnitState::antiTheftUnauthorised,
     QStringLiteral("Blokada antykradzieżowa nieautoryzowana!\nZapis nie jest możliwy\n"
                    "Autoryzuj blokadę antykradzieżową"),
     QStringLiteral("Blokada antykradzieżowa nieautoryzowana. Zapis nie jest możliwy.")},
    {&UnitState::antiHijackUnauthorised,
     QStringLiteral("Blokada antynapadowa nieautoryzowana!\nZapis nie jest możliwy\n"
                    "Autoryzuj blokadę antynapadową"),
     QStringLiteral("Blokada antynapadowa nieautoryzowana. Zapis nie jest możliwy.")},
};

// Returns null when nothing forbids the transfer. The result points into the table, so tables
// passed here have to outlive it. With armed and antiTheftUnauthorised both set, the write table
// yields the armed row and the user is told of that state alone.
template <std::size_t N>
const Refusal* FirstRefusal(const Refusal (&table)[N], const UnitState& state)
{
    for (const Refusal& r : table) {
        if (state.*(r.flag))
            return &r;
    }
    return nullptr;
}

}  // namespace

// send_, decode_ and encode_ are called without a test, so they have to be callable; writeStarted_
// and written_ are tested first and may stay empty.
TransferController::TransferController(SendCommand send, const UnitState& state, const MemoryMap& map,
                                       Dialogs& dialogs, TransferView& view, Decode decode, Encode encode)
    : send_(std::move(send)),
      state_(state),
      map_(map),
      dialogs_(dialogs),
      view_(view),
      decode_(std::move(decode)),
      encode_(std::move(encode))
{
}

TransferResult TransferController::bOdczytClick()
{
    // A unit that does not answer ends the click as NoAnswer, so a refusal is not decided on a
    // state left from an earlier exchange.
    if (!send_(CMD_STATUS, 0, 0)) {
        view_.showStatus(kReadError, StatusTone::Error);
        return TransferResult::NoAnswer;
    }
    const Refusal* refusal = FirstRefusal(kReadRefusals, state_);
    if (!refusal)
        return actionOdczytExecute();
    view_.showStatus(refusal->status, StatusTone::Error);
    dialogs_.message(Dialogs::Icon::Warning, kWarningTitle, refusal->box);
    return TransferResult::Refused;
}

bool TransferController::refuseWriteWithoutLayout()
{
    return RefuseWithoutLayout(map_, kWriteNoLayout, dialogs_,
                               [this](const QString& text, StatusTone tone) { view_.showStatus(text, tone); });
}

TransferResult TransferController::bZapisClick()
{
    // Tested before CMD_STATUS, so a write that cannot be placed causes no traffic. The transfer
    // itself tests again, ahead of encode_(), which keeps the pages from being encoded without a
    // layout.
    if (refuseWriteWithoutLayout())
        return TransferResult::NoLayout;
    if (!send_(CMD_STATUS, 0, 0)) {
        view_.showStatus(kWriteError, StatusTone::Error);
        return TransferResult::NoAnswer;
    }
    const Refusal* refusal = FirstRefusal(kWriteRefusals, state_);
    if (!refusal)
        return actionZapisDoUrzadzeniaExecute();
    dialogs_.message(Dialogs::Icon::Warning, kWarningTitle, refusal->box);
    view_.showStatus(refusal->status, StatusTone::Error);
    return TransferResult::Refused;
}

// The steps between disabling and enabling the buttons have no early return; one added there would
// leave the buttons disabled and the progress bar on screen.
TransferResult TransferController::actionOdczytExecute()
{
    view_.setTransferButtonsEnabled(false);
    view_.showStatus(kReading, StatusTone::Information);
    view_.setUpProgress(static_cast<int>(kReadPlan.size()), 1, 1);
    view_.showProgress();

    const ReadOutcome outcome = ReadWholeImage(
        [this](Block block) { return send_(CMD_READ, block.address, block.length); },
        [this] { view_.stepProgress(); });
    // A read that lacks just its last block counts as an error here and returns NoAnswer, although
    // the pages are still refreshed below.
    if (outcome == ReadOutcome::Complete)
        view_.showStatus(kReadDone, StatusTone::Success);
    else
        view_.showStatus(kReadError, StatusTone::Error);
    // Only the last block may be missing for the pages to be refreshed: its bytes (the end
    // of the event ring) keep what they held, while everything the pages show is new.
    // The image of a unit whose settings the map cannot place is kept as read (a settings
    // file can still be saved from it) but not shown.
    if (outcome != ReadOutcome::StoppedEarly) {
        // After a complete read without a layout the success text is replaced by the reason
        // nothing is shown, yet the result stays Done. If the last block is missing as well, the
        // read error keeps its place.
        if (map_.placesSelectedUnit())
            decode_(true);
        else if (outcome == ReadOutcome::Complete)
            view_.showStatus(NoLayoutTexts(map_, kDecodeNoLayout).status, StatusTone::Error);
    }

    view_.hideProgress();
    view_.setTransferButtonsEnabled(true);
    return outcome == ReadOutcome::Complete ? TransferResult::Done : TransferResult::NoAnswer;
}

TransferResult TransferController::actionZapisDoUrzadzeniaExecute()
{
    if (refuseWriteWithoutLayout())
        return TransferResult::NoLayout;
    // Leaves before the view is touched, so there are no buttons or progress to restore.
    if (!encode_())
        return TransferResult::CodesRefused;
    // Called once the image is encoded and before the first CMD_WRITE, so it also runs for writes
    // that fail later; written_ runs only after both writes succeeded.
    if (writeStarted_)
        writeStarted_();

    view_.setTransferButtonsEnabled(false);
    view_.showStatus(kWriting, StatusTone::Information);
    view_.setUpProgress(2, 1, 1);
    view_.showProgress();

    // The block starts where the map puts MAP_FLAGS, while its length is the same for each layout
    // and has to fit the command's single length byte.
    const std::uint8_t address = map_[MAP_FLAGS];
    constexpr auto length = static_cast<std::uint8_t>(kSettingsBlockLength);
    // Deliberately twice, with the same address, length and data.
    TransferResult result = TransferResult::NoAnswer;
    // The result stays NoAnswer until both writes are answered. A failed first write skips the
    // second; when only the second fails, the error is shown although the first was accepted.
    if (!send_(CMD_WRITE, address, length)) {
        view_.showStatus(kWriteError, StatusTone::Error);
    } else {
        view_.stepProgress();
        if (send_(CMD_WRITE, address, length)) {
            view_.showStatus(kWriteDone, StatusTone::Success);
            view_.stepProgress();
            result = TransferResult::Done;
            if (written_)
                written_();
        } else {
            view_.showStatus(kWriteError, StatusTone::Error);
        }
    }

    view_.hideProgress();
    view_.setTransferButtonsEnabled(true);
    return result;
}

}  // namespace velmora
