/*
 * Keeps the shown number's last four decimal digits: 120045 gives 45.
 */
#include "archive/serial_numbers.h"

#include "remotes/remote_records.h"

namespace velmora::archive {

quint32 ShownSerialNumberOf(quint32 serialWord)
{
    return ShownSerialNumber(serialWord) % 10000;
}

}  // namespace velmora::archive
