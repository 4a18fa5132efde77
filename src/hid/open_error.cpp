/*
 * Words the Polish message for a device that cannot be opened, ending after the path when there is
 * no reason.
 */
#include "hid/open_error.h"

namespace velmora::hid {

QString openErrorMessage(const std::string& path, const QString& systemText)
{
    const QString node = QString::fromStdString(path);
    if (systemText.isEmpty())
        return QStringLiteral("Nie można otworzyć urządzenia %1.").arg(node);
    return QStringLiteral("Nie można otworzyć urządzenia %1: %2").arg(node, systemText);
}

}  // namespace velmora::hid
