/*
 * Wipes the history in the in-memory image, then in the visible list, then in the unit, which is
 * sent the image's bytes in two consecutive block writes. The refusal check comes before all of
 * this and sends a status query, so that the state it judges is fresh. A write command names only
 * an offset and a length, its data being taken from the image, so the image must be emptied before
 * the first write.
 */
#include "history/clear_history.h"

#include "settings/device_image.h"
#include "guards/layout_refusal.h"
#include "settings/memory_map.h"
#include "history/history_context.h"
#include "history/history_ring.h"
#include "history/history_texts.h"
#include "history/history_view.h"
#include "link/command_report.h"
#include "monitor/status_report.h"
#include "platform/dialogs.h"

namespace velmora {

namespace {

// The two blocks run from the clock slot to the end of the ring: 58 + 34 = 92 bytes.
constexpr std::uint8_t kFirstBlockLength = 58;
// One report carries at most 58 data bytes, hence two writes. With the clock slot at 164, the
// second block covers 222 to 255.
constexpr std::uint8_t kSecondBlockLength = 34;

void EmptyHistoryInImage(DeviceImage& image, const MemoryMap& map)
{
    image.setWord24(map[MAP_CLOCK_REF], 0);
    // Pointer 0 would mean no history at all; here the zeroed codes are what make the listing come
    // out empty.
    image.setByte(map[MAP_HISTORY_PTR], static_cast<std::uint8_t>(kHistoryFirst));
    for (std::size_t i = kHistoryFirst; i < kHistoryEnd; ++i)
        image.setByte(i, 0);
}

}  // namespace

std::optional<Refusal> ClearHistoryRefusal(const HistoryContext& context)
{
    if (std::optional<Refusal> refusal = LayoutRefusal(context.map, history_texts::ClearNoLayout()))
        return refusal;
    const bool answered = context.sendCommand(CMD_STATUS, 0, 0);
    return StateRefusal(UnitOperation::ClearHistory, answered, context.unitState);
}

UnitOutcome ClearHistory(const HistoryContext& context, Dialogs& dialogs, HistoryList& list, HistoryWindow& window)
{
    using namespace history_texts;

    if (const std::optional<Refusal> refusal = ClearHistoryRefusal(context)) {
        ShowRefusal(*refusal, dialogs,
                    [&window](const QString& text, StatusTone tone) { window.showStatus(text, tone); });
        return refusal->id;
    }

    EmptyHistoryInImage(context.image, context.map);
    list.clearList();

    // sendCommand processes events while it waits, so a click could otherwise start another
    // transfer between the two writes.
    window.setTransferButtonsEnabled(false);
    window.showStatus(Clearing(), StatusTone::Information);
    window.setUpProgress(2, 1, 1);
    window.showProgress();

    const std::uint8_t clockSlot = context.map[MAP_CLOCK_REF];
    bool written = context.sendCommand(CMD_WRITE, clockSlot, kFirstBlockLength);
    if (written) {
        window.stepProgress();
        // Sent only once the unit has acknowledged the first block.
        written = context.sendCommand(CMD_WRITE, static_cast<std::uint8_t>(clockSlot + kFirstBlockLength),
                                      kSecondBlockLength);
    }
    if (written) {
        window.showStatus(Cleared(), StatusTone::Success);
        window.stepProgress();
    } else {
        window.showStatus(ClearError(), StatusTone::Error);
    }

    window.hideProgress();
    window.setTransferButtonsEnabled(true);
    return written ? UnitOutcome::Done : UnitOutcome::WriteFailed;
}

}  // namespace velmora
