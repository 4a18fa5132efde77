#pragma once

namespace velmora {

// What a status line means, for whoever shows it: the window maps each tone to a colour of
// its palette, the command line tells a failure by it.
enum class StatusTone {
    Information,  // progress, counts, the line cleared
    Success,      // an operation done
    Warning,      // an operation that went wrong where the unit's work simply goes on (told in
                  // the ordinary colour, as the erasing of remotes and tokens does)
    Error,        // a refusal or a failure
};

}  // namespace velmora
