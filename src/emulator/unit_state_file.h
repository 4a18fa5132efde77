#pragma once

#include "emulator/emulated_transmitter.h"
#include "emulator/emulated_unit.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace velmora::emulator {

// An emulated unit's state and the transmitters at hand, as a file a support case can be
// replayed from (JSON, versioned by its "format" key).
struct UnitStateFile {
    EmulatedUnit::Snapshot unit;
    std::vector<EmulatedTransmitter> transmitters;
};

QByteArray WriteUnitState(const UnitStateFile& state);
// std::nullopt, with the reason in error, for a file that is not one of these.
std::optional<UnitStateFile> ReadUnitState(const QByteArray& data, QString* error);

}  // namespace velmora::emulator
