#pragma once

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

namespace velmora::hid {

// Reads the input reports of a Windows HID handle on a thread of its own. Each read is an
// overlapped ReadFile of one input report; the thread sleeps in WaitForMultipleObjects on the
// read's event and a stop event, without a time-out, so it wakes only for a report or a stop.
// A stop cancels the pending read and waits for the cancellation before the thread ends.
//
// Windows puts the report ID first in every input report, 0 for unnumbered reports; the
// reader hands over what follows it. A failed read that was not asked for by a stop (the
// device unplugged: ERROR_DEVICE_NOT_CONNECTED, ERROR_OPERATION_ABORTED, ...) means the device
// is gone: onLost runs once and the reader ends.
//
// The callbacks run on the reader's thread. The handle must have been opened with
// FILE_FLAG_OVERLAPPED and stays the caller's: it is closed after stop(), never by the reader.
class OverlappedReader {
public:
    using OnReport = std::function<void(const std::uint8_t* data, std::size_t length)>;
    using OnLost = std::function<void(DWORD error)>;

    // reportLength: the input report's length in bytes, report ID included.
    OverlappedReader(HANDLE handle, int reportLength, OnReport onReport, OnLost onLost);
    ~OverlappedReader();
    OverlappedReader(const OverlappedReader&) = delete;
    OverlappedReader& operator=(const OverlappedReader&) = delete;

    // Starts the thread; false (and the error in *error) when its events cannot be made.
    bool start(DWORD* error = nullptr);
    // Cancels the pending read and joins the thread; nothing is delivered after it returns.
    // Safe to call more than once, and when never started.
    void stop();

    // How many times the thread has gone to sleep so far: one for each read it issued.
    std::uint64_t waits() const { return waits_.load(); }

private:
    void run();

    HANDLE handle_;
    std::size_t reportLength_;
    OnReport onReport_;
    OnLost onLost_;
    HANDLE readEvent_ = nullptr;
    HANDLE stopEvent_ = nullptr;
    std::thread thread_;
    std::atomic<std::uint64_t> waits_{0};
};

}  // namespace velmora::hid
