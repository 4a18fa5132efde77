#pragma once

#include <QString>

#include <functional>

namespace velmora {

// Where one run keeps its files and finds its pictures. Each folder ends with a separator.
struct FileLocations {
    QString filesFolder;     // Velmora.ini and Tarnopas.bin
    QString picturesFolder;  // the folder that holds ikony/
};

// An installed copy says so by this file: Windows' installer puts it beside the executables, the
// Linux install rules into the installed data folder (the programs' folder takes only programs).
// A copy that has it never keeps Velmora.ini and Tarnopas.bin beside its executables, even where
// that folder would take them (an administrator's session, root on Linux, a system that lets
// everyone write into the programs' folder), so that each user, root too, has files of his own
// and an update or removal of the program never takes them with it.
inline constexpr char kInstalledMarkerFileName[] = "velmora-installed.txt";

// The folders of this program as this system lays out an installed copy: the executable's
// folder (ending with a separator), the installed data folder and the user's folder for the
// files. Linux: <exe>/../share/velmora and the user's configuration folder (~/.config/Velmora);
// Windows: the executable's folder and %APPDATA%\Velmora. Asked after the application has been
// named "Velmora", which names the user's folder.
struct ProgramFolders {
    QString exeDir;
    QString dataDir;
    QString userConfigDir;
};
ProgramFolders ThisProgramsFolders();

// exeDir is the executable's folder. dataDir is the installed data folder (pictures and the
// default password file of an installed copy), userConfigDir the user's configuration folder;
// either may be empty when there is none.
//
// The files stay beside the executable whenever that folder takes new files (a copy run from
// its build folder or unpacked somewhere of its own) and neither it nor dataDir holds
// kInstalledMarkerFileName;
// otherwise they go to userConfigDir, which is made if needed and given the installed default
// password file on the first start, never replacing one already there. Pictures are taken from
// beside the executable when they are there, else from dataDir; when neither has them, the
// executable's folder is named in the report of the missing picture.
FileLocations ResolveFileLocations(const QString& exeDir, const QString& dataDir, const QString& userConfigDir);
// The same with the question whether a folder takes new files answered by takesNewFiles.
FileLocations ResolveFileLocations(const QString& exeDir, const QString& dataDir, const QString& userConfigDir,
                                   const std::function<bool(const QString& folder)>& takesNewFiles);

// Whether a new file can be created in folder by this process now (ownership, permissions,
// read-only mounts and a changed file-system identity all count).
bool FolderTakesNewFiles(const QString& folder);

}  // namespace velmora
