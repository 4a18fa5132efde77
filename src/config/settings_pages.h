#pragma once

#include <QObject>

#include <array>

class QWidget;

namespace velmora {

class DeviceImage;
class MemoryMap;
class TimeSource;

// Programming pages 1 to 6: the button codes, locks, confirmations and turn signals, the
// anti-theft and anti-hijack locks, arming and door switches.
class SettingsPages : public QObject {
    Q_OBJECT
public:
    static constexpr int kCount = 6;

    SettingsPages(DeviceImage& image, const MemoryMap& map, TimeSource& time, QObject* parent = nullptr);

    // The page widgets, in tab order; the tab widget that shows them takes them over.
    QWidget* page(int index) const { return pages_.at(static_cast<std::size_t>(index)); }

private:
    std::array<QWidget*, kCount> pages_{};
};

}  // namespace velmora
