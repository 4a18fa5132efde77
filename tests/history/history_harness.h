#pragma once

#include "support/wire_log.h"
#include "settings/device_image.h"
#include "config/image_transfer.h"
#include "settings/memory_map.h"
#include "emulator/emulated_backend.h"
#include "emulator/emulated_unit.h"
#include "fake_history_view.h"
#include "history/history_context.h"
#include "link/command_report.h"
#include "link/link.h"
#include "monitor/radio_code.h"
#include "monitor/status_report.h"
#include "platform/manual_time_source.h"
#include "support/fake_dialogs.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include <memory>
#include <string>
#include <vector>

namespace velmora::testing {

// The history operations against an emulated unit through the real link, on virtual time
// that jumps ahead whenever the link waits, with the PC's clock fixed at 7 February 2009,
// 08:05. Status reports refresh UnitState and UnitClock as the main window's handler does.
class HistoryHarness : public ::testing::Test {
protected:
    static inline const QDateTime kNow = QDateTime(QDate(2009, 2, 7), QTime(8, 5));

    HistoryHarness()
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
        // Every command the unit acts on joins the view's log, so their order shows.
        unit.onCommand = [this](int, const emulator::WireEntry& e) { view.log.push_back("unit " + DescribeCommand(e)); };
    }

    HistoryContext context()
    {
        return {image, map, unitState, unitClock,
                [this](std::uint8_t c, std::uint8_t p, std::uint8_t l) { return link.sendCommand(c, p, l); }};
    }

    bool readImage()
    {
        return ReadWholeImage([this](Block b) { return link.sendCommand(CMD_READ, b.address, b.length); }, [] {})
               == ReadOutcome::Complete;
    }

    bool refreshStatus() { return link.sendCommand(CMD_STATUS); }

    // The unit's ring emptied as the application's clearing leaves it.
    void emptyUnitHistory()
    {
        for (std::size_t i = 164; i < 256; ++i)
            unit.memory()[i] = 0;
        unit.memory()[167] = 168;
    }

    std::vector<emulator::WireEntry> writes() const
    {
        std::vector<emulator::WireEntry> out;
        for (const emulator::WireEntry& e : unit.wireLog())
            if (e.command() == CMD_WRITE)
                out.push_back(e);
        return out;
    }


    ManualTimeSource time{kNow};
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
    FakeHistoryView view;
};

}  // namespace velmora::testing
