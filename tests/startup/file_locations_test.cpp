// Where a run keeps Velmora.ini and Tarnopas.bin: beside the executable when that folder takes
// new files and is not an installed copy's (which says so by its marker file), otherwise in the
// user's folder, given the installed default password file when it has none. The same table on
// every system, with the installed data in a folder of its own (Linux) or beside the
// executable (Windows).
#include "startup/file_locations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace velmora::testing {
namespace {

const QByteArray kInstalledDefault = QByteArrayLiteral("installed default");
const QByteArray kUsersOwn = QByteArrayLiteral("the user's own");
const QByteArray kBesideTheExecutable = QByteArrayLiteral("beside the executable");

// Where an installed copy's marker lies: Windows' installer puts it beside the executable, the
// Linux install into the installed data folder.
enum class Marker { None, BesideTheExecutable, InTheDataFolder };

struct Case {
    const char* name;
    Marker marker;
    bool takesNewFiles;        // the executable's folder takes new files
    bool userHasPassword;      // the user's folder already holds a Tarnopas.bin
    bool filesBesideExecutable;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

const Case kCases[] = {
    {"PortableInAFolderOfItsOwn", Marker::None, true, false, true},
    {"PortableInAFolderOfItsOwnWhileTheUserHasFiles", Marker::None, true, true, true},
    {"PortableInAReadOnlyFolder", Marker::None, false, false, false},
    {"PortableInAReadOnlyFolderAgain", Marker::None, false, true, false},
    {"InstalledWhereEveryoneMayWrite", Marker::BesideTheExecutable, true, false, false},
    {"InstalledWhereEveryoneMayWriteAgain", Marker::BesideTheExecutable, true, true, false},
    {"Installed", Marker::BesideTheExecutable, false, false, false},
    {"InstalledAgain", Marker::BesideTheExecutable, false, true, false},
    // Linux's /usr/bin to root: it takes new files, and the package's copy is installed still.
    {"InstalledRunByRoot", Marker::InTheDataFolder, true, false, false},
    {"InstalledRunByRootAgain", Marker::InTheDataFolder, true, true, false},
    {"InstalledRunByAUser", Marker::InTheDataFolder, false, false, false},
};

enum class Layout { DataFolderOfItsOwn, DataBesideTheExecutable };

class FileLocationsTest : public ::testing::TestWithParam<std::tuple<Case, Layout>> {
protected:
    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir root;
};

TEST_P(FileLocationsTest, FilesFolderAndTheDefaultPasswordFile)
{
    const auto& [c, layout] = GetParam();
    const QString exeDir = root.filePath(QStringLiteral("program")) + u'/';
    const QString dataDir = layout == Layout::DataBesideTheExecutable ? exeDir : root.filePath(QStringLiteral("data")) + u'/';
    const QString userDir = root.filePath(QStringLiteral("user/Velmora"));
    ASSERT_TRUE(QDir().mkpath(exeDir));
    ASSERT_TRUE(QDir().mkpath(dataDir));
    write(dataDir + QStringLiteral("Tarnopas.bin"), kInstalledDefault);
    if (layout == Layout::DataFolderOfItsOwn)
        write(exeDir + QStringLiteral("Tarnopas.bin"), kBesideTheExecutable);
    if (c.marker != Marker::None)
        write((c.marker == Marker::BesideTheExecutable ? exeDir : dataDir) + QString::fromLatin1(kInstalledMarkerFileName),
              "installed");
    if (c.userHasPassword) {
        ASSERT_TRUE(QDir().mkpath(userDir));
        write(userDir + QStringLiteral("/Tarnopas.bin"), kUsersOwn);
    }
    const QByteArray besideBefore = read(exeDir + QStringLiteral("Tarnopas.bin"));
    QStringList asked;
    const FileLocations locations = ResolveFileLocations(exeDir, dataDir, userDir, [&](const QString& folder) {
        asked << folder;
        return c.takesNewFiles;
    });

    if (c.filesBesideExecutable) {
        EXPECT_EQ(locations.filesFolder, exeDir);
        EXPECT_EQ(read(userDir + QStringLiteral("/Tarnopas.bin")), c.userHasPassword ? kUsersOwn : QByteArray());
        EXPECT_EQ(QFileInfo::exists(userDir), c.userHasPassword) << "the user's folder is left alone";
    } else {
        EXPECT_EQ(locations.filesFolder, userDir + u'/');
        // Given the installed default once, never in place of the user's own.
        EXPECT_EQ(read(userDir + QStringLiteral("/Tarnopas.bin")), c.userHasPassword ? kUsersOwn : kInstalledDefault);
    }
    // The marker answers before the folder is asked; what the folder holds is never changed.
    EXPECT_EQ(asked, c.marker != Marker::None ? QStringList() : QStringList{exeDir});
    EXPECT_EQ(read(exeDir + QStringLiteral("Tarnopas.bin")), besideBefore);
    EXPECT_EQ(locations.picturesFolder, exeDir);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FileLocationsTest,
    ::testing::Combine(::testing::ValuesIn(kCases),
                       ::testing::Values(Layout::DataFolderOfItsOwn, Layout::DataBesideTheExecutable)),
    [](const ::testing::TestParamInfo<std::tuple<Case, Layout>>& info) {
        return std::string(std::get<0>(info.param).name)
               + (std::get<1>(info.param) == Layout::DataFolderOfItsOwn ? "_DataFolderOfItsOwn" : "_DataBesideIt");
    });

// The installed copy on a system that lets it write into its own folder (Windows' programs
// folder to an administrator, or to anyone under Wine run as root): a real folder that takes
// new files, and still the files go to the user's folder.
TEST(FileLocationsMarkerTest, AnInstalledCopysFolderNeverTakesTheFilesEvenWhereItCould)
{
    QTemporaryDir root;
    const QString exeDir = root.filePath(QStringLiteral("Velmora")) + u'/';
    const QString userDir = root.filePath(QStringLiteral("Roaming/Velmora"));
    ASSERT_TRUE(QDir().mkpath(exeDir));
    QFile password(exeDir + QStringLiteral("Tarnopas.bin"));
    ASSERT_TRUE(password.open(QIODevice::WriteOnly));
    password.write(kInstalledDefault);
    password.close();
    ASSERT_TRUE(FolderTakesNewFiles(exeDir));
    EXPECT_EQ(ResolveFileLocations(exeDir, exeDir, userDir).filesFolder, exeDir);

    QFile marker(exeDir + QString::fromLatin1(kInstalledMarkerFileName));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    const FileLocations installed = ResolveFileLocations(exeDir, exeDir, userDir);
    EXPECT_EQ(installed.filesFolder, userDir + u'/');
    EXPECT_EQ(installed.picturesFolder, exeDir);
    QFile copied(userDir + QStringLiteral("/Tarnopas.bin"));
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), kInstalledDefault);
    EXPECT_TRUE(copied.permissions() & QFileDevice::WriteOwner) << "the user can change his password";
}

