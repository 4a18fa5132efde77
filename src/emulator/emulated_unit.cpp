/*
 * Plays the alarm unit on the other end of the HID link. A report enters at receive(), is logged
 * and numbered, takes effect in execute(), and its reply leaves later through reportReady(),
 * unless an injected fault holds it back or alters it. The state setters make their change inside
 * update(), which compares the status report and the outputs before and after, raises
 * stateChanged() and, while monitoring is on, sends a fresh report. Settings such as pulse lengths
 * and lock options are read from memory_ at the places layout_ gives, so those two have to match.
 */
#include "emulator/emulated_unit.h"

#include "emulator/event_ring.h"
#include "emulator/firmware_layout.h"
#include "platform/time_source.h"

#include <QPointer>

namespace velmora::emulator {

namespace {

constexpr int kPulseStepMs = 200;
constexpr int kAuxStepMs = 10;

// The same bits fill byte 12 of the status report and, limited to the triggers, form the code of a
// recorded event.
std::uint8_t inputBits(const UnitInputs& in)
{
    return (in.ignition ? layout::kInputIgnition : 0) | (in.doorSwitch1 ? layout::kInputDoorSwitch1 : 0)
           | (in.doorSwitch2 ? layout::kInputDoorSwitch2 : 0) | (in.sensor ? layout::kInputSensor : 0)
           | (in.button ? layout::kInputButton : 0);
}

QByteArray emptyReply(std::uint8_t code)
{
    QByteArray r(wire::kReplyLength, '\0');
    r[0] = static_cast<char>(code);
    return r;
}

}  // namespace

// The parameter is moved from, so layout_ is looked up by the member, and memory_ in turn needs
// layout_; the order of declaration in the class makes this work. The minute clock runs from here
// on, the monitoring ticker waits for setMonitoring().
EmulatedUnit::EmulatedUnit(TimeSource& time, QString firmwareVersion, QObject* parent)
    : QObject(parent),
      time_(time),
      firmwareVersion_(std::move(firmwareVersion)),
      layout_(&layoutFor(firmwareVersion_)),
      memory_(factoryMemory(*layout_)),
      minuteTicker_(time.createTicker()),
      monitorTicker_(time.createTicker())
{
    connect(minuteTicker_.get(), &Ticker::timeout, this, &EmulatedUnit::tickMinute);
    connect(monitorTicker_.get(), &Ticker::timeout, this, &EmulatedUnit::sendMonitoringReport);
    minuteTicker_->start(kMinuteMs);
}

// Defined here because the unique_ptr members need the complete Ticker type to delete it.
EmulatedUnit::~EmulatedUnit() = default;

const FirmwareLayout& EmulatedUnit::layoutFor(const QString& firmwareVersion)
{
    return *FirmwareModelOf(firmwareVersion).layout;
}

// Null or empty input becomes an entry with an empty report, which is logged and counted but fails
// the size test in execute(). Malformed reports therefore also use up a number, and with it a
// fault set for that number.
void EmulatedUnit::receive(const std::uint8_t* data, std::size_t length)
{
    WireEntry entry;
    if (data && length > 0)
        entry.report = QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length));
    wireLog_.push_back(entry);
    const int number = ++received_;
    const bool dropped = number == dropAt_;
    if (dropped)
        dropAt_ = 0;
    const bool misnamed = number == misnameAt_;
    if (misnamed)
        misnameAt_ = 0;

    // The command takes effect before the faults are looked at, so a lost or misnamed reply still
    // leaves its change behind.
    std::optional<QByteArray> answer = execute(entry);
    if (!answer)
        return;
    if (onCommand) {
        // The hook may replace itself or unplug the unit; a copy keeps it alive meanwhile.
        QPointer<EmulatedUnit> self(this);
        const auto hook = onCommand;
        hook(number, entry);
        if (!self)
            return;
    }
    // mute_ and dropCommand_ are read after the hook, so a hook can still suppress the reply to
    // the command it was called for.
    if (dropped || mute_ || (dropCommand_ && *dropCommand_ == entry.command()))
        return;
    // Only the first byte changes. A misnamed status reply does not count as sent, so a heard
    // radio code in it stays pending for a later report.
    if (misnamed) {
        (*answer)[0] = static_cast<char>(misnamedReplyCode(entry.command()));
    } else if (entry.command() == wire::kCmdStatus) {
        noteStatusSent(*answer);
    }
    reply(std::move(*answer));
}

