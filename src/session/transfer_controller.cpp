/*
 * Carries out whole-image reads and settings writes against the unit, keeping the status line,
 * progress bar and buttons in step, and reports the end as a UnitOutcome. The click methods query
 * the unit's status and let a guard judge state_ before they reach the same unguarded code the
 * action methods run. Data passes through the device image both ways: a read is kept there before
 * decode_ shows it, and encode fills it before the first block is sent. Observer callbacks run
 * synchronously inside a transfer, and their order relative to the sends matters to the session.
 */
#include "session/transfer_controller.h"

#include "config/image_transfer.h"
#include "guards/layout_refusal.h"
#include "settings/memory_map.h"
#include "guards/transfer_view.h"
#include "link/command_report.h"
#include "monitor/status_report.h"
#include "platform/dialogs.h"


#include <QCoreApplication>

#include <span>
#include <utility>

namespace velmora {

namespace {

// These texts are functions rather than constants so that each call looks up the translation
// installed at that moment.
QString kReading()
{
    return QCoreApplication::translate("velmora::TransferController", "Odczyt...");
}

QString kReadDone()
{
    //: the status line once reading the settings from the unit has finished
    return QCoreApplication::translate("velmora::TransferController", "Odczytano");
}

QString kReadError()
{
    return QCoreApplication::translate("velmora::TransferController", "Błąd odczytu z urządzenia");
}

QString kWriting()
{
    return QCoreApplication::translate("velmora::TransferController", "Zapis...");
}

QString kWriteDone()
{
    //: the status line once writing the settings to the unit has finished
    return QCoreApplication::translate("velmora::TransferController", "Zapisano");
}

QString kWriteError()
{
    return QCoreApplication::translate("velmora::TransferController", "Błąd zapisu do urządzenia");
}

QString kWriteNoLayout()
{
    return QCoreApplication::translate("velmora::TransferController", "Zapis nie jest możliwy");
}

QString kDecodeNoLayout()
{
    return QCoreApplication::translate("velmora::TransferController", "Ustawień nie pokazano");
}

}  // namespace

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

UnitOutcome TransferController::bOdczytClick()
{
    const bool answered = send_(CMD_STATUS, 0, 0);
    if (const auto refused = RefuseByState(UnitOperation::Read, answered, state_, dialogs_, showStatus()))
        return *refused;
    return actionOdczytExecute();
}

bool TransferController::refuseWriteWithoutLayout()
{
    return RefuseWithoutLayout(map_, kWriteNoLayout(), dialogs_, showStatus());
}

ShowStatusFn TransferController::showStatus()
{
    // The returned function captures this, so it must not be kept beyond the controller's life.
    return [this](const QString& text, StatusTone tone) { view_.showStatus(text, tone); };
}

UnitOutcome TransferController::bZapisClick()
{
    // Checked before the status query so that a unit without a layout is not even sent CMD_STATUS.
    if (refuseWriteWithoutLayout())
        return UnitOutcome::NoLayout;
    const Encode encode = captured();
    const bool answered = send_(CMD_STATUS, 0, 0);
    if (const auto refused = RefuseByState(UnitOperation::Write, answered, state_, dialogs_, showStatus()))
        return *refused;
    return writeSettings(encode);
}

TransferController::Encode TransferController::captured() const
{
    return capture_ ? capture_() : encode_;
}

UnitOutcome TransferController::actionOdczytExecute()
{
    view_.setTransferButtonsEnabled(false);
    view_.showStatus(kReading(), StatusTone::Information);
    view_.setUpProgress(static_cast<int>(kReadPlan.size()), 1, 1);
    view_.showProgress();

    // Each block is one CMD_READ transaction. Anything short of Complete shows the error line,
    // even when only the last block is missing and the pages are refreshed below.
    const ReadOutcome outcome = ReadWholeImage(
        [this](Block block) { return send_(CMD_READ, block.address, block.length); },
        [this] { view_.stepProgress(); });
    if (outcome == ReadOutcome::Complete)
        view_.showStatus(kReadDone(), StatusTone::Success);
    else
        view_.showStatus(kReadError(), StatusTone::Error);
    if (observer_.imageRead)
        observer_.imageRead(outcome == ReadOutcome::Complete);
    // Only the last block may be missing for the pages to be refreshed: its bytes (the end
    // of the event ring) keep what they held, while everything the pages show is new.
    // The image of a unit whose settings the map cannot place is kept as read (a settings
    // file can still be saved from it) but not shown.
    if (outcome != ReadOutcome::StoppedEarly) {
        // A complete read without a layout replaces the success line with the refusal but still
        // returns Done; after an incomplete one the read error stays on view.
        if (map_.placesSelectedUnit())
            decode_(true);
        else if (outcome == ReadOutcome::Complete)
            view_.showStatus(NoLayoutTexts(map_, kDecodeNoLayout()).status, StatusTone::Error);
    }

    view_.hideProgress();
    view_.setTransferButtonsEnabled(true);
    return outcome == ReadOutcome::Complete ? UnitOutcome::Done : UnitOutcome::NoAnswer;
}

UnitOutcome TransferController::actionZapisDoUrzadzeniaExecute()
{
    return writeSettings(captured());
}

UnitOutcome TransferController::writeSettings(const Encode& encode)
{
    // Repeated here because actionZapisDoUrzadzeniaExecute arrives without passing the check in
    // bZapisClick.
    if (refuseWriteWithoutLayout())
        return UnitOutcome::NoLayout;
    if (writeConfirmed_ && !writeConfirmed_())
        return UnitOutcome::Declined;
    // The early returns all come before writeSending, so writeEnded is called only for a write
    // that was announced.
    if (!encode())
        return UnitOutcome::CodesRefused;
    if (writeStarted_)
        writeStarted_();
    if (observer_.writeSending)
        observer_.writeSending();

    view_.setTransferButtonsEnabled(false);
    view_.showStatus(kWriting(), StatusTone::Information);
    // Deliberately twice: every block of the layout, then all of them again with the same data.
    const std::span<const WriteBlock> blocks = map_.writeBlocks();
    // With 3 blocks this gives 6 sends, and i % 3 picks blocks 0, 1, 2, 0, 1, 2.
    const std::size_t sends = 2 * blocks.size();
    view_.setUpProgress(static_cast<int>(sends), 1, 1);
    view_.showProgress();

    UnitOutcome result = UnitOutcome::NoAnswer;
    // An empty block list skips the loop, so the modulo never divides by zero, and the write ends
    // as NoAnswer with the error line.
    bool sent = sends > 0;
    for (std::size_t i = 0; sent && i < sends; ++i) {
        const WriteBlock& block = blocks[i % blocks.size()];
        sent = send_(CMD_WRITE, map_[block.first], static_cast<std::uint8_t>(block.length));
        // After the last send writeMore may send further data; the write is Done only if that
        // succeeds too. Without the callback nothing more is needed.
        if (sent && i + 1 == sends) {
            sent = !observer_.writeMore || observer_.writeMore();
            if (sent) {
                view_.showStatus(kWriteDone(), StatusTone::Success);
                result = UnitOutcome::Done;
            }
        }
        if (sent)
            view_.stepProgress();
    }
    if (result == UnitOutcome::Done) {
        if (written_)
            written_();
    } else {
        view_.showStatus(kWriteError(), StatusTone::Error);
    }

    view_.hideProgress();
    view_.setTransferButtonsEnabled(true);
    if (observer_.writeEnded)
        observer_.writeEnded(result);
    return result;
}

}  // namespace velmora
