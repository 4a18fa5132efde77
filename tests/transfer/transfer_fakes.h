#pragma once

#include "settings/device_image.h"
#include "guards/transfer_view.h"
#include "link/command_report.h"
#include "monitor/status_report.h"
#include "support/fake_dialogs.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <span>
#include <utility>
#include <vector>

namespace velmora::testing {

// One log for everything a transfer does to the window, the dialogs and the pages, so a test
// sees the order as well as the calls.
struct EventLog {
    QStringList lines;
    void add(const QString& line) { lines << line; }
};

inline QString ToneName(StatusTone tone)
{
    switch (tone) {
    case StatusTone::Information: return QStringLiteral("information");
    case StatusTone::Success: return QStringLiteral("success");
    case StatusTone::Warning: return QStringLiteral("warning");
    case StatusTone::Error: return QStringLiteral("error");
    }
    return QStringLiteral("?");
}

class FakeTransferView final : public TransferView {
public:
    explicit FakeTransferView(EventLog& log) : log_(log) {}

    void showStatus(const QString& text, StatusTone tone) override
    {
        log_.add(QStringLiteral("status %1 [%2]").arg(text, ToneName(tone)));
    }
    void setTransferButtonsEnabled(bool enabled) override
    {
        buttonsEnabled = enabled;
        log_.add(enabled ? QStringLiteral("buttons on") : QStringLiteral("buttons off"));
    }
    void setUpProgress(int maximum, int minimum, int step) override
    {
        log_.add(QStringLiteral("progress %1 %2 %3").arg(maximum).arg(minimum).arg(step));
    }
    void showProgress() override { log_.add(QStringLiteral("progress show")); }
    void stepProgress() override { log_.add(QStringLiteral("progress step")); }
    void hideProgress() override { log_.add(QStringLiteral("progress hide")); }

    bool buttonsEnabled = true;

private:
    EventLog& log_;
};

// The unit behind SendCommand: answers a status query with its state, a read with its
// memory (stored into the image as the link stores a reply), and remembers what a write
// carried. Any command can be left without a reply.
class FakeUnit {
public:
    struct Sent {
        std::uint8_t command;
        std::uint8_t parameter;
        std::uint8_t length;
        std::vector<std::uint8_t> data;  // DeviceImage[parameter .. +length) when it was sent
    };

    FakeUnit(DeviceImage& image, UnitState& appState) : image_(image), appState_(appState)
    {
        for (std::size_t i = 0; i < memory.size(); ++i)
            memory[i] = static_cast<std::uint8_t>(0xC0 ^ (i * 13));
    }

    bool send(std::uint8_t command, std::uint8_t parameter, std::uint8_t length)
    {
        Sent s{command, parameter, length, {}};
        if (command == CMD_READ || command == CMD_WRITE) {
            const auto bytes = image_.bytes().subspan(parameter, length);
            s.data.assign(bytes.begin(), bytes.end());
        }
        sent.push_back(s);
        const std::size_t n = std::count_if(sent.begin(), sent.end(),
                                            [&](const Sent& x) { return x.command == command; });
        if (isSilent(command, n))
            return false;
        if (command == CMD_STATUS)
            appState_ = state;
        if (command == CMD_READ)
            image_.store(parameter, std::span<const std::uint8_t>(memory).subspan(parameter, length));
        return true;
    }

    // The n-th command (1-based) of this kind gets no reply.
    void silence(std::uint8_t command, std::size_t n) { silent_.push_back({command, n}); }

    std::vector<Sent> sentOf(std::uint8_t command) const
    {
        std::vector<Sent> out;
        std::copy_if(sent.begin(), sent.end(), std::back_inserter(out),
                     [&](const Sent& s) { return s.command == command; });
        return out;
    }

    UnitState state;  // what the next status report says
    std::array<std::uint8_t, DeviceImage::kSize> memory;
    std::vector<Sent> sent;

private:
    bool isSilent(std::uint8_t command, std::size_t n) const
    {
        return std::find(silent_.begin(), silent_.end(), std::pair{command, n}) != silent_.end();
    }

    DeviceImage& image_;
    UnitState& appState_;
    std::vector<std::pair<std::uint8_t, std::size_t>> silent_;
};

}  // namespace velmora::testing
