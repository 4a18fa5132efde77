#include "cli/cli_archive_text.h"

#include "archive/archive_outcome.h"

#include <QJsonArray>
#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace velmora::cli {

namespace {

// A serial can be above 2147483647, the largest int, so it is widened to qint64 to keep its value
// and sign.
QJsonArray serialsJson(const std::vector<quint32>& serials)
{
    QJsonArray list;
    for (const quint32 s : serials)
        list.append(static_cast<qint64>(s));
    return list;
}

// A dash stands for no serials, so that a table cell or a line is never left blank.
QString serialsText(const std::vector<quint32>& serials)
{
    QStringList texts;
    for (const quint32 s : serials)
        texts << SerialText(s);
    return texts.isEmpty() ? QStringLiteral("-") : texts.join(QLatin1Char(' '));
}

QString localTime(const QDateTime& utc)
{
    return utc.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Ends in Z, as Qt writes UTC times in ISO format, so a reader of the JSON needs no knowledge of
// the station's time zone.
QString isoUtc(const QDateTime& time)
{
    return time.toUTC().toString(Qt::ISODate);
}

}  // namespace

// The memory as the operation left it: the image after when there is one, else the image before.
// When both are empty the result is empty too, so callers check the size before they use it.
QByteArray EntryImage(const archive::Entry& entry)
{
    return entry.imageAfter.isEmpty() ? entry.imageBefore : entry.imageAfter;
}

// Padded with zeros to at least seven digits: 6699 becomes 0x0001a2b. A value that needs eight
// digits is shown whole, not cut.
QString SerialText(quint32 serial)
{
    return QStringLiteral("0x%1").arg(serial, 7, 16, QLatin1Char('0'));
}

namespace {

// The list's cell: a finished entry by its status line, the others named first.
QString ResultCell(const archive::Entry& e)
{
    const QString outcome = archive::OutcomeText(e);
    switch (e.result) {
    case archive::Result::Finished:
        return outcome;
    case archive::Result::Failed:
        return QCoreApplication::translate("velmora-cli", "niepowodzenie: %1").arg(outcome);
    case archive::Result::Uncertain:
    case archive::Result::Interrupted:
        break;
    }
    return archive::ResultText(e.result) + (outcome.isEmpty() ? QString() : QStringLiteral(": ") + outcome);
}

QString ResultHead(const archive::Entry& entry)
{
    QString head = entry.result == archive::Result::Finished ? QCoreApplication::translate("velmora-cli", "powodzenie")
                   : entry.result == archive::Result::Failed ? QCoreApplication::translate("velmora-cli", "niepowodzenie")
                                                              : QStringLiteral("%1 (%2)").arg(
                                                                    archive::ResultText(entry.result),
                                                                    archive::ResultMeaning(entry.result));
    const QString outcome = archive::OutcomeText(entry);
    return head + (outcome.isEmpty() ? QString() : QStringLiteral(": ") + outcome);
}

}  // namespace

QJsonObject EntryJson(const archive::Entry& entry, const QString& registration)
{
    QJsonObject o;
    o[QStringLiteral("id")] = entry.id;
    o[QStringLiteral("time")] = isoUtc(entry.timeUtc);
    o[QStringLiteral("station")] = entry.station;
    o[QStringLiteral("program")] = entry.program;
    o[QStringLiteral("operation")] = archive::OperationKey(entry.operation);
    o[QStringLiteral("succeeded")] = entry.succeeded;
    o[QStringLiteral("result")] = archive::ResultKey(entry.result);
    o[QStringLiteral("outcome")] = entry.outcome;
    o[QStringLiteral("firmware")] = entry.firmware;
    o[QStringLiteral("remotes")] = serialsJson(entry.remotes);
    o[QStringLiteral("tokens")] = serialsJson(entry.tokens);
    o[QStringLiteral("installation")] = entry.installation;
    o[QStringLiteral("registration")] = registration;
    return o;
}

QString EntryTable(const std::vector<archive::Entry>& entries, const std::vector<QString>& registrations)
{
    const QStringList heads = {QStringLiteral("ID"),
                               QCoreApplication::translate("velmora-cli", "Czas"),
                               QCoreApplication::translate("velmora-cli", "Operacja"),
                               QCoreApplication::translate("velmora-cli", "Oprogramowanie"),
                               QCoreApplication::translate("velmora-cli", "Stanowisko"),
                               QCoreApplication::translate("velmora-cli", "Program"),
                               QCoreApplication::translate("velmora-cli", "Rejestracja"),
                               QCoreApplication::translate("velmora-cli", "Piloty i tokeny"),
                               QCoreApplication::translate("velmora-cli", "Wynik")};
    std::vector<QStringList> rows;
    rows.push_back(heads);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const archive::Entry& e = entries[i];
        std::vector<quint32> serials = e.remotes;
        serials.insert(serials.end(), e.tokens.begin(), e.tokens.end());
        const QString outcome = ResultCell(e);
        const QString registration = i < registrations.size() ? registrations[i] : QString();
        rows.push_back({QString::number(e.id), localTime(e.timeUtc), archive::OperationText(e.operation), e.firmware,
                        e.station, e.program, registration.isEmpty() ? QStringLiteral("-") : registration,
                        serialsText(serials), outcome.isEmpty() ? QStringLiteral("-") : outcome});
    }
    // Every column as wide as its widest cell; the last one runs on.
    std::vector<qsizetype> widths(heads.size(), 0);
    for (const QStringList& row : rows) {
        for (qsizetype c = 0; c < row.size(); ++c)
            widths[static_cast<std::size_t>(c)] = std::max(widths[static_cast<std::size_t>(c)], row[c].size());
    }
    QString text;
    for (const QStringList& row : rows) {
        QString line;
        for (qsizetype c = 0; c < row.size(); ++c) {
            const bool last = c + 1 == row.size();
            const qsizetype width = widths[static_cast<std::size_t>(c)];
            line += c == 0 ? row[c].rightJustified(width) : last ? row[c] : row[c].leftJustified(width);
            if (!last)
                line += QStringLiteral("  ");
        }
        text += line + QLatin1Char('\n');
    }
    return text;
}

