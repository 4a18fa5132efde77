#pragma once

#include "platform/time_source.h"

#include <QMetaObject>
#include <QObject>

#include <cstdint>
#include <vector>

namespace velmora {

class ManualTicker;

// Virtual time for tests. Time moves only through advance(), or, with auto-advance on,
// whenever the UI thread's event loop is about to block waiting for events: then the clock
// jumps to the next due ticker and fires it. A wait for a reply that never comes therefore
// runs its full timeout in virtual time, instantly and deterministically.
class ManualTimeSource final : public QObject, public TimeSource {
    Q_OBJECT
public:
    explicit ManualTimeSource(QDateTime start = QDateTime(QDate(2026, 3, 15), QTime(12, 0)));
    ~ManualTimeSource() override;

    std::unique_ptr<Ticker> createTicker() override;
    QDateTime now() const override;

    void setNow(const QDateTime& now);
    // Moves virtual time forward, firing every ticker that falls due, in order.
    void advance(qint64 ms);
    void setAutoAdvance(bool on);
    qint64 elapsedMs() const { return nowMs_; }

private:
    friend class ManualTicker;
    struct Entry {
        ManualTicker* ticker;
        qint64 dueAt;
        std::uint64_t order;
    };
    void schedule(ManualTicker* ticker, qint64 dueAt);
    void unschedule(ManualTicker* ticker);
    bool fireNextDue(qint64 limit);
    void onAboutToBlock();
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

    QDateTime start_;
    qint64 nowMs_ = 0;
    std::uint64_t nextOrder_ = 0;
    std::vector<Entry> entries_;
    bool autoAdvance_ = false;
    std::uint64_t eventsDelivered_ = 0;
    QMetaObject::Connection blockConnection_;
};

}  // namespace velmora
