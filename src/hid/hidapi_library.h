#pragma once

namespace velmora::hid {

// Keeps hidapi initialised while anything that uses it is alive: hid_init() when the first
// holder appears, hid_exit() when the last one goes. The backend and each of its devices
// hold one, so a device that outlives the backend still has a working library.
class HidapiLibrary {
public:
    HidapiLibrary();
    ~HidapiLibrary();
    HidapiLibrary(const HidapiLibrary&) = delete;
    HidapiLibrary& operator=(const HidapiLibrary&) = delete;

    // Whether hid_init() succeeded.
    bool initialised() const;
};

}  // namespace velmora::hid
