/*
 * Drives the emulated HID backend and its devices the way an application would, from plugging a
 * unit in to losing it. A test plugs a unit, creates a device from the enumerated entry, opens it
 * and writes reports; replies arrive only once startReading() has been called. Notices and replies
 * come through the event loop, so the tests call processEvents() before they count them, and check
 * beforehand that nothing came early. The fixture shares one backend and one list of delivered
 * reports, while the lifetime tests build their own objects so that they can destroy them in a
 * chosen order.
 */
#include "unit_fixture.h"

#include "emulator/emulated_backend.h"

#include <QSignalSpy>

namespace velmora::emulator::testing {
namespace {

class BackendTest : public UnitFixture {
protected:
    // An open device of the plugged unit, collecting what it delivers.
    std::unique_ptr<hid::HidDevice> openUnit()
    {
        // Plugging comes first because create() needs an entry from the list, and the entry at 0
        // is the unit only while nothing else was plugged before it.
        const std::string path = backend.plug(unit);
        auto device = backend.create(backend.enumerate().at(0));
        EXPECT_NE(device, nullptr);
        // An ASSERT_ macro cannot be used in a function that returns a value, so the null device
        // is turned away by hand before it is used.
        if (!device)
            return device;
        EXPECT_EQ(device->info().path, path);
        QString error;
        EXPECT_TRUE(device->open(&error)) << error.toStdString();
        // The device is also the context object, so the connection ends with it. Reading is not
        // started here; each test decides when reports may arrive.
        QObject::connect(device.get(), &hid::HidDevice::inputReport, device.get(),
                         [this](const QByteArray& r) { delivered.push_back(r); });
        return device;
    }

    static hid::WriteResult write(hid::HidDevice& device, const Report& r)
    {
        return device.write(r.data(), r.size());
    }

