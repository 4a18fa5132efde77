#include "hid/hidapi_library.h"

#include <hidapi.h>

#include <mutex>

namespace velmora::hid {

namespace {
std::mutex mutex;
int holders = 0;
bool initOk = false;
}  // namespace

HidapiLibrary::HidapiLibrary()
{
    std::lock_guard lock(mutex);
    if (holders++ == 0)
        initOk = hid_init() == 0;
}

HidapiLibrary::~HidapiLibrary()
{
    std::lock_guard lock(mutex);
    if (--holders == 0) {
        if (initOk)
            hid_exit();
        initOk = false;
    }
}

bool HidapiLibrary::initialised() const
{
    std::lock_guard lock(mutex);
    return initOk;
}

}  // namespace velmora::hid
