// What the unit session tells the archive, and how it puts an archived image back.
#include "session/unit_session.h"

#include "link/command_report.h"
#include "remotes/remote_records.h"

#include <span>

namespace velmora {

namespace {

QByteArray BytesOf(const DeviceImage& image)
{
    const std::span<const std::uint8_t> bytes = image.bytes();
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

DeviceImage ImageOf(const QByteArray& bytes)
{
    DeviceImage image;
    image.store(0, std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                             static_cast<std::size_t>(bytes.size())));
    return image;
}

std::vector<quint32> TaughtSerials(const DeviceImage& image, const MemoryMap& map, RecordKind kind)
{
    const RecordTable table = TableOf(kind, map);
    const std::size_t tokenStart = TokenTable(map).start;
    std::vector<quint32> serials;
    for (int k = 1; k <= kRecordSlots; ++k) {
        const Record record = ReadRecord(image, table.slot(k), tokenStart);
        if (record.serialWord != 0)
            serials.push_back(record.serialWord);
    }
    return serials;
}

}  // namespace

void UnitSession::imageRead(bool complete)
{
    // A read that stopped part way holds a mixture of old and new bytes: nothing to keep.
    if (!complete)
        return;
    // What was read replaces the pages, and with them a restore not yet written.
    recordsPending_ = false;
    restoredRecords_.clear();
    unitMemory_ = BytesOf(image_);
    unitMemoryKnown_ = true;
    memoryAtBegin_ = unitMemory_;
    recordOperation(connectionReading_ ? archive::Operation::ConnectRead : archive::Operation::Read, true, false);
}

void UnitSession::forgetUnit()
{
    recordsPending_ = false;
    restoredRecords_.clear();
    unitMemory_.clear();
    unitMemoryKnown_ = true;
}

void UnitSession::writeEnded(UnitOutcome outcome)
{
    if (!wroteSinceBegin())
        return;
    // The unit takes each report as it comes: a write stopped after the first may have left
    // any of them in its memory.
    const bool partWay = outcome != UnitOutcome::Done;
    unitMemoryKnown_ = !partWay;
    recordOperation(archive::Operation::Write, !partWay, true);
    if (partWay && faces_.unitMemoryUnknown)
        faces_.unitMemoryUnknown();
}

void UnitSession::noteWriteSent(std::uint8_t address, std::uint8_t length)
{
    ++writesSent_;
    if (unitMemory_.isEmpty())
        unitMemory_ = BytesOf(image_);
    const std::span<const std::uint8_t> bytes = image_.bytes();
    for (std::size_t i = address; i < std::size_t{address} + length && i < bytes.size(); ++i)
        unitMemory_[static_cast<qsizetype>(i)] = static_cast<char>(bytes[i]);
}

void UnitSession::beginOperation()
{
    writesAtBegin_ = writesSent_;
    memoryAtBegin_ = unitMemory_.isEmpty() ? BytesOf(image_) : unitMemory_;
}

void UnitSession::recordOperation(archive::Operation operation, bool succeeded, bool changesMemory)
{
    if (!record_)
        return;
    archive::Entry entry;
    entry.operation = operation;
    entry.succeeded = succeeded;
    entry.outcome = lastStatus_;
    entry.firmware = firmware();
    entry.imageBefore = memoryAtBegin_;
    const QByteArray after = unitMemory_.isEmpty() ? BytesOf(image_) : unitMemory_;
    if (changesMemory)
        entry.imageAfter = after;
    const DeviceImage held = ImageOf(after);
    entry.remotes = TaughtSerials(held, map_, RecordKind::Remote);
    entry.tokens = TaughtSerials(held, map_, RecordKind::Token);
    record_(std::move(entry));
}

void UnitSession::restoreFrom(const QByteArray& archivedImage, bool withRecords)
{
    if (archivedImage.size() != static_cast<qsizetype>(DeviceImage::kSize))
        return;
    // What Zapis sends is all of the settings there are; the rest of the image stays the unit's.
    const DeviceImage archived = ImageOf(archivedImage);
    const std::size_t start = map_[MAP_FLAGS];
    image_.store(start, archived.bytes().subspan(start, kSettingsBlockLength));
    pending_ = settings();
    restoredRecords_ = withRecords ? archivedImage : QByteArray();
    recordsPending_ = withRecords;
}

bool UnitSession::writeRestoredRecords()
{
    // The records go only where the programmer password has been given.
    if (!recordsPending_ || !programmingMode_)
        return true;
    const DeviceImage archived = ImageOf(restoredRecords_);
    for (const RecordTable& table : {RemoteTable(map_), TokenTable(map_)}) {
        image_.store(table.start, archived.bytes().subspan(table.start, table.length()));
        if (!send(CMD_WRITE, static_cast<std::uint8_t>(table.start), static_cast<std::uint8_t>(table.length())))
            return false;
    }
    recordsPending_ = false;
    restoredRecords_.clear();
    const RecordRows rows = ListRemotesAndTokens(image_, map_);
    for (const RecordKind kind : {RecordKind::Remote, RecordKind::Token}) {
        for (int row = 1; row <= kRecordSlots; ++row)
            setRecordRow(kind, row, QString::fromStdString(rows.of(kind)[static_cast<std::size_t>(row - 1)]));
    }
    return true;
}

}  // namespace velmora
