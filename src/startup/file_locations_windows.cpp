#include "startup/file_locations.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace velmora {

// A copy of the program, installed or unpacked, has its pictures and default password file
// beside the executables. The user's files go to the Roaming application data folder
// (%APPDATA%\Velmora): AppDataLocation names it when the organisation is empty, where
// AppConfigLocation would name the Local one, which does not follow the user between machines.
ProgramFolders ThisProgramsFolders()
{
    const QString exeDir = QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + u'/');
    const QString userFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return {exeDir, exeDir, userFolder.isEmpty() ? QString() : QDir::toNativeSeparators(userFolder)};
}

}  // namespace velmora
