/*
 * Fills an archive store with five entries from three cars, on which the window tests base their
 * expected results. The Taught constants go into memories built by UnitMemory, SampleEntry wraps
 * those into entries, and FillSampleArchive adds them to the store and then enters two of the
 * three vehicles. Tests refer to entries by index, so their order matters: 0 to 2 are the Golf, 3
 * the Octavia and 4 the car without a vehicle.
 */
#pragma once

#include "archive/archive_store.h"
#include "archive_images.h"

#include <QDateTime>


#include <vector>

namespace velmora::testing {

// Transmitters of the sample installations.
inline constexpr Taught kRemoteWx{0x0512A3C, 77};     // page 7 shows serial 2620
inline constexpr Taught kRemoteWx2{0x0613B41, 12};
// The serial shown is the low twelve bits of the SerialWord: 0x567 is 1383 here, as 0xA3C is 2620
// for kRemoteWx. The window test also expects the number 0515, which is 0x203, the low digits of
// this counter.
inline constexpr Taught kTokenKr{0x1234567, 0x010203};  // page 7 shows serial 1383
inline constexpr Taught kRemoteKr{0x2A0F0D2, 310};
inline constexpr Taught kRemotePo{0x3105E88, 4021};

inline archive::Vehicle WxVehicle()
{
    return {QStringLiteral("WX 12345"),        QStringLiteral("WVWZZZ1JZXW000001"), QStringLiteral("Volkswagen Golf IV"),
            QStringLiteral("Jan Kowalski"),    QStringLiteral("601 234 567"),       QStringLiteral("Syrena pod maską, przycisk przy bezpiecznikach")};
}

inline archive::Vehicle KrVehicle()
{
    return {QStringLiteral("KR 7781A"),       QStringLiteral("TMBJJ7NE8L0123456"), QStringLiteral("Škoda Octavia III"),
            QStringLiteral("Anna Nowak"),     QStringLiteral("512 000 111"),       QStringLiteral("Klient flotowy")};
}

// At noon UTC, so that the local date is the same in any time zone a test may run in.
inline QDateTime Noon(int year, int month, int day, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(12, minute), Qt::UTC);
}

inline archive::Entry SampleEntry(const QDateTime& utc, archive::Operation operation, const QString& station,
                                  const QByteArray& before, const QByteArray& after, const std::vector<Taught>& remotes,
                                  const std::vector<Taught>& tokens, const QString& outcome, bool succeeded = true)
{
    archive::Entry entry;
    // Built from time and operation, so two sample entries must differ in one of them to get
    // different uids. The tests find entries by this value.
    entry.uid = QStringLiteral("%1-%2").arg(utc.toString(Qt::ISODate), archive::OperationKey(operation));
    entry.timeUtc = utc;
    entry.station = station;
    entry.program = QStringLiteral("velmora");
    entry.operation = operation;
    entry.succeeded = succeeded;
    entry.outcome = outcome;
    entry.firmware = QStringLiteral("V1.61");
    entry.imageBefore = before;
    entry.imageAfter = after;
    for (const Taught& t : remotes)
        entry.remotes.push_back(t.serialWord);
    for (const Taught& t : tokens)
        entry.tokens.push_back(t.serialWord);
    return entry;
}

// A small workshop's archive, oldest first: a Golf (WX 12345) read and then written, an
// Octavia (KR 7781A) with a remote and a token, and a car whose vehicle nobody entered.
struct SampleArchive {
    std::vector<archive::Entry> entries;  // as stored: with ids and installations

    // These accessors rely on the fixed order of the entries and are usable only after
    // FillSampleArchive has stored them; on an empty sample at() throws.
    qint64 wxInstallation() const { return entries.at(0).installation; }
    qint64 krInstallation() const { return entries.at(3).installation; }
    qint64 unknownInstallation() const { return entries.at(4).installation; }
};

inline bool FillSampleArchive(archive::Store& store, SampleArchive& sample, QString* error)
{
    using archive::Operation;
    const QString station1 = QStringLiteral("Warsztat-1");
    const QString station2 = QStringLiteral("Stanowisko Piotra");
    // The Golf's memory changes in two steps: first the program code and the A1 pulse, then a
    // second remote. Comparing entry 0 with entry 2 therefore gives exactly three differences.
    const QByteArray wxRead = UnitMemory(QStringLiteral("12345"), 800, {kRemoteWx});
    const QByteArray wxWritten = UnitMemory(QStringLiteral("54321"), 1000, {kRemoteWx});
    const QByteArray wxTaught = UnitMemory(QStringLiteral("54321"), 1000, {kRemoteWx, kRemoteWx2});
    const QByteArray kr = UnitMemory(QStringLiteral("11223"), 600, {kRemoteKr}, {kTokenKr});
    const QByteArray po = UnitMemory(QStringLiteral("90817"), 1200, {kRemotePo});
    // Reads have no memory after the operation, so theirs is left empty. The failed write at the
    // end carries the same memory before and after.
    std::vector<archive::Entry> entries{
        SampleEntry(Noon(2026, 3, 10), Operation::ConnectRead, station1, wxRead, {}, {kRemoteWx}, {},
                    QStringLiteral("Odczytano ustawienia")),
        SampleEntry(Noon(2026, 3, 12), Operation::Write, station1, wxRead, wxWritten, {kRemoteWx}, {},
                    QStringLiteral("Zapisano ustawienia")),
        SampleEntry(Noon(2026, 3, 12, 5), Operation::TeachRemote, station1, wxWritten, wxTaught,
                    {kRemoteWx, kRemoteWx2}, {}, QStringLiteral("Zaprogramowano 2 piloty")),
        SampleEntry(Noon(2026, 5, 20), Operation::Read, station2, kr, {}, {kRemoteKr}, {kTokenKr},
                    QStringLiteral("Odczytano ustawienia")),
        SampleEntry(Noon(2026, 7, 1), Operation::Write, station2, po, po, {kRemotePo}, {},
                    QStringLiteral("Błąd zapisu do urządzenia"), false),
    };
    // Taken by reference, so that the installation the store assigns stays in the entry.
    for (archive::Entry& entry : entries) {
        if (!store.add(entry, error))
            return false;
    }
    // Has to come before the vehicles are set, because wxInstallation() and krInstallation() read
    // from sample.entries.
    sample.entries = entries;
    // Vehicles belong to installations, not entries, so one call names the car for all three Golf
    // entries. The second call is skipped if the first fails, which keeps its error.
    return store.setVehicle(sample.wxInstallation(), WxVehicle(), error) &&
           store.setVehicle(sample.krInstallation(), KrVehicle(), error);
}

}  // namespace velmora::testing
