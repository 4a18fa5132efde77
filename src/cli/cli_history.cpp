/*
 * Turns the rows of the event history into one of three texts: indented JSON, semicolon-separated
 * CSV or plain lines. JSON and CSV take the same two steps for a row, splitting its joined names
 * into a list and rewriting its time as ISO 8601. The plain text prints both fields as they came.
 */
#include "cli/cli_history.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QCoreApplication>
#include <QStringList>

namespace velmora::cli {

namespace {

QStringList eventNames(const EventRow& row)
{
    // The list joins the names with ", ".
    QStringList names = QString::fromStdString(row.names).split(QStringLiteral(", "), Qt::SkipEmptyParts);
    for (QString& name : names)
        name = name.trimmed();
    return names;
}

QString csvField(const QString& text)
{
    // Doubled inner quotes let a reader find the end of the field: a"b becomes "a""b".
    if (!text.contains(QRegularExpression(QStringLiteral("[;\"\r\n]"))))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

}  // namespace

QString IsoEventTime(const std::string& listTime)
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*(\\d{1,2}):(\\d{1,2})\\s+(\\d{1,2})\\.(\\d{1,2})\\.(-?\\d+)\\s*$"));
    const QRegularExpressionMatch m = pattern.match(QString::fromStdString(listTime));
    // A time of another shape comes out empty, so the row stays in the export with a blank time.
    if (!m.hasMatch())
        return {};
    // The list puts the day first and ISO the year, hence the order of the captures. Zero padding
    // turns "8:05 7.2.2009" into "2009-02-07T08:05".
    return QStringLiteral("%1-%2-%3T%4:%5")
        .arg(m.captured(5).toInt(), 4, 10, QLatin1Char('0'))
        .arg(m.captured(4).toInt(), 2, 10, QLatin1Char('0'))
        .arg(m.captured(3).toInt(), 2, 10, QLatin1Char('0'))
        .arg(m.captured(1).toInt(), 2, 10, QLatin1Char('0'))
        .arg(m.captured(2).toInt(), 2, 10, QLatin1Char('0'));
}

QString HistoryJson(const std::vector<EventRow>& rows)
{
    QJsonArray list;
    for (const EventRow& e : rows) {
        list.append(QJsonObject{{QStringLiteral("number"), e.number},
                                {QStringLiteral("time"), IsoEventTime(e.time)},
                                {QStringLiteral("events"), QJsonArray::fromStringList(eventNames(e))}});
    }
    return QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Indented));
}

QString HistoryCsv(const std::vector<EventRow>& rows)
{
    // The columns are a machine's: the same in every language.
    QString out = QChar(0xFEFF) + QStringLiteral("Lp.;Przybliżony czas;Rodzaj zdarzenia\r\n");
    for (const EventRow& e : rows) {
        out += QString::number(e.number) + QLatin1Char(';')
               + IsoEventTime(e.time).replace(QLatin1Char('T'), QLatin1Char(' ')) + QLatin1Char(';')
               + csvField(eventNames(e).join(QStringLiteral(", "))) + QStringLiteral("\r\n");
    }
    return out;
}

QString HistoryText(const std::vector<EventRow>& rows)
{
    // Only this format has a sentence for an empty history; JSON gives an empty array and CSV its
    // heading line alone.
    if (rows.empty())
        return QCoreApplication::translate("velmora-cli", "Historia zdarzeń jest pusta.") + u'\n';
    QString out;
    // Both texts go into one arg() call, so a "%3" inside a time would not be taken for a
    // placeholder.
    for (const EventRow& e : rows)
        out += QStringLiteral("%1.  %2  %3\n")
                   .arg(e.number)
                   .arg(QString::fromStdString(e.time), QString::fromStdString(e.names));
    return out;
}

}  // namespace velmora::cli
