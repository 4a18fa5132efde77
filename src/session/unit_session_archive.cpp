// What the unit session tells the archive, and how it puts an archived image back.
#include "session/unit_session.h"

#include "session/unit_session_views.h"

#include "archive/archive_outcome.h"
#include "link/command_report.h"
#include "remotes/remote_records.h"

#include <QUuid>

#include <algorithm>
#include <span>

namespace velmora {

namespace {

// Copies the bytes, so the result stays as it was while the image goes on changing.
QByteArray BytesOf(const DeviceImage& image)
{
    const std::span<const std::uint8_t> bytes = image.bytes();
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

// Expects a whole image: the arrays passed in come from BytesOf or have had their size checked by
// restoreFrom().
DeviceImage ImageOf(const QByteArray& bytes)
{
    DeviceImage image;
    image.store(0, std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                             static_cast<std::size_t>(bytes.size())));
    return image;
}

// Slots count from 1, and one whose serial word is 0 is left out, so a position in the result is
// not a slot number: serials in slots 1 and 3 come back as elements 0 and 1.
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
    recordOperation(connectionReading_ ? archive::Operation::ConnectRead : archive::Operation::Read, UnitOutcome::Done,
                    false);
}

void UnitSession::forgetUnit()
{
    recordsPending_ = false;
    restoredRecords_.clear();
    unitMemory_.clear();
    unitMemoryKnown_ = true;
    // The password was given for the unit that went, and monitoring was that unit's.
    programmingMode_ = false;
    monitoring_ = false;
}

void UnitSession::writeEnded(UnitOutcome outcome)
{
    if (!reachedUnit())
        return;
    // The unit takes each report as it comes: a write stopped after the first may have left
    // any of them in its memory.
    const bool partWay = outcome != UnitOutcome::Done && wroteSinceBegin();
    if (wroteSinceBegin())
        unitMemoryKnown_ = !partWay;
    recordOperation(archive::Operation::Write, outcome, true);
    if (partWay)
        tell([](UnitSessionObserver& o) { o.memoryUnknown(); });
}

// Takes over only the range that was sent, so edits elsewhere in image_ stay out of unitMemory_.
// image_ must still hold the sent bytes at this point. Address 250 with length 10 ends at 260, and
// the second test keeps the loop inside the image.
void UnitSession::noteWriteSent(std::uint8_t address, std::uint8_t length)
{
    ++writesSent_;
    if (unitMemory_.isEmpty())
        unitMemory_ = BytesOf(image_);
    const std::span<const std::uint8_t> bytes = image_.bytes();
    for (std::size_t i = address; i < std::size_t{address} + length && i < bytes.size(); ++i)
        unitMemory_[static_cast<qsizetype>(i)] = static_cast<char>(bytes[i]);
}

void UnitSession::beginOperation(std::optional<archive::Operation> changing)
{
    writesAtBegin_ = writesSent_;
    memoryAtBegin_ = unitMemory_.isEmpty() ? BytesOf(image_) : unitMemory_;
    changing_ = changing;
    intended_.reset();
    intentUid_.clear();
}

void UnitSession::recordIntent()
{
    if (!changing_ || wroteSinceBegin())
        return;
    const archive::Operation operation = *changing_;
    changing_.reset();
    if (!record_)
        return;
    intended_ = operation;
    intentUid_ = QUuid::createUuid().toString(QUuid::WithoutBraces);
    archive::Entry entry;
    entry.uid = intentUid_;
    entry.operation = operation;
    entry.succeeded = false;
    entry.result = archive::Result::Interrupted;
    // No status line ended it: what the result means is said where the entry is shown.
    entry.firmware = firmware();
    entry.imageBefore = memoryAtBegin_;
    // What the image holds as the first write goes out: for Zapis, the memory it is writing.
    entry.imageAfter = BytesOf(image_);
    const DeviceImage before = ImageOf(memoryAtBegin_);
    entry.remotes = TaughtSerials(before, map_, RecordKind::Remote);
    entry.tokens = TaughtSerials(before, map_, RecordKind::Token);
    record_(std::move(entry));
}

void UnitSession::recordOperation(archive::Operation operation, UnitOutcome outcome, bool changesMemory)
{
    const bool succeeded = outcome == UnitOutcome::Done;
    const bool intended = intended_ == operation;
    const QString uid = intended ? intentUid_ : QString();
    if (intended) {
        intended_.reset();
        intentUid_.clear();
    }
    if (!record_)
        return;
    archive::Entry entry;
    entry.uid = uid;
    entry.operation = operation;
    entry.succeeded = succeeded;
    // A change that failed after some of its write reports went out may have left part of it
    // in the unit.
    entry.result = succeeded                                   ? archive::Result::Finished
                   : changesMemory && wroteSinceBegin()        ? archive::Result::Uncertain
                                                               : archive::Result::Failed;
    archive::SetOutcome(entry, outcome, lastStatus_);
    entry.firmware = firmware();
    entry.imageBefore = memoryAtBegin_;
    const QByteArray after = unitMemory_.isEmpty() ? BytesOf(image_) : unitMemory_;
    // Of a write that may have gone in part: the memory with every write report that went out.
    if (changesMemory)
        entry.imageAfter = after;
    const DeviceImage held = ImageOf(after);
    entry.remotes = TaughtSerials(held, map_, RecordKind::Remote);
    entry.tokens = TaughtSerials(held, map_, RecordKind::Token);
    record_(std::move(entry));
}

std::optional<QString> UnitSession::restoreRefusal(const QString& archivedFirmware) const
{
    MemoryMap archivedMap;
    archivedMap.select(archivedFirmware.toStdString());
    const std::span<const WriteBlock> archivedBlocks = archivedMap.writeBlocks();
    const std::span<const WriteBlock> unitBlocks = map_.writeBlocks();
    const bool sameBlocks = std::equal(archivedBlocks.begin(), archivedBlocks.end(), unitBlocks.begin(),
                                       unitBlocks.end(), [](const WriteBlock& a, const WriteBlock& b) {
                                           return a.first == b.first && a.length == b.length;
                                       });
    // The settings, their copies and the remote and token tables all lie where the map says:
    // an image of another layout copied block for block would put each value at another's place.
    if (archivedMap.placesSelectedUnit() && map_.placesSelectedUnit() && archivedMap.entries() == map_.entries()
        && sameBlocks)
        return std::nullopt;
    const auto named = [](const QString& version) {
        return version.isEmpty() ? QStringLiteral("bez numeru wersji") : version;
    };
    return QStringLiteral("Wpis pochodzi z centrali z oprogramowaniem %1, która przechowuje ustawienia w innym "
                          "układzie pamięci niż podłączona centrala (oprogramowanie %2).\n"
                          "Przywrócenie ustawień z tego wpisu na tę centralę niemożliwe.")
        .arg(named(archivedFirmware), named(firmware()));
}

bool UnitSession::restoreFrom(const QByteArray& archivedImage, const QString& archivedFirmware, bool withRecords)
{
    if (archivedImage.size() != static_cast<qsizetype>(DeviceImage::kSize) || restoreRefusal(archivedFirmware))
        return false;
    // What Zapis sends is all of the settings there are; the rest of the image stays the unit's.
    const DeviceImage archived = ImageOf(archivedImage);
    for (const WriteBlock& block : map_.writeBlocks()) {
        const std::size_t start = map_[block.first];
        image_.store(start, archived.bytes().subspan(start, block.length));
    }
    pending_ = settings();
    restoredRecords_ = withRecords ? archivedImage : QByteArray();
    recordsPending_ = withRecords;
    return true;
}

std::optional<RecordsRestore> UnitSession::recordsRestore() const
{
    if (!recordsPending_)
        return std::nullopt;
    // Against what the unit holds, not the image: a settings file opened since holds tables too.
    const DeviceImage held = unitMemory_.isEmpty() ? image_ : ImageOf(unitMemory_);
    return CompareRestoredRecords(held, ImageOf(restoredRecords_), map_);
}

void UnitSession::dropRestoredRecords()
{
    recordsPending_ = false;
    restoredRecords_.clear();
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
            views_->setRecordRow(kind, row, QString::fromStdString(rows.of(kind)[static_cast<std::size_t>(row - 1)]));
    }
    return true;
}

}  // namespace velmora
