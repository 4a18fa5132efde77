#include "hid/hidapi_backend.h"
#include "hid/hidapi_device.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace velmora::hid {
namespace {

constexpr int kWaitMs = 5000;

// There is no USB device here: the backend can only show that it starts, lists and stops.
TEST(HidapiBackend, StartsListsAndStops)
{
    auto backend = std::make_unique<HidapiBackend>();
    for (const DeviceInfo& info : backend->enumerate())
        EXPECT_FALSE(info.path.empty());
    // A second user of hidapi, gone first, must not shut the library down under the first.
    {
        HidapiBackend second;
        second.enumerate();
    }
    backend->enumerate();
    backend.reset();
    HidapiBackend again;
    again.enumerate();
}

// A unit replugged on the same node between two looks leaves the list as it was; whoever lost
// it must still hear of every look to find it there again.
TEST(HidapiBackend, EveryPeriodicLookIsAnnouncedThoughNothingChanged)
{
    HidapiBackend backend(nullptr, 10);
    QSignalSpy looks(&backend, &HidBackend::changed);
    ASSERT_TRUE(looks.wait(kWaitMs));
    ASSERT_TRUE(looks.wait(kWaitMs));
}

// Built without udev, the periodic look is the only way units are found.
TEST(HidapiBackend, WatchesUdevOnlyWhenBuiltWithIt)
{
    HidapiBackend backend;
    if (!VELMORA_UDEV)
        EXPECT_FALSE(backend.watchesSystemNotices());
    else if (!backend.watchesSystemNotices())
        GTEST_SKIP() << "udev cannot be reached here";
    EXPECT_TRUE(backend.unavailableReason().isEmpty());
}

std::optional<QString> failingStart()
{
    return QStringLiteral("resolve DLL functions.");
}

std::optional<QString> silentlyFailingStart()
{
    return QString();
}

// hid_init() fails under Wine and on a broken system: nothing is listed or announced, and the
// reason says so once, in words for the user.
TEST(HidapiBackend, ALibraryThatFailsToStartListsNothingAndSaysWhy)
{
    struct Case {
        HidapiLibrary::Start start;
        const char* reason;
    };
    const Case cases[] = {
        {failingStart, "Biblioteka HID nie działa: resolve DLL functions, nie można szukać central."},
        {silentlyFailingStart, "Biblioteka HID nie działa: nie udało się jej uruchomić, nie można szukać central."},
    };
    for (const Case& c : cases) {
        HidapiBackend backend(nullptr, 10, c.start);
        QSignalSpy looks(&backend, &HidBackend::changed);
        EXPECT_EQ(backend.unavailableReason(), QString::fromUtf8(c.reason));
        EXPECT_TRUE(backend.enumerate().empty());
        EXPECT_FALSE(backend.watchesSystemNotices());
        EXPECT_FALSE(looks.wait(100));
    }
    // The next first holder starts the library afresh.
    HidapiBackend working;
    EXPECT_TRUE(working.unavailableReason().isEmpty());
}

TEST(HidapiDevice, MissingNodeFailsToOpenWithAReason)
{
    HidapiBackend backend;
    std::unique_ptr<HidDevice> device = backend.create({"/dev/hidraw-velmora-none", 0x04D8, 0xF3A1, {}, {}, {}});
    ASSERT_NE(device, nullptr);
    QString reason;
    EXPECT_FALSE(device->open(&reason));
    EXPECT_FALSE(device->isOpen());
    EXPECT_TRUE(reason.startsWith(QStringLiteral("Nie można otworzyć urządzenia /dev/hidraw-velmora-none")))
        << reason.toStdString();
    EXPECT_EQ(device->inputReportLength(), 65);
    EXPECT_EQ(device->outputReportLength(), 65);
    EXPECT_FALSE(device->setNumInputBuffers(128));

    const std::uint8_t report[65] = {};
    const WriteResult written = device->write(report, sizeof report);
    EXPECT_FALSE(written.ok);
    EXPECT_EQ(written.errorCode, static_cast<std::uint32_t>(EBADF));
    EXPECT_FALSE(written.errorText.isEmpty());

    device->startReading();  // nothing to read from: no reader starts
    device->close();
    device->close();
}

// A pseudo-terminal stands in for a hidraw node: hidapi opens and polls it the same way, so
// the reader thread, the writes beside it and the hang-up of an unplugged device run for real.
// It is a byte stream, not a report stream, so tests compare the bytes in order.
class FakeNode {
public:
    FakeNode()
    {
        master_ = posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0)
            return;
        path_ = ptsname(master_);
        termios raw{};
        tcgetattr(master_, &raw);
        cfmakeraw(&raw);
        tcsetattr(master_, TCSANOW, &raw);
        // Kept open so that the node's unread input can be measured.
        watch_ = ::open(path_.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
    }
    ~FakeNode()
    {
        hangUp();
        if (watch_ >= 0)
            ::close(watch_);
    }

