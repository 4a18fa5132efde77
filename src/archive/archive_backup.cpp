// The archive's portable dump: JSON lines, one object a line. The first line says what the
// file is; then every entry, oldest first; then the vehicle of every installation that has one,
// found again by its serials (an installation's id means nothing in another database); last,
// the closing line: how many entries and vehicles came before it and the SHA-256 of every byte
// before it, so that a file cut short or changed is known before anything of it is kept.
//
//   {"velmora_archive":2}
//   {"type":"entry","uid":"...","time":"2026-03-12T09:30:00.123Z","station":"...","program":"velmora",
//    "operation":"write","succeeded":true,"result":"finished","outcome":"...","firmware":"V1.61",
//    "image_before":"<512 hex digits>","image_after":"<512 hex digits or empty>",
//    "remotes":[17895697],"tokens":[],"outcome_kind":"done","outcome_id":"write-done","outcome_args":[]}
//   (the outcome_* keys only where the entry has them: a reader that knows them not keeps the text)
//   {"type":"vehicle","remotes":[17895697],"tokens":[],"registration":"WX 12345","vin":"",
//    "make_model":"","owner_name":"","owner_phone":"","note":"","personal_data_removed":false}
//   {"type":"end","entries":1,"vehicles":1,"sha256":"<64 hex digits>"}
#include "archive/archive_backup.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRegularExpression>

#include <optional>

