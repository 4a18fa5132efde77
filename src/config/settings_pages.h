#pragma once

#include "config/image_codec.h"
#include "config/settings_controls.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <memory>

class QLabel;
class QWidget;

namespace velmora {

class DeviceImage;
class MemoryMap;
class PageEditing;
class PulseRequests;
class SpinEditRules;
class TimeSource;

// Programming pages 1 to 6: the button codes, locks, confirmations and turn signals, the
// anti-theft and anti-hijack locks, arming and door switches; their editing rules, and the
// decoding and encoding between them and DeviceImage.
class SettingsPages : public QObject {
    Q_OBJECT
public:
    static constexpr int kCount = 6;

    SettingsPages(DeviceImage& image, const MemoryMap& map, TimeSource& time, QObject* parent = nullptr);
    ~SettingsPages() override;

    // The page widgets, in tab order; the tab widget that shows them takes them over (pages
    // that nobody took over are deleted with this object).
    QWidget* page(int index) const { return pages_.at(static_cast<std::size_t>(index)); }

    // DecodeImage, EncodeImage and the option-flag halves of both.
    ImageCodec& codec() { return *codec_; }

    // The two pulse-diagram pictures of page 2, left empty here.
    QLabel* unlockDiagram() const { return controls_.unlockDiagram; }  // IM_Otworz
    QLabel* lockDiagram() const { return controls_.lockDiagram; }      // IM_Zamknij

    const SettingsControls& controls() const { return controls_; }
    const SpinEditRules& spinRules() const { return *spinRules_; }

signals:
    // A pulse row or pulse edit of page 2 wants its picture: number 0..5, which 1 = unlock
    // diagram, 2 = lock diagram, 3 = both.
    void pulseDiagramRequested(int number, int which);

private:
    std::array<QPointer<QWidget>, kCount> pages_{};
    SettingsControls controls_;
    PageEditing* editing_ = nullptr;
    SpinEditRules* spinRules_ = nullptr;
    PulseRequests* pulses_ = nullptr;
    std::unique_ptr<ImageCodec> codec_;
};

}  // namespace velmora
