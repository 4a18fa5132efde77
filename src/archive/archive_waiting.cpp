#include "archive/archive_waiting.h"

#include "platform/polish_plural.h"

namespace velmora::archive {

QString WaitingText(int count)
{
    if (count <= 0)
        return {};
    return QStringLiteral("Archiwum: %1 na wysłanie")
        .arg(PolishCount(count, QStringLiteral("wpis czeka"), QStringLiteral("wpisy czekają"),
                         QStringLiteral("wpisów czeka")));
}

}  // namespace velmora::archive
