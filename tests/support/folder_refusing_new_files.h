#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#ifndef _WIN32
#include <sys/fsuid.h>
#include <unistd.h>
#endif

namespace velmora::testing {

// A shared installation: while this lives, the folder takes no new file (nor a rename into it)
// while the files already in it stay writable. Made real with the folder's permissions; when
// the tests run as root, who writes anywhere, the calling thread also works under another
// user's file-system identity (setfsuid affects only this thread and drops root's override of
// permissions), so the kernel itself refuses, exactly as it would refuse a fitter.
// On Windows nothing is changed (a folder's rights are ACLs, and Wine run by root writes
// anywhere): refusesNewFiles() then says so, and the tests that need it are not run there.
class FolderRefusingNewFiles {
public:
#ifdef _WIN32
    explicit FolderRefusingNewFiles(const QString& folder) : folder_(folder) {}
    ~FolderRefusingNewFiles() = default;
#else
    static constexpr uid_t kOtherUser = 65534;  // "nobody"

    explicit FolderRefusingNewFiles(const QString& folder) : folder_(folder)
    {
        const QFileDevice::Permissions all = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                             | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden))
            QFile::setPermissions(file.filePath(), all);
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                          | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
        if (geteuid() == 0) {
            setfsuid(kOtherUser);
            switched_ = true;
        }
    }

    ~FolderRefusingNewFiles()
    {
        if (switched_)
            setfsuid(0);
        QFile::setPermissions(folder_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
#endif

    FolderRefusingNewFiles(const FolderRefusingNewFiles&) = delete;
    FolderRefusingNewFiles& operator=(const FolderRefusingNewFiles&) = delete;

    // Whether the folder really refuses a new file here (a test checks this before relying on it).
    bool refusesNewFiles() const
    {
        QFile probe(QDir(folder_).filePath(QStringLiteral(".probe")));
        if (probe.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            probe.remove();
            return false;
        }
        return true;
    }

    // Whether an existing file of the folder can still be opened for writing.
    static bool writable(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Append);
    }

private:
    QString folder_;
    bool switched_ = false;
};

}  // namespace velmora::testing
