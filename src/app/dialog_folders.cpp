#include "app/dialog_folders.h"

#include <QDir>
#include <QStandardPaths>

namespace velmora {

namespace {

QString WithSeparator(const QString& folder)
{
    return QDir::toNativeSeparators(folder.endsWith(u'/') ? folder : folder + u'/');
}

bool SameFolder(const QString& a, const QString& b)
{
    const Qt::CaseSensitivity cs =
#ifdef _WIN32
        Qt::CaseInsensitive;
#else
        Qt::CaseSensitive;
#endif
    return QDir::cleanPath(QDir::fromNativeSeparators(a)).compare(QDir::cleanPath(QDir::fromNativeSeparators(b)), cs) == 0;
}

}  // namespace

QString DialogStartFolder(const std::optional<QString>& stored, const QString& exeDir, bool installedCopy,
                          const QString& documentsDir)
{
    const QString start = installedCopy ? documentsDir : exeDir;
    if (!stored)
        return start;
    if (installedCopy && SameFolder(*stored, exeDir))
        return start;
    return *stored;
}

QString UserDocumentsFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    return WithSeparator(folder);
}

}  // namespace velmora
