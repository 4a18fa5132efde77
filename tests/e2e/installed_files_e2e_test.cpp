// Where the window keeps Velmora.ini and Tarnopas.bin and finds its pictures: beside the
// executable as long as that folder takes new files, else in the user's configuration folder
// and the installed data folder.
#include "e2e/app_fixture.h"

#include "access/password_scrambler.h"
#include "app/dialog_folders.h"
#include "app/ui_state_file.h"
#include "config/pulse_diagram_drawing.h"
#include "support/folder_refusing_new_files.h"

#include <QDir>
#include <QFile>

namespace velmora::testing {
namespace {

class InstalledFilesTest : public AppFixture {
protected:
    static inline const QByteArray kInstalledDefault = QByteArrayLiteral("4321");

    InstalledFilesTest()
    {
        QString error;
        EXPECT_TRUE(WritePulseDiagramFiles(dataDir(), &error)) << error.toStdString();
        write(dataDir() + QStringLiteral("Tarnopas.bin"), ScramblePassword(kInstalledDefault));
        // Open to the other user under whom a root run of the tests works while the
        // executable's folder refuses new files.
        const auto everyone = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                              | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                              | QFileDevice::ExeOther;
        QFile::setPermissions(data.path(), everyone);
        QFile::setPermissions(config.path(), everyone | QFileDevice::WriteGroup | QFileDevice::WriteOther);
    }

    QString dataDir() const { return data.path() + u'/'; }
    // Not made yet: the window makes it on its first start.
    QString configDir() const { return config.path() + QStringLiteral("/Velmora/"); }

    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The window of an installed copy: executable folder, data folder, configuration folder.
    void startInstalledWindow()
    {
        context = std::make_unique<AppContext>(
            AppContext{time, dialogs, backend, exeDir(), dataDir(), config.path() + QStringLiteral("/Velmora")});
        window = std::make_unique<MainWindow>(*context);
        ASSERT_TRUE(window->formCreate());
    }

    QStringList exeFolderEntries() const { return QDir(exeDir()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir data;
    QTemporaryDir config;
};

TEST_F(InstalledFilesTest, ReadOnlyExecutableFolderKeepsFilesInTheConfigurationFolder)
{
    {
        FolderRefusingNewFiles readOnly(dir.path());
        ASSERT_TRUE(readOnly.refusesNewFiles());
        startInstalledWindow();
        EXPECT_EQ(window->fileLocations().filesFolder, configDir());
        EXPECT_EQ(window->fileLocations().picturesFolder, dataDir());
        // The installed default was copied and is the password the prompt now takes.
        EXPECT_EQ(read(configDir() + QStringLiteral("Tarnopas.bin")), ScramblePassword(kInstalledDefault));
        EXPECT_EQ(window->storedPassword(), ScramblePassword(kInstalledDefault));
        EXPECT_TRUE(QFile::exists(configDir() + QStringLiteral("Velmora.ini")));
        window->close();
    }
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_TRUE(exeFolderEntries().isEmpty()) << exeFolderEntries().join(u' ').toStdString();
    EXPECT_TRUE(read(configDir() + QStringLiteral("Velmora.ini")).startsWith("[SAVEDIALOG]"));
    // The dialogs start in the user's documents, never among the programs.
    EXPECT_EQ(window->saveDialogFolder(), UserDocumentsFolder());
    EXPECT_EQ(window->openDialogFolder(), UserDocumentsFolder());
}

// A Velmora.ini that an older installed copy wrote names the programs' folder: that counts as
// none, a folder the fitter chose is kept, and what the dialogs start in is written back.
TEST_F(InstalledFilesTest, StoredFoldersOutsideTheProgramsAreKeptAndTheProgramsFolderIsNot)
{
    // Installed as the installers install it: the marker says so, whatever the folder takes.
    write(dataDir() + QString::fromLatin1(kInstalledMarkerFileName), "");
    ASSERT_TRUE(QDir().mkpath(configDir()));
    write(configDir() + QStringLiteral("Velmora.ini"),
          QStringLiteral("[SAVEDIALOG]\nPATH=%1\n[OPENDIALOG1]\nPATH=/srv/alm/\n[FORM1]\nTOP=0\nLEFT=0\n")
              .arg(exeDir())
              .toUtf8());
    startInstalledWindow();
    EXPECT_EQ(window->saveDialogFolder(), UserDocumentsFolder());
    EXPECT_EQ(window->openDialogFolder(), QStringLiteral("/srv/alm/"));
    window->close();
    const UiState kept = ReadUiStateFile(configDir() + QStringLiteral("Velmora.ini"));
    EXPECT_EQ(kept.savePath, UserDocumentsFolder());
    EXPECT_EQ(kept.openPath, QStringLiteral("/srv/alm/"));
}

TEST_F(InstalledFilesTest, PasswordFileInTheConfigurationFolderIsNeverReplaced)
{
    ASSERT_TRUE(QDir().mkpath(configDir()));
    write(configDir() + QStringLiteral("Tarnopas.bin"), ScramblePassword("zmienione"));
    FolderRefusingNewFiles readOnly(dir.path());
    startInstalledWindow();
    EXPECT_EQ(window->storedPassword(), ScramblePassword("zmienione"));
    window->close();
    EXPECT_EQ(read(configDir() + QStringLiteral("Tarnopas.bin")), ScramblePassword("zmienione"));
}

TEST_F(InstalledFilesTest, WritableExecutableFolderKeepsEverythingBesideTheExecutable)
{
    writePasswordFile(kPassword);
    writePulsePictures();
    startInstalledWindow();
    EXPECT_EQ(window->fileLocations().filesFolder, exeDir());
    EXPECT_EQ(window->fileLocations().picturesFolder, exeDir());
    EXPECT_EQ(window->storedPassword(), ScramblePassword(kPassword));
    window->close();
    EXPECT_TRUE(QFile::exists(exeDir() + QStringLiteral("Velmora.ini")));
    EXPECT_FALSE(QFileInfo::exists(configDir()));
}

TEST_F(InstalledFilesTest, NoInstalledDefaultEndsTheStartNamingTheConfigurationFolder)
{
    ASSERT_TRUE(QFile::remove(dataDir() + QStringLiteral("Tarnopas.bin")));
    FolderRefusingNewFiles readOnly(dir.path());
    context = std::make_unique<AppContext>(
        AppContext{time, dialogs, backend, exeDir(), dataDir(), config.path() + QStringLiteral("/Velmora")});
    window = std::make_unique<MainWindow>(*context);
    EXPECT_FALSE(window->formCreate());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(dialogs.shown[0].text.contains(configDir() + QStringLiteral("Tarnopas.bin")))
        << dialogs.shown[0].text.toStdString();
}

}  // namespace
}  // namespace velmora::testing