namespace velmora::archive {

namespace {

// Both sides share this key. BackupWriter::start puts the format number under it, and
// BackupReader::start looks for it to tell a backup in an unknown format (key there, number not
// known) from a file that is no backup (no key).
const QString kFormatKey = QStringLiteral("velmora_archive");
// ParseLine holds the images to this size: the one before must match it exactly, the one after may
// also be empty.
constexpr qsizetype kImageBytes = 256;
// What the writer gathers before it hands it on: few writes, little memory.
constexpr qsizetype kWriteChunk = 64 * 1024;

// The 256 stands in the translated text itself, so a change of kImageBytes needs a change here and
// in the translations. For an image_before of 255 bytes the text reads „image_before” nie ma 256
// bajtów, lecz 255.
QString ImageSizeText(const char* key, qsizetype size)
{
    return QCoreApplication::translate("velmora::ArchiveBackup", "„%1” nie ma 256 bajtów, lecz %2")
        .arg(QLatin1String(key))
        .arg(size);
}

// Compact JSON has no line breaks of its own, and a line break inside a text is escaped as \n, so
// the one added here is the only one. The reader depends on that, since it takes the file apart by
// lines.
QByteArray LineBytes(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

// Order and duplicates are kept, and an empty list gives an empty array, which the reader takes as
// a list. The key itself may not be left out.
QJsonArray SerialArray(const std::vector<quint32>& serials)
{
    QJsonArray array;
    // quint32 goes through qint64 because a serial above 2147483647 would turn negative as an int,
    // and the reader refuses negative numbers.
    for (quint32 serial : serials)
        array.append(static_cast<qint64>(serial));
    return array;
}

// Each key written here is read back by the same name in ParseLine, so the two have to change
// together. The order of the keys does not matter to the reader.
QJsonObject EntryObject(const Entry& e)
{
    // id, installation and registration are left out: the archive gives them, and they hold for
    // that one database. The uid is what identifies the entry elsewhere.
    QJsonObject object{
        {QStringLiteral("type"), QStringLiteral("entry")},
        {QStringLiteral("uid"), e.uid},
        {QStringLiteral("time"), e.timeUtc.toUTC().toString(Qt::ISODateWithMs)},
        {QStringLiteral("station"), e.station},
        {QStringLiteral("program"), e.program},
        {QStringLiteral("operation"), OperationKey(e.operation)},
        {QStringLiteral("succeeded"), e.succeeded},
        {QStringLiteral("result"), ResultKey(e.result)},
        {QStringLiteral("outcome"), e.outcome},
        {QStringLiteral("firmware"), e.firmware},
        {QStringLiteral("image_before"), QString::fromLatin1(e.imageBefore.toHex())},
        {QStringLiteral("image_after"), QString::fromLatin1(e.imageAfter.toHex())},
        {QStringLiteral("remotes"), SerialArray(e.remotes)},
        {QStringLiteral("tokens"), SerialArray(e.tokens)},
    };
    // The outcome as data, where the entry has it; an entry without it is shown by its text.
    if (!e.outcomeKind.isEmpty())
        object[QStringLiteral("outcome_kind")] = e.outcomeKind;
    // The arguments are the values of the line the id names, so they go out only together with it.
    // An empty list is still written when there is an id.
    if (!e.outcomeId.isEmpty()) {
        object[QStringLiteral("outcome_id")] = e.outcomeId;
        object[QStringLiteral("outcome_args")] = QJsonArray::fromStringList(e.outcomeArgs);
    }
    return object;
}

// The installation's id and the time of its last service are not written. The serials stand in for
// the id, which is why ParseLine refuses a vehicle that has neither remotes nor tokens.
QJsonObject VehicleObject(const Installation& i)
{
    return {
        {QStringLiteral("type"), QStringLiteral("vehicle")},
        {QStringLiteral("remotes"), SerialArray(i.remotes)},
        {QStringLiteral("tokens"), SerialArray(i.tokens)},
        {QStringLiteral("registration"), i.vehicle.registration},
        {QStringLiteral("vin"), i.vehicle.vin},
        {QStringLiteral("make_model"), i.vehicle.makeModel},
        {QStringLiteral("owner_name"), i.vehicle.ownerName},
        {QStringLiteral("owner_phone"), i.vehicle.ownerPhone},
        {QStringLiteral("note"), i.vehicle.note},
        {QStringLiteral("personal_data_removed"), i.personalDataRemoved},
    };
}

using BackupLine = std::variant<Entry, VehicleLine>;

// Takes typed values out of one JSON object and remembers the first thing wrong. After a refusal
// the methods still return something, mostly an empty value, so ParseLine can read all the fields
// in a row and look at error once at the end. A value is therefore good only while error is empty.
class LineReader {
public:
    explicit LineReader(const QJsonObject& object) : object_(object) {}

    // Empty as long as nothing has been refused.
    QString error;

    // With required false, a missing key gives a null text and no error. A key that is there with
    // another type, a JSON null included, is refused either way.
    QString text(const char* key, bool required = true)
    {
        const QJsonValue value = object_.value(QLatin1String(key));
        if (value.isString()) {
            const QString text = value.toString();
            // Neither database keeps a NUL inside a text: PostgreSQL refuses it, SQLite cuts the text there.
            if (text.contains(QChar(u'\0')))
                refuse(QCoreApplication::translate("velmora::ArchiveBackup", "„%1” zawiera znak NUL")
                           .arg(QLatin1String(key)));
            return text;
        }
        if (!value.isUndefined() || required)
            refuse(
                QCoreApplication::translate("velmora::ArchiveBackup", "„%1” nie jest tekstem").arg(QLatin1String(key)));
        return {};
    }

    // A list of texts that may be left out (then none).
    QStringList texts(const char* key)
    {
        const QJsonValue value = object_.value(QLatin1String(key));
        QStringList list;
        if (value.isUndefined())
            return list;
        if (!value.isArray()) {
            refuse(QCoreApplication::translate("velmora::ArchiveBackup", "„%1” nie jest listą tekstów")
                       .arg(QLatin1String(key)));
            return list;
        }
        // One wrong item spoils the whole list: nothing is returned rather than the part before
        // it, which would shift or lose arguments.
        for (const QJsonValue& item : value.toArray()) {
            if (!item.isString() || item.toString().contains(QChar(u'\0'))) {
                refuse(QCoreApplication::translate("velmora::ArchiveBackup", "„%1” nie jest listą tekstów")
                           .arg(QLatin1String(key)));
                return {};
            }
            list << item.toString();
        }
        return list;
    }

    // Only a JSON true or false is taken. 0, 1 or "true" are refused, and false is returned with
    // the error set.
    bool flag(const char* key)
    {
        const QJsonValue value = object_.value(QLatin1String(key));
        if (!value.isBool())
            refuse(QCoreApplication::translate("velmora::ArchiveBackup", "„%1” nie jest wartością true/false")
                       .arg(QLatin1String(key)));
        return value.toBool();
    }

    QByteArray bytes(const char* key)
    {
        // The pattern asks for whole pairs of digits: "0aFF" gives two bytes, "0aF" is refused,
        // and an empty text gives no bytes. It has to be checked first, because
        // QByteArray::fromHex skips characters that are not hex digits and would return a shorter
        // image without a word.
        static const QRegularExpression hex(QStringLiteral("^([0-9a-fA-F]{2})*$"));
        const QString digits = text(key);
        if (!hex.match(digits).hasMatch())
            refuse(QCoreApplication::translate("velmora::ArchiveBackup", "„%1” nie jest zapisem szesnastkowym")
                       .arg(QLatin1String(key)));
        return QByteArray::fromHex(digits.toLatin1());
    }

    // Unlike texts(), this needs the key to be there: a missing list is refused, an empty one is
    // fine.
    std::vector<quint32> serials(const char* key)
    {
        std::vector<quint32> list;
        const QJsonValue value = object_.value(QLatin1String(key));
        if (!value.isArray()) {
            refuse(QCoreApplication::translate("velmora::ArchiveBackup", "„%1” nie jest listą numerów")
                       .arg(QLatin1String(key)));
            return list;
        }
        for (const QJsonValue& item : value.toArray()) {
            const double number = item.toDouble(-1);
            // JSON numbers arrive as doubles, so the range is checked before the cast to qint64
            // and the fraction after it. 17895697 passes; 4294967296 is over the range; 1.5
            // becomes 1 in the cast, differs from itself and is refused. Anything that is no
            // number comes as -1 and fails too.
            if (!item.isDouble() || number < 0 || number > 4294967295.0 || number != static_cast<qint64>(number)) {
                refuse(QCoreApplication::translate("velmora::ArchiveBackup",
                                                   "„%1” zawiera coś, co nie jest numerem seryjnym")
                           .arg(QLatin1String(key)));
                return {};
            }
            list.push_back(static_cast<quint32>(number));
        }
        return list;
    }

    // The first reason stays. Later checks often fail merely because an earlier field was bad, and
    // the message should name the cause.
    void refuse(const QString& why)
    {
        if (error.isEmpty())
            error = why;
    }

private:
    // QJsonObject is implicitly shared, so holding it by value costs little and does not tie the
    // reader to the caller's object.
    QJsonObject object_;
};

// Turns one object into an Entry or a VehicleLine, or returns nullopt with *why set. Keys it does
// not know are passed over. It has no case for "end": next() takes the closing line out before
// calling this, but only in format 2, so in a format 1 file such a line is refused here as an
// unknown type.
std::optional<BackupLine> ParseLine(const QJsonObject& object, QString* why)
{
    LineReader r(object);
    const QString type = r.text("type");
    if (type == QLatin1String("entry")) {
        Entry e;
        e.uid = r.text("uid");
        // The uid is how the same entry is recognised when it comes a second time, so a blank one
        // cannot be taken.
        if (r.error.isEmpty() && e.uid.trimmed().isEmpty())
            r.refuse(QCoreApplication::translate("velmora::ArchiveBackup", "pusty „uid”"));
        const QString time = r.text("time");
        // A time with an offset is converted: 10:30 at +01:00 becomes 09:30 UTC. A time with
        // neither an offset nor a Z is read by Qt as local time. Text that is no date stays
        // invalid through toUTC() and is caught below.
        e.timeUtc = QDateTime::fromString(time, Qt::ISODateWithMs).toUTC();
        if (r.error.isEmpty() && !e.timeUtc.isValid())
            r.refuse(QCoreApplication::translate("velmora::ArchiveBackup", "„time” nie jest datą ISO 8601"));
        e.station = r.text("station");
        e.program = r.text("program");
        const QString operation = r.text("operation");
        const std::optional<Operation> known = OperationFromKey(operation);
        if (r.error.isEmpty() && !known)
            r.refuse(QCoreApplication::translate("velmora::ArchiveBackup", "nieznana operacja „%1”").arg(operation));
        // Read is just a filler for an unknown operation. The error is already set by then, so the
        // entry is dropped below.
        e.operation = known.value_or(Operation::Read);
        e.succeeded = r.flag("succeeded");
        // Dumps of version 1 archives say only whether an entry succeeded.
        const QString result = r.text("result", false);
        // Without a result the flag decides: true gives Finished, false gives Failed. A result of
        // the wrong type also comes back null, but then the error is set and the entry does not
        // get through.
        if (result.isNull()) {
            e.result = e.succeeded ? Result::Finished : Result::Failed;
        } else if (const std::optional<Result> ended = ResultFromKey(result)) {
            e.result = *ended;
            // The two fields must agree, by the rule Normalise keeps: succeeded is true exactly
            // for Finished. "uncertain" with succeeded true is refused, and so is "finished" with
            // succeeded false.
            if (r.error.isEmpty() && e.succeeded != (e.result == Result::Finished))
                r.refuse(
                    QCoreApplication::translate("velmora::ArchiveBackup", "„result” „%1” nie zgadza się z „succeeded”")
                        .arg(result));
        } else if (r.error.isEmpty()) {
            r.refuse(QCoreApplication::translate("velmora::ArchiveBackup", "nieznany wynik „%1”").arg(result));
        }
        e.outcome = r.text("outcome");
        // Written since outcomes are kept as data too; a backup without them keeps the text.
        e.outcomeKind = r.text("outcome_kind", false);
        // Kind, id and arguments are read independently of each other; a line may have a kind and
        // no id.
        e.outcomeId = r.text("outcome_id", false);
        e.outcomeArgs = r.texts("outcome_args");
        e.firmware = r.text("firmware");
        e.imageBefore = r.bytes("image_before");
        e.imageAfter = r.bytes("image_after");
        e.remotes = r.serials("remotes");
        e.tokens = r.serials("tokens");
        // A unit's memory is 256 bytes; an operation that left it as it was keeps no image after.
        if (r.error.isEmpty() && e.imageBefore.size() != kImageBytes)
            r.refuse(ImageSizeText("image_before", e.imageBefore.size()));
        if (r.error.isEmpty() && !e.imageAfter.isEmpty() && e.imageAfter.size() != kImageBytes)
            r.refuse(ImageSizeText("image_after", e.imageAfter.size()));
        // The one place where the refusals of all the reads above take effect.
        if (!r.error.isEmpty()) {
            *why = r.error;
            return std::nullopt;
        }
        return e;
    }
    if (type == QLatin1String("vehicle")) {
        // Every field has to be present, though the texts may be empty: "vin":"" is taken, a line
        // with no vin is refused.
        VehicleLine v;
        v.remotes = r.serials("remotes");
        v.tokens = r.serials("tokens");
        v.vehicle.registration = r.text("registration");
        v.vehicle.vin = r.text("vin");
        v.vehicle.makeModel = r.text("make_model");
        v.vehicle.ownerName = r.text("owner_name");
        v.vehicle.ownerPhone = r.text("owner_phone");
        v.vehicle.note = r.text("note");
        v.personalDataRemoved = r.flag("personal_data_removed");
        // The serials are all that leads back to an installation in another database, so one
        // remote or one token is the least a vehicle needs.
        if (r.error.isEmpty() && v.remotes.empty() && v.tokens.empty())
            r.refuse(QCoreApplication::translate("velmora::ArchiveBackup",
                                                 "pojazd bez numerów seryjnych pilotów i tokenów"));
        if (!r.error.isEmpty()) {
            *why = r.error;
            return std::nullopt;
        }
        return v;
    }
    *why = r.error.isEmpty()
               ? QCoreApplication::translate("velmora::ArchiveBackup", "nieznany rodzaj wiersza „%1”").arg(type)
               : r.error;
    // Reached when type is missing or no text, where r.error already says so, or when it is a word
    // not handled above.
    return std::nullopt;
}

}  // namespace

// The device is held by reference: it has to outlive the writer and be open for writing.
BackupWriter::BackupWriter(QIODevice& out) : out_(out), digest_(QCryptographicHash::Sha256) {}

// Call order is start once, then entries and vehicles, then finish once. The first line goes
// through write() like the rest, so the checksum covers it too.
bool BackupWriter::start(QString* error)
{
    return write(LineBytes({{kFormatKey, kBackupFormat}}), error);
}

bool BackupWriter::entry(const Entry& entry, QString* error)
{
    ++entries_;
    return write(LineBytes(EntryObject(entry)), error);
}

bool BackupWriter::vehicle(const Installation& installation, QString* error)
{
    ++vehicles_;
    return write(LineBytes(VehicleObject(installation)), error);
}

// The closing line is added to pending_ directly and not through write(), because its own bytes
// must stay out of the checksum it carries. The flush runs however little has been gathered, so
// the last lines go out here.
bool BackupWriter::finish(QString* error)
{
    const QJsonObject closing{
        {QStringLiteral("type"), QStringLiteral("end")},
        {QStringLiteral("entries"), entries_},
        {QStringLiteral("vehicles"), vehicles_},
        {QStringLiteral("sha256"), QString::fromLatin1(digest_.result().toHex())},
    };
    pending_ += LineBytes(closing);
    return flush(error);
}

// True may mean that the line is merely held in pending_. A device that is full can therefore show
// up as an error some lines later, or first in finish().
bool BackupWriter::write(const QByteArray& line, QString* error)
{
    // What the reader would refuse is not written either: whatever a backup holds, import takes.
    if (line.size() > kMaxBackupLineBytes) {
        if (error)
            *error = QCoreApplication::translate("velmora::ArchiveBackup",
                                                 "Nie można zapisać kopii archiwum: wiersz %1 ma ponad %2 MB.")
                         .arg(1 + entries_ + vehicles_)
                         .arg(kMaxBackupLineBytes >> 20);
        return false;
    }
    // Hashed when gathered, not when flushed, so digest_ covers the lines in their order whatever
    // the chunks are.
    digest_.addData(line);
    pending_ += line;
    // Below the chunk size the left side is true and nothing is written. With entries of some 1.5
    // KB a flush comes about every 43 lines.
    return pending_.size() < kWriteChunk || flush(error);
}

// A partial write counts as a failure. Success means that the device has taken the bytes;
// flushing, committing or closing the device is left to whoever owns it.
bool BackupWriter::flush(QString* error)
{
    if (out_.write(pending_) != pending_.size()) {
        if (error)
            *error = QCoreApplication::translate("velmora::ArchiveBackup", "Nie można zapisać kopii archiwum: %1")
                         .arg(out_.errorString());
        return false;
    }
    pending_.clear();
    return true;
}

BackupReader::BackupReader(QIODevice& in, bool takeUnclosed)
    : in_(in), takeUnclosed_(takeUnclosed), digest_(QCryptographicHash::Sha256)
{
}

// Does not touch number_ or digest_: the callers count and hash the line, because the closing line
// is counted but not hashed. One byte over the limit is asked for so that a line too long can be
// told from one that just fits. The limit includes the line break, as it does in the writer:
// 4194304 bytes pass, 4194305 do not.
bool BackupReader::readLine(QByteArray* bytes, QString* error)
{
    *bytes = in_.readLine(kMaxBackupLineBytes + 1);
    // readLine gives nothing both at the end of the file and on a read error; atEnd() tells them
    // apart. At the end this returns true with empty bytes, while a blank line still has its line
    // break and is not empty.
    if (bytes->isEmpty() && !in_.atEnd()) {
        if (error)
            *error =
                QCoreApplication::translate("velmora::ArchiveBackup",
                                            "Błąd odczytu kopii archiwum po wierszu %1: %2. Nic nie zostało wczytane.")
                    .arg(number_)
                    .arg(in_.errorString());
        return false;
    }
    if (bytes->size() > kMaxBackupLineBytes) {
        if (error)
            *error = QCoreApplication::translate("velmora::ArchiveBackup",
                                                 "Wiersz %1: wiersz dłuższy niż %2 MB. Nic nie zostało wczytane.")
                         .arg(number_ + 1)
                         .arg(kMaxBackupLineBytes >> 20);
        return false;
    }
    return true;
}

// Has to succeed before next() is called, since next() goes by format_. Blank lines before the
// opening one are skipped, yet counted and hashed, because the checksum is over every byte before
// the closing line.
bool BackupReader::start(QString* error)
{
    QByteArray bytes;
    do {
        if (!readLine(&bytes, error))
            return false;
        // A file with nothing but blank lines ends up here as well.
        if (bytes.isEmpty()) {
            if (error)
                *error = QCoreApplication::translate("velmora::ArchiveBackup",
                                                     "Plik jest pusty: to nie jest kopia archiwum Velmory.");
            return false;
        }
        ++number_;
        digest_.addData(bytes);
    } while (bytes.trimmed().isEmpty());

    // Text that is no JSON gives an empty object, and a missing or non-numeric value gives format
    // 0. Both fall through to the messages below with no check of their own.
    const QJsonObject head = QJsonDocument::fromJson(bytes).object();
    format_ = head.value(kFormatKey).toInt();
    if (format_ == kBackupFormat || (format_ == kUnclosedBackupFormat && takeUnclosed_))
        return true;
    if (error) {
        // Format 1 gets this far only when takeUnclosed_ is false.
        if (format_ == kUnclosedBackupFormat)
            *error =
                QCoreApplication::translate("velmora::ArchiveBackup",
                                            "Wiersz %1: kopia archiwum w pierwszym formacie, bez wiersza zamykającego: "
                                            "nie można sprawdzić, czy jest kompletna. Nic nie zostało wczytane.")
                    .arg(number_);
        else if (head.contains(kFormatKey))
            *error = QCoreApplication::translate("velmora::ArchiveBackup",
                                                 "Wiersz %1: kopia archiwum w nieznanej wersji %2.")
                         .arg(number_)
                         .arg(head.value(kFormatKey).toVariant().toString());
        else
            *error =
                QCoreApplication::translate("velmora::ArchiveBackup", "Wiersz %1: to nie jest kopia archiwum Velmory.")
                    .arg(number_);
    }
    return false;
}

// For a line already read and counted, so number_ is the line at fault. It returns Failed so that
// callers can refuse and leave in one statement.
BackupReader::Next BackupReader::refuse(const QString& why, QString* error)
{
    if (error)
        *error = QCoreApplication::translate("velmora::ArchiveBackup", "Wiersz %1: %2. Nic nie zostało wczytane.")
                     .arg(number_)
                     .arg(why);
    return Next::Failed;
}

// Skips blank lines and returns at the first other one. What was read is in line_ until the next
// call replaces it, and entry() or vehicle() fits only the answer just given: std::get throws for
// the other type. The checksum is compared at the very end, so the caller must be able to undo
// everything taken so far when a later call returns Failed.
BackupReader::Next BackupReader::next(QString* error)
{
    for (;;) {
        QByteArray bytes;
        if (!readLine(&bytes, error))
            return Next::Failed;
        // The end of the file is a proper end only in format 1. In format 2 the closing line is
        // handled below and returns from there, so coming here means it was not found.
        if (bytes.isEmpty()) {
            if (format_ == kUnclosedBackupFormat)
                return Next::End;
            if (error)
                *error = QCoreApplication::translate(
                             "velmora::ArchiveBackup",
                             "Kopia archiwum jest niepełna: po wierszu %1 nie ma wiersza zamykającego "
                             "(plik urwany albo uszkodzony). Nic nie zostało wczytane.")
                             .arg(number_);
            return Next::Failed;
        }
        ++number_;
        if (bytes.trimmed().isEmpty()) {
            digest_.addData(bytes);
            continue;
        }
        QJsonParseError parse;
        const QJsonDocument document = QJsonDocument::fromJson(bytes, &parse);
        if (parse.error != QJsonParseError::NoError || !document.isObject())
            return refuse(QCoreApplication::translate("velmora::ArchiveBackup", "to nie jest obiekt JSON"), error);
        const QJsonObject object = document.object();
        // Has to be recognised before the bytes are hashed: the writer's checksum stops short of
        // the closing line.
        if (format_ == kBackupFormat && object.value(QStringLiteral("type")) == QLatin1String("end"))
            return closing(object, error);
        // The bytes are hashed as they stand in the file, not as parsed, so a change JSON would
        // ignore, such as other spacing or line ends, also shows.
        digest_.addData(bytes);
        QString why;
        std::optional<BackupLine> line = ParseLine(object, &why);
        if (!line)
            return refuse(why, error);
        line_ = std::move(*line);
        // These counts are what closing() compares with the numbers in the closing line.
        if (std::holds_alternative<Entry>(line_)) {
            ++entries_;
            return Next::Entry;
        }
        ++vehicles_;
        return Next::Vehicle;
    }
}

// Checks in turn that there is a checksum, that it matches, that the counts match and that nothing
// but blank lines follows. Only then is the answer End.
BackupReader::Next BackupReader::closing(const QJsonObject& object, QString* error)
{
    // A value that is no text comes back empty and is refused as missing.
    const QString written = object.value(QStringLiteral("sha256")).toString();
    if (written.isEmpty())
        return refuse(QCoreApplication::translate("velmora::ArchiveBackup",
                                                  "wiersz zamykający kopii bez sumy kontrolnej „sha256”"),
                      error);
    // digest_ holds the opening line, the data lines and the blank ones up to here. Hex digits of
    // either case are taken.
    if (written.compare(QString::fromLatin1(digest_.result().toHex()), Qt::CaseInsensitive) != 0)
        return refuse(
            QCoreApplication::translate("velmora::ArchiveBackup",
                                        "suma kontrolna kopii się nie zgadza: kopia została zmieniona albo jest "
                                        "uszkodzona"),
            error);
    const QJsonValue entries = object.value(QStringLiteral("entries"));
    const QJsonValue vehicles = object.value(QStringLiteral("vehicles"));
    // isDouble() refuses a count given as text. toInteger(-1) gives -1 for a number with a
    // fraction, which no count equals, as both start at 0.
    if (!entries.isDouble() || !vehicles.isDouble() || entries.toInteger(-1) != entries_
        || vehicles.toInteger(-1) != vehicles_)
        return refuse(
            QCoreApplication::translate("velmora::ArchiveBackup",
                                        "wiersz zamykający liczy %1 wpisów i %2 pojazdów, a w kopii jest ich %3 i %4")
                .arg(entries.toVariant().toString(), vehicles.toVariant().toString())
                .arg(entries_)
                .arg(vehicles_),
            error);
    // Nothing may follow it: what would come after was never counted.
    const int closingLine = number_;
    for (;;) {
        QByteArray bytes;
        if (!readLine(&bytes, error))
            return Next::Failed;
        if (bytes.isEmpty())
            return Next::End;
        ++number_;
        if (!bytes.trimmed().isEmpty())
            return refuse(QCoreApplication::translate("velmora::ArchiveBackup",
                                                      "po wierszu zamykającym kopii (wiersz %1) są jeszcze dane")
                              .arg(closingLine),
                          error);
    }
}

}  // namespace velmora::archive