    // These belong to the derived fixture and are therefore destroyed before the members of
    // UnitFixture.
    EmulatedBackend backend;
    std::vector<QByteArray> delivered;
};

TEST_F(BackendTest, EveryPlugGetsANewPathAndIsAnnounced)
{
    QSignalSpy changed(&backend, &hid::HidBackend::changed);

    const std::string first = backend.plug(unit);
    EXPECT_EQ(first, "emulated:1");
    EXPECT_EQ(backend.plug(unit), first) << "a plugged unit keeps its path";
    EXPECT_EQ(changed.count(), 0) << "announced from the event loop";
    QCoreApplication::processEvents();
    // Two calls of plug() gave one notice, because the second found the unit already plugged and
    // changed nothing.
    EXPECT_EQ(changed.count(), 1);

    backend.unplug(unit);
    EXPECT_FALSE(backend.isPlugged(unit));
    EXPECT_TRUE(backend.enumerate().empty());
    const std::string second = backend.plug(unit);
    EXPECT_NE(second, first);
    QCoreApplication::processEvents();
    // The unplugging and the new plugging each add a notice to the first one, 1 + 1 + 1, although
    // both were still waiting when the event loop ran. They are not merged.
    EXPECT_EQ(changed.count(), 3);
}

// Where the system's notices never arrive: a unit pulled out and put back on the node it had
// is only seen by looking, and the list then looks as it did.
TEST_F(BackendTest, SilentReplugOnTheSameNodeIsSeenOnlyByPolling)
{
    const std::string node = backend.plug(unit);
    // Lets the notice of the first plug() go out before the spies exist, so that they count only
    // what follows.
    QCoreApplication::processEvents();
    auto device = backend.create(backend.enumerate().at(0));
    ASSERT_TRUE(device->open(nullptr));
    device->startReading();
    QSignalSpy lost(device.get(), &hid::HidDevice::lost);
    QSignalSpy changed(&backend, &hid::HidBackend::changed);

    // Silence holds back the backend's notices of change. It does not keep the open device from
    // finding out that its unit went away.
    backend.setSilent(true);
    backend.unplug(unit);
    EXPECT_EQ(backend.plugAt(unit, node), node);
    EXPECT_EQ(backend.plugAt(unit, "elsewhere"), node) << "a plugged unit keeps its path";
    QCoreApplication::processEvents();
    EXPECT_EQ(lost.count(), 1) << "the old device still fails";
    EXPECT_EQ(changed.count(), 0);
    ASSERT_EQ(backend.enumerate().size(), 1u);
    EXPECT_EQ(backend.enumerate().at(0).path, node);
    // The count belongs to a plug and not to a path. The device created before the unit was pulled
    // out no longer counts, although the path is the same.
    EXPECT_EQ(backend.createCount(node), 0) << "a new plug";

    // The list holds the same single path as before, so comparing paths would find no change.
    // poll() must still announce one.
    backend.poll();
    EXPECT_EQ(changed.count(), 1);
    backend.setSilent(false);
    backend.unplug(unit);
    QCoreApplication::processEvents();
    // With silence lifted, the unplugging is announced without a poll and brings the count from 1
    // to 2.
    EXPECT_EQ(changed.count(), 2);
}

// A unit destroyed after its node went to another unit takes only its own plug with it.
TEST(BackendLifetimeTest, DestroyedUnitLeavesTheUnitNowOnItsNode)
{
    ManualTimeSource time;
    EmulatedBackend backend;
    // Held by pointer so that this unit can be destroyed in the middle of the test, after the
    // second has taken over its node.
    auto first = std::make_unique<EmulatedUnit>(time);
    EmulatedUnit second(time);
    const std::string node = backend.plug(*first);
    backend.unplug(*first);
    backend.plugAt(second, node);
    // Clearing the backend's entry by path here would remove the second unit, which now holds the
    // path the first one had.
    first.reset();
    QCoreApplication::processEvents();
    EXPECT_TRUE(backend.isPlugged(second));
    ASSERT_EQ(backend.enumerate().size(), 1u);
    EXPECT_EQ(backend.enumerate().at(0).path, node);
}

// Adds a firmware version as the parameter to the backend fixture, so each version gets a fresh
// unit and backend.
class IdentityTest : public BackendTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(IdentityTest, EnumerationShowsTheUnitsUsbIdentity)
{
    unit.setFirmwareVersion(QString::fromUtf8(GetParam()));
    backend.plug(unit);

    const auto infos = backend.enumerate();
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0].vendorId, EmulatedUnit::kVendorId);
    EXPECT_EQ(infos[0].productId, EmulatedUnit::kProductId);
    EXPECT_EQ(infos[0].product, QStringLiteral("Orvanta"));
    EXPECT_EQ(infos[0].manufacturer, QStringLiteral("KORVELA"));
    // The firmware version is what the unit reports as its serial number, so setting it before
    // enumerating decides this field.
    EXPECT_EQ(infos[0].serial, QString::fromUtf8(GetParam()));

    const auto device = backend.create(infos[0]);
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->inputReportLength(), 65);
    EXPECT_EQ(device->outputReportLength(), 65);
}

// The empty version and the one with a suffix show that the text is passed on as it stands,
// without a required form.
INSTANTIATE_TEST_SUITE_P(Versions, IdentityTest, ::testing::Values("V1.00", "V1.30", "V1.60", "V1.61", "V2.0-beta", ""));

