#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QList>

namespace velmora::archive::testing {

// A backup made of the lines given (the first line, entries, vehicles), with the closing line
// the program writes: their counts and the SHA-256 of every byte before it.
inline QByteArray ClosedBackup(const QList<QByteArray>& lines)
{
    QByteArray body;
    int entries = 0;
    int vehicles = 0;
    for (const QByteArray& line : lines) {
        body += line + '\n';
        entries += line.contains("\"type\":\"entry\"") ? 1 : 0;
        vehicles += line.contains("\"type\":\"vehicle\"") ? 1 : 0;
    }
    const QByteArray digest = QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex();
    return body + "{\"type\":\"end\",\"entries\":" + QByteArray::number(entries) + ",\"vehicles\":"
           + QByteArray::number(vehicles) + ",\"sha256\":\"" + digest + "\"}\n";
}

// The lines of a backup before its closing line, without their line ends.
inline QList<QByteArray> BodyLines(const QByteArray& backup)
{
    QList<QByteArray> lines = backup.trimmed().split('\n');
    if (!lines.isEmpty() && lines.last().contains("\"type\":\"end\""))
        lines.removeLast();
    return lines;
}

}  // namespace velmora::archive::testing
