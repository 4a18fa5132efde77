/*
 * Runs HidController against a backend whose device list the tests edit by hand, and checks which
 * devices it hands out, when it announces a change, and when devices are closed and deleted. An
 * edit reaches the controller through changed(), upon which it lists the devices again. Devices
 * leave it through takeNext() and return through giveBack(). start() comes first in tests that use
 * the fixture's controller, since it creates it and consumes its first announcement. Deletion is
 * deferred, so tests run the pending deletes before they look whether an object is gone.
 */
#include "hid/hid_controller.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace velmora::hid {
namespace {

// A device that opens without fail and reads nothing. Each close() adds its path to the list, so a
// device closed twice would appear twice.
class FakeDevice : public HidDevice {
public:
    FakeDevice(DeviceInfo info, std::vector<std::string>& closed) : HidDevice(std::move(info)), closed_(closed) {}

    bool open(QString*) override { return open_ = true; }
    bool isOpen() const override { return open_; }
    void close() override
    {
        open_ = false;
        closed_.push_back(info().path);
    }
    int inputReportLength() const override { return 65; }
    int outputReportLength() const override { return 65; }
    bool setNumInputBuffers(int) override { return true; }
    void startReading() override {}
    WriteResult write(const std::uint8_t*, std::size_t) override { return {}; }

private:
    // Refers to the backend's own list, so the backend must outlive the devices it creates.
    std::vector<std::string>& closed_;
    bool open_ = false;
};

// Devices plugged in by the test; every change is announced as the system would.
class FakeBackend : public HidBackend {
public:
    void plug(const std::string& path, const QString& product = QStringLiteral("Orvanta"))
    {
        // The list is changed before the signal goes out, because the controller looks at it while
        // handling the signal.
        devices.push_back({path, 0x04D8, 0xF3A1, product, QStringLiteral("KORVELA"), QStringLiteral("V1.61")});
        emit changed();
    }
    void unplug(const std::string& path)
    {
        std::erase_if(devices, [&](const DeviceInfo& d) { return d.path == path; });
        emit changed();
    }

    std::vector<DeviceInfo> enumerate() override { return devices; }
    std::unique_ptr<HidDevice> create(const DeviceInfo& info) override
    {
        return std::make_unique<FakeDevice>(info, closed);
    }

    std::vector<DeviceInfo> devices;
    std::vector<std::string> closed;  // paths, in the order their devices were closed
};

// Carries out pending deleteLater() calls. Outside a running event loop processEvents() leaves
// such events alone, so they are sent explicitly, for all receivers.
void runDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class HidControllerTest : public ::testing::Test {
protected:
    // Starts the controller with the given devices plugged in and lets its first
    // device-change event go by.
    void start(std::initializer_list<std::string> paths)
    {
        // Filled in directly, without changed(): there is no controller yet to hear it.
        for (const std::string& path : paths)
            backend.devices.push_back({path, 0, 0, {}, {}, {}});
        controller = std::make_unique<HidController>(backend);
        // Attached after construction and still in time, since the first announcement waits for
        // the event loop.
        spy = std::make_unique<QSignalSpy>(controller.get(), &HidController::deviceChange);
        QCoreApplication::processEvents();
        ASSERT_EQ(spy->count(), 1);
        // Tests count their own changes from zero.
        spy->clear();
    }

    // Takes devices until none is offered and returns their paths in that order. The devices stay
    // taken afterwards.
    std::vector<std::string> takeAll()
    {
        std::vector<std::string> paths;
        while (HidDevice* device = controller->takeNext())
            paths.push_back(device->info().path);
        return paths;
    }

    // Declared first and so destroyed last: the controller's end closes its devices, which still
    // write to the backend's list.
    FakeBackend backend;
    std::unique_ptr<HidController> controller;
    std::unique_ptr<QSignalSpy> spy;
};

TEST_F(HidControllerTest, FirstDeviceChangeComesOnceWhenTheEventLoopRuns)
{
    backend.devices.push_back({"/dev/hidraw0", 0, 0, {}, {}, {}});
    HidController fresh(backend);
    QSignalSpy first(&fresh, &HidController::deviceChange);
    EXPECT_EQ(first.count(), 0);  // not from inside the constructor
    QCoreApplication::processEvents();
    EXPECT_EQ(first.count(), 1);
    // A second pass shows that the announcement is not repeated.
    QCoreApplication::processEvents();
    EXPECT_EQ(first.count(), 1);
    // A device that was plugged in before the start is there to take.
    HidDevice* device = fresh.takeNext();
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->info().path, "/dev/hidraw0");
}

