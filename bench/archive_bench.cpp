// Figures of the service archive on SQLite, printed as rows of a Markdown table: what
// recording adds to an operation on the unit, a synchronous add, searches over 100,000
// entries, and the size of an entry on disk. It asserts nothing; scripts/bench-archive keeps
// its output in bench/README.md together with the machine it came from.
#include "archive/archive_recorder.h"
#include "archive/archive_store.h"
#include "archive/sql_store.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimeZone>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace velmora::archive;

namespace {

// The counts in the row labels ("100,000", "10,000 vehicles") are typed out by hand, so a change
// to these constants needs the labels changed with it.
constexpr int kSearchEntries = 100000;
constexpr int kSearchInstallations = 10000;  // ten services of each car over two years
constexpr int kSizeEntries = 10000;
constexpr int kRounds = 20;

// The value goes into the table as it is, so it must hold no '|' or line break. Flushing after
// each row shows it as soon as it is measured, even when stdout is a pipe.
void Figure(const char* what, const QString& value, const char* goal = "")
{
    std::printf("| %s | %s | %s |\n", what, value.toUtf8().constData(), goal);
    std::fflush(stdout);
}

// Two decimals below 10 ms and one from there up: 3.456 gives "3.46 ms" and 12.34 gives "12.3 ms".
// The choice is made before rounding, so 9.996 gives "10.00 ms".
QString Ms(double milliseconds)
{
    return QStringLiteral("%1 ms").arg(milliseconds, 0, 'f', milliseconds < 10 ? 2 : 1);
}

// Takes a copy, so the caller's samples keep their order. With an even count it gives the upper of
// the two middle samples, not their mean: for 20 runs that is index 10 after sorting. The samples
// must not be empty.
double Median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

QString Spread(const std::vector<double>& samples)
{
    const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
    // The first arg() fills %1 to %3 in one pass, and the second then finds %4 as the lowest
    // marker left. The samples must not be empty, since both ends of the range are dereferenced
    // above.
    return QStringLiteral("median %1 (min %2, max %3, %4 runs)")
        .arg(Ms(Median(samples)), Ms(*low), Ms(*high))
        .arg(samples.size());
}

// Reading the time does not stop the timer, so one timer can give two figures, as in the
// recorder's loop.
double ElapsedMs(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// A SerialWord as a transmitter has it: a production date and a serial number.
quint32 SerialOf(int car, int slot)
{
    // Eight numbers are set aside for each car, so slots 0 to 7 of different cars never share an
    // n.
    const quint32 n = static_cast<quint32>(car * 8 + slot);
    // Car 4321, slot 1 has n = 34569: 9 in the top field, then 10, then 18, then 0x709 in the low
    // twelve bits, together 0x09A12709. The remainders repeat together only after 4096 * 3 * 7 =
    // 86016 values of n, which is 10752 cars. The 10,000 cars of the search archive therefore have
    // distinct serials, but a larger number could make cars share them.
    return (n % 16) << 24 | (1 + n % 12) << 20 | (1 + n % 28) << 12 | (n & 0xFFF);
}

// A unit's memory as the unit holds it: settings spread over the image, the remote tables
// filled, the history ring partly written.
QByteArray UnitImage(QRandomGenerator& random, int car)
{
    QByteArray image(256, '\0');
    // About a quarter of the bytes stay zero, so the image is neither blank nor pure noise.
    for (int i = 0; i < 256; ++i) {
        if (random.bounded(4) != 0)
            image[i] = static_cast<char>(random.bounded(256));
    }
    // The serials go in after the random bytes, which would otherwise overwrite them. Each takes
    // four bytes, lowest first, at offsets 3, 9, 15 and 21: 0x09A12709 in slot 1 becomes 09 27 A1
    // 09 from offset 9.
    for (int slot = 0; slot < 4; ++slot) {
        const quint32 serial = SerialOf(car, slot);
        for (int b = 0; b < 4; ++b)
            image[3 + slot * 6 + b] = static_cast<char>(serial >> (8 * b));
    }
    return image;
}

// The mix of a workshop's day: connections and reads, writes, some teaching, erasing and
// clearing of the history.
Entry RealisticEntry(QRandomGenerator& random, int car, const QDateTime& time)
{
    // Ten equally likely places, so the number of times an operation is listed is its weight: 4 in
    // 10 for ConnectRead, 3 in 10 for Write, 1 in 10 for each of the others. The size row quotes
    // the 40% and 30%, and bounded(10) below relies on the length.
    static const Operation kMix[] = {Operation::ConnectRead, Operation::ConnectRead, Operation::ConnectRead,
                                     Operation::ConnectRead, Operation::Read,        Operation::Write,
                                     Operation::Write,       Operation::Write,       Operation::TeachRemote,
                                     Operation::ClearHistory};
    // The uid is not set here; a caller that wants one sets it afterwards.
    Entry e;
    e.timeUtc = time;
    e.station = QStringLiteral("Stanowisko %1").arg(1 + car % 3);
    e.program = QStringLiteral("velmora");
    e.operation = kMix[random.bounded(10)];
    e.outcome = e.operation == Operation::Write ? QStringLiteral("Zapis zakończony pomyślnie")
                                                : QStringLiteral("Odczyt zakończony pomyślnie");
    e.firmware = QStringLiteral("V1.61");
    e.imageBefore = UnitImage(random, car);
    // Only operations other than the two reads get a second image. It is the first with at most
    // six bytes changed, as a position can be drawn twice or given the value it already had.
    if (e.operation != Operation::ConnectRead && e.operation != Operation::Read) {
        e.imageAfter = e.imageBefore;
        for (int i = 0; i < 6; ++i)
            e.imageAfter[random.bounded(256)] = static_cast<char>(random.bounded(256));
    }
    for (int slot = 0; slot < 3; ++slot)
        e.remotes.push_back(SerialOf(car, slot));
    // Slot 4 lies outside the slots used for remotes, so the token's serial differs from theirs.
    e.tokens.push_back(SerialOf(car, 4));
    return e;
}

// Ends the process when the archive can't be opened, so callers use the result without a check.
std::unique_ptr<SqlStore> OpenSqlite(const QString& path)
{
    QString error;
    std::unique_ptr<Store> store = Store::open(Location{Location::Kind::Sqlite, path, {}}, nullptr, &error);
    if (!store) {
        std::fprintf(stderr, "%s\n", error.toUtf8().constData());
        std::exit(1);
    }
    // The cast is unchecked and rests on the Sqlite kind asked for above. release() hands the
    // ownership over to the new pointer, so the store has one owner throughout.
    return std::unique_ptr<SqlStore>(static_cast<SqlStore*>(store.release()));
}

// A failed batch ends the run, so no figure is taken over an archive with fewer entries than its
// row says.
void AddAll(SqlStore& store, std::vector<Entry>& entries)
{
    QString error;
    if (!store.addAll(entries, &error)) {
        std::fprintf(stderr, "%s\n", error.toUtf8().constData());
        std::exit(1);
    }
}

const QDateTime kStart(QDate(2025, 1, 1), QTime(8, 0), QTimeZone::utc());

// Entries of `cars` cars, `count` in all, over two years, each car serviced in turn.
void Fill(SqlStore& store, int count, int cars, const QString& uidPrefix)
{
    // A fixed seed gives the same entries on every run, which keeps file sizes and hit counts
    // comparable between runs.
    QRandomGenerator random(7);
    // 63,072,000 seconds. The type must stay 64-bit, because the product with i below reaches
    // about 6.3e12 for the search archive.
    const qint64 spanSecs = 2LL * 365 * 24 * 3600;
    std::vector<Entry> batch;
    for (int i = 0; i < count; ++i) {
        // A car comes round again after `cars` entries. In the search archive entries lie 630.72 s
        // apart, so each car returns every 73 days.
        const int car = i % cars;
        Entry e = RealisticEntry(random, car, kStart.addSecs(spanSecs * i / count));
        e.uid = uidPrefix + QString::number(i);
        batch.push_back(std::move(e));
        // The second condition writes the last, possibly shorter, batch. Without it a count that
        // is no multiple of 2000 would lose its tail.
        if (batch.size() == 2000 || i + 1 == count) {
            AddAll(store, batch);
            batch.clear();
        }
    }
}

void RecordingFigures(const QString& folder)
{
    std::unique_ptr<SqlStore> store = OpenSqlite(folder + QStringLiteral("/sync.sqlite"));
    QRandomGenerator random(3);
    std::vector<double> addMs;
    for (int i = 0; i < kRounds; ++i) {
        Entry e = RealisticEntry(random, i, kStart.addSecs(i));
        e.uid = QStringLiteral("sync-%1").arg(i);
        QString error;
        // The timer starts once the entry is built, so only the add is measured.
        QElapsedTimer timer;
        timer.start();
        store->add(e, &error);
        addMs.push_back(ElapsedMs(timer));
    }
    store.reset();

    // The recorder gets a file of its own, so its entries don't land on top of those just added.
    Recorder recorder(Location{Location::Kind::Sqlite, folder + QStringLiteral("/recorder.sqlite"), {}},
                      QStringLiteral("Stanowisko 1"), QStringLiteral("velmora"));
    std::vector<double> recordMs;
    std::vector<double> storedMs;
    for (int i = 0; i < kRounds; ++i) {
        Entry e = RealisticEntry(random, i, {});
        QElapsedTimer timer;
        timer.start();
        recorder.record(std::move(e));
        recordMs.push_back(ElapsedMs(timer));
        // The same timer is read before and after the flush, so the second figure contains the
        // first. Flushing in every round also keeps entries from piling up behind one another,
        // which would make later rounds wait for earlier ones.
        recorder.flush(30000);
        storedMs.push_back(ElapsedMs(timer));
    }
    Figure("what recording adds to an operation: Recorder::record() to its return", Spread(recordMs), "< 5 ms");
    Figure("recorder: from record() to the entry stored on its thread (the operation does not wait)",
           Spread(storedMs));
    Figure("synchronous Store::add of one entry (one transaction, synced to disk)", Spread(addMs));
}

// One `velmora-cli --emulated read` into this archive, from the start of the process to its exit.
double CliReadMs(const QString& folder, const QString& archive)
{
    QProcess cli;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The run's own settings and data folders: nothing of the user's is read or written.
    environment.insert(QStringLiteral("HOME"), folder);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), folder + QStringLiteral("/data"));
    // A value inherited from the caller's shell must not reach the child; the archive is named on
    // its command line instead.
    environment.remove(QStringLiteral("VELMORA_ARCHIVE"));
    cli.setProcessEnvironment(environment);
    cli.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Started before the process is, so the cost of creating it, loading it and ending it is all
    // in the figure.
    QElapsedTimer timer;
    timer.start();
    cli.start(QCoreApplication::applicationDirPath() + QStringLiteral("/velmora-cli"),
              {QStringLiteral("--emulated"), QStringLiteral("--archive"), QStringLiteral("sqlite:") + archive,
               QStringLiteral("--password-stdin"), QStringLiteral("read"), folder + QStringLiteral("/read.alm")});
    // QProcess buffers what is written before the child is up, so there is no need to wait for its
    // start. Closing the channel then gives the child the end of its input once the password is
    // through.
    cli.write(QByteArray(VELMORA_DEFAULT_PASSWORD) + '\n');
    cli.closeWriteChannel();
    // A timeout, a crash and a nonzero exit code all end the benchmark, so a failed run never
    // counts as a fast one.
    if (!cli.waitForFinished(60000) || cli.exitStatus() != QProcess::NormalExit || cli.exitCode() != 0) {
        std::fprintf(stderr, "velmora-cli read: %s (exit %d)\n", cli.errorString().toUtf8().constData(),
                     cli.exitCode());
        std::exit(1);
    }
    return ElapsedMs(timer);
}