    bool ok() const { return master_ >= 0 && watch_ >= 0; }
    const std::string& path() const { return path_; }

    void send(const QByteArray& bytes) { ASSERT_EQ(::write(master_, bytes.constData(), bytes.size()), bytes.size()); }
    QByteArray receive(int count)
    {
        QByteArray bytes;
        (void)QTest::qWaitFor([&] {
            pollfd ready{master_, POLLIN, 0};
            char buffer[256];
            if (::poll(&ready, 1, 0) == 1 && (ready.revents & POLLIN)) {
                const ssize_t n = ::read(master_, buffer, sizeof buffer);
                if (n > 0)
                    bytes.append(buffer, static_cast<int>(n));
            }
            return bytes.size() >= count;
        }, kWaitMs);
        return bytes;
    }
    int unread() const
    {
        int count = 0;
        ioctl(watch_, FIONREAD, &count);
        return count;
    }
    void hangUp()
    {
        if (master_ >= 0)
            ::close(master_);
        master_ = -1;
    }

private:
    int master_ = -1;
    int watch_ = -1;
    std::string path_;
};

// Waits for another thread to make the condition true while this thread handles no events.
template <typename Condition>
bool waitWithoutEvents(Condition condition)
{
    const QDeadlineTimer deadline(kWaitMs);
    while (!condition() && !deadline.hasExpired())
        QThread::yieldCurrentThread();
    return condition();
}

// How often the threads of this process have gone to sleep so far: each sleep is one wake-up.
long sleepsSoFar()
{
    long total = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream status(task.path() / "status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0)
                total += std::stol(line.substr(line.find(':') + 1));
        }
    }
    return total;
}

class HidapiDeviceReader : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(node.ok()) << "no pseudo-terminal available";
        device = std::make_unique<HidapiDevice>(DeviceInfo{node.path(), 0x04D8, 0xF3A1, {}, {}, {}});
        QString reason;
        ASSERT_TRUE(device->open(&reason)) << reason.toStdString();
        QObject::connect(device.get(), &HidDevice::inputReport, device.get(), [this](const QByteArray& data) {
            received += data;
            onUiThread = onUiThread && QThread::currentThread() == qApp->thread();
        });
    }

    static QByteArray pattern(int length, int seed)
    {
        QByteArray bytes(length, '\0');
        for (int i = 0; i < length; ++i)
            bytes[i] = static_cast<char>(i * 7 + seed);
        return bytes;
    }

    FakeNode node;
    std::unique_ptr<HidapiDevice> device;
    QByteArray received;
    bool onUiThread = true;
};

TEST_F(HidapiDeviceReader, DeliversWhatIsReadInOrderOnTheUiThread)
{
    device->startReading();
    QByteArray sent;
    for (int i = 0; i < 40; ++i) {
        const QByteArray report = pattern(64, i);
        node.send(report);
        sent += report;
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return received.size() >= sent.size(); }, kWaitMs));
    EXPECT_EQ(received, sent);
    EXPECT_TRUE(onUiThread);
}

TEST_F(HidapiDeviceReader, WritesGoOutWhileTheReaderRuns)
{
    device->startReading();
    QByteArray written;
    for (int i = 0; i < 20; ++i) {
        const QByteArray report = pattern(65, i);
        const WriteResult result =
            device->write(reinterpret_cast<const std::uint8_t*>(report.constData()), report.size());
        ASSERT_TRUE(result.ok) << result.errorText.toStdString();
        written += report;
        node.send(pattern(8, i));  // and input keeps coming meanwhile
    }
    EXPECT_EQ(node.receive(written.size()), written);
    EXPECT_TRUE(QTest::qWaitFor([&] { return received.size() >= 20 * 8; }, kWaitMs));
}

