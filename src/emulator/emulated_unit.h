#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "velmora/build_constants.h"

namespace velmora {
class Ticker;
class TimeSource;
}

namespace velmora::emulator {

// One output report as the unit received it.
struct WireEntry {
    QByteArray report;  // all bytes written, report ID first
    std::uint8_t command() const { return at(1); }
    std::uint8_t parameter() const { return at(5); }
    std::uint8_t length() const { return at(6); }
    std::uint32_t guard() const { return at(2) | at(3) << 8 | static_cast<std::uint32_t>(at(4)) << 16; }
    std::uint8_t at(int i) const { return i < report.size() ? static_cast<std::uint8_t>(report[i]) : 0; }
};

// Inputs of the unit, as its wiring sees them.
struct UnitInputs {
    bool ignition = false;
    bool doorSwitch1 = false;
    bool doorSwitch2 = false;
    bool sensor = false;
    bool button = false;
};

// A model of the alarm unit's firmware: its USB identity, its 256-byte memory, the four
// commands and their replies, status reports, a minute clock, and faults to inject.
// Replies go out through reportReady() after the configured latency.
class EmulatedUnit : public QObject {
    Q_OBJECT
public:
    static constexpr std::uint16_t kVendorId = 0x04D8;
    static constexpr std::uint16_t kProductId = 0xF3A1;
    static constexpr int kReportLength = 65;  // input and output, report ID included

    explicit EmulatedUnit(TimeSource& time, QString firmwareVersion = QStringLiteral("V1.61"),
                          QObject* parent = nullptr);
    ~EmulatedUnit() override;

    // USB strings. The serial-number string is the firmware version.
    QString product = QStringLiteral("Orvanta");
    QString manufacturer = QStringLiteral("KORVELA");
    QString firmwareVersion() const { return firmwareVersion_; }
    void setFirmwareVersion(const QString& version) { firmwareVersion_ = version; }

    // A unit as it leaves the factory and has been used a little: default settings, one
    // taught remote, a few events in the history.
    static std::array<std::uint8_t, 256> factoryMemory();
    std::array<std::uint8_t, 256>& memory() { return memory_; }

    // Called by the emulated HID device for every output report written to the unit.
    void receive(const std::uint8_t* data, std::size_t length);
    const std::vector<WireEntry>& wireLog() const { return wireLog_; }
    void clearWireLog() { wireLog_.clear(); }

    // State the panel or a test can set.
    void setInputs(const UnitInputs& inputs);
    const UnitInputs& inputs() const { return inputs_; }
    void setArmed(bool armed);
    void setService(bool service);
    bool armed() const { return armed_; }
    bool service() const { return service_; }
    bool monitoring() const { return monitoring_; }
    std::uint32_t clock() const { return clock_; }
    void setClock(std::uint32_t minutes) { clock_ = minutes & 0xFFFFFF; }
    // The status report the unit would send now (64 data bytes, report ID not included).
    QByteArray statusReport() const;

    // Faults.
    void setReplyLatencyMs(int ms) { latencyMs_ = ms; }
    void dropReplyToNth(int n) { dropNth_ = n; }            // 1 = the next command received
    void dropRepliesTo(std::optional<std::uint8_t> command) { dropCommand_ = command; }
    void setFailingWrites(int count) { failingWrites_ = count; }  // the next `count` writes fail
    bool consumeWriteFailure();
    void sendGarbage(const QByteArray& data);               // an input report of any content
    // Raised before a reply to the n-th received command (1-based) would be sent.
    std::function<void(int commandNumber, const WireEntry&)> onCommand;

signals:
    // An input report the unit sends, without its report ID.
    void reportReady(const QByteArray& data);

private:
    void reply(QByteArray data);
    void tickMinute();
    void sendMonitoringReport();

    TimeSource& time_;
    QString firmwareVersion_;
    std::array<std::uint8_t, 256> memory_{};
    std::vector<WireEntry> wireLog_;
    UnitInputs inputs_;
    bool armed_ = false;
    bool service_ = false;
    bool monitoring_ = false;
    std::uint32_t clock_ = 0;
    int latencyMs_ = 0;
    int received_ = 0;
    int dropNth_ = 0;
    std::optional<std::uint8_t> dropCommand_;
    int failingWrites_ = 0;
    std::unique_ptr<Ticker> minuteTicker_;
    std::unique_ptr<Ticker> monitorTicker_;
};

}  // namespace velmora::emulator
