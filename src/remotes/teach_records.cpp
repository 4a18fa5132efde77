#include "remotes/teach_records.h"

#include "settings/device_image.h"
#include "guards/layout_refusal.h"
#include "settings/memory_map.h"
#include "link/command_report.h"
#include "link/link.h"
#include "monitor/radio_code.h"
#include "platform/dialogs.h"
#include "remotes/erase_records.h"
#include "remotes/remotes_context.h"
#include "remotes/remotes_texts.h"
#include "remotes/remotes_view.h"

#include <QEventLoop>

namespace velmora {

namespace {

constexpr int kCountdownSeconds = 10;

void ClearCodeFlags(ReceivedCode& code)
{
    code.recognised = false;
    code.fromRemote = false;
    code.fromToken = false;
}

// A code from a transmitter of this kind that the unit does not know yet.
bool NewCodeOfKind(const ReceivedCode& code, RecordKind kind)
{
    const bool ofKind = kind == RecordKind::Remote ? code.fromRemote : code.fromToken;
    return ofKind && !code.recognised;
}

}  // namespace

TeachingRun RemoteTeachingRun(const MemoryMap& map)
{
    using namespace remotes_texts;
    return {RemoteTable(map), TeachRemotesCaption(), TeachRemotesPrompt(), RemotesWindowCount(), RemotesStatusCount()};
}

TeachingRun TokenTeachingRun(const MemoryMap& map)
{
    using namespace remotes_texts;
    return {TokenTable(map), TeachTokensCaption(), TeachTokensPrompt(), TokensWindowCount(), TokensStatusCount()};
}

TeachingResult TeachRecords(const RemotesContext& c, const TeachingRun& run)
{
    const RecordTable& table = run.table;
    ClearCodeFlags(c.receivedCode);
    TeachingResult result;
    std::size_t slot = table.start;
    std::size_t listPosition = table.serialList;
    c.view.showStatus(QString(), StatusTone::Information);

    std::unique_ptr<TeachingWaitWindow> wait = c.view.createWaitWindow();
    wait->setCaption(run.caption);
    wait->setModalResultOk();
    c.link.sendCommand(CMD_MONITOR, 1);
    c.view.setMainWindowEnabled(false);
    wait->showWindow();
    EraseRecords(c, table);
    c.link.setReplyTimeout(kCountdownSeconds);

    QEventLoop loop;
    for (;;) {
        // Blocks until something happens: a status report, the link's one-second tick, or the
        // wait window's button. Every tick wakes the loop, so the countdown is shown at once.
        loop.processEvents(QEventLoop::WaitForMoreEvents);
        wait->setTexts(run.prompt + QLatin1Char('\n') + run.windowCount.arg(result.taught),
                       remotes_texts::SecondsLeftText(c.link.replyTimeout()));

        if (NewCodeOfKind(c.receivedCode, table.kind)) {
            if (!c.link.sendCommand(CMD_MONITOR, 0)) {
                // The code is dropped; a monitor switch that timed out has run the countdown
                // down to 0, which ends the run below.
                c.view.showStatus(remotes_texts::WriteError(), StatusTone::Error);
            } else {
                const Record record{c.receivedCode.serial, c.receivedCode.counter};
                const std::size_t recordStart = slot;
                WriteRecord(c.image, recordStart, table.kind, record, listPosition);
                slot += table.recordLength;
                listPosition += kSerialWordLength;
                if (c.link.sendCommand(CMD_WRITE, static_cast<std::uint8_t>(recordStart),
                                       static_cast<std::uint8_t>(table.recordLength))) {
                    c.dialogs.beep();
                    ++result.taught;
                    c.view.setRecordRow(table.kind, result.taught,
                                        QString::fromStdString(RowPrefix(result.taught)
                                                               + DescribeRecord(record.serialWord, record.counter)));
                    c.view.showStatus(run.statusCount.arg(result.taught), StatusTone::Success);
                } else {
                    c.view.showStatus(remotes_texts::WriteError(), StatusTone::Error);
                }

                // Monitoring stays off: the end of the run switches it off anyway.
                if (result.taught == kRecordSlots) {
                    result.end = TeachingEnd::AllTaught;
                    break;
                }
                // Failed writes used up the slots: the next record would lie beyond the table.
                if (slot >= table.end()) {
                    result.end = TeachingEnd::TableFull;
                    break;
                }
                c.link.sendCommand(CMD_MONITOR, 1);
                c.link.setReplyTimeout(kCountdownSeconds);
            }
        }

        // A code reported while the last one was being stored is thrown away here.
        ClearCodeFlags(c.receivedCode);
        if (c.link.replyTimeout() == 0) {
            result.end = TeachingEnd::TimedOut;
            break;
        }
        if (wait->aborted()) {
            result.end = TeachingEnd::Aborted;
            break;
        }
    }

    wait->closeWindow();
    c.view.setMainWindowEnabled(true);
    c.link.sendCommand(CMD_MONITOR, 0);
    wait.reset();
    c.view.focusRemotesPage();
    return result;
}

UnitOutcome GuardedTeach(const RemotesContext& c, RecordKind kind, TeachingResult* result)
{
    const bool remotes = kind == RecordKind::Remote;
    const UnitOutcome guard =
        GuardRemotesOperation(c, remotes ? UnitOperation::TeachRemotes : UnitOperation::TeachTokens,
                              remotes ? remotes_texts::TeachRemotesNoLayout() : remotes_texts::TeachTokensNoLayout());
    if (guard != UnitOutcome::Done)
        return guard;
    const TeachingResult outcome = TeachRecords(c, remotes ? RemoteTeachingRun(c.map) : TokenTeachingRun(c.map));
    if (result)
        *result = outcome;
    return guard;
}

}  // namespace velmora
