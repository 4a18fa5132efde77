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

#include "emulator/emulated_transmitter.h"
#include "emulator/firmware_models.h"
#include "velmora/build_constants.h"

namespace velmora {
class Ticker;
class TimeSource;
}

namespace velmora::emulator {

struct FirmwareLayout;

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
    bool operator==(const UnitInputs&) const = default;
};

// Where the anti-hijack lock stands while it is programmed.
enum class AntiHijackState {
    Authorised,  // nothing pending
    Triggered,   // counting its delay down
    Alarm,       // the delay ran out without authorisation
};

// Short circuit or open line detected on an output.
struct LineFaults {
    bool turnSignals = false;
    bool siren = false;
    bool operator==(const LineFaults&) const = default;
};

// What the unit drives, as it derives it from its state.
struct UnitOutputs {
    bool led = false;
    bool turnSignals = false;
    bool blockingRelay = false;
    bool groundAfterArming = false;
    bool unlock = false;
    bool boot = false;
    bool siren = false;
    bool lock = false;
    bool operator==(const UnitOutputs&) const = default;
};

// A model of the alarm unit's firmware: its USB identity, its 256-byte memory, the four
// commands and their replies, status reports, a minute clock, events recorded into the
// history ring, the radio codes of transmitters it hears, and faults to inject. Replies go
// out through reportReady() after the configured latency, never from inside receive().
class EmulatedUnit : public QObject {
    Q_OBJECT
public:
    static constexpr std::uint16_t kVendorId = 0x04D8;
    static constexpr std::uint16_t kProductId = 0xF3A1;
    static constexpr int kReportLength = 65;  // input and output, report ID included
    // The minute clock of a unit fresh from factoryMemory(): later than every event in it.
    static constexpr std::uint32_t kFactoryClock = 152637;
    static constexpr int kMonitorIntervalMs = 250;
    static constexpr int kMinuteMs = 60'000;
    // A heard radio code fills status report bytes 13..22.
    static constexpr int kRadioCodeFirst = 13;
    static constexpr std::size_t kRadioCodeLength = 10;

    explicit EmulatedUnit(TimeSource& time, QString firmwareVersion = NewestFirmwareVersion(),
                          QObject* parent = nullptr);
    ~EmulatedUnit() override;

    // USB strings. The serial-number string is the firmware version.
    QString product = QStringLiteral("Orvanta");
    QString manufacturer = QStringLiteral("KORVELA");
    QString firmwareVersion() const { return firmwareVersion_; }
    // Changes the serial-number string only: the memory keeps the layout of the firmware the
    // unit was made with.
    void setFirmwareVersion(const QString& version) { firmwareVersion_ = version; }

    // Where the firmware of this version keeps its memory, by the unit's own table.
    static const FirmwareLayout& layoutFor(const QString& firmwareVersion);
    const FirmwareLayout& layout() const { return *layout_; }

    // A unit as it leaves the factory and has been used a little: default settings, one
    // taught remote, a few events in the history; in the layout of V1.30 on, or in another.
    static std::array<std::uint8_t, 256> factoryMemory();
    static std::array<std::uint8_t, 256> factoryMemory(const FirmwareLayout& layout);
    // The remote taught in slot 1 of factoryMemory(), its counter where the record has it.
    static EmulatedTransmitter factoryRemote();
    std::array<std::uint8_t, 256>& memory() { return memory_; }
    const std::array<std::uint8_t, 256>& memory() const { return memory_; }

    // Everything the unit keeps that a support case needs to be replayed; restore() takes it
    // back as a whole, the layout of its memory included.
    struct Snapshot {
        QString firmwareVersion;
        // The layout of the memory by its name (LayoutName); empty or unknown: V1.30's.
        QString memoryLayout;
        std::array<std::uint8_t, 256> memory{};
        std::uint32_t clock = 0;
        UnitInputs inputs;
        bool armed = false;
        bool service = false;
        bool alarm = false;
        bool antiTheftUnauthorised = false;
        AntiHijackState antiHijack = AntiHijackState::Authorised;
        bool sensorBypassed = false;
        bool manualProgramming = false;
        LineFaults lineFaults;
    };
    Snapshot snapshot() const;
    void restore(const Snapshot& snapshot);

