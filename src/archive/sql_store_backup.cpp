// The archive's portable dump: JSON lines, one object a line. The first line says what the
// file is; then every entry, oldest first; then the vehicle of every installation that has one,
// found again by its serials (an installation's id means nothing in another database).
//
//   {"velmora_archive":1}
//   {"type":"entry","uid":"...","time":"2026-03-12T09:30:00.123Z","station":"...","program":"velmora",
//    "operation":"write","succeeded":true,"result":"finished","outcome":"...","firmware":"V1.61",
//    "image_before":"<512 hex digits>","image_after":"<512 hex digits or empty>",
//    "remotes":[17895697],"tokens":[]}
//   {"type":"vehicle","remotes":[17895697],"tokens":[],"registration":"WX 12345","vin":"",
//    "make_model":"","owner_name":"","owner_phone":"","note":"","personal_data_removed":false}
#include "archive/sql_store.h"

#include "platform/system_error_text.h"

#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QVariant>

#include <map>
#include <variant>

namespace velmora::archive {

namespace {

constexpr int kBackupFormat = 1;
const QString kFormatKey = QStringLiteral("velmora_archive");

QJsonArray SerialArray(const std::vector<quint32>& serials)
{
    QJsonArray array;
    for (quint32 serial : serials)
        array.append(static_cast<qint64>(serial));
    return array;
}

QJsonObject EntryObject(const Entry& e)
{
    return {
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
}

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

bool WriteLine(QIODevice& out, const QJsonObject& object, QString* error)
{
    const QByteArray line = QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
    if (out.write(line) == line.size())
        return true;
    if (error)
        *error = QStringLiteral("Nie można zapisać kopii archiwum: %1").arg(FileErrorText(out));
    return false;
}

// A line of a dump, read and checked before anything is stored.
struct VehicleLine {
    std::vector<quint32> remotes, tokens;
    Vehicle vehicle;
    bool personalDataRemoved = false;
};
using Line = std::variant<Entry, VehicleLine>;

class LineReader {
public:
    explicit LineReader(const QJsonObject& object) : object_(object) {}

    QString error;

    QString text(const char* key, bool required = true)
    {
        const QJsonValue value = object_.value(QLatin1String(key));
        if (value.isString())
            return value.toString();
        if (!value.isUndefined() || required)
            refuse(QStringLiteral("„%1” nie jest tekstem").arg(QLatin1String(key)));
        return {};
    }

    bool flag(const char* key)
    {
        const QJsonValue value = object_.value(QLatin1String(key));
        if (!value.isBool())
            refuse(QStringLiteral("„%1” nie jest wartością true/false").arg(QLatin1String(key)));
        return value.toBool();
    }

    QByteArray bytes(const char* key)
    {
        static const QRegularExpression hex(QStringLiteral("^([0-9a-fA-F]{2})*$"));
        const QString digits = text(key);
        if (!hex.match(digits).hasMatch())
            refuse(QStringLiteral("„%1” nie jest zapisem szesnastkowym").arg(QLatin1String(key)));
        return QByteArray::fromHex(digits.toLatin1());
    }

    std::vector<quint32> serials(const char* key)
    {
        std::vector<quint32> list;
        const QJsonValue value = object_.value(QLatin1String(key));
        if (!value.isArray()) {
            refuse(QStringLiteral("„%1” nie jest listą numerów").arg(QLatin1String(key)));
            return list;
        }
        for (const QJsonValue& item : value.toArray()) {
            const double number = item.toDouble(-1);
            if (!item.isDouble() || number < 0 || number > 4294967295.0 || number != static_cast<qint64>(number)) {
                refuse(QStringLiteral("„%1” zawiera coś, co nie jest numerem seryjnym").arg(QLatin1String(key)));
                return {};
            }
            list.push_back(static_cast<quint32>(number));
        }
        return list;
    }

    void refuse(const QString& why)
    {
        if (error.isEmpty())
            error = why;
    }

private:
    QJsonObject object_;
};

std::optional<Line> ParseLine(const QByteArray& bytes, QString* why)
{
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parse);
    if (parse.error != QJsonParseError::NoError || !document.isObject()) {
        *why = QStringLiteral("to nie jest obiekt JSON");
        return std::nullopt;
    }
    LineReader r(document.object());
    const QString type = r.text("type");
    if (type == QLatin1String("entry")) {
        Entry e;
        e.uid = r.text("uid");
        if (r.error.isEmpty() && e.uid.trimmed().isEmpty())
            r.refuse(QStringLiteral("pusty „uid”"));
        const QString time = r.text("time");
        e.timeUtc = QDateTime::fromString(time, Qt::ISODateWithMs).toUTC();
        if (r.error.isEmpty() && !e.timeUtc.isValid())
            r.refuse(QStringLiteral("„time” nie jest datą ISO 8601"));
        e.station = r.text("station");
        e.program = r.text("program");
        const QString operation = r.text("operation");
        const std::optional<Operation> known = OperationFromKey(operation);
        if (r.error.isEmpty() && !known)
            r.refuse(QStringLiteral("nieznana operacja „%1”").arg(operation));
        e.operation = known.value_or(Operation::Read);
        e.succeeded = r.flag("succeeded");
        // Dumps of version 1 archives say only whether an entry succeeded.
        const QString result = r.text("result", false);
        if (result.isNull()) {
            e.result = e.succeeded ? Result::Finished : Result::Failed;
        } else if (const std::optional<Result> ended = ResultFromKey(result)) {
            e.result = *ended;
            if (r.error.isEmpty() && e.succeeded != (e.result == Result::Finished))
                r.refuse(QStringLiteral("„result” „%1” nie zgadza się z „succeeded”").arg(result));
        } else if (r.error.isEmpty()) {
            r.refuse(QStringLiteral("nieznany wynik „%1”").arg(result));
        }
        e.outcome = r.text("outcome");
        e.firmware = r.text("firmware");
        e.imageBefore = r.bytes("image_before");
        e.imageAfter = r.bytes("image_after");
        e.remotes = r.serials("remotes");
        e.tokens = r.serials("tokens");
        if (!r.error.isEmpty()) {
            *why = r.error;
            return std::nullopt;
        }
        return e;
    }
    if (type == QLatin1String("vehicle")) {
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
        if (r.error.isEmpty() && v.remotes.empty() && v.tokens.empty())
            r.refuse(QStringLiteral("pojazd bez numerów seryjnych pilotów i tokenów"));
        if (!r.error.isEmpty()) {
            *why = r.error;
            return std::nullopt;
        }
        return v;
    }
    *why = r.error.isEmpty() ? QStringLiteral("nieznany rodzaj wiersza „%1”").arg(type) : r.error;
    return std::nullopt;
}

}  // namespace

bool SqlStore::backup(QIODevice& out, QString* error)
{
    if (!WriteLine(out, {{kFormatKey, kBackupFormat}}, error))
        return false;

    // Serials of every entry first, then the entries in the order they happened.
    std::map<qint64, std::pair<std::vector<quint32>, std::vector<quint32>>> serials;
    QSqlQuery q(database());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT entry_id, kind, serial_word FROM entry_serials ORDER BY entry_id, kind, position")))
        return fail(q, error);
    while (q.next()) {
        auto& lists = serials[q.value(0).toLongLong()];
        (q.value(1).toInt() == 0 ? lists.first : lists.second).push_back(static_cast<quint32>(q.value(2).toLongLong()));
    }
    q.finish();

    if (!q.exec(QStringLiteral("SELECT id FROM entries ORDER BY time_ms, id")))
        return fail(q, error);
    std::vector<qint64> ids;
    while (q.next())
        ids.push_back(q.value(0).toLongLong());
    q.finish();
    for (qint64 id : ids) {
        std::optional<Entry> e = entry(id, error);
        if (!e)
            return false;
        if (!WriteLine(out, EntryObject(*e), error))
            return false;
    }

    if (!q.exec(QStringLiteral("SELECT id FROM installations ORDER BY id")))
        return fail(q, error);
    ids.clear();
    while (q.next())
        ids.push_back(q.value(0).toLongLong());
    q.finish();
    for (qint64 id : ids) {
        const std::optional<Installation> i = installation(id, error);
        if (!i)
            return false;
        if ((i->vehicle.isEmpty() && !i->personalDataRemoved) || (i->remotes.empty() && i->tokens.empty()))
            continue;
        if (!WriteLine(out, VehicleObject(*i), error))
            return false;
    }
    return true;
}

bool SqlStore::import(QIODevice& in, int* added, int* skipped, QString* error)
{
    int addedCount = 0;
    int skippedCount = 0;
    // Everything is read and checked first: a file refused leaves the archive as it was.
    std::vector<Line> lines;
    int number = 0;
    bool sawFormat = false;
    while (!in.atEnd()) {
        QByteArray bytes = in.readLine();
        ++number;
        if (bytes.trimmed().isEmpty())
            continue;
        if (!sawFormat) {
            const QJsonObject head = QJsonDocument::fromJson(bytes).object();
            if (head.value(kFormatKey).toInt() != kBackupFormat) {
                if (error)
                    *error = head.contains(kFormatKey)
                                 ? QStringLiteral("Wiersz %1: kopia archiwum w nieznanej wersji %2.")
                                       .arg(number)
                                       .arg(head.value(kFormatKey).toVariant().toString())
                                 : QStringLiteral("Wiersz %1: to nie jest kopia archiwum Velmory.").arg(number);
                return false;
            }
            sawFormat = true;
            continue;
        }
        QString why;
        std::optional<Line> line = ParseLine(bytes, &why);
        if (!line) {
            if (error)
                *error = QStringLiteral("Wiersz %1: %2. Nic nie zostało wczytane.").arg(number).arg(why);
            return false;
        }
        lines.push_back(std::move(*line));
    }
    if (!sawFormat) {
        if (error)
            *error = QStringLiteral("Plik jest pusty: to nie jest kopia archiwum Velmory.");
        return false;
    }

    if (!begin(error))
        return false;
    for (Line& line : lines) {
        bool ok = true;
        if (Entry* e = std::get_if<Entry>(&line)) {
            bool isNew = false;
            ok = addInTransaction(*e, &isNew, error);
            if (ok)
                ++(isNew ? addedCount : skippedCount);
        } else {
            const VehicleLine& v = std::get<VehicleLine>(line);
            ok = importVehicle(v.remotes, v.tokens, v.vehicle, v.personalDataRemoved, error);
        }
        if (!ok) {
            rollback();
            return false;
        }
    }
    if (!commit(error))
        return false;
    if (added)
        *added = addedCount;
    if (skipped)
        *skipped = skippedCount;
    return true;
}

}  // namespace velmora::archive
