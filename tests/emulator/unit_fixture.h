#pragma once

#include "emulator/emulated_unit.h"
#include "platform/manual_time_source.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace velmora::emulator::testing {

inline constexpr std::uint8_t kStatus = 0x80;
inline constexpr std::uint8_t kRead = 0x81;
inline constexpr std::uint8_t kWrite = 0x82;
inline constexpr std::uint8_t kMonitor = 0x83;
inline constexpr std::uint8_t kReportStatus = 0x84;

using Report = std::vector<std::uint8_t>;

// A command report as the application builds it: report ID 0, command, guard, parameter,
// length, data.
inline Report commandReport(std::uint8_t command, std::uint8_t parameter = 0, std::uint8_t length = 0,
                            std::span<const std::uint8_t> data = {},
                            std::uint32_t guard = constants::CommandGuard)
{
    Report r(EmulatedUnit::kReportLength, 0);
    r[1] = command;
    r[2] = static_cast<std::uint8_t>(guard);
    r[3] = static_cast<std::uint8_t>(guard >> 8);
    r[4] = static_cast<std::uint8_t>(guard >> 16);
    r[5] = parameter;
    r[6] = length;
    for (std::size_t i = 0; i < data.size() && 7 + i < r.size(); ++i)
        r[7 + i] = data[i];
    return r;
}

inline std::uint8_t byteAt(const QByteArray& report, int i)
{
    return static_cast<std::uint8_t>(report.at(i));
}

// One unit on virtual time, with every report it sends collected.
class UnitFixture : public ::testing::Test {
protected:
    explicit UnitFixture(const QString& version = QStringLiteral("V1.61")) : unit(time, version)
    {
        QObject::connect(&unit, &EmulatedUnit::reportReady, &unit,
                         [this](const QByteArray& r) { reports.push_back(r); });
    }

    void send(const Report& r) { unit.receive(r.data(), r.size()); }

    // Lets queued replies out and returns everything sent so far.
    std::vector<QByteArray> sent()
    {
        QCoreApplication::processEvents();
        return std::exchange(reports, {});
    }

    // The status report's byte after a round trip through CMD_STATUS.
    std::uint8_t statusByte(int i)
    {
        send(commandReport(kStatus));
        const auto r = sent();
        EXPECT_EQ(r.size(), 1u);
        return r.empty() ? 0 : byteAt(r.back(), i);
    }

    ManualTimeSource time;
    std::vector<QByteArray> reports;
    EmulatedUnit unit;
};

}  // namespace velmora::emulator::testing
