#include "hid/hidapi_device.h"

#include "hid/open_error.h"
#include "hid/overlapped_reader_windows.h"
#include "platform/system_error_text_windows.h"

#include <QRegularExpression>

#include <hidapi.h>

#include <windows.h>

// MinGW's HID headers declare the functions without C linkage.
extern "C" {
#include <hidsdi.h>
}

namespace velmora::hid {

namespace {

QString hidapiText(const wchar_t* text)
{
    return text ? QString::fromWCharArray(text) : QString();
}

// hidapi words a Windows failure as "what: (0x%08X) the system's text"; the code is taken from
// there when the thread's last error no longer holds it.
DWORD codeIn(const QString& hidapiMessage)
{
    static const QRegularExpression code(QStringLiteral("\\(0x([0-9A-Fa-f]{8})\\)"));
    const QRegularExpressionMatch match = code.match(hidapiMessage);
    return match.hasMatch() ? match.captured(1).toULong(nullptr, 16) : 0;
}

WriteResult failed(DWORD code, const QString& otherwise = {})
{
    return {false, static_cast<std::uint32_t>(code), code ? WindowsErrorText(code) : otherwise};
}

}  // namespace

bool HidapiDevice::open(QString* error)
{
    if (handle_)
        return true;
    const std::string& path = info().path;
    // hidapi names devices by their interface path in UTF-8.
    const std::wstring widePath = QString::fromStdString(path).toStdWString();
    // The reader's handle first: a refusal then carries the system's reason, which hidapi's
    // own formatting of its error may have overwritten.
    const HANDLE reader = CreateFileW(widePath.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr);
    if (reader == INVALID_HANDLE_VALUE) {
        const DWORD code = GetLastError();
        if (error)
            *error = openErrorMessage(path, WindowsErrorText(code));
        return false;
    }
    SetLastError(ERROR_SUCCESS);
    handle_ = hid_open_path(path.c_str());
    if (!handle_) {
        DWORD code = GetLastError();
        const QString hidapiMessage = hidapiText(hid_error(nullptr));
        if (!code)
            code = codeIn(hidapiMessage);
        CloseHandle(reader);
        if (error)
            *error = openErrorMessage(path, code ? WindowsErrorText(code) : hidapiMessage);
        return false;
    }
    readerHandle_ = reader;
    lengths_ = readReportLengths(reader);
    return true;
}

void HidapiDevice::closeHandles()
{
    if (readerHandle_) {
        CloseHandle(readerHandle_);
        readerHandle_ = nullptr;
    }
    if (handle_) {
        hid_close(handle_);
        handle_ = nullptr;
    }
}

bool HidapiDevice::setNumInputBuffers(int count)
{
    return readerHandle_ && count > 0 && HidD_SetNumInputBuffers(readerHandle_, static_cast<ULONG>(count));
}

void HidapiDevice::startReading()
{
    if (!handle_ || reader_)
        return;
    const int length = lengths_.input > 0 ? lengths_.input : ReportLengths::kFallbackLength;
    reader_ = std::make_unique<OverlappedReader>(
        readerHandle_, length,
        [this](const std::uint8_t* data, std::size_t size) {
            post({QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), false});
        },
        [this](DWORD) { post({QByteArray(), true}); });
    if (!reader_->start())
        post({QByteArray(), true});
}

WriteResult HidapiDevice::write(const std::uint8_t* data, std::size_t length)
{
    if (!handle_)
        return failed(ERROR_INVALID_HANDLE);
    SetLastError(ERROR_SUCCESS);
    const int written = hid_write(handle_, data, length);
    DWORD code = GetLastError();
    if (written >= 0)
        return {};
    const QString hidapiMessage = hidapiText(hid_error(handle_));
    if (!code)
        code = codeIn(hidapiMessage);
    return failed(code, hidapiMessage);
}

void HidapiDevice::stopReader()
{
    // Cancels the pending read and waits for it, so the handle can be closed after.
    reader_.reset();
}

}  // namespace velmora::hid
