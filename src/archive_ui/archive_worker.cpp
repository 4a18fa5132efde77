#include "archive_ui/archive_worker.h"

#include "archive/archive_store.h"

#include <QCoreApplication>
#include <QThread>

namespace velmora {

struct ArchiveWorker::Thread {
    QThread thread;
    QObject* context = nullptr;  // lives on the thread: the requests are invoked on it
    StoreOpener openStore;
    // The thread's own.
    std::unique_ptr<archive::Store> store;
};

ArchiveWorker::ArchiveWorker(StoreOpener openStore) : thread_(std::make_unique<Thread>())
{
    thread_->openStore = std::move(openStore);
    thread_->context = new QObject;
    thread_->context->moveToThread(&thread_->thread);
    thread_->thread.setObjectName(QStringLiteral("velmora-archive-window"));
    thread_->thread.start();
}

ArchiveWorker::~ArchiveWorker()
{
    Thread* t = thread_.get();
    // The database connection is closed on the thread that opened it.
    QMetaObject::invokeMethod(t->context, [t] { t->store.reset(); }, Qt::BlockingQueuedConnection);
    t->thread.quit();
    t->thread.wait();
    delete t->context;
}

void ArchiveWorker::post(QObject* receiver, Job job)
{
    ++pending_;
    Thread* t = thread_.get();
    QMetaObject::invokeMethod(
        t->context,
        [this, t, receiver, job = std::move(job)] {
            QString openError;
            if (!t->store && t->openStore)
                t->store = t->openStore(&openError);
            else if (!t->store)
                openError = QCoreApplication::translate("velmora::ArchiveWorker", "archiwum nie jest ustawione.");
            std::function<void()> answer = job(t->store.get(), openError);
            // The receiver is there while this runs: it ends the worker (which waits for this
            // request) before it goes; an answer still queued then is dropped with it.
            QMetaObject::invokeMethod(
                    receiver,
                    [this, answer = std::move(answer)] {
                        --pending_;
                        if (answer)
                            answer();
                    },
                    Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

}  // namespace velmora