std::optional<QByteArray> EmulatedUnit::execute(const WireEntry& entry)
{
    if (entry.report.size() != kReportLength || entry.guard() != constants::CommandGuard)
        return std::nullopt;

    // Both values are single bytes, so their sum cannot overflow. In 256 bytes of memory, offset
    // 250 with count 6 ends at 256 and fits, while count 7 does not; such a block gets no reply at
    // all.
    const std::size_t offset = entry.parameter();
    const std::size_t count = entry.length();
    const bool blockFits = count <= wire::kMaxBlock && offset + count <= layout::kMemorySize;

    switch (entry.command()) {
    case wire::kCmdStatus:
        return statusReport();
    case wire::kCmdRead: {
        if (!blockFits)
            return std::nullopt;
        QByteArray r = emptyReply(wire::kCmdRead);
        // The reply repeats the offset and count, which tells the receiver where the data belongs.
        r[4] = static_cast<char>(offset);
        r[5] = static_cast<char>(count);
        for (std::size_t i = 0; i < count; ++i)
            r[wire::kReplyDataStart + static_cast<int>(i)] = static_cast<char>(memory_[offset + i]);
        return r;
    }
    case wire::kCmdWrite:
        if (!blockFits)
            return std::nullopt;
        // The option word decides what the status report says about the locks.
        update([&] {
            for (std::size_t i = 0; i < count; ++i)
                memory_[offset + i] = entry.at(wire::kDataStart + static_cast<int>(i));
        });
        // Raised even if the bytes written equal the old ones; update() would stay quiet about
        // bytes that affect neither the status report nor the outputs.
        emit memoryChanged();
        return emptyReply(wire::kCmdWrite);
    case wire::kCmdMonitor:
        setMonitoring(entry.parameter() != 0);
        return emptyReply(wire::kCmdMonitor);
    default:
        return std::nullopt;
    }
}

// Switching on again while the ticker runs does not restart its interval. The first periodic
// report comes one interval after switching on, not at once.
void EmulatedUnit::setMonitoring(bool on)
{
    monitoring_ = on;
    if (!on)
        monitorTicker_->stop();
    else if (!monitorTicker_->isActive())
        monitorTicker_->start(kMonitorIntervalMs);
}

// The latency is read for each reply, so a reply sent after the latency is lowered can overtake
// one still waiting.
void EmulatedUnit::reply(QByteArray data)
{
    if (latencyMs_ > 0)
        time_.singleShot(latencyMs_, this, [this, data = std::move(data)] { emit reportReady(data); });
    else
        send(std::move(data));
}

// The queued call keeps the signal out of receive(), so a client is not answered in the middle of
// its own write. Qt discards the call if the unit is destroyed first.
void EmulatedUnit::send(QByteArray data)
{
    QMetaObject::invokeMethod(
        this, [this, data = std::move(data)] { emit reportReady(data); }, Qt::QueuedConnection);
}

// The clock has 24 bits and goes from 0xFFFFFF to 0. The tick bypasses update(), so a new minute
// alone sends no report; the next periodic one carries it.
void EmulatedUnit::tickMinute()
{
    clock_ = (clock_ + 1) & 0xFFFFFF;
    emit stateChanged();
}

