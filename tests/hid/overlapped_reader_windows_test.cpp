// The Windows reader against a named pipe in message mode standing in for a HID handle: one
// message is one input report, report ID first, and the writer closing its end is the device
// going away.
#include "hid/overlapped_reader_windows.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace velmora::hid {
namespace {

constexpr auto kWait = std::chrono::seconds(5);
constexpr int kReportLength = 65;

using Bytes = std::vector<std::uint8_t>;

// What the reader hands over, for the test's thread to wait on.
class Received {
public:
    void report(const std::uint8_t* data, std::size_t length)
    {
        std::lock_guard lock(mutex_);
        reports_.emplace_back(data, data + length);
        changed_.notify_all();
    }
    void lost(DWORD error)
    {
        std::lock_guard lock(mutex_);
        losses_.push_back(error);
        changed_.notify_all();
    }
    bool waitForReports(std::size_t count)
    {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, kWait, [&] { return reports_.size() >= count; });
    }
    bool waitForLoss()
    {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, kWait, [&] { return !losses_.empty(); });
    }
    std::vector<Bytes> reports() const
    {
        std::lock_guard lock(mutex_);
        return reports_;
    }
    std::vector<DWORD> losses() const
    {
        std::lock_guard lock(mutex_);
        return losses_;
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Bytes> reports_;
    std::vector<DWORD> losses_;
};

class OverlappedReaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::wstring name = L"\\\\.\\pipe\\velmora-hid-" + std::to_wstring(GetCurrentProcessId()) + L"-"
                                  + std::to_wstring(++serial);
        writer = CreateNamedPipeW(name.c_str(), PIPE_ACCESS_OUTBOUND | FILE_FLAG_OVERLAPPED,
                                  PIPE_TYPE_MESSAGE | PIPE_WAIT, 1, 4096, 4096, 0, nullptr);
        ASSERT_NE(writer, INVALID_HANDLE_VALUE) << GetLastError();
        device = CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                             OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr);
        ASSERT_NE(device, INVALID_HANDLE_VALUE) << GetLastError();
        DWORD mode = PIPE_READMODE_MESSAGE;
        ASSERT_TRUE(SetNamedPipeHandleState(device, &mode, nullptr, nullptr)) << GetLastError();
        reader = std::make_unique<OverlappedReader>(
            device, kReportLength, [this](const std::uint8_t* data, std::size_t length) { received.report(data, length); },
            [this](DWORD error) { received.lost(error); });
    }
    void TearDown() override
    {
        reader.reset();
        closeWriter();
        if (device != INVALID_HANDLE_VALUE)
            CloseHandle(device);
    }

    // One input report as Windows delivers it: the report ID, then the report.
    void send(std::uint8_t id, const Bytes& report)
    {
        Bytes message{id};
        message.insert(message.end(), report.begin(), report.end());
        OVERLAPPED overlapped{};
        overlapped.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        DWORD written = 0;
        if (!WriteFile(writer, message.data(), static_cast<DWORD>(message.size()), nullptr, &overlapped)) {
            ASSERT_EQ(GetLastError(), static_cast<DWORD>(ERROR_IO_PENDING));
        }
        ASSERT_TRUE(GetOverlappedResult(writer, &overlapped, &written, TRUE)) << GetLastError();
        CloseHandle(overlapped.hEvent);
        ASSERT_EQ(written, message.size());
    }
    void closeWriter()
    {
        if (writer != INVALID_HANDLE_VALUE)
            CloseHandle(writer);
        writer = INVALID_HANDLE_VALUE;
    }

    static Bytes pattern(std::size_t length, int seed)
    {
        Bytes bytes(length);
        for (std::size_t i = 0; i < length; ++i)
            bytes[i] = static_cast<std::uint8_t>(i * 7 + seed);
        return bytes;
    }

    static inline int serial = 0;
    HANDLE writer = INVALID_HANDLE_VALUE;
    HANDLE device = INVALID_HANDLE_VALUE;
    Received received;
    std::unique_ptr<OverlappedReader> reader;
};

TEST_F(OverlappedReaderTest, ReportsArriveInOrderWithoutTheirReportId)
{
    // Sent before the reader starts and while it runs; full-length and short reports alike.
    send(0, pattern(64, 1));
    ASSERT_TRUE(reader->start());
    std::vector<Bytes> sent{pattern(64, 1)};
    for (int i = 2; i <= 30; ++i) {
        sent.push_back(pattern(i % 3 ? 64 : 8, i));
        send(i % 2 ? 0 : 5, sent.back());
    }
    ASSERT_TRUE(received.waitForReports(sent.size()));
    EXPECT_EQ(received.reports(), sent);
    EXPECT_TRUE(received.losses().empty());
}

// Stopping cancels the read that waits for a report which may never come; what is sent
// afterwards is never delivered.
TEST_F(OverlappedReaderTest, StopWhileAReadWaitsReturnsAndDeliversNothingAfter)
{
    ASSERT_TRUE(reader->start());
    send(0, pattern(16, 1));
    ASSERT_TRUE(received.waitForReports(1));
    reader->stop();
    send(0, pattern(16, 2));
    closeWriter();
    reader->stop();
    EXPECT_EQ(received.reports(), std::vector<Bytes>{pattern(16, 1)});
    EXPECT_TRUE(received.losses().empty());
}

TEST_F(OverlappedReaderTest, StopBeforeAnythingWasSentLeavesNoLoss)
{
    ASSERT_TRUE(reader->start());
    reader.reset();
    EXPECT_TRUE(received.reports().empty());
    EXPECT_TRUE(received.losses().empty());
}

TEST_F(OverlappedReaderTest, WriterClosingItsEndIsALossReportedOnce)
{
    ASSERT_TRUE(reader->start());
    send(0, pattern(20, 3));
    ASSERT_TRUE(received.waitForReports(1));
    closeWriter();
    ASSERT_TRUE(received.waitForLoss());
    reader->stop();  // the reader has ended by itself: nothing to cancel
    EXPECT_EQ(received.losses().size(), 1u);
    EXPECT_EQ(received.reports(), std::vector<Bytes>{pattern(20, 3)});
}

// The reader sleeps once per read and is woken only by a report or a stop: a reader that
// waited with a time-out would count a wait for every time-out on top of these.
TEST_F(OverlappedReaderTest, WaitsOncePerReportAndOnceForTheStop)
{
    ASSERT_TRUE(reader->start());
    constexpr std::size_t kReports = 5;
    for (std::size_t i = 0; i < kReports; ++i) {
        send(0, pattern(10, static_cast<int>(i)));
        ASSERT_TRUE(received.waitForReports(i + 1));
    }
    // Time for a reader that wakes up by itself to do so; nothing here depends on how long.
    Sleep(200);
    reader->stop();
    EXPECT_EQ(reader->waits(), kReports + 1);
}

}  // namespace
}  // namespace velmora::hid
