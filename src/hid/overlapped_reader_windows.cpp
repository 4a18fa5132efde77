#include "hid/overlapped_reader_windows.h"

#include <algorithm>

namespace velmora::hid {

namespace {

// A report is at least its ID byte and one byte of data.
constexpr std::size_t kShortestReport = 2;

}  // namespace

OverlappedReader::OverlappedReader(HANDLE handle, int reportLength, OnReport onReport, OnLost onLost)
    : handle_(handle),
      reportLength_(std::max<std::size_t>(reportLength > 0 ? static_cast<std::size_t>(reportLength) : 0,
                                          kShortestReport)),
      onReport_(std::move(onReport)),
      onLost_(std::move(onLost))
{
}

OverlappedReader::~OverlappedReader()
{
    stop();
}

bool OverlappedReader::start(DWORD* error)
{
    if (thread_.joinable())
        return true;
    // Manual-reset: ReadFile resets the read's event itself when it starts.
    readEvent_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    stopEvent_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!readEvent_ || !stopEvent_) {
        if (error)
            *error = GetLastError();
        stop();
        return false;
    }
    thread_ = std::thread(&OverlappedReader::run, this);
    return true;
}

void OverlappedReader::stop()
{
    if (thread_.joinable()) {
        SetEvent(stopEvent_);
        thread_.join();
    }
    for (HANDLE* event : {&readEvent_, &stopEvent_}) {
        if (*event) {
            CloseHandle(*event);
            *event = nullptr;
        }
    }
}

void OverlappedReader::run()
{
    std::vector<std::uint8_t> buffer(reportLength_);
    const HANDLE events[2] = {readEvent_, stopEvent_};
    for (;;) {
        OVERLAPPED overlapped{};
        overlapped.hEvent = readEvent_;
        // A read that completes at once still signals its event: it is collected below, the
        // same way as one that waited.
        if (!ReadFile(handle_, buffer.data(), static_cast<DWORD>(buffer.size()), nullptr, &overlapped)) {
            const DWORD error = GetLastError();
            if (error != ERROR_IO_PENDING) {
                if (WaitForSingleObject(stopEvent_, 0) != WAIT_OBJECT_0)
                    onLost_(error);
                return;
            }
        }
        ++waits_;
        const DWORD woken = WaitForMultipleObjects(2, events, FALSE, INFINITE);
        if (woken != WAIT_OBJECT_0) {
            // Stopped (or the wait itself failed): the read must be over before its buffer and
            // OVERLAPPED go away.
            const DWORD waitError = woken == WAIT_OBJECT_0 + 1 ? ERROR_SUCCESS : GetLastError();
            CancelIoEx(handle_, &overlapped);
            DWORD ignored = 0;
            GetOverlappedResult(handle_, &overlapped, &ignored, TRUE);
            if (waitError != ERROR_SUCCESS)
                onLost_(waitError);
            return;
        }
        DWORD count = 0;
        if (!GetOverlappedResult(handle_, &overlapped, &count, FALSE)) {
            const DWORD error = GetLastError();
            // Longer than the input report: what fits is the report (a HID handle never does
            // this; a message pipe can).
            if (error != ERROR_MORE_DATA) {
                if (WaitForSingleObject(stopEvent_, 0) != WAIT_OBJECT_0)
                    onLost_(error);
                return;
            }
            count = static_cast<DWORD>(buffer.size());
        }
        if (WaitForSingleObject(stopEvent_, 0) == WAIT_OBJECT_0)
            return;
        if (count > 1)
            onReport_(buffer.data() + 1, count - 1);
    }
}

}  // namespace velmora::hid