    // Called by the emulated HID device for every output report written to the unit.
    // Any bytes are safe; what is not a well-formed command is logged and ignored.
    void receive(const std::uint8_t* data, std::size_t length);
    const std::vector<WireEntry>& wireLog() const { return wireLog_; }
    void clearWireLog() { wireLog_.clear(); }
    // Reports received since construction (the numbering of onCommand).
    int receivedCount() const { return received_; }

    // State the panel or a test can set. While armed (and not in service), an input of
    // ignition, door switches or sensor turning on records an event and sounds the alarm.
    void setInputs(const UnitInputs& inputs);
    const UnitInputs& inputs() const { return inputs_; }
    void setArmed(bool armed);  // arming pulses the lock output, disarming the unlock output
    void setService(bool service);
    void setAlarm(bool alarm);  // disarming silences it too
    void setAntiTheftUnauthorised(bool unauthorised);
    void setAntiHijack(AntiHijackState state);
    void setSensorBypassed(bool bypassed);
    void setManualProgramming(bool on);
    void setLineFaults(const LineFaults& faults);
    void pulseBoot();  // the boot output for the auxiliary-pulse time
    bool armed() const { return armed_; }
    bool service() const { return service_; }
    bool alarm() const { return alarm_; }
    bool antiTheftUnauthorised() const { return antiTheftUnauthorised_; }
    AntiHijackState antiHijack() const { return antiHijack_; }
    bool sensorBypassed() const { return sensorBypassed_; }
    bool manualProgramming() const { return manualProgramming_; }
    const LineFaults& lineFaults() const { return lineFaults_; }
    UnitOutputs outputs() const;
    bool monitoring() const { return monitoring_; }
    std::uint32_t clock() const { return clock_; }
    void setClock(std::uint32_t minutes) { clock_ = minutes & 0xFFFFFF; }
    // The minute counter jumps ahead, as if the unit had been running that long unwatched.
    void advanceClock(std::uint32_t minutes);
    // Records an event of these input bits at the present minute, as a trigger would.
    std::size_t recordEvent(std::uint8_t code);
    // Whether the option word in memory has the locks programmed.
    bool antiTheftProgrammed() const;
    bool antiHijackProgrammed() const;
    // The status report the unit would send now (64 data bytes, report ID not included).
    QByteArray statusReport() const;

    // The unit's radio hears one press of the transmitter; buttons in bits 0..3 (buttons
    // 1..4). The transmitter's counter moves on, and the code goes out with the next status
    // report the unit sends: at once while monitoring is on, otherwise with the answer to the
    // next CMD_STATUS. Once sent it is gone from later reports; a press heard before the
    // previous code went out replaces it. A press of a taught remote also works the alarm as
    // the car's owner would: button 1 alone arms, button 2 alone disarms (not in service).
    void press(EmulatedTransmitter& transmitter, std::uint8_t buttons);
    // Whether the transmitter's serial is in its kind's table of taught records.
    bool recognises(const EmulatedTransmitter& transmitter) const;
    // A code heard and not yet sent in a status report.
    bool codePending() const { return heardCode_.has_value(); }