TEST_F(BackendTest, DeviceDeliversRepliesOnlyWhileReading)
{
    auto device = openUnit();
    ASSERT_TRUE(write(*device, commandReport(kStatus)).ok);
    QCoreApplication::processEvents();
    EXPECT_TRUE(delivered.empty()) << "not reading yet";

    // Starting to read must also bring the reply that was produced earlier, not only those that
    // follow.
    device->startReading();
    QCoreApplication::processEvents();
    ASSERT_EQ(delivered.size(), 1u) << "the driver kept the report meanwhile";
    EXPECT_EQ(byteAt(delivered[0], 0), kReportStatus);

    ASSERT_TRUE(write(*device, commandReport(kRead, 0, 58)).ok);
    QCoreApplication::processEvents();
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(byteAt(delivered[1], 0), kRead);

    // The write is accepted, but its reply is still waiting for the event loop when the device
    // closes, so it must be dropped.
    ASSERT_TRUE(write(*device, commandReport(kStatus)).ok);
    device->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(delivered.size(), 2u) << "nothing after close()";
    EXPECT_FALSE(write(*device, commandReport(kStatus)).ok);
}

TEST_F(BackendTest, FailingWritesNeverReachTheUnit)
{
    auto device = openUnit();
    device->startReading();
    // Covers the next write only: the first fails and the second goes through, with no need to
    // reset anything between them.
    unit.setFailingWrites(1);

    const hid::WriteResult failed = write(*device, commandReport(kStatus));
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.errorCode, 31u);
    EXPECT_EQ(failed.errorText, QStringLiteral("Urządzenie nie działa poprawnie."));
    EXPECT_TRUE(unit.wireLog().empty());

    EXPECT_TRUE(write(*device, commandReport(kStatus)).ok);
    // One entry after two writes shows that the failed one was not recorded late either.
    EXPECT_EQ(unit.wireLog().size(), 1u);
    QCoreApplication::processEvents();
    EXPECT_EQ(delivered.size(), 1u);
}

TEST_F(BackendTest, OpenCanBeDeniedWithAReason)
{
    unit.setOpenDenied(true);
    backend.plug(unit);
    auto device = backend.create(backend.enumerate().at(0));

    QString error;
    // A refused open has to leave a reason in error and the device closed, so that later writes
    // fail too.
    EXPECT_FALSE(device->open(&error));
    EXPECT_FALSE(device->isOpen());
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(write(*device, commandReport(kStatus)).ok);
    EXPECT_TRUE(unit.wireLog().empty());
}

TEST_F(BackendTest, UnpluggingFailsWritesAndLosesTheDevice)
{
    auto device = openUnit();
    device->startReading();
    QSignalSpy lost(device.get(), &hid::HidDevice::lost);
    ASSERT_TRUE(write(*device, commandReport(kStatus)).ok);

    backend.unplug(unit);
    EXPECT_EQ(lost.count(), 0) << "noticed by the reader, not inside unplug()";
    QCoreApplication::processEvents();
    EXPECT_EQ(lost.count(), 1);
    EXPECT_TRUE(delivered.empty()) << "the reply was still on its way";

    const hid::WriteResult result = write(*device, commandReport(kStatus));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.errorCode, 19u);
    // Still the one write from before the unplugging; the failed one left no trace in the unit's
    // log.
    EXPECT_EQ(unit.wireLog().size(), 1u);
    // The entry was valid when it was enumerated, but its unit is gone, so create() must return
    // null for such a stale entry.
    EXPECT_EQ(backend.create(device->info()), nullptr);
}

TEST_F(BackendTest, AClosedDeviceIsNotReportedLost)
{
    auto device = openUnit();
    device->startReading();
    QSignalSpy lost(device.get(), &hid::HidDevice::lost);
    backend.unplug(unit);
    // Closing comes after the unplugging but before the event loop runs, so the loss is still
    // unreported. Whoever closed the device must not hear of it afterwards.
    device->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(lost.count(), 0);
}