void EmulatedUnit::sendMonitoringReport()
{
    if (!monitoring_ || statusReportsDropped())
        return;
    // Built before noteStatusSent(), which forgets the radio code this report may carry.
    const QByteArray report = statusReport();
    noteStatusSent(report);
    emit reportReady(report);
}

bool EmulatedUnit::statusReportsDropped() const
{
    return mute_ || dropCommand_ == wire::kCmdStatus;
}

void EmulatedUnit::advanceClock(std::uint32_t minutes)
{
    // Masking after the addition is right even if the 32-bit sum wraps: 0xFFFFFF plus 2 gives 1.
    update([&] { clock_ = (clock_ + minutes) & 0xFFFFFF; });
}

std::size_t EmulatedUnit::recordEvent(std::uint8_t code)
{
    const std::size_t slot = RecordEvent(*layout_, memory_, clock_, code);
    emit memoryChanged();
    return slot;
}

bool EmulatedUnit::antiTheftProgrammed() const
{
    return optionFlags() & layout::kFlagAntiTheft;
}

bool EmulatedUnit::antiHijackProgrammed() const
{
    return optionFlags() & layout::kFlagAntiHijack;
}

// The layout is saved by name next to the version because setFirmwareVersion() can make the two
// differ. Running pulses, a pending radio code, monitoring and injected faults are not part of the
// snapshot.
EmulatedUnit::Snapshot EmulatedUnit::snapshot() const
{
    Snapshot s;
    s.firmwareVersion = firmwareVersion_;
    s.memoryLayout = LayoutName(*layout_);
    s.memory = memory_;
    s.clock = clock_;
    s.inputs = inputs_;
    s.armed = armed_;
    s.service = service_;
    s.alarm = alarm_;
    s.antiTheftUnauthorised = antiTheftUnauthorised_;
    s.antiHijack = antiHijack_;
    s.sensorBypassed = sensorBypassed_;
    s.manualProgramming = manualProgramming_;
    s.lineFaults = lineFaults_;
    return s;
}

void EmulatedUnit::restore(const Snapshot& s)
{
    // The state comes back as it was, without the pulses or events arming or a trigger would
    // cause: it is not happening now, it happened then.
    update([&] {
        firmwareVersion_ = s.firmwareVersion;
        // Layout and memory change within one update(), so no report is built from the new layout
        // over the old memory.
        layout_ = &LayoutNamed(s.memoryLayout);
        memory_ = s.memory;
        clock_ = s.clock & 0xFFFFFF;
        inputs_ = s.inputs;
        armed_ = s.armed;
        service_ = s.service;
        alarm_ = s.alarm;
        antiTheftUnauthorised_ = s.antiTheftUnauthorised;
        antiHijack_ = s.antiHijack;
        sensorBypassed_ = s.sensorBypassed;
        manualProgramming_ = s.manualProgramming;
        lineFaults_ = s.lineFaults;
    });
    emit memoryChanged();
}

// The outputs are compared separately because some firmware does not report them. A change that
// shows in neither raises nothing.
void EmulatedUnit::update(const std::function<void()>& change)
{
    const QByteArray before = statusReport();
    const UnitOutputs outputsBefore = outputs();
    change();
    if (statusReport() == before && outputs() == outputsBefore)
        return;
    emit stateChanged();
    if (!monitoring_ || statusReportsDropped())
        return;
    // Built anew because a slot connected to stateChanged() may have changed the state again.
    const QByteArray report = statusReport();
    noteStatusSent(report);
    send(report);
}

// Three bytes, lowest first: 01 02 03 gives 0x030201.
std::uint32_t EmulatedUnit::optionFlags() const
{
    return memory_[layout_->flags] | memory_[layout_->flags + 1] << 8
           | static_cast<std::uint32_t>(memory_[layout_->flags + 2]) << 16;
}

