#pragma once

#include "cli/cli_options.h"

#include <QString>

#include <memory>

namespace velmora {
class TimeSource;
namespace hid {
class HidBackend;
}
}  // namespace velmora

namespace velmora::cli {

// The emulated unit of a run, plugged into its backend; with a state file it starts from the
// file (made when missing) and keeps its state there at the end.
class EmulatedRun {
public:
    ~EmulatedRun();
    // Nullptr, with *error for the user, when the state file cannot be read or disagrees with
    // the firmware asked for.
    static std::unique_ptr<EmulatedRun> start(const Emulation& emulation, TimeSource& time, QString* error);

    hid::HidBackend& backend();
    // Writes the unit's state back into the state file, if there is one.
    bool finish(QString* error);

private:
    EmulatedRun();
    struct Parts;
    std::unique_ptr<Parts> parts_;
    QString stateFile_;
};

}  // namespace velmora::cli
