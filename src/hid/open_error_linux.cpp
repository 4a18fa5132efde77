#include "hid/open_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

#include <cerrno>

namespace velmora::hid {

namespace {

// A path as one shell word: quoted only when it needs it, so the usual case reads plainly.
QString shellWord(const QString& text)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9/._+-]+$"));
    if (plain.match(text).hasMatch())
        return text;
    QString quoted = text;
    // Nothing can be escaped inside single quotes, so each quote in the text ends the word, adds
    // \' and opens it again: it's becomes 'it'\''s'.
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

}  // namespace

bool isPermissionError(int errorNumber)
{
    return errorNumber == EACCES || errorNumber == EPERM;
}

QString udevRuleInstallCommand(const QString& ruleFolder)
{
    const QString rule = QDir(ruleFolder).filePath(QString::fromUtf8(kUdevRuleFile));
    // The rules are reloaded only if the copy succeeded.
    return QStringLiteral("sudo install -m 644 %1 /etc/udev/rules.d/ && sudo udevadm control --reload-rules")
        .arg(shellWord(rule));
}

QString openErrorMessage(const std::string& path, int errorNumber, const QString& systemText,
                         const QString& ruleFolder)
{
    const QString node = QString::fromStdString(path);
    if (isPermissionError(errorNumber))
        //: %1 is the device, %2 the rule's file name, %3 the commands that install it (kept as they are).
        return QCoreApplication::translate("velmora::HidOpenError",
                                           "Brak uprawnień do urządzenia %1. Zainstaluj regułę udev %2 (TAG+=\"uaccess\") "
                                           "z folderu programu poleceniem:\n%3\na następnie odłącz i podłącz centralę.")
            .arg(node, QString::fromUtf8(kUdevRuleFile), udevRuleInstallCommand(ruleFolder));
    return openErrorMessage(path, systemText);
}

}  // namespace velmora::hid
