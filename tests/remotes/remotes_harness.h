#pragma once

#include "support/wire_log.h"
#include "settings/device_image.h"
#include "settings/memory_map.h"
#include "emulator/emulated_backend.h"
#include "emulator/emulated_unit.h"
#include "fake_remotes_view.h"
#include "link/command_report.h"
#include "link/link.h"
#include "monitor/radio_code.h"
#include "monitor/status_report.h"
#include "platform/manual_time_source.h"
#include "remotes/remotes_context.h"
#include "support/fake_dialogs.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace velmora::testing {

// Erasing and teaching against an emulated V1.61 unit through the real link, on virtual time
// that jumps ahead whenever the event loop would block. Status reports refresh UnitState and
// ReceivedCode as the main window's handler does. Every command the unit acts on joins the
// view's log as "unit ...", so its order against the window's changes shows.
class RemotesHarness : public ::testing::Test {
protected:
    RemotesHarness()
    {
        time.setAutoAdvance(true);
        map.select("V1.61");
        backend.plug(unit);
        device = backend.create(backend.enumerate().at(0));
        device->open(nullptr);
        link.attach(device.get());
        device->startReading();
        QObject::connect(&link, &Link::statusReport, &link, [this](const QByteArray& report) {
            DecodeStatusReport(reinterpret_cast<const std::uint8_t*>(report.constData()),
                               static_cast<std::size_t>(report.size()), "V1.61", unitState, unitClock, receivedCode);
        });
        unit.onCommand = [this](int, const emulator::WireEntry& e) {
            view.log.push_back("unit " + DescribeCommand(e));
            commandTimes.push_back(time.elapsedMs());
        };
        for (std::size_t i = 0; i < DeviceImage::kSize; ++i)
            image.setByte(i, static_cast<std::uint8_t>(0xA0 + i % 16));
    }

    RemotesContext context() { return {image, map, link, unitState, receivedCode, dialogs, view}; }

    // The commands the unit received, as "STATUS", "WRITE 3/24", "MONITOR 1".
    std::vector<std::string> commands() const
    {
        std::vector<std::string> out;
        for (const emulator::WireEntry& e : unit.wireLog())
            out.push_back(DescribeCommand(e));
        return out;
    }

    std::vector<emulator::WireEntry> writes() const
    {
        std::vector<emulator::WireEntry> out;
        for (const emulator::WireEntry& e : unit.wireLog())
            if (e.command() == CMD_WRITE)
                out.push_back(e);
        return out;
    }


    ManualTimeSource time;
    emulator::EmulatedUnit unit{time, QStringLiteral("V1.61")};
    emulator::EmulatedBackend backend;
    DeviceImage image;
    MemoryMap map;
    FakeDialogs dialogs;
    Link link{image, time, dialogs};
    std::unique_ptr<hid::HidDevice> device;
    UnitState unitState;
    UnitClock unitClock = 0;
    ReceivedCode receivedCode;
    FakeRemotesView view;
    std::vector<qint64> commandTimes;  // virtual time of each command the unit acted on
};

}  // namespace velmora::testing