// The timer keeps a reference to the output, which therefore has to be a member of this unit. A
// 600 ms pulse started at 0 and another at 400 leave the output on until 1000: the timer at 600
// holds generation 1, finds 2 and does nothing.
void EmulatedUnit::startPulse(Pulse& output, int ms)
{
    output.on = true;
    const unsigned generation = ++output.generation;
    // A later pulse of the same output extends it; only the last one ends it.
    time_.singleShot(ms, this, [this, &output, generation] {
        if (output.generation == generation)
            update([&] { output.on = false; });
    });
}

void EmulatedUnit::setInputs(const UnitInputs& inputs)
{
    constexpr std::uint8_t kTriggers =
        layout::kInputIgnition | layout::kInputDoorSwitch1 | layout::kInputDoorSwitch2 | layout::kInputSensor;
    // Only inputs going from off to on count. If the ignition is already on and a door opens, the
    // code holds the door bit alone. This has to be worked out before inputs_ is overwritten.
    std::uint8_t risen = inputBits(inputs) & ~inputBits(inputs_) & kTriggers;
    if (sensorBypassed_)
        risen &= static_cast<std::uint8_t>(~layout::kInputSensor);
    update([&] {
        inputs_ = inputs;
        // Inputs are stored even when disarmed or in service, so one that was already on does not
        // trigger when the unit is armed later.
        if (risen && armed_ && !service_) {
            RecordEvent(*layout_, memory_, clock_, risen);
            alarm_ = true;
        }
    });
}

void EmulatedUnit::setArmed(bool armed)
{
    // Repeating the present state starts no new lock or unlock pulse.
    if (armed != armed_)
        update([&] { changeArmed(armed); });
}

// Announces nothing itself, so it has to run inside update(). The pulse length is a count from
// memory in steps of 200 ms: 3 gives 600 ms.
void EmulatedUnit::changeArmed(bool armed)
{
    armed_ = armed;
    if (armed) {
        startPulse(lockPulse_, memory_[layout_->lockPulses] * kPulseStepMs);
    } else {
        alarm_ = false;
        startPulse(unlockPulse_, memory_[layout_->unlockPulses] * kPulseStepMs);
    }
}

void EmulatedUnit::setService(bool service)
{
    update([&] { service_ = service; });
}

void EmulatedUnit::setAlarm(bool alarm)
{
    update([&] { alarm_ = alarm; });
}

void EmulatedUnit::setAntiTheftUnauthorised(bool unauthorised)
{
    update([&] { antiTheftUnauthorised_ = unauthorised; });
}

void EmulatedUnit::setAntiHijack(AntiHijackState state)
{
    update([&] { antiHijack_ = state; });
}

void EmulatedUnit::setSensorBypassed(bool bypassed)
{
    update([&] { sensorBypassed_ = bypassed; });
}

void EmulatedUnit::setManualProgramming(bool on)
{
    update([&] { manualProgramming_ = on; });
}

void EmulatedUnit::setLineFaults(const LineFaults& faults)
{
    update([&] { lineFaults_ = faults; });
}

void EmulatedUnit::pulseBoot()
{
    // A 16-bit count of 10 ms steps, low byte first: bytes 2C 01 make 300, a pulse of 3 seconds.
    const int units = memory_[layout_->auxPulse] | memory_[layout_->auxPulse + 1] << 8;
    update([&] { startPulse(bootPulse_, units * kAuxStepMs); });
}

UnitOutputs EmulatedUnit::outputs() const
{
    const bool guarding = armed_ && !service_;
    // The unauthorised state blocks only while the lock is programmed in the option word; the
    // status report shows the state bit either way.
    const bool antiTheftBlocks = (optionFlags() & layout::kFlagAntiTheft) && antiTheftUnauthorised_;
    UnitOutputs o;
    o.led = guarding;
    o.groundAfterArming = guarding;
    o.blockingRelay = guarding || antiTheftBlocks || antiHijack_ == AntiHijackState::Alarm;
    o.turnSignals = alarm_;
    o.siren = alarm_;
    o.lock = lockPulse_.on;
    o.unlock = unlockPulse_.on;
    o.boot = bootPulse_.on;
    return o;
}

