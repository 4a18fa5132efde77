#pragma once

#include <QDateTime>
#include <QObject>

#include <functional>
#include <memory>

namespace velmora {

// A timer whose clock belongs to a TimeSource. Everything in the application that waits or
// counts (reply timeout, step acceleration, lamp blinking, teaching countdown, emulated
// latency) uses one of these, so tests can run minutes of device time in milliseconds.
class Ticker : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void start(int intervalMs) = 0;  // (re)starts; the first timeout comes one interval later
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    virtual void setSingleShot(bool singleShot) = 0;

signals:
    void timeout();
};

class TimeSource {
public:
    virtual ~TimeSource() = default;

    virtual std::unique_ptr<Ticker> createTicker() = 0;
    // The PC's local date and time.
    virtual QDateTime now() const = 0;

    // Runs fn once after ms, unless context is destroyed first.
    void singleShot(int ms, QObject* context, std::function<void()> fn);
};

// Real time: QTimer and the system clock.
class SystemTimeSource final : public TimeSource {
public:
    std::unique_ptr<Ticker> createTicker() override;
    QDateTime now() const override;
};

}  // namespace velmora
