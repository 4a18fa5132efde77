/*
 * Backs tickers with a precise QTimer and the system clock, and builds the one-shot call on
 * createTicker, so that call follows whichever time source is in use.
 */
#include "platform/time_source.h"

#include <QTimer>

namespace velmora {

namespace {

class QtTicker final : public Ticker {
public:
    QtTicker()
    {
        timer_.setTimerType(Qt::PreciseTimer);
        connect(&timer_, &QTimer::timeout, this, &Ticker::timeout);
    }
    void start(int intervalMs) override { timer_.start(intervalMs); }
    void stop() override { timer_.stop(); }
    bool isActive() const override { return timer_.isActive(); }
    void setSingleShot(bool singleShot) override { timer_.setSingleShot(singleShot); }

private:
    QTimer timer_;
};

}  // namespace

void TimeSource::singleShot(int ms, QObject* context, std::function<void()> fn)
{
    // The context takes ownership, so destroying it deletes the ticker and cancels the call.
    Ticker* ticker = createTicker().release();
    ticker->setParent(context);
    ticker->setSingleShot(true);
    QObject::connect(ticker, &Ticker::timeout, context, [ticker, fn = std::move(fn)] {
        // Scheduled before fn runs, because fn may destroy the context and the ticker with it;
        // deferred, because the ticker is still emitting.
        ticker->deleteLater();
        fn();
    });
    ticker->start(ms);
}

std::unique_ptr<Ticker> SystemTimeSource::createTicker()
{
    return std::make_unique<QtTicker>();
}

QDateTime SystemTimeSource::now() const
{
    return QDateTime::currentDateTime();
}

}  // namespace velmora