// The folders of this program on this system, asked as the programs ask (named "Velmora").
TEST(ThisProgramsFoldersTest, AreTheSystemsOwn)
{
    const QString name = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("Velmora"));
    const ProgramFolders folders = ThisProgramsFolders();
    QCoreApplication::setApplicationName(name);

    const QString exeDir = QCoreApplication::applicationDirPath();
    EXPECT_EQ(QDir::fromNativeSeparators(folders.exeDir), exeDir + u'/');
#ifdef Q_OS_WIN
    EXPECT_EQ(folders.exeDir, QDir::toNativeSeparators(exeDir + u'/'));
    EXPECT_EQ(folders.dataDir, folders.exeDir);
    // The Roaming folder, %APPDATA%, not the Local one.
    const QString appData = QDir::toNativeSeparators(QDir::cleanPath(qEnvironmentVariable("APPDATA")));
    ASSERT_FALSE(appData.isEmpty());
    EXPECT_EQ(folders.userConfigDir.compare(appData + QStringLiteral("\\Velmora"), Qt::CaseInsensitive), 0)
        << folders.userConfigDir.toStdString() << " " << appData.toStdString();
#else
    EXPECT_EQ(folders.dataDir, QDir::cleanPath(exeDir + QStringLiteral("/../share/velmora")));
    EXPECT_EQ(folders.userConfigDir,
              QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Velmora"));
#endif
}

}  // namespace
}  // namespace velmora::testing