// What a run that reads the unit pays for an archive of 100,000 entries beside an empty one:
// runs of the two kinds alternated, so that the machine's load falls on both alike.
void CliReadFigures(const QString& folder, const QString& large)
{
    const QString empty = folder + QStringLiteral("/empty.sqlite");
    CliReadMs(folder, empty);  // the caches warmed, the empty archive made
    CliReadMs(folder, large);
    std::vector<double> emptyMs;
    std::vector<double> largeMs;
    for (int i = 0; i < kRounds; ++i) {
        emptyMs.push_back(CliReadMs(folder, empty));
        largeMs.push_back(CliReadMs(folder, large));
    }
    Figure("velmora-cli --emulated read, an empty archive", Spread(emptyMs));
    Figure("velmora-cli --emulated read, the 100,000-entry archive (runs alternated with the row above)",
           Spread(largeMs));
    // A ratio of medians, so one slow run on either side hardly moves it: 60 ms over 50 ms would
    // print 1.20.
    Figure("the read with 100,000 entries over the read with an empty archive (medians)",
           QString::number(Median(largeMs) / Median(emptyMs), 'f', 2), "< 1.2");
}

void SearchFigures(const QString& folder)
{
    const QString path = folder + QStringLiteral("/search.sqlite");
    std::unique_ptr<SqlStore> store = OpenSqlite(path);
    QElapsedTimer build;
    build.start();
    Fill(*store, kSearchEntries, kSearchInstallations, QStringLiteral("s-"));
    {
        // The query must use the store's own connection, because an SQLite transaction belongs to
        // the connection that began it. The braces end the query before the store is reset further
        // down.
        QSqlQuery q(store->database());
        // One transaction spans the vehicles of all the cars. Outside one, SQLite commits each
        // writing statement separately, which would dominate the build time.
        q.exec(QStringLiteral("BEGIN"));
        q.finish();
        QString error;
        for (int car = 0; car < kSearchInstallations; ++car) {
            // Fill() stored the serial of slot 0 among each car's remotes, so one remote is enough
            // to look the car up. A car that isn't found gets no vehicle.
            const std::optional<Installation> i = store->knownInstallation({SerialOf(car, 0)}, {}, &error);
            if (i)
                store->setVehicle(i->id,
                                  {QStringLiteral("WX %1").arg(10000 + car), QStringLiteral("VIN%1").arg(car, 14, 10,
                                                                                                          QLatin1Char('0')),
                                   QStringLiteral("VW Golf"), QStringLiteral("Klient %1").arg(car), {}, {}},
                                  &error);
        }
        q.exec(QStringLiteral("COMMIT"));
    }
    const double buildSecs = ElapsedMs(build) / 1000.0;

    // Times kRounds runs of one query and leaves the last run's count in found. The entries
    // returned are a temporary, so building and freeing them both fall within the time.
    const auto time = [&](const Query& query, int* found) {
        std::vector<double> samples;
        QString error;
        for (int i = 0; i < kRounds; ++i) {
            QElapsedTimer timer;
            timer.start();
            *found = static_cast<int>(store->find(query, &error).size());
            samples.push_back(ElapsedMs(timer));
        }
        return samples;
    };
    int found = 0;
    Query byRegistration;
    // Registrations are 10000 + car, so this is car 4321, the same car whose remote is searched
    // for next. Fill() gave it ten entries.
    byRegistration.registration = QStringLiteral("wx 14321");
    std::vector<double> s = time(byRegistration, &found);
    Figure("find over 100,000 entries: by registration (part of it, any case)",
           Spread(s) + QStringLiteral(", %1 found").arg(found), "< 50 ms");
    Query bySerial;
    bySerial.serial = SerialOf(4321, 1);
    s = time(bySerial, &found);
    Figure("find over 100,000 entries: by a remote's serial", Spread(s) + QStringLiteral(", %1 found").arg(found),
           "< 50 ms");
    Query byDigits;
    byDigits.serial = 1234;
    s = time(byDigits, &found);
    Figure("find over 100,000 entries: by the four digits page 7 shows",
           Spread(s) + QStringLiteral(", %1 found").arg(found), "< 50 ms");
    Query byDates;
    // At one entry every 630.72 s a week holds about 959, just under the limit of 1000 the row
    // names.
    byDates.from = QDate(2025, 6, 2);
    byDates.to = QDate(2025, 6, 8);
    s = time(byDates, &found);
    Figure("find over 100,000 entries: a week by date (limit 1000)",
           Spread(s) + QStringLiteral(", %1 found").arg(found), "< 50 ms");
    Query everything;
    s = time(everything, &found);
    Figure("find over 100,000 entries: the newest 1000, nothing given", Spread(s), "< 50 ms");
    {
        // What `archive list` and the Archiwum window show: the entries with their
        // installations' registrations, which the same query brings.
        QString error;
        std::vector<double> listMs;
        int registered = 0;
        for (int i = 0; i < kRounds; ++i) {
            QElapsedTimer timer;
            timer.start();
            const std::vector<Entry> listed = store->find(everything, &error);
            // Reset in each round, so the row gives the count of one listing and not the sum of
            // twenty.
            registered = 0;
            for (const Entry& e : listed)
                registered += e.registration.isEmpty() ? 0 : 1;
            listMs.push_back(ElapsedMs(timer));
        }
        Figure("the list of the newest 1000 of 100,000 entries with their registrations (archive list, Archiwum)",
               Spread(listMs) + QStringLiteral(", %1 with a registration").arg(registered), "< 20 ms");
    }
    Figure("building the 100,000-entry archive (batches of 2000, 10,000 vehicles)",
           QStringLiteral("%1 s, %2 MB").arg(buildSecs, 0, 'f', 1).arg(QFileInfo(path).size() / 1e6, 0, 'f', 1));
    // Closed first, so that the opens timed below don't run beside a store already open on the
    // same file.
    store.reset();

    // Every open of an existing file goes down the first and last path of each of its trees,
    // whatever the archive holds.
    std::vector<double> openMs;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer timer;
        timer.start();
        // The store is destroyed at the end of each round, after the time was read, so closing is
        // left out of the figure.
        std::unique_ptr<SqlStore> reopened = OpenSqlite(path);
        openMs.push_back(ElapsedMs(timer));
    }
    Figure("opening the 100,000-entry archive, its first and last pages of each tree read", Spread(openMs));
    CliReadFigures(folder, path);
}

void SizeFigures(const QString& folder)
{
    const QString path = folder + QStringLiteral("/size.sqlite");
    {
        // The inner block closes the store before the file's size is read.
        std::unique_ptr<SqlStore> store = OpenSqlite(path);
        // A tenth as many cars as entries, the same ten services a car as in the search archive.
        Fill(*store, kSizeEntries, kSizeEntries / 10, QStringLiteral("z-"));
    }
    // The whole file is divided, so indexes and the tables of cars and remotes are spread over the
    // entries too.
    const double perEntry = static_cast<double>(QFileInfo(path).size()) / kSizeEntries;
    Figure("size on disk: file size over entries, after 10,000 realistic entries (40% connection reads, "
           "30% writes)",
           QStringLiteral("%1 bytes").arg(perEntry, 0, 'f', 0), "< 2 KB");
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // All figures share this folder, so each archive needs a file name of its own. The folder is
    // removed with its archives when main returns.
    QTemporaryDir dir;
    RecordingFigures(dir.path());
    SizeFigures(dir.path());
    SearchFigures(dir.path());
    return 0;
}
