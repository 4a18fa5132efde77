#include "hid/open_error.h"

#include <QCoreApplication>

namespace velmora::hid {

QString openErrorMessage(const std::string& path, const QString& systemText)
{
    const QString node = QString::fromStdString(path);
    if (systemText.isEmpty())
        return QCoreApplication::translate("velmora::HidOpenError", "Nie można otworzyć urządzenia %1.").arg(node);
    //: %1 is the device (such as /dev/hidraw3), %2 the system's reason.
    return QCoreApplication::translate("velmora::HidOpenError", "Nie można otworzyć urządzenia %1: %2").arg(node, systemText);
}

}  // namespace velmora::hid
