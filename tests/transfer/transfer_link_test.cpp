// The write as it leaves through the real command transaction.
#include "../link/fake_hid_device.h"
#include "settings/memory_map.h"
#include "config/transfer_controller.h"
#include "link/link.h"
#include "platform/manual_time_source.h"
#include "transfer_fakes.h"

#include <gtest/gtest.h>

namespace velmora::testing {
namespace {

TEST(TransferThroughLink, WriteSendsTwoIdenticalReportsOfSettingsBlock)
{
    ManualTimeSource time;
    // Lets the manual clock move by itself, since nothing in this test advances it while the link
    // works.
    time.setAutoAdvance(true);
    FakeDialogs dialogs;
    DeviceImage image;
    // As 7 is odd, the 256 values are all different, so a block taken from a wrong offset cannot
    // match. Byte 55, for example, holds 388 mod 256 = 132.
    for (std::size_t i = 0; i < DeviceImage::kSize; ++i)
        image.setByte(i, static_cast<std::uint8_t>(i * 7 + 3));
    MemoryMap map;
    map.select("V1.30");
    UnitState state;
    EventLog log;
    FakeTransferView view(log);
    Link link(image, time, dialogs);
    FakeHidDevice device(time);
    // The click sends a status query first, and without an answer to it the guard would end the
    // write.
    device.answer(CMD_STATUS, ReplyOfKind(REPORT_STATUS));
    device.answer(CMD_WRITE, ReplyOfKind(CMD_WRITE));
    link.attach(&device);

    TransferController controller([&](std::uint8_t c, std::uint8_t p, std::uint8_t l) { return link.sendCommand(c, p, l); },
                                  state, map, dialogs, view, [](bool) {}, [] { return true; });
    controller.bZapisClick();

    // One status query and two writes.
    ASSERT_EQ(device.writes.size(), 3u);
    EXPECT_EQ(device.writes[0][1], CMD_STATUS);
    for (std::size_t w = 1; w < 3; ++w) {
        const std::vector<std::uint8_t>& report = device.writes[w];
        // The command is at index 1, the address at 5 and the length at 6. The data fill 7 to 40,
        // and the rest up to 64 must be zero.
        ASSERT_EQ(report.size(), 65u);
        EXPECT_EQ(report[1], CMD_WRITE);
        EXPECT_EQ(report[5], 55);
        EXPECT_EQ(report[6], 34);
        for (std::size_t i = 0; i < 34; ++i)
            EXPECT_EQ(report[7 + i], image.byte(55 + i)) << "byte " << 55 + i;
        for (std::size_t i = 7 + 34; i < report.size(); ++i)
            EXPECT_EQ(report[i], 0) << "report byte " << i;
    }
    EXPECT_TRUE(log.lines.contains("status Zapisano [success]")) << log.lines.join(", ").toStdString();
}

TEST(TransferThroughLink, ReadWithoutAUnitFailsAtTheFirstBlock)
{
    ManualTimeSource time;
    FakeDialogs dialogs;
    DeviceImage image;
    MemoryMap map;
    UnitState state;
    EventLog log;
    FakeTransferView view(log);
    // No device is attached, so the very first block fails and the decode callback must stay
    // uncalled.
    Link link(image, time, dialogs);
    bool decoded = false;
    TransferController controller([&](std::uint8_t c, std::uint8_t p, std::uint8_t l) { return link.sendCommand(c, p, l); },
                                  state, map, dialogs, view, [&](bool) { decoded = true; }, [] { return true; });
    controller.actionOdczytExecute();
    EXPECT_FALSE(decoded);
    EXPECT_TRUE(log.lines.contains("status Błąd odczytu z urządzenia [error]"));
    // The link and the controller share these dialogs, so this covers boxes from either of them.
    EXPECT_TRUE(dialogs.shown.empty());
}

}  // namespace
}  // namespace velmora::testing
