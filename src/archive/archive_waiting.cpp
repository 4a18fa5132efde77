#include "archive/archive_waiting.h"

#include "platform/polish_plural.h"

#include <QCoreApplication>

namespace velmora::archive {

QString WaitingText(int count)
{
    if (count <= 0)
        return {};
    //: %1 is a count with its noun, such as "3 wpisy czekają" ("3 entries waiting")
    return QCoreApplication::translate("velmora::ArchiveWaiting", "Archiwum: %1 na wysłanie")
        .arg(PolishCount(count,
                         //: Polish plural form for one entry
                         QCoreApplication::translate("velmora::ArchiveWaiting", "wpis czeka"),
                         //: Polish plural form for 2-4, 22-24...
                         QCoreApplication::translate("velmora::ArchiveWaiting", "wpisy czekają"),
                         //: Polish plural form for 0, 5-21, 25...
                         QCoreApplication::translate("velmora::ArchiveWaiting", "wpisów czeka")));
}

}  // namespace velmora::archive
