/*
 * Runs Link against the emulated unit from command to reply. Reads must fill the DeviceImage, and
 * writes must carry its bytes into the unit's memory. A lost reply or a failed write must come
 * back as false from sendCommand().
 */
#include "unit_fixture.h"

#include "settings/device_image.h"
#include "emulator/emulated_backend.h"
#include "link/command_report.h"
#include "link/link.h"
#include "support/fake_dialogs.h"

namespace velmora::emulator::testing {
namespace {

// The application's own command transaction, talking to the emulated unit through the
// same device interface as to a real one.
class LinkRoundTripTest : public UnitFixture {
protected:
    LinkRoundTripTest()
    {
        // sendCommand() returns only with a reply or a failure, so the test cannot move the clock
        // while it waits; the clock has to advance by itself.
        time.setAutoAdvance(true);
        // The unit must be plugged in before enumerate(), or there is no entry 0 to create a
        // device from.
        backend.plug(unit);
        device = backend.create(backend.enumerate().at(0));
        device->open(nullptr);
        link.attach(device.get());
        device->startReading();
    }

    EmulatedBackend backend;
    DeviceImage image;
    velmora::testing::FakeDialogs dialogs;
    // Initialised from image and dialogs, which therefore have to be declared above it.
    Link link{image, time, dialogs};
    std::unique_ptr<hid::HidDevice> device;
};

TEST_F(LinkRoundTripTest, ReadsTheWholeMemoryInFiveBlocks)
{
    // 58 bytes is the longest block a command may ask for: four of them cover 232 bytes, and the
    // last 24 complete the 256.
    for (std::uint8_t offset : {0, 58, 116, 174})
        ASSERT_TRUE(link.sendCommand(CMD_READ, offset, 58));
    ASSERT_TRUE(link.sendCommand(CMD_READ, 232, 24));

    EXPECT_TRUE(std::equal(image.bytes().begin(), image.bytes().end(), unit.memory().begin()));
    EXPECT_EQ(unit.wireLog().size(), 5u);
}

TEST_F(LinkRoundTripTest, WriteReachesTheUnitsMemory)
{
    // Stored low byte first, so 55 gets 0x80 and 56 gets 0x08; the status report repeats them in
    // bytes 9 and 10.
    image.setWord24(55, 0x000880);
    ASSERT_TRUE(link.sendCommand(CMD_WRITE, 55, 3));
    EXPECT_EQ(unit.memory()[55], 0x80);
    EXPECT_EQ(unit.memory()[56], 0x08);
    ASSERT_TRUE(link.sendCommand(CMD_STATUS));
    EXPECT_EQ(link.inputReport().at(9), 0x80);
    EXPECT_EQ(link.inputReport().at(10), 0x08);
}

TEST_F(LinkRoundTripTest, SlowRepliesStillArriveAndMissingOnesTimeOut)
{
    // Slow, but still inside the wait of at least 4000 ms measured below.
    unit.setReplyLatencyMs(3000);
    EXPECT_TRUE(link.sendCommand(CMD_STATUS));

    unit.dropRepliesTo(CMD_MONITOR);
    const qint64 before = time.elapsedMs();
    EXPECT_FALSE(link.sendCommand(CMD_MONITOR, 1));
    EXPECT_GE(time.elapsedMs() - before, 4000);
    // A false result does not mean that the unit ignored the command.
    EXPECT_TRUE(unit.monitoring());
}

TEST_F(LinkRoundTripTest, FailingWriteShowsTheSystemsError)
{
    unit.setFailingWrites(1);
    EXPECT_FALSE(link.sendCommand(CMD_STATUS));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("Błąd zapisu do USB: Urządzenie nie działa poprawnie. (1F)"));
}

}  // namespace
}  // namespace velmora::emulator::testing