TEST_F(BackendTest, OnCommandCanUnplugTheUnitAtAChosenCommand)
{
    auto device = openUnit();
    device->startReading();
    // The hook runs while the command is being handled, which lets a test pull the unit out at an
    // exact point of an exchange.
    unit.onCommand = [this](int, const WireEntry& entry) {
        if (entry.command() == kRead && entry.parameter() == 116)
            backend.unplug(unit);
    };

    // Offsets 0 and 58 are answered. The command for 116 is logged, but the unit is unplugged
    // during it and its reply is lost, and 174 no longer reaches the unit. That makes two replies
    // and three log entries. The results of the writes are ignored because the last is expected to
    // fail.
    for (std::uint8_t offset : {0, 58, 116, 174}) {
        write(*device, commandReport(kRead, offset, 58));
        QCoreApplication::processEvents();
    }

    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(byteAt(delivered[1], 4), 58);
    EXPECT_EQ(unit.wireLog().size(), 3u) << "the fourth write failed";
}

TEST_F(BackendTest, ForeignDeviceTakesWritesAndNeverAnswers)
{
    // No path is filled in; plugForeign() assigns one and returns it.
    hid::DeviceInfo info;
    info.vendorId = 0x046D;
    info.productId = 0xC077;
    info.product = QStringLiteral("USB Optical Mouse");
    info.manufacturer = QStringLiteral("Logitech");
    const std::string path = backend.plugForeign(info);

    const auto infos = backend.enumerate();
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0].path, path);
    EXPECT_EQ(infos[0].product, info.product);

    EXPECT_EQ(backend.createCount(path), 0);
    auto device = backend.create(infos[0]);
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(backend.createCount(path), 1);
    ASSERT_TRUE(device->open(nullptr));
    std::vector<QByteArray> got;
    QObject::connect(device.get(), &hid::HidDevice::inputReport, [&got](const QByteArray& r) { got.push_back(r); });
    device->startReading();
    EXPECT_TRUE(write(*device, commandReport(kStatus)).ok);
    // Moves the manual clock far ahead, so that an answer that was merely delayed would show up as
    // well.
    time.advance(10'000);
    QCoreApplication::processEvents();
    EXPECT_TRUE(got.empty());

    backend.unplug(path);
    EXPECT_EQ(write(*device, commandReport(kStatus)).errorCode, 19u);
    // Unplugging ends the count for this path, even though the device created from it still
    // exists.
    EXPECT_EQ(backend.createCount(path), 0);
}

TEST(BackendLifetimeTest, UnitDestroyedFirstCountsAsUnplugged)
{
    ManualTimeSource time;
    EmulatedBackend backend;
    auto unit = std::make_unique<EmulatedUnit>(time);
    backend.plug(*unit);
    auto device = backend.create(backend.enumerate().at(0));
    ASSERT_TRUE(device->open(nullptr));
    device->startReading();
    QSignalSpy lost(device.get(), &hid::HidDevice::lost);
    QSignalSpy changed(&backend, &hid::HidBackend::changed);

    unit.reset();
    QCoreApplication::processEvents();

    EXPECT_TRUE(backend.enumerate().empty());
    // The notice of plug() was still waiting when the spy was set up, so it may be counted
    // together with the one for the destroyed unit.
    EXPECT_GE(changed.count(), 1);
    EXPECT_EQ(lost.count(), 1);
    const Report r = commandReport(kStatus);
    EXPECT_EQ(device->write(r.data(), r.size()).errorCode, 19u);
}

TEST(BackendLifetimeTest, BackendDestroyedFirstLeavesDevicesAndUnitsUsable)
{
    ManualTimeSource time;
    EmulatedUnit unit(time);
    auto backend = std::make_unique<EmulatedBackend>();
    backend->plug(unit);
    auto device = backend->create(backend->enumerate().at(0));
    ASSERT_TRUE(device->open(nullptr));

    // The open device and the unit stay behind, so neither may depend on the backend for the write
    // that follows.
    backend.reset();
    QCoreApplication::processEvents();
    const Report r = commandReport(kStatus);
    EXPECT_TRUE(device->write(r.data(), r.size()).ok);
    device.reset();
    // Makes the unit act once more after both the backend and the device are gone, which would
    // show a link left over to either of them.
    unit.setInputs({.ignition = true});
}

}  // namespace
}  // namespace velmora::emulator::testing
