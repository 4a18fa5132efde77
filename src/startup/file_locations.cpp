#include "startup/file_locations.h"

#include "access/password_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace velmora {

namespace {

const QString kPicturesSubfolder = QStringLiteral("ikony");

// Ends the folder with a separator, in the spelling the folder already has (a Windows folder
// given with backslashes keeps them, so that the names shown to the fitter are all of a kind).
QString WithSeparator(const QString& folder)
{
    if (folder.endsWith(u'/') || folder.endsWith(QDir::separator()))
        return folder;
    return folder + (folder.contains(QDir::separator()) ? QDir::separator() : QChar(u'/'));
}

bool HoldsInstalledMarker(const QString& folder)
{
    return !folder.isEmpty() && QFileInfo::exists(WithSeparator(folder) + QString::fromLatin1(kInstalledMarkerFileName));
}

bool IsInstalledCopy(const QString& exeDir, const QString& dataDir)
{
    return HoldsInstalledMarker(exeDir) || HoldsInstalledMarker(dataDir);
}

void ProvideDefaultPasswordFile(const QString& dataDir, const QString& filesFolder)
{
    const QString target = filesFolder + kPasswordFileName;
    if (dataDir.isEmpty() || QFileInfo::exists(target))
        return;
    const QString source = WithSeparator(dataDir) + kPasswordFileName;
    // A failed copy leaves no file, and the start-up then reports the missing file by its path.
    if (QFile::copy(source, target))
        QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

}  // namespace

bool FolderTakesNewFiles(const QString& folder)
{
    if (!QFileInfo(folder).isDir())
        return false;
    // Asking the kernel to make a file is the only answer that counts every reason it may refuse.
    QTemporaryFile probe(WithSeparator(folder) + QStringLiteral(".velmora-probe-XXXXXX"));
    return probe.open();
}

FileLocations ResolveFileLocations(const QString& exeDir, const QString& dataDir, const QString& userConfigDir)
{
    return ResolveFileLocations(exeDir, dataDir, userConfigDir, FolderTakesNewFiles);
}

FileLocations ResolveFileLocations(const QString& exeDir, const QString& dataDir, const QString& userConfigDir,
                                   const std::function<bool(const QString& folder)>& takesNewFiles)
{
    FileLocations locations;
    locations.picturesFolder = exeDir;
    if (!QFileInfo(exeDir + kPicturesSubfolder).isDir() && !dataDir.isEmpty()
        && QFileInfo(WithSeparator(dataDir) + kPicturesSubfolder).isDir())
        locations.picturesFolder = WithSeparator(dataDir);

    if (userConfigDir.isEmpty() || (!IsInstalledCopy(exeDir, dataDir) && takesNewFiles(exeDir))) {
        locations.filesFolder = exeDir;
        return locations;
    }
    locations.filesFolder = WithSeparator(userConfigDir);
    QDir().mkpath(userConfigDir);
    ProvideDefaultPasswordFile(dataDir, locations.filesFolder);
    return locations;
}

}  // namespace velmora