    // Faults.
    void setReplyLatencyMs(int ms) { latencyMs_ = ms; }
    int replyLatencyMs() const { return latencyMs_; }
    // A hung firmware: commands still take effect, but nothing is sent back, status reports
    // included, until it is switched off again.
    void setMute(bool mute) { mute_ = mute; }
    bool mute() const { return mute_; }
    // No reply to the n-th report received from now on (1 = the next one); 0 cancels.
    // The command itself still takes effect.
    void dropReplyToNth(int n);
    // No reply to any command of this kind; for CMD_STATUS no unprompted status report
    // either, since on the wire the two are the same report. std::nullopt cancels.
    void dropRepliesTo(std::optional<std::uint8_t> command) { dropCommand_ = command; }
    void setFailingWrites(int count) { failingWrites_ = count; }  // the next `count` writes fail
    int failingWrites() const { return failingWrites_; }
    // Only the n-th output report written from now on fails (1 = the next one); 0 cancels.
    void failNthWrite(int n) { failWriteAt_ = n > 0 ? writeAttempts_ + n : 0; }
    // Called by the emulated HID device for every write it is asked to pass on.
    bool consumeWriteFailure();
    // The reply to the n-th report received from now on names another command in its first
    // byte, as a confused firmware would (1 = the next one); 0 cancels. The command itself
    // still takes effect.
    void misnameReplyToNth(int n) { misnameAt_ = n > 0 ? received_ + n : 0; }
    // The command a misnamed reply to `command` names instead.
    static std::uint8_t misnamedReplyCode(std::uint8_t command);
    void sendGarbage(const QByteArray& data);               // an input report of any content
    // Opening the unit's device fails as for a device node the user may not open.
    void setOpenDenied(bool denied) { openDenied_ = denied; }
    bool openDenied() const { return openDenied_; }
    // Raised for every command the unit acts on, after it took effect and before its reply
    // would be sent; commandNumber counts every report received (see receivedCount()).
    // The hook may unplug, replace itself, or even delete the unit.
    std::function<void(int commandNumber, const WireEntry&)> onCommand;

signals:
    // An input report the unit sends, without its report ID.
    void reportReady(const QByteArray& data);
    // Something the status report shows, the clock, or the faults still to come changed
    // (for the panel).
    void stateChanged();
    // Memory was written: by a command, an event, or a restored state (for the panel).
    void memoryChanged();

private:
    struct Pulse {
        bool on = false;
        unsigned generation = 0;
    };

    std::optional<QByteArray> execute(const WireEntry& entry);
    void setMonitoring(bool on);
    void reply(QByteArray data);
    void send(QByteArray data);
    void tickMinute();
    void sendMonitoringReport();
    bool statusReportsDropped() const;
    // Switches the output on now and off after ms; call inside update().
    void startPulse(Pulse& output, int ms);
    // Applies a change of state and tells whoever watches when the status report changed.
    void update(const std::function<void()>& change);
    std::uint32_t optionFlags() const;
    void changeArmed(bool armed);
    // Forgets the heard code once a status report carrying it goes out.
    void noteStatusSent(const QByteArray& report);

    TimeSource& time_;
    QString firmwareVersion_;
    const FirmwareLayout* layout_;
    std::array<std::uint8_t, 256> memory_{};
    std::vector<WireEntry> wireLog_;
    UnitInputs inputs_;
    bool armed_ = false;
    bool service_ = false;
    bool alarm_ = false;
    bool antiTheftUnauthorised_ = false;
    AntiHijackState antiHijack_ = AntiHijackState::Authorised;
    bool sensorBypassed_ = false;
    bool manualProgramming_ = false;
    LineFaults lineFaults_;
    Pulse lockPulse_;
    Pulse unlockPulse_;
    Pulse bootPulse_;
    bool monitoring_ = false;
    // Status report bytes 13..22 of the last code heard, until a report carries it.
    std::optional<std::array<std::uint8_t, kRadioCodeLength>> heardCode_;
    std::uint32_t clock_ = kFactoryClock;
    int latencyMs_ = 0;
    int received_ = 0;
    int dropAt_ = 0;  // receivedCount() of the report whose reply is dropped; 0 = none
    std::optional<std::uint8_t> dropCommand_;
    int failingWrites_ = 0;
    int writeAttempts_ = 0;
    int failWriteAt_ = 0;  // writeAttempts_ of the write that fails; 0 = none
    int misnameAt_ = 0;    // receivedCount() of the report whose reply is misnamed; 0 = none
    bool openDenied_ = false;
    bool mute_ = false;
    std::unique_ptr<Ticker> minuteTicker_;
    std::unique_ptr<Ticker> monitorTicker_;
};

}  // namespace velmora::emulator
