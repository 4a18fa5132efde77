/*
 * Clears one kind of record on the page, then in the settings image, then in the unit.
 * GuardedErase puts the guard in front, so a refused erase leaves rows and image as they were.
 * EraseRecords checks nothing itself and relies on its caller having passed the guard.
 */
#include "remotes/erase_records.h"

#include "settings/device_image.h"
#include "guards/layout_refusal.h"
#include "settings/memory_map.h"
#include "link/command_report.h"
#include "link/link.h"
#include "platform/dialogs.h"
#include "remotes/remotes_context.h"
#include "remotes/remotes_texts.h"
#include "remotes/remotes_view.h"

namespace velmora {

bool EraseRecords(const RemotesContext& c, const RecordTable& table)
{
    for (int row = 1; row <= kRecordSlots; ++row)
        c.view.setRecordRow(table.kind, row, QString::fromStdString(ErasedRowText(row)));
    for (std::size_t i = 0; i < table.length(); ++i)
        c.image.setByte(table.start + i, 0);
    for (std::size_t i = 0; i < kRecordSlots * kSerialWordLength; ++i)
        c.image.setByte(table.serialList + i, 0);

    // Only the start and the length are handed over, not the zeroed bytes. Each goes as a single
    // byte: a length of 24 or 28 fits, and the start must be below 256 to arrive whole.
    const bool written = c.link.sendCommand(CMD_WRITE, static_cast<std::uint8_t>(table.start),
                                            static_cast<std::uint8_t>(table.length()));
    // Unlike other write failures, this one is reported in the ordinary colour.
    if (written) {
        c.dialogs.beep();
        c.view.showStatus(table.kind == RecordKind::Remote ? remotes_texts::RemotesErased()
                                                           : remotes_texts::TokensErased(),
                          StatusTone::Success);
    } else {
        c.view.showStatus(remotes_texts::WriteError(), StatusTone::Warning);
    }
    return written;
}

UnitOutcome GuardedErase(const RemotesContext& c, RecordKind kind)
{
    const bool remotes = kind == RecordKind::Remote;
    const UnitOutcome guard =
        GuardRemotesOperation(c, remotes ? UnitOperation::EraseRemotes : UnitOperation::EraseTokens,
                              remotes ? remotes_texts::EraseRemotesNoLayout() : remotes_texts::EraseTokensNoLayout());
    if (guard != UnitOutcome::Done)
        return guard;
    // The table is looked up only after the guard, which has by then checked that the map places
    // the unit.
    return EraseRecords(c, TableOf(kind, c.map)) ? UnitOutcome::Done : UnitOutcome::WriteFailed;
}

}  // namespace velmora
