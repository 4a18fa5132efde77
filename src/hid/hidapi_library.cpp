/*
 * Counts the holders of hidapi under one mutex, so that only the first starts it and only the last
 * ends it. The outcome of that start is shared state, which later holders read instead of trying
 * again.
 */
#include "hid/hidapi_library.h"

#include <hidapi.h>

#include <mutex>

namespace velmora::hid {

namespace {

std::mutex mutex;
int holders = 0;
bool initOk = false;
QString initFailure;

std::optional<QString> startHidapi()
{
    if (hid_init() == 0)
        return std::nullopt;
    const wchar_t* said = hid_error(nullptr);
    return said ? QString::fromWCharArray(said).trimmed() : QString();
}

}  // namespace

HidapiLibrary::HidapiLibrary(Start start)
{
    std::lock_guard lock(mutex);
    if (holders++ == 0) {
        const std::optional<QString> failed = (start ? start : startHidapi)();
        // An empty text is still a failure: the optional's presence decides, not its content.
        initOk = !failed;
        initFailure = failed.value_or(QString());
    }
}

HidapiLibrary::~HidapiLibrary()
{
    std::lock_guard lock(mutex);
    if (--holders == 0) {
        if (initOk)
            hid_exit();
        initOk = false;
        initFailure.clear();
    }
}

bool HidapiLibrary::initialised() const
{
    std::lock_guard lock(mutex);
    return initOk;
}

QString HidapiLibrary::failure() const
{
    std::lock_guard lock(mutex);
    return initFailure;
}

}  // namespace velmora::hid
