#pragma once

#include <QString>
#include <QTextStream>

namespace velmora {
class DeviceImage;
class MemoryMap;
struct UnitState;
}  // namespace velmora

namespace velmora::cli {

// The unit's state in words: armed or not, service, the two locks.
QString StateText(const UnitState& state);
// The taught remotes and tokens as page 7 lists them, under "Piloty:" and "Tokeny:".
void PrintRecords(QTextStream& out, const DeviceImage& image, const MemoryMap& map);

}  // namespace velmora::cli
