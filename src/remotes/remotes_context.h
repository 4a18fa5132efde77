#pragma once

namespace velmora {

class DeviceImage;
class Dialogs;
class Link;
class MemoryMap;
class RemotesView;
struct ReceivedCode;
struct UnitState;

// The state of the run that erasing and teaching work on. unitState and receivedCode must be
// the ones the status-report handler refreshes: the guard reads unitState right after a
// CMD_STATUS returns, and teaching watches receivedCode while the unit reports what it hears.
struct RemotesContext {
    DeviceImage& image;
    const MemoryMap& map;
    Link& link;
    const UnitState& unitState;
    ReceivedCode& receivedCode;
    Dialogs& dialogs;
    RemotesView& view;
};

}  // namespace velmora
