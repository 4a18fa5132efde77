#include "hid/hidapi_device.h"

#include "hid/open_error.h"
#include "platform/system_error_text.h"

#include <QCoreApplication>

#include <hidapi.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace velmora::hid {

namespace {

QString errorText(int errorNumber)
{
    return SystemErrorText(errorNumber);
}

QString hidapiText(const wchar_t* text)
{
    return text ? QString::fromWCharArray(text) : QString();
}

}  // namespace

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
    // Opened right after hidapi's handle so that both see the same reports from now on.
    readerNode_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (readerNode_ < 0) {
        const int errorNumber = errno;
        closeHandles();
        if (error)
            *error = openErrorMessage(path, errorNumber, errorText(errorNumber), QCoreApplication::applicationDirPath());
        return false;
    }
    lengths_ = readReportLengths(path);
    return true;
}

void HidapiDevice::closeHandles()
{
    if (readerNode_ >= 0) {
        ::close(readerNode_);
        readerNode_ = -1;
    }
    if (handle_) {
        hid_close(handle_);
        handle_ = nullptr;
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
    stopEvent_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (stopEvent_ < 0) {
        post({QByteArray(), true});
        return;
    }
    reader_ = std::thread(&HidapiDevice::readLoop, this);
}

WriteResult HidapiDevice::write(const std::uint8_t* data, std::size_t length)
{
    if (!handle_)
        return {false, EBADF, errorText(EBADF)};
    errno = 0;
    const int written = hid_write(handle_, data, length);
    const int errorNumber = errno;
    if (written >= 0)
        return {};
    const QString hidapiMessage = hidapiText(hid_error(handle_));
    return {false, static_cast<std::uint32_t>(errorNumber), errorNumber ? errorText(errorNumber) : hidapiMessage};
}

void HidapiDevice::readLoop()
{
    std::vector<unsigned char> buffer(
        static_cast<std::size_t>(std::max(lengths_.input, ReportLengths::kFallbackLength)));
    for (;;) {
        pollfd waits[2] = {{readerNode_, POLLIN, 0}, {stopEvent_, POLLIN, 0}};
        if (::poll(waits, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            post({QByteArray(), true});
            return;
        }
        if (waits[1].revents)
            return;
        // As hidapi reads it: an error or hang-up on the node is a device that is gone.
        if (waits[0].revents & (POLLERR | POLLHUP | POLLNVAL)) {
            post({QByteArray(), true});
            return;
        }
        if (!(waits[0].revents & POLLIN))
            continue;
        const ssize_t count = ::read(readerNode_, buffer.data(), buffer.size());
        if (count < 0) {
            if (errno == EAGAIN || errno == EINTR)
                continue;
            post({QByteArray(), true});
            return;
        }
        if (count == 0)
            continue;
        // hidraw puts the report ID first only when the device numbers its reports; the
        // unit's are unnumbered and arrive as they are.
        const int skip = lengths_.numbered ? 1 : 0;
        post({QByteArray(reinterpret_cast<const char*>(buffer.data()) + skip, static_cast<qsizetype>(count) - skip),
              false});
    }
}

void HidapiDevice::stopReader()
{
    if (reader_.joinable()) {
        const std::uint64_t one = 1;
        // An eventfd write of 1 cannot fail short of overflowing its counter.
        (void)!::write(stopEvent_, &one, sizeof one);
        reader_.join();
    }
    if (stopEvent_ >= 0) {
        ::close(stopEvent_);
        stopEvent_ = -1;
    }
}

}  // namespace velmora::hid