// A reader that polls with a short timeout wakes the process a hundred times a second for as
// long as a unit is held; a waiting reader sleeps until a report comes or it is stopped.
TEST_F(HidapiDeviceReader, WaitsForAReportWithoutWakingUp)
{
    device->startReading();
    node.send(pattern(8, 1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.size() >= 8; }, kWaitMs));
    const long before = sleepsSoFar();
    QThread::msleep(500);
    const long wakeUps = sleepsSoFar() - before;
    EXPECT_LT(wakeUps, 10);
    node.send(pattern(8, 2));
    EXPECT_TRUE(QTest::qWaitFor([&] { return received.size() >= 16; }, kWaitMs));
    EXPECT_EQ(received, pattern(8, 1) + pattern(8, 2));
}

TEST_F(HidapiDeviceReader, WriteGoesOutWhileTheReaderWaits)
{
    device->startReading();
    QThread::msleep(100);  // the reader is deep in its wait by now
    const QByteArray report = pattern(65, 3);
    const WriteResult result = device->write(reinterpret_cast<const std::uint8_t*>(report.constData()), report.size());
    ASSERT_TRUE(result.ok) << result.errorText.toStdString();
    EXPECT_EQ(node.receive(report.size()), report);
}

// Closing must not wait for a report that may never come, nor for a long read to time out.
TEST_F(HidapiDeviceReader, WaitingReaderStopsWhenClosed)
{
    device->startReading();
    QThread::msleep(100);
    QElapsedTimer closing;
    closing.start();
    device->close();
    EXPECT_LT(closing.elapsed(), 1000);
    EXPECT_FALSE(device->isOpen());
    node.send(pattern(8, 4));
    QCoreApplication::processEvents();
    EXPECT_TRUE(received.isEmpty());
}

TEST_F(HidapiDeviceReader, HangUpIsReportedAsLostOnce)
{
    QSignalSpy lost(device.get(), &HidDevice::lost);
    device->startReading();
    node.send(pattern(16, 1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.size() >= 16; }, kWaitMs));
    node.hangUp();
    EXPECT_TRUE(lost.wait(kWaitMs));
    QCoreApplication::processEvents();
    EXPECT_EQ(lost.count(), 1);
    EXPECT_EQ(received, pattern(16, 1));
    device->close();
    EXPECT_FALSE(device->isOpen());
}

TEST_F(HidapiDeviceReader, CloseHandsOverWhatTheReaderAlreadyRead)
{
    const QByteArray sent = pattern(200, 5);
    node.send(sent);
    // Let the reader take everything off the node without letting the UI thread deliver it.
    // The terminal passes bytes on asynchronously: wait for all of them before the reader starts.
    ASSERT_TRUE(waitWithoutEvents([&] { return node.unread() == sent.size(); }));
    device->startReading();
    ASSERT_TRUE(waitWithoutEvents([&] { return node.unread() == 0; }));

    device->close();
    EXPECT_EQ(received, sent);
    EXPECT_FALSE(device->isOpen());
    // Nothing arrives twice once the queued deliveries run.
    QCoreApplication::processEvents();
    EXPECT_EQ(received, sent);
}

TEST_F(HidapiDeviceReader, DestroyingAReadingDeviceStopsItsReader)
{
    device->startReading();
    node.send(pattern(32, 2));
    device.reset();  // joins the reader; a hang would time the test out
    QCoreApplication::processEvents();
    EXPECT_TRUE(received.isEmpty() || received == pattern(32, 2).left(received.size()));
}

TEST_F(HidapiDeviceReader, ReopenedDeviceReadsAgain)
{
    device->startReading();
    node.send(pattern(10, 1));
    EXPECT_TRUE(QTest::qWaitFor([&] { return received.size() >= 10; }, kWaitMs));
    device->close();
    QString reason;
    ASSERT_TRUE(device->open(&reason)) << reason.toStdString();
    device->startReading();
    node.send(pattern(10, 2));
    EXPECT_TRUE(QTest::qWaitFor([&] { return received.size() >= 20; }, kWaitMs));
    EXPECT_EQ(received, pattern(10, 1) + pattern(10, 2));
}

}  // namespace
}  // namespace velmora::hid
