#pragma once

#include <QObject>

#include <memory>

struct udev;
struct udev_monitor;
class QSocketNotifier;

namespace velmora::hid {

// Listens to udev for hidraw nodes coming and going. Events come from the "udev" source,
// i.e. after the rules have run, so a node announced here already carries its permissions.
class UdevMonitor : public QObject {
    Q_OBJECT
public:
    explicit UdevMonitor(QObject* parent = nullptr);
    ~UdevMonitor() override;

    // False when udev could not be reached; nothing will ever be reported then.
    bool isActive() const { return notifier_ != nullptr; }

signals:
    // One or more hidraw events arrived (added, removed, changed).
    void devicesChanged();

private:
    void drain();

    udev* udev_ = nullptr;
    udev_monitor* monitor_ = nullptr;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace velmora::hid
