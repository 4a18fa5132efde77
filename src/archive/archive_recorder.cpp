#include "archive/archive_recorder.h"

#include "archive/archive_store.h"
#include "archive/sqlite_store.h"
#include "platform/time_source.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMutex>
#include <QSqlDatabase>
#include <QThread>
#include <QTimer>
#include <QUuid>
#include <QWaitCondition>

#include <deque>

namespace velmora::archive {

namespace {

constexpr int kDefaultRetryMs = 10000;
// What the destructor waits at most for queued entries to be stored: a little more than one
// attempt against a locked SQLite file.
constexpr int kClosingWaitMs = 5000;
// What an operation waits at most for its record of intent: a local file commits in
// milliseconds, the server's outbox soon after; an archive that takes longer is not waited for
// (the intent stays queued and is stored when it can be).
constexpr int kIntentWaitMs = 3000;

bool TellsWhichCar(Operation operation)
{
    return operation == Operation::ConnectRead || operation == Operation::Read;
}

}  // namespace

QString KnownInstallationText(const Installation& installation)
{
    const Vehicle& v = installation.vehicle;
    const QString vehicle = !v.registration.trimmed().isEmpty() ? v.registration.trimmed()
                            : !v.makeModel.trimmed().isEmpty()
                                ? v.makeModel.trimmed()
                                : QCoreApplication::translate("velmora::ArchiveRecorder", "bez danych pojazdu");
    if (!installation.lastServiceUtc.isValid())
        return QCoreApplication::translate("velmora::ArchiveRecorder", "Znana instalacja: %1").arg(vehicle);
    //: %1 the vehicle (registration or make and model), %2 the date of its last service
    return QCoreApplication::translate("velmora::ArchiveRecorder", "Znana instalacja: %1, ostatnio %2")
        .arg(vehicle, installation.lastServiceUtc.toLocalTime().toString(QStringLiteral("dd.MM.yyyy")));
}

// Everything that lives on the recording thread, and the queue it shares with the caller.
struct Recorder::Worker {
    Recorder* owner = nullptr;
    Location location;
    QThread thread;
    QObject* context = nullptr;  // lives on the thread: what runs there is invoked on it
    QTimer* retry = nullptr;
    int retryMs = kDefaultRetryMs;

    QMutex mutex;
    QWaitCondition drained;
    std::deque<Entry> queue;
    quint64 requested = 0;  // drains asked for
    quint64 finished = 0;   // the last request a finished drain covered
    bool failing = false;   // the last drain could not store what was queued

    // The thread's own.
    std::unique_ptr<Store> store;
    QString lastWarning;
    int lastWaiting = 0;
    int lastUnkept = 0;

    void request()
    {
        QMutexLocker lock(&mutex);
        ++requested;
        lock.unlock();
        QMetaObject::invokeMethod(context, [this] { drain(); }, Qt::QueuedConnection);
    }

    // Signals are emitted on the owner's thread, like those of any object living there.
    template <typename Fn>
    void tell(Fn fn)
    {
        QMetaObject::invokeMethod(owner, std::move(fn), Qt::QueuedConnection);
    }

    void warn(const QString& text)
    {
        if (text == lastWarning)
            return;
        lastWarning = text;
        tell([o = owner, text] { emit o->warning(text); });
    }

    void tellWaiting()
    {
        int count = store ? store->waiting() : 0;
        {
            QMutexLocker lock(&mutex);
            count += static_cast<int>(queue.size());
        }
        if (count != lastWaiting) {
            lastWaiting = count;
            tell([o = owner, count] { emit o->waitingChanged(count); });
        }
        int unkept = 0;
        {
            QMutexLocker lock(&mutex);
            unkept = static_cast<int>(queue.size());
        }
        if (unkept != lastUnkept) {
            lastUnkept = unkept;
            tell([o = owner, unkept] { emit o->unkeptChanged(unkept); });
        }
    }

    bool storeReady()
    {
        if (store)
            return true;
        QStringList warnings;
        QString error;
        store = Store::open(location, &warnings, &error);
        for (const QString& w : warnings)
            tell([o = owner, w] { emit o->warning(w); });
        if (!store) {
            warn(QCoreApplication::translate("velmora::ArchiveRecorder",
                                             "Archiwum: %1 Wpisy czekają w pamięci na ponowną próbę.")
                     .arg(error));
            return false;
        }
        return true;
    }

