#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>

// A folder for the files each run writes, in memory where the system has one: the savers sync
// every file to disk, which on a real disk holds a target to a hundred runs a second.
inline const QString& ScratchDir()
{
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                                 ? QStringLiteral("/dev/shm/velmora-fuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/velmora-fuzz-XXXXXX"));
    static const QString path = dir.path();
    return path;
}
