#pragma once

#include <QString>

#include <optional>

namespace velmora {

// The folder a file dialog of the window starts in, from what Velmora.ini stores for it (nothing
// when the file names none). A copy that keeps its files beside its executable starts in that
// folder; an installed copy starts in the user's documents, and takes a stored programs' folder
// (as older copies wrote) for none: a fitter's files have no place among the programs, and the
// folder may not even take them. Every folder given ends with a separator.
QString DialogStartFolder(const std::optional<QString>& stored, const QString& exeDir, bool installedCopy,
                          const QString& documentsDir);

// The user's documents folder, ending with a separator, in this system's spelling.
QString UserDocumentsFolder();

}  // namespace velmora