TEST_F(HidControllerTest, HandsOutDevicesInListOrderEachOnce)
{
    // The paths are out of order on purpose, so handing them out by name instead of by list
    // position would fail.
    start({"/dev/hidraw2", "/dev/hidraw0", "/dev/hidraw1"});
    EXPECT_EQ(takeAll(), (std::vector<std::string>{"/dev/hidraw2", "/dev/hidraw0", "/dev/hidraw1"}));
    EXPECT_EQ(controller->takeNext(), nullptr);

    // Taken devices are not offered again by a change that leaves them plugged in.
    backend.plug("/dev/hidraw3");
    EXPECT_EQ(takeAll(), (std::vector<std::string>{"/dev/hidraw3"}));
}

TEST_F(HidControllerTest, GiveBackClosesTheDeviceAndOffersItAgain)
{
    start({"/dev/hidraw0", "/dev/hidraw1"});
    HidDevice* first = controller->takeNext();
    // The second device is taken as well, so after the return hidraw0 is the one device left to
    // offer.
    ASSERT_NE(controller->takeNext(), nullptr);
    QPointer<HidDevice> watch(first);

    controller->giveBack(first);
    // Closing happens within giveBack(), while the object itself lives until the deferred delete
    // runs.
    EXPECT_EQ(backend.closed, (std::vector<std::string>{"/dev/hidraw0"}));
    runDeferredDeletes();
    EXPECT_TRUE(watch.isNull());

    HidDevice* again = controller->takeNext();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->info().path, "/dev/hidraw0");
    EXPECT_EQ(controller->takeNext(), nullptr);
    // Returning a device makes it available again but does not count as a device change.
    EXPECT_EQ(spy->count(), 0);
}

TEST_F(HidControllerTest, TakenDeviceUnpluggedAndRepluggedIsOfferedAgain)
{
    start({"/dev/hidraw0"});
    HidDevice* old = controller->takeNext();
    ASSERT_NE(old, nullptr);
    backend.unplug("/dev/hidraw0");
    // The unplugged device is still in the test's hands, but nothing is left to offer.
    EXPECT_EQ(controller->takeNext(), nullptr);
    backend.plug("/dev/hidraw0");
    EXPECT_EQ(spy->count(), 2);

    HidDevice* replugged = controller->takeNext();
    ASSERT_NE(replugged, nullptr);
    // The old object has not been given back and still exists, so different addresses prove that a
    // new one was made.
    EXPECT_NE(replugged, old);
    EXPECT_EQ(replugged->info().path, "/dev/hidraw0");

    // Giving back the stale device discards it and leaves the new one taken.
    QPointer<HidDevice> watchOld(old), watchNew(replugged);
    controller->giveBack(old);
    runDeferredDeletes();
    EXPECT_TRUE(watchOld.isNull());
    EXPECT_FALSE(watchNew.isNull());
    EXPECT_EQ(controller->takeNext(), nullptr);
}

// An unplug and replug on the same node between two looks at the device list leave the list
// as it was; the taken device's failing reader is what tells.
TEST_F(HidControllerTest, TakenDeviceThatIsLostCountsAsRemovedAndItsNodeIsOfferedAgain)
{
    start({"/dev/hidraw0"});
    HidDevice* old = controller->takeNext();
    ASSERT_NE(old, nullptr);

    // Emitted by hand in place of a reader. The backend's list still has the path, so the same
    // node can be offered again at once through a new object.
    emit old->lost();
    EXPECT_EQ(spy->count(), 1);
    HidDevice* again = controller->takeNext();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, old);

    // The lost device is discarded when given back; a second loss report changes nothing.
    QPointer<HidDevice> watchOld(old);
    // The device was already counted as removed, so the count stays at 1 and the new device on its
    // path is unaffected.
    emit old->lost();
    EXPECT_EQ(spy->count(), 1);
    controller->giveBack(old);
    runDeferredDeletes();
    EXPECT_TRUE(watchOld.isNull());
}