// Changes nothing, a pending radio code included, so update() can build reports merely to compare
// them.
QByteArray EmulatedUnit::statusReport() const
{
    QByteArray r = emptyReply(wire::kReportStatus);
    const auto set = [&r](int byte, std::uint8_t mask, bool on) {
        if (on)
            r[byte] = static_cast<char>(static_cast<std::uint8_t>(r[byte]) | mask);
    };
    set(5, 0x02, lineFaults_.turnSignals);
    set(5, 0x04, lineFaults_.siren);
    set(6, 0x02, armed_);
    set(6, 0x08, service_);
    set(6, 0x40, antiHijack_ == AntiHijackState::Alarm);
    // An anti-hijack alarm is a trigger whose delay ran out: both bits stay set.
    set(6, 0x80, antiHijack_ != AntiHijackState::Authorised);
    set(7, 0x20, sensorBypassed_);
    set(8, 0x01, antiTheftUnauthorised_);
    set(8, 0x02, manualProgramming_);
    set(9, 0x80, optionFlags() & layout::kFlagAntiTheft);
    set(10, 0x08, optionFlags() & layout::kFlagAntiHijack);
    r[12] = static_cast<char>(inputBits(inputs_));
    if (heardCode_) {
        for (std::size_t i = 0; i < heardCode_->size(); ++i)
            r[kRadioCodeFirst + static_cast<int>(i)] = static_cast<char>((*heardCode_)[i]);
    }
    // Low byte first: the factory clock 152637 is 0x02543D and goes out as 3D 54 02.
    r[24] = static_cast<char>(clock_);
    r[25] = static_cast<char>(clock_ >> 8);
    r[26] = static_cast<char>(clock_ >> 16);

    // The first firmware has no output bits in its report.
    if (FirmwareModelOf(firmwareVersion_).reportsOutputs) {
        // This follows the version string and not layout_, so setFirmwareVersion() can switch the
        // output bits on or off while the memory stays as it is.
        const UnitOutputs o = outputs();
        set(61, 0x10, o.led);
        set(61, 0x20, o.turnSignals);
        set(61, 0x40, o.blockingRelay);
        set(61, 0x80, o.groundAfterArming);
        set(62, 0x08, o.unlock);
        set(62, 0x10, o.boot);
        set(62, 0x40, o.siren);
        set(62, 0x80, o.lock);
    }
    return r;
}

void EmulatedUnit::dropReplyToNth(int n)
{
    // Turned into an absolute report number: with 7 received, n = 2 stores 9, so report 8 is
    // answered and 9 is not.
    dropAt_ = n > 0 ? received_ + n : 0;
}

// The result differs from the command given: read and monitor become write, anything else becomes
// monitor.
std::uint8_t EmulatedUnit::misnamedReplyCode(std::uint8_t command)
{
    // A plain acknowledgement of another kind: read as what it claims to be, it changes
    // nothing in the client's image or state, so only the wait it should end is at stake.
    switch (command) {
    case wire::kCmdRead:
    case wire::kCmdMonitor:
        return wire::kCmdWrite;
    default:
        return wire::kCmdMonitor;
    }
}

// The single numbered failure comes first and does not use up the running count. With
// failNthWrite(1) and two failing writes set, three writes in a row fail.
bool EmulatedUnit::consumeWriteFailure()
{
    const int attempt = ++writeAttempts_;
    if (attempt == failWriteAt_) {
        failWriteAt_ = 0;
        return true;
    }
    if (failingWrites_ <= 0)
        return false;
    --failingWrites_;
    emit stateChanged();  // the panel shows how many are left
    return true;
}

// Skips latency, mute and dropped replies, but still arrives from the event loop.
void EmulatedUnit::sendGarbage(const QByteArray& data)
{
    send(data);
}

}  // namespace velmora::emulator
