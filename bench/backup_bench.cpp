// Figures of the archive's backup at a size no workshop reaches in decades: a backup of N
// entries (1,000,000 unless told) is written straight by the backup's own writer, taken into an
// empty SQLite archive by `velmora-cli archive import`, and written out again by
// `velmora-cli archive backup`; each command's time and peak resident memory (the kernel's
// count of the child, wait4) are printed as rows of a Markdown table, and the second backup is
// compared with the first byte for byte. scripts/bench-backup keeps the rows in bench/README.md.
//   velmora-backup-bench [ENTRIES]
#include "archive/archive_backup.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimeZone>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

using namespace velmora::archive;

namespace {

constexpr int kServicesOfACar = 10;

void Figure(const QString& what, const QString& value, const char* goal = "")
{
    std::printf("| %s | %s | %s |\n", what.toUtf8().constData(), value.toUtf8().constData(), goal);
    std::fflush(stdout);
}

[[noreturn]] void Fail(const QString& why)
{
    std::fprintf(stderr, "%s\n", why.toUtf8().constData());
    std::exit(1);
}

QString Thousands(qint64 n)
{
    QString digits = QString::number(n);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, u',');
    return digits;
}

// A serial of its own for every slot of every car.
quint32 SerialOf(int car, int slot)
{
    return 0x01000000u + static_cast<quint32>(car) * 8u + static_cast<quint32>(slot);
}

// The mix of a workshop's day: connections and reads, writes, some teaching and clearing.
Entry ServiceOf(QRandomGenerator& random, int car, qint64 index, const QDateTime& time)
{
    static const Operation kMix[] = {Operation::ConnectRead, Operation::ConnectRead, Operation::ConnectRead,
                                     Operation::ConnectRead, Operation::Read,        Operation::Write,
                                     Operation::Write,       Operation::Write,       Operation::TeachRemote,
                                     Operation::ClearHistory};
    Entry e;
    e.uid = QStringLiteral("kopia-%1").arg(index);
    e.timeUtc = time;
    e.station = QStringLiteral("Stanowisko %1").arg(1 + car % 3);
    e.program = QStringLiteral("velmora");
    e.operation = kMix[random.bounded(10)];
    e.outcome = e.operation == Operation::Write ? QStringLiteral("Zapis zakończony pomyślnie")
                                                : QStringLiteral("Odczyt zakończony pomyślnie");
    e.firmware = QStringLiteral("V1.61");
    e.imageBefore.resize(256);
    for (int i = 0; i < 256; i += 4) {
        const quint32 word = random.generate();
        std::memcpy(e.imageBefore.data() + i, &word, 4);
    }
    if (e.operation != Operation::ConnectRead && e.operation != Operation::Read) {
        e.imageAfter = e.imageBefore;
        for (int i = 0; i < 6; ++i)
            e.imageAfter[random.bounded(256)] = static_cast<char>(random.bounded(256));
    }
    for (int slot = 0; slot < 3; ++slot)
        e.remotes.push_back(SerialOf(car, slot));
    e.tokens.push_back(SerialOf(car, 4));
    return e;
}

// The backup an archive of `entries` services of entries / 10 cars would give, each car with
// a vehicle: entries in the order they happened, over two years, then the vehicles.
void WriteBackup(const QString& path, qint64 entries)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        Fail(file.errorString());
    const int cars = static_cast<int>(std::max<qint64>(1, entries / kServicesOfACar));
    const QDateTime start(QDate(2025, 1, 1), QTime(8, 0), QTimeZone::utc());
    const qint64 spanMs = 2LL * 365 * 24 * 3600 * 1000;
    QRandomGenerator random(11);
    BackupWriter writer(file);
    QString error;
    bool ok = writer.start(&error);
    for (qint64 i = 0; ok && i < entries; ++i)
        ok = writer.entry(ServiceOf(random, static_cast<int>(i % cars), i, start.addMSecs(spanMs * i / entries)),
                          &error);
    for (int car = 0; ok && car < cars && car < entries; ++car) {
        Installation i;
        i.vehicle = {QStringLiteral("WX %1").arg(10000 + car), QStringLiteral("VIN%1").arg(car, 14, 10, QLatin1Char('0')),
                     QStringLiteral("VW Golf"), QStringLiteral("Klient %1").arg(car), QStringLiteral("600 100 200"), {}};
        for (int slot = 0; slot < 3; ++slot)
            i.remotes.push_back(SerialOf(car, slot));
        i.tokens.push_back(SerialOf(car, 4));
        ok = writer.vehicle(i, &error);
    }
    if (!ok || !writer.finish(&error))
        Fail(error);
}

