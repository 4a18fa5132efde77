#pragma once

#include <QFile>
#include <QString>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace velmora::testing {

// A named pipe (FIFO) at path, where a file is expected: opening it for reading would wait for a
// writer. POSIX only: on Windows there is no such file (its pipes live under \\.\pipe\), and this
// makes nothing and says so.
inline bool MakeFifo(const QString& path)
{
#ifdef _WIN32
    (void)path;
    return false;
#else
    return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
#endif
}

// Whether path is a FIFO (never on Windows).
inline bool IsFifo(const QString& path)
{
#ifdef _WIN32
    (void)path;
    return false;
#else
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
#endif
}

}  // namespace velmora::testing
