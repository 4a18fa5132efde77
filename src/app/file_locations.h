#pragma once

#include <QString>

namespace velmora {

// Where one run keeps its files and finds its pictures. Each folder ends with '/'.
struct FileLocations {
    QString filesFolder;     // Velmora.ini and Tarnopas.bin
    QString picturesFolder;  // the folder that holds ikony/
};

// exeDir is the executable's folder. dataDir is the installed data folder (pictures and the
// default password file of an installed copy), userConfigDir the user's configuration folder;
// either may be empty when there is none.
//
// The files stay beside the executable whenever that folder takes new files (a copy run from
// its build folder or unpacked somewhere of its own); otherwise they go to userConfigDir,
// which is made if needed and given the installed default password file on the first start,
// never replacing one already there. Pictures are taken from beside the executable when they
// are there, else from dataDir; when neither has them, the executable's folder is named in
// the report of the missing picture.
FileLocations ResolveFileLocations(const QString& exeDir, const QString& dataDir, const QString& userConfigDir);

// Whether a new file can be created in folder by this process now (ownership, permissions,
// read-only mounts and a changed file-system identity all count).
bool FolderTakesNewFiles(const QString& folder);

}  // namespace velmora
