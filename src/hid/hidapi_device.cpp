#include "hid/hidapi_device.h"

#ifdef _WIN32
#include "hid/overlapped_reader_windows.h"
#endif

#include <QMetaObject>

// What the device does the same way on every system: the hand-over of what the reader read to
// the UI thread. Opening, reading and writing are in the system's own file.

namespace velmora::hid {

HidapiDevice::HidapiDevice(DeviceInfo info) : HidDevice(std::move(info)) {}

HidapiDevice::~HidapiDevice()
{
    // No signals from a half-destroyed object: what the reader left undelivered is dropped.
    stopReader();
    {
        std::lock_guard lock(receivedMutex_);
        received_.clear();
    }
    closeHandles();
}

void HidapiDevice::close()
{
    stopReader();
    closeHandles();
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

}  // namespace velmora::hid
