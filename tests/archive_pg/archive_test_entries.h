#pragma once

#include "archive/archive_entry.h"

#include <QRandomGenerator>
#include <QUuid>

namespace velmora::test {

// An entry as the recording side fills it, every field set and both images random, so that a
// field lost or mixed up on the way shows.
inline archive::Entry SampleEntry(archive::Operation operation, quint32 seed)
{
    QRandomGenerator random(seed);
    archive::Entry entry;
    entry.uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    entry.timeUtc = QDateTime(QDate(2026, 3, 12), QTime(9, 41, 7, 250), Qt::UTC).addSecs(seed);
    entry.station = QStringLiteral("Stanowisko %1 ż").arg(seed);
    entry.program = QStringLiteral("velmora");
    entry.operation = operation;
    entry.succeeded = (seed % 3) != 0;
    entry.outcome = QStringLiteral("Zapis zakończony (%1)").arg(seed);
    // As data too, with a value whose letters and quotes must come back as they went.
    entry.outcomeKind = entry.succeeded ? QStringLiteral("done") : QStringLiteral("no-answer");
    entry.outcomeId = QStringLiteral("read-to-file");
    entry.outcomeArgs = {QStringLiteral("plik \"%1\" ż.alm").arg(seed)};
    entry.firmware = QStringLiteral("V1.61");
    entry.imageBefore.resize(256);
    random.fillRange(reinterpret_cast<quint32*>(entry.imageBefore.data()), 64);
    if (operation != archive::Operation::Read && operation != archive::Operation::ConnectRead) {
        entry.imageAfter.resize(256);
        random.fillRange(reinterpret_cast<quint32*>(entry.imageAfter.data()), 64);
    }
    entry.remotes = {0x0A1B2C3Du + seed, 0x01020304u};
    entry.tokens = {0x7FFFFFFFu - seed};
    return entry;
}

}  // namespace velmora::test