struct ChildRun {
    double seconds = 0;
    double peakMb = 0;
};

// Runs the program to its end; its peak resident set as the kernel counted it.
ChildRun RunChild(const QStringList& arguments)
{
    std::vector<QByteArray> bytes;
    for (const QString& a : arguments)
        bytes.push_back(QFile::encodeName(a));
    std::vector<char*> argv;
    for (QByteArray& b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    QElapsedTimer timer;
    timer.start();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        Fail(QStringLiteral("Nie można uruchomić %1").arg(arguments[0]));
    int status = 0;
    struct rusage usage {};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        Fail(QStringLiteral("%1 zakończył się błędem").arg(arguments.join(u' ')));
    return {static_cast<double>(timer.nsecsElapsed()) / 1e9, static_cast<double>(usage.ru_maxrss) / 1024.0};
}

QString Measured(const ChildRun& r)
{
    return QStringLiteral("%1 MB peak resident, %2 s").arg(r.peakMb, 0, 'f', 1).arg(r.seconds, 0, 'f', 1);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const qint64 entries = argc > 1 ? QByteArray(argv[1]).toLongLong() : 1'000'000;
    if (entries <= 0)
        Fail(QStringLiteral("Podaj liczbę wpisów."));
    const QString cli = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("velmora-cli"));
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("kopia.jsonl"));
    const QString second = dir.filePath(QStringLiteral("kopia-2.jsonl"));
    const QString archive = QStringLiteral("sqlite:") + dir.filePath(QStringLiteral("archiwum.sqlite"));
    const QString count = Thousands(entries);

    QElapsedTimer timer;
    timer.start();
    WriteBackup(first, entries);
    Figure(QStringLiteral("writing a backup of %1 entries and %2 vehicles (the backup's writer, no database)")
               .arg(count, Thousands(std::max<qint64>(1, entries / kServicesOfACar))),
           QStringLiteral("%1 s, %2 MB").arg(timer.nsecsElapsed() / 1e9, 0, 'f', 1).arg(QFileInfo(first).size() / 1e6, 0, 'f', 0));

    const ChildRun imported = RunChild({cli, QStringLiteral("--archive"), archive, QStringLiteral("archive"),
                                        QStringLiteral("import"), first});
    Figure(QStringLiteral("velmora-cli archive import of it into an empty SQLite archive (one transaction)"),
           Measured(imported), "< 64 MB");
    Figure(QStringLiteral("the archive it made"),
           QStringLiteral("%1 MB").arg(QFileInfo(dir.filePath(QStringLiteral("archiwum.sqlite"))).size() / 1e6, 0, 'f', 0));
    const ChildRun backedUp = RunChild({cli, QStringLiteral("--archive"), archive, QStringLiteral("archive"),
                                        QStringLiteral("backup"), second});
    Figure(QStringLiteral("velmora-cli archive backup of that archive"), Measured(backedUp), "< 64 MB");

    QFile a(first), b(second);
    bool same = a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly) && a.size() == b.size();
    while (same && !a.atEnd())
        same = a.read(1 << 20) == b.read(1 << 20);
    Figure(QStringLiteral("the archive's backup beside the backup it was made from"),
           same ? QStringLiteral("the same, byte for byte") : QStringLiteral("DIFFERENT"));
    return same ? 0 : 1;
}
