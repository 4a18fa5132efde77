#pragma once

#include <QString>

#include <optional>

namespace velmora::hid {

// Keeps hidapi initialised while anything that uses it is alive: hid_init() when the first
// holder appears, hid_exit() when the last one goes. The backend and each of its devices
// hold one, so a device that outlives the backend still has a working library.
class HidapiLibrary {
public:
    // Starts the library: nothing when it started, otherwise what it said about the failure
    // (possibly empty). hid_init() unless another start is given.
    using Start = std::optional<QString> (*)();

    // start is used only by the first holder, whose start decides for all holders after it.
    explicit HidapiLibrary(Start start = nullptr);
    ~HidapiLibrary();
    HidapiLibrary(const HidapiLibrary&) = delete;
    HidapiLibrary& operator=(const HidapiLibrary&) = delete;

    // Whether the library started.
    bool initialised() const;
    // What the library said when it failed to start; empty when it started.
    QString failure() const;
};

}  // namespace velmora::hid
