#pragma once

#include "archive/archive_entry.h"
#include "archive/archive_location.h"

#include <QObject>
#include <QString>

#include <memory>

namespace velmora {
class TimeSource;
}

namespace velmora::archive {

// Records entries on a thread of its own, so that no operation on the unit ever waits for the
// database. Fills uid, time, station and program. A failing archive is told through warning();
// the entry then waits in memory (and, for PostgreSQL, in the outbox) and is tried again.
class Recorder : public QObject {
    Q_OBJECT
public:
    Recorder(const Location& location, const QString& station, const QString& program, QObject* parent = nullptr);
    ~Recorder() override;  // stores what is queued, within a bounded wait

    // Returns at once; but a record of intent (result Interrupted) is waited for, within a
    // bounded time, until it is stored: the operation it announces goes on after it.
    void record(Entry entry);
    // Waits until what was queued before is stored or refused; the command line before exiting.
    bool flush(int timeoutMs);
    // Entries kept nowhere yet: neither in the archive nor in the outbox, only in this
    // program's memory, lost if it ends now.
    int unkept() const;

    // The clock that dates entries recorded without a time (the system clock when not set).
    void setTimeSource(const TimeSource* time) { time_ = time; }
    // How long a failed write waits before it is tried again on its own (a new entry or a
    // flush tries at once); a try already waiting is put at the new distance from now.
    void setRetryInterval(int ms);

signals:
    void warning(const QString& text);
    // Entries waiting for the server ("Archiwum: n wpisów czeka na wysłanie").
    void waitingChanged(int count);
    // The number unkept() gives, when it changes after a try.
    void unkeptChanged(int count);
    // An entry stored, with its id and installation; known is the installation's vehicle and
    // last service before this entry, when the installation was known before.
    void recorded(const velmora::archive::Entry& entry);
    void knownInstallation(const QString& statusText);

private:
    struct Worker;
    // Waits until what was queued before is stored or refused, telling nothing yet.
    bool waitStored(int timeoutMs);

    const TimeSource* time_ = nullptr;
    QString station_;
    QString program_;
    bool off_ = false;
    std::unique_ptr<Worker> worker_;
};

// "Znana instalacja: WX 12345, ostatnio 12.03.2026": the vehicle by its registration, else its
// make and model, else "bez danych pojazdu"; the date of its last service in local time.
QString KnownInstallationText(const Installation& installation);

}  // namespace velmora::archive
