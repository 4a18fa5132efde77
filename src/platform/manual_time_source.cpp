#include "platform/manual_time_source.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

#include <algorithm>
#include <limits>

namespace velmora {

class ManualTicker final : public Ticker {
public:
    explicit ManualTicker(ManualTimeSource* source) : source_(source) {}
    ~ManualTicker() override
    {
        if (source_)
            source_->unschedule(this);
    }
    void start(int intervalMs) override
    {
        interval_ = std::max(0, intervalMs);
        if (source_)
            source_->schedule(this, source_->nowMs_ + interval_);
    }
    void stop() override
    {
        if (source_)
            source_->unschedule(this);
    }
    bool isActive() const override;
    void setSingleShot(bool singleShot) override { singleShot_ = singleShot; }

    void detach() { source_ = nullptr; }
    int interval() const { return interval_; }
    bool singleShot() const { return singleShot_; }
    void fire() { emit timeout(); }

private:
    ManualTimeSource* source_;
    int interval_ = 0;
    bool singleShot_ = false;
};

namespace {

// Asks the time source to move on, if nothing else was delivered since it was posted.
struct AdvanceEvent final : QEvent {
    static constexpr auto kType = static_cast<QEvent::Type>(QEvent::User + 0x7A1);
    explicit AdvanceEvent(std::uint64_t delivered) : QEvent(kType), deliveredBefore(delivered) {}
    std::uint64_t deliveredBefore;
};

}  // namespace

ManualTimeSource::ManualTimeSource(QDateTime start) : start_(std::move(start)) {}

ManualTimeSource::~ManualTimeSource()
{
    for (Entry& e : entries_)
        e.ticker->detach();
    QObject::disconnect(blockConnection_);
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool ManualTicker::isActive() const
{
    if (!source_)
        return false;
    const auto& entries = source_->entries_;
    return std::any_of(entries.begin(), entries.end(), [this](const auto& e) { return e.ticker == this; });
}

std::unique_ptr<Ticker> ManualTimeSource::createTicker()
{
    return std::make_unique<ManualTicker>(this);
}

QDateTime ManualTimeSource::now() const
{
    return start_.addMSecs(nowMs_);
}

void ManualTimeSource::setNow(const QDateTime& now)
{
    start_ = now.addMSecs(-nowMs_);
}

void ManualTimeSource::schedule(ManualTicker* ticker, qint64 dueAt)
{
    unschedule(ticker);
    entries_.push_back({ticker, dueAt, nextOrder_++});
}

void ManualTimeSource::unschedule(ManualTicker* ticker)
{
    std::erase_if(entries_, [ticker](const Entry& e) { return e.ticker == ticker; });
}

bool ManualTimeSource::fireNextDue(qint64 limit)
{
    auto next = std::min_element(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        return a.dueAt != b.dueAt ? a.dueAt < b.dueAt : a.order < b.order;
    });
    if (next == entries_.end() || next->dueAt > limit)
        return false;
    ManualTicker* ticker = next->ticker;
    nowMs_ = std::max(nowMs_, next->dueAt);
    if (ticker->singleShot())
        entries_.erase(next);
    else
        schedule(ticker, nowMs_ + std::max(1, ticker->interval()));
    ticker->fire();
    return true;
}

void ManualTimeSource::advance(qint64 ms)
{
    const qint64 target = nowMs_ + ms;
    while (fireNextDue(target)) {
    }
    nowMs_ = std::max(nowMs_, target);
}

void ManualTimeSource::setAutoAdvance(bool on)
{
    autoAdvance_ = on;
    QObject::disconnect(blockConnection_);
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
    if (on) {
        auto* dispatcher = QAbstractEventDispatcher::instance(thread());
        blockConnection_ = connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this,
                                   &ManualTimeSource::onAboutToBlock, Qt::DirectConnection);
        if (QCoreApplication* app = QCoreApplication::instance())
            app->installEventFilter(this);
    }
}

bool ManualTimeSource::eventFilter(QObject* watched, QEvent* event)
{
    ++eventsDelivered_;
    return QObject::eventFilter(watched, event);
}

void ManualTimeSource::onAboutToBlock()
{
    if (!autoAdvance_ || entries_.empty())
        return;
    // Posting wakes the dispatcher, so the loop does not block; the ticker fires from the
    // event loop as a real timer would. The dispatcher may announce blocking while events are
    // still queued (glib announces it before it looks, and a nested loop does not look at
    // what waits behind the event it runs in). Those are handled before this call; if any
    // was, the loop was not idle, and time stays put until it is about to block again.
    // Windows' dispatcher returns from processEvents() as soon as this post wakes it, without
    // delivering it; the caller may then post more (a command's reply) before the next call
    // delivers the queue. At low priority this call waits behind those too, so it sees them.
    QCoreApplication::postEvent(this, new AdvanceEvent(eventsDelivered_), Qt::LowEventPriority);
}

bool ManualTimeSource::event(QEvent* event)
{
    if (event->type() != AdvanceEvent::kType)
        return QObject::event(event);
    if (eventsDelivered_ - static_cast<AdvanceEvent*>(event)->deliveredBefore <= 1)  // nothing but this call itself
        fireNextDue(std::numeric_limits<qint64>::max());
    return true;
}

}  // namespace velmora