    // Stores what is queued. A drain asked for by record() or flush() that an earlier one has
    // already covered has nothing left to try; the retry timer's always tries again.
    void drain(bool retrying = false)
    {
        quint64 covers = 0;
        {
            QMutexLocker lock(&mutex);
            covers = requested;
            if (!retrying && covers <= finished)
                return;
        }
        bool failed = !storeReady();
        bool setAside = false;  // once a drain: a new archive found damaged at once is not moved on
        while (!failed) {
            Entry entry;
            {
                QMutexLocker lock(&mutex);
                if (queue.empty())
                    break;
                entry = queue.front();
            }
            QString error;
            std::optional<Installation> known;
            if (TellsWhichCar(entry.operation) && (!entry.remotes.empty() || !entry.tokens.empty()))
                known = store->knownInstallation(entry.remotes, entry.tokens, &error);
            if (!store->add(entry, &error)) {
                // Nothing was written into the damaged file: it goes aside, and the entry into a
                // new archive, as when the damage is found at the open.
                if (store->damaged() && !setAside && location.kind == Location::Kind::Sqlite) {
                    setAside = true;
                    store.reset();
                    QStringList warnings;
                    if (SetAsideDamaged(location.target, &warnings, &error)) {
                        for (const QString& w : warnings)
                            tell([o = owner, w] { emit o->warning(w); });
                        if (storeReady())
                            continue;
                        failed = true;
                        break;
                    }
                }
                warn(QCoreApplication::translate("velmora::ArchiveRecorder",
                                                 "Archiwum: %1 Wpisy czekają w pamięci na ponowną próbę.")
                         .arg(error));
                // Opened afresh at the next try: a file damaged meanwhile is then moved aside.
                store.reset();
                failed = true;
                break;
            }
            {
                QMutexLocker lock(&mutex);
                queue.pop_front();
            }
            lastWarning.clear();
            tell([o = owner, entry] { emit o->recorded(entry); });
            if (known && known->lastServiceUtc.isValid() && known->lastServiceUtc <= entry.timeUtc)
                tell([o = owner, text = KnownInstallationText(*known)] { emit o->knownInstallation(text); });
        }
        // Entries that wait for the server (PostgreSQL's outbox) are sent at each drain; the
        // retry comes back for them while the server is away.
        if (!failed && store->waiting() > 0) {
            QString error;
            if (!store->sendWaiting(&error))
                warn(QStringLiteral("Archiwum: %1").arg(error));
        }
        if ((failed || (store && store->waiting() > 0)) && !retry->isActive())
            retry->start(retryMs);
        tellWaiting();
        QMutexLocker lock(&mutex);
        finished = std::max(finished, covers);
        failing = failed;
        drained.wakeAll();
    }
};

Recorder::Recorder(const Location& location, const QString& station, const QString& program, QObject* parent)
    : QObject(parent), station_(station), program_(program), off_(location.kind == Location::Kind::Off),
      worker_(std::make_unique<Worker>())
{
    worker_->owner = this;
    worker_->location = location;
    // The database's driver plugin is loaded here, on the caller's thread, before the recording
    // thread first opens the archive: a plugin instantiated on a thread that later ends is left
    // belonging to a thread that no longer exists.
    if (location.kind != Location::Kind::Off) {
        const QString driver = location.kind == Location::Kind::Postgresql ? QStringLiteral("QPSQL")
                                                                            : QStringLiteral("QSQLITE");
        const QString name = QStringLiteral("velmora-driver-load");
        if (QSqlDatabase::isDriverAvailable(driver)) {
            QSqlDatabase::addDatabase(driver, name);
            QSqlDatabase::removeDatabase(name);
        }
    }
    worker_->context = new QObject;
    worker_->retry = new QTimer(worker_->context);
    worker_->retry->setSingleShot(true);
    Worker* w = worker_.get();
    connect(worker_->retry, &QTimer::timeout, worker_->context, [w] { w->drain(true); });
    worker_->context->moveToThread(&worker_->thread);
    worker_->thread.setObjectName(QStringLiteral("velmora-archive"));
    worker_->thread.start();
}

Recorder::~Recorder()
{
    if (!off_)
        flush(kClosingWaitMs);
    Worker* w = worker_.get();
    // The database connection is closed on the thread that opened it.
    QMetaObject::invokeMethod(
        w->context,
        [w] {
            w->store.reset();
            w->retry->stop();
        },
        Qt::BlockingQueuedConnection);
    w->thread.quit();
    w->thread.wait();
    delete w->context;
}

void Recorder::setRetryInterval(int ms)
{
    Worker* w = worker_.get();
    QMetaObject::invokeMethod(
        w->context,
        [w, ms] {
            w->retryMs = ms;
            if (w->retry->isActive())
                w->retry->start(ms);
        },
        Qt::QueuedConnection);
}

void Recorder::record(Entry entry)
{
    if (off_)
        return;
    if (entry.uid.isEmpty())
        entry.uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (!entry.timeUtc.isValid())
        entry.timeUtc = (time_ ? time_->now() : QDateTime::currentDateTime()).toUTC();
    else
        entry.timeUtc = entry.timeUtc.toUTC();
    if (entry.station.isEmpty())
        entry.station = station_;
    if (entry.program.isEmpty())
        entry.program = program_;
    Normalise(entry);
    bool intent = entry.result == Result::Interrupted;
    {
        QMutexLocker lock(&worker_->mutex);
        worker_->queue.push_back(std::move(entry));
        // An archive that is failing already would only make every operation wait in vain.
        intent = intent && !worker_->failing;
    }
    if (intent)
        waitStored(kIntentWaitMs);
    else
        worker_->request();
}

int Recorder::unkept() const
{
    if (off_)
        return 0;
    QMutexLocker lock(&worker_->mutex);
    return static_cast<int>(worker_->queue.size());
}

bool Recorder::flush(int timeoutMs)
{
    if (off_)
        return true;
    const bool done = waitStored(timeoutMs);
    // What the thread had to say reaches the listeners before the caller goes on.
    if (QThread::currentThread() == thread())
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    return done;
}

bool Recorder::waitStored(int timeoutMs)
{
    Worker* w = worker_.get();
    QMutexLocker lock(&w->mutex);
    const quint64 mine = ++w->requested;
    lock.unlock();
    QMetaObject::invokeMethod(w->context, [w] { w->drain(); }, Qt::QueuedConnection);
    lock.relock();
    QDeadlineTimer deadline(timeoutMs);
    while (w->finished < mine) {
        if (!w->drained.wait(&w->mutex, deadline))
            break;
    }
    return w->finished >= mine && w->queue.empty();
}

}  // namespace velmora::archive