QString EntryHead(const archive::Entry& entry, const std::optional<archive::Installation>& installation)
{
    QString text;
    auto line = [&text](const QString& caption, const QString& value) {
        text += caption + QStringLiteral(": ") + value + QLatin1Char('\n');
    };
    line(QCoreApplication::translate("velmora-cli", "Wpis"), QString::number(entry.id));
    line(QCoreApplication::translate("velmora-cli", "Czas"), QStringLiteral("%1 (UTC %2)").arg(localTime(entry.timeUtc), isoUtc(entry.timeUtc)));
    line(QCoreApplication::translate("velmora-cli", "Stanowisko"), entry.station);
    line(QCoreApplication::translate("velmora-cli", "Program"), entry.program);
    line(QCoreApplication::translate("velmora-cli", "Operacja"), archive::OperationText(entry.operation));
    line(QCoreApplication::translate("velmora-cli", "Wynik"), ResultHead(entry));
    line(QCoreApplication::translate("velmora-cli", "Oprogramowanie"), entry.firmware);
    line(QCoreApplication::translate("velmora-cli", "Piloty"), serialsText(entry.remotes));
    line(QCoreApplication::translate("velmora-cli", "Tokeny"), serialsText(entry.tokens));
    line(QCoreApplication::translate("velmora-cli", "Instalacja"), QString::number(entry.installation));
    if (installation && !installation->vehicle.isEmpty()) {
        const archive::Vehicle& v = installation->vehicle;
        const std::pair<QString, QString> fields[] = {
            {QCoreApplication::translate("velmora-cli", "Numer rejestracyjny"), v.registration},
            {QStringLiteral("VIN"), v.vin},
            {QCoreApplication::translate("velmora-cli", "Marka i model"), v.makeModel},
            {QCoreApplication::translate("velmora-cli", "Właściciel"), v.ownerName},
            {QCoreApplication::translate("velmora-cli", "Telefon"), v.ownerPhone},
            {QCoreApplication::translate("velmora-cli", "Uwagi"), v.note}};
        for (const auto& [caption, value] : fields) {
            if (!value.isEmpty())
                line(caption, value);
        }
    }
    return text;
}

// Unlike EntryJson, leaves out empty fields, so a reader has to expect missing keys; a vehicle
// with nothing filled in gives an empty object.
QJsonObject VehicleJson(const archive::Vehicle& v)
{
    QJsonObject o;
    const std::pair<const char*, QString> fields[] = {{"registration", v.registration}, {"vin", v.vin},
                                                      {"makeModel", v.makeModel},       {"ownerName", v.ownerName},
                                                      {"ownerPhone", v.ownerPhone},     {"note", v.note}};
    for (const auto& [key, value] : fields) {
        if (!value.isEmpty())
            o[QLatin1String(key)] = value;
    }
    return o;
}

}  // namespace velmora::cli