TEST_F(HidControllerTest, HoldsATakenDeviceOnlyWhileItIsPluggedIn)
{
    // Four devices for four fates: kept, lost, unplugged and given back. They are taken in list
    // order, so the unplugged hidraw2 is the one called removed.
    start({"/dev/hidraw0", "/dev/hidraw1", "/dev/hidraw2", "/dev/hidraw3"});
    HidDevice* kept = controller->takeNext();
    HidDevice* lost = controller->takeNext();
    HidDevice* removed = controller->takeNext();
    HidDevice* givenBack = controller->takeNext();
    EXPECT_TRUE(controller->holds(kept));
    // Null is a valid question with the answer no.
    EXPECT_FALSE(controller->holds(nullptr));

    emit lost->lost();
    backend.unplug("/dev/hidraw2");
    controller->giveBack(givenBack);
    backend.plug("/dev/hidraw4");  // another device coming leaves the others as they were

    EXPECT_TRUE(controller->holds(kept));
    EXPECT_FALSE(controller->holds(lost));
    EXPECT_FALSE(controller->holds(removed));
    EXPECT_FALSE(controller->holds(givenBack));
}

TEST_F(HidControllerTest, UnpluggedDeviceGivenBackIsDiscarded)
{
    start({"/dev/hidraw0"});
    HidDevice* device = controller->takeNext();
    QPointer<HidDevice> watch(device);
    backend.unplug("/dev/hidraw0");

    controller->giveBack(device);
    // Exactly one entry: between the unplugging and the return the device was closed once, not
    // twice.
    EXPECT_EQ(backend.closed, (std::vector<std::string>{"/dev/hidraw0"}));
    runDeferredDeletes();
    EXPECT_TRUE(watch.isNull());
    EXPECT_EQ(controller->takeNext(), nullptr);
    EXPECT_TRUE(controller->devices().empty());
}

TEST_F(HidControllerTest, DeviceChangeOnlyWhenTheSetOfPathsChanges)
{
    start({"/dev/hidraw0", "/dev/hidraw1"});
    struct Step {
        const char* what;
        std::vector<std::string> paths;
        // Expected number of deviceChange signals for this step alone.
        int changes;
    };
    // Each step is compared with the list the step before it left. The swap keeps the number of
    // devices at two, so comparing sizes would miss it, and it counts as one change, not as a
    // removal plus an arrival.
    const Step steps[] = {
        {"nothing changed", {"/dev/hidraw0", "/dev/hidraw1"}, 0},
        {"same set listed in another order", {"/dev/hidraw1", "/dev/hidraw0"}, 0},
        {"one added", {"/dev/hidraw1", "/dev/hidraw0", "/dev/hidraw2"}, 1},
        {"one removed", {"/dev/hidraw1", "/dev/hidraw2"}, 1},
        {"one swapped for another", {"/dev/hidraw1", "/dev/hidraw3"}, 1},
        {"all removed", {}, 1},
        {"still none", {}, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // The list is rebuilt silently and announced once, so a step amounts to a single look.
        backend.devices.clear();
        for (const std::string& path : step.paths)
            backend.devices.push_back({path, 0, 0, {}, {}, {}});
        spy->clear();
        QSignalSpy listed(controller.get(), &HidController::listed);
        emit backend.changed();
        EXPECT_EQ(spy->count(), step.changes);
        EXPECT_EQ(listed.count(), 1) << "every look is told, changed or not";
        EXPECT_EQ(controller->devices().size(), step.paths.size());
    }
}

TEST_F(HidControllerTest, DestructionClosesTakenDevices)
{
    start({"/dev/hidraw0", "/dev/hidraw1"});
    controller->takeNext();
    controller->takeNext();
    // One of the two taken devices is no longer plugged in, yet the controller still owns it and
    // has to close it.
    backend.unplug("/dev/hidraw1");
    // The spy and the backend outlive the controller here, so the closed paths can still be read
    // afterwards.
    controller.reset();
    std::vector<std::string> closed = backend.closed;
    // Sorted because the order in which the devices are closed does not matter.
    std::sort(closed.begin(), closed.end());
    EXPECT_EQ(closed, (std::vector<std::string>{"/dev/hidraw0", "/dev/hidraw1"}));
}

}  // namespace
}  // namespace velmora::hid
