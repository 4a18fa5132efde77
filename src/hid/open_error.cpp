#include "hid/open_error.h"

#include <cerrno>

namespace velmora::hid {

bool isPermissionError(int errorNumber)
{
    return errorNumber == EACCES || errorNumber == EPERM;
}

QString openErrorMessage(const std::string& path, int errorNumber, const QString& systemText)
{
    const QString node = QString::fromStdString(path);
    if (isPermissionError(errorNumber))
        return QStringLiteral("Brak uprawnień do urządzenia %1. Zainstaluj regułę udev %2 (TAG+=\"uaccess\") "
                              "do /etc/udev/rules.d/, a następnie odłącz i podłącz centralę.")
            .arg(node, QString::fromLatin1(kUdevRuleFile));
    if (systemText.isEmpty())
        return QStringLiteral("Nie można otworzyć urządzenia %1.").arg(node);
    return QStringLiteral("Nie można otworzyć urządzenia %1: %2").arg(node, systemText);
}

}  // namespace velmora::hid
