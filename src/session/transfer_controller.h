#pragma once

#include "guards/layout_refusal.h"
#include "guards/unit_guard.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace velmora {

class Dialogs;
class MemoryMap;
class TransferView;
struct UnitState;

// Moves DeviceImage between the unit and the application: the whole image in five reads,
// SettingsBlock back in a write, each behind a guard that asks the unit for its state first.
// How a transfer ended is a UnitOutcome, for callers that act on it (the window only shows it).

class TransferController {
public:
    // One command transaction: true when the awaited reply arrived.
    using SendCommand = std::function<bool(std::uint8_t command, std::uint8_t parameter, std::uint8_t length)>;
    // Fills the programming pages from DeviceImage; the flag asks for the event list too.
    using Decode = std::function<void(bool rebuildEventList)>;
    // Puts the programming pages into DeviceImage; false when a code was refused (the
    // refusal has been shown by then).
    using Encode = std::function<bool()>;

    // state is read right after each status query the guards send, so it must be the one the
    // status report refreshes.
    TransferController(SendCommand send, const UnitState& state, const MemoryMap& map, Dialogs& dialogs,
                       TransferView& view, Decode decode, Encode encode);

    // B_Odczyt: refuses while the unit is armed or in service mode, otherwise reads.
    UnitOutcome bOdczytClick();
    // B_Zapis: refuses while the unit is armed, in service mode or a lock is unauthorised,
    // otherwise writes.
    UnitOutcome bZapisClick();

    // Reads the whole image and shows it on the pages (unless the unit's firmware has no
    // memory layout). The connection sequence calls this without a guard.
    UnitOutcome actionOdczytExecute();
    // Encodes the pages and writes SettingsBlock, twice.
    UnitOutcome actionZapisDoUrzadzeniaExecute();

    // Told when a write starts, once the pages are encoded (edits made after this are not
    // part of it), and once the unit has taken both writes of SettingsBlock.
    void setWriteStarted(std::function<void()> started) { writeStarted_ = std::move(started); }
    void setWritten(std::function<void()> written) { written_ = std::move(written); }
    // Asked before a write is encoded, once the guard has let it through: false stops it
    // (UnitOutcome::Declined) with nothing sent.
    void setWriteConfirmed(std::function<bool()> confirmed) { writeConfirmed_ = std::move(confirmed); }

    // What the unit session follows of every transfer, whoever started it: the whole image has
    // been read (before the pages are filled from it); a write is about to be sent (the pages
    // encoded); more to write once SettingsBlock has been taken (false when the unit did not
    // take it); how a write that was started ended.
    struct Observer {
        std::function<void(bool complete)> imageRead;
        std::function<void()> writeSending;
        std::function<bool()> writeMore;
        std::function<void(UnitOutcome outcome)> writeEnded;
    };
    void setObserver(Observer observer) { observer_ = std::move(observer); }

    // What a write puts into the image is taken when it is asked for: capture returns the
    // encoding of what the pages show at that moment, before B_Zapis asks the unit for its
    // state, so that an edit made while a slow unit answers waits for the next write.
    // Without it, the pages are encoded when the write starts.
    void setCapture(std::function<Encode()> capture) { capture_ = std::move(capture); }

private:
    // A unit whose firmware has no memory layout keeps its settings where the map does not
    // point: nothing is encoded or sent for it.
    bool refuseWriteWithoutLayout();
    Encode captured() const;
    UnitOutcome writeSettings(const Encode& encode);
    ShowStatusFn showStatus();

    SendCommand send_;
    const UnitState& state_;
    const MemoryMap& map_;
    Dialogs& dialogs_;
    TransferView& view_;
    Decode decode_;
    Encode encode_;
    std::function<void()> writeStarted_;
    std::function<void()> written_;
    std::function<bool()> writeConfirmed_;
    Observer observer_;
    std::function<Encode()> capture_;
};

}  // namespace velmora
