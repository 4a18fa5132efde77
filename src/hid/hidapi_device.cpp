#include "hid/hidapi_device.h"

#include "hid/open_error.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <hidapi.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include <unistd.h>

namespace velmora::hid {

namespace {

// Short enough that a write queued behind a read, and close(), wait hardly at all.
constexpr int kReadTimeoutMs = 10;

QString errorText(int errorNumber)
{
    return QString::fromLocal8Bit(std::strerror(errorNumber));
}

QString hidapiText(const wchar_t* text)
{
    return text ? QString::fromWCharArray(text) : QString();
}

}  // namespace

HidapiDevice::HidapiDevice(DeviceInfo info) : HidDevice(std::move(info)) {}

HidapiDevice::~HidapiDevice()
{
    // No signals from a half-destroyed object: what the reader left undelivered is dropped.
    stopReader();
    {
        std::lock_guard lock(receivedMutex_);
        received_.clear();
    }
    if (handle_)
        hid_close(handle_);
}

bool HidapiDevice::open(QString* error)
{
    if (handle_)
        return true;
    const std::string& path = info().path;
    errno = 0;
    handle_ = hid_open_path(path.c_str());
    if (!handle_) {
        int errorNumber = errno;
        const QString hidapiMessage = hidapiText(hid_error(nullptr));
        // hidapi formats its own message after the failed open(2), which can overwrite errno;
        // the node itself tells reliably whether the rights are missing.
        if (!isPermissionError(errorNumber) && ::access(path.c_str(), R_OK | W_OK) != 0)
            errorNumber = errno;
        if (error)
            *error = openErrorMessage(path, errorNumber, errorNumber ? errorText(errorNumber) : hidapiMessage,
                                      QCoreApplication::applicationDirPath());
        return false;
    }
    lengths_ = readReportLengths(path);
    return true;
}

void HidapiDevice::close()
{
    stopReader();
    if (handle_) {
        hid_close(handle_);
        handle_ = nullptr;
    }
    // Reports already read are handed over now, in order, rather than after the device was
    // given back. A pending "lost" is dropped: the device was closed on purpose.
    for (;;) {
        Received received;
        {
            std::lock_guard lock(receivedMutex_);
            if (received_.empty())
                break;
            received = std::move(received_.front());
            received_.pop_front();
        }
        if (!received.lost)
            emit inputReport(received.data);
    }
}

bool HidapiDevice::setNumInputBuffers(int)
{
    return false;
}

void HidapiDevice::startReading()
{
    if (!handle_ || reader_.joinable())
        return;
    stop_ = false;
    reader_ = std::thread(&HidapiDevice::readLoop, this);
}

WriteResult HidapiDevice::write(const std::uint8_t* data, std::size_t length)
{
    if (!handle_)
        return {false, EBADF, errorText(EBADF)};
    int written = 0;
    int errorNumber = 0;
    QString hidapiMessage;
    ++writersWaiting_;
    {
        std::lock_guard lock(handleMutex_);
        --writersWaiting_;
        errno = 0;
        written = hid_write(handle_, data, length);
        errorNumber = errno;
        if (written < 0)
            hidapiMessage = hidapiText(hid_error(handle_));
    }
    writerDone_.notify_all();
    if (written >= 0)
        return {};
    return {false, static_cast<std::uint32_t>(errorNumber), errorNumber ? errorText(errorNumber) : hidapiMessage};
}

void HidapiDevice::readLoop()
{
    std::vector<unsigned char> buffer(
        static_cast<std::size_t>(std::max(lengths_.input, ReportLengths::kFallbackLength)));
    for (;;) {
        int count = 0;
        {
            std::unique_lock lock(handleMutex_);
            writerDone_.wait(lock, [this] { return writersWaiting_ == 0 || stop_; });
            if (stop_)
                return;
            count = hid_read_timeout(handle_, buffer.data(), buffer.size(), kReadTimeoutMs);
        }
        if (count < 0) {
            post({QByteArray(), true});
            return;
        }
        if (count == 0)
            continue;
        // hidraw puts the report ID first only when the device numbers its reports; the
        // unit's are unnumbered and arrive as they are.
        const int skip = lengths_.numbered ? 1 : 0;
        post({QByteArray(reinterpret_cast<const char*>(buffer.data()) + skip, count - skip), false});
    }
}

void HidapiDevice::post(Received received)
{
    {
        std::lock_guard lock(receivedMutex_);
        received_.push_back(std::move(received));
    }
    // One delivery per report rather than one per batch: a handler that waits in a nested
    // event loop still gets the reports that follow.
    QMetaObject::invokeMethod(this, [this] { deliverOne(); }, Qt::QueuedConnection);
}

void HidapiDevice::deliverOne()
{
    Received received;
    {
        std::lock_guard lock(receivedMutex_);
        if (received_.empty())
            return;  // close() already handed it over
        received = std::move(received_.front());
        received_.pop_front();
    }
    if (received.lost)
        emit lost();
    else
        emit inputReport(received.data);
}

void HidapiDevice::stopReader()
{
    if (!reader_.joinable())
        return;
    {
        std::lock_guard lock(handleMutex_);
        stop_ = true;
    }
    writerDone_.notify_all();
    reader_.join();
}

}  // namespace velmora::hid
