#include "startup/file_locations.h"

#include "velmora/install_layout.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace velmora {

// An installed copy keeps what it ships under <prefix>/share/velmora and the user's files in
// ~/.config/Velmora (or $XDG_CONFIG_HOME/Velmora).
ProgramFolders ThisProgramsFolders()
{
    const QString exeDir = QCoreApplication::applicationDirPath();
    return {QDir::toNativeSeparators(exeDir + QDir::separator()),
            QDir::cleanPath(QDir(exeDir).filePath(QString::fromUtf8(install::kDataFolderFromExecutables))),
            QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)};
}

}  // namespace velmora
