#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace velmora {

namespace archive {
class Store;
}

// The Archiwum window's archive on a thread of its own, so that the window never waits for the
// database (a workshop's server far away, a large file): requests run there one after another,
// in the order they were made, and each one's answer is handled on the window's thread.
class ArchiveWorker {
public:
    // Opens the archive; called on the worker's thread when a request first needs it, and
    // again after it could not be opened.
    using StoreOpener = std::function<std::unique_ptr<archive::Store>(QString* error)>;
    // Runs on the worker's thread with the archive (nullptr when it cannot be opened, and
    // openError why); what it returns then runs on the receiver's thread.
    using Job = std::function<std::function<void()>(archive::Store* store, const QString& openError)>;

    explicit ArchiveWorker(StoreOpener openStore);
    // Lets the request that runs finish (and those queued behind it), then closes the archive
    // on its thread; answers not handled by then are not delivered.
    ~ArchiveWorker();
    ArchiveWorker(const ArchiveWorker&) = delete;
    ArchiveWorker& operator=(const ArchiveWorker&) = delete;

    // The answer is handled in receiver's thread, unless receiver is gone by then.
    void post(QObject* receiver, Job job);
    // Requests made whose answers have not been handled yet (on the receiver's thread).
    int pending() const { return pending_; }

private:
    struct Thread;
    std::unique_ptr<Thread> thread_;
    int pending_ = 0;
};

}  // namespace velmora
