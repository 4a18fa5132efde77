// velmora-cli's files on this system, the program run as a script runs it: names with Polish
// letters reach the file system as given, and what it prints is UTF-8; an output that is its
// own input, a folder or a device is refused and left as it was. The same cases on Linux and
// on Windows, each with its own kind of device and of link.
#include "settings/device_image.h"
#include "settings/memory_map.h"
#include "settings/settings_codec.h"
#include "settings/settings_file.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace velmora::testing {
namespace {

struct Finished {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Beside this test, as the build puts every executable.
QString CliProgram()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/" VELMORA_CLI_NAME);
}

Finished RunCli(const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // What it prints and how it exits are under test here, not a leak report of Qt's plugins.
    QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
    if (!asan.isEmpty())
        environment.insert(QStringLiteral("ASAN_OPTIONS"), asan.replace(QStringLiteral("detect_leaks=1"), QStringLiteral("detect_leaks=0")));
    // Nor does a run here record into the user's own service archive.
    environment.insert(QStringLiteral("VELMORA_ARCHIVE"), QStringLiteral("off"));
    process.setProcessEnvironment(environment);
    Finished result;
    // Under Wine a start now and then fails inside Qt ("Internal error") before anything of the
    // program has run: such a start is tried again, a few times.
    bool started = false;
    for (int attempt = 0; attempt < 3 && !started; ++attempt) {
        process.start(CliProgram(), arguments);
        started = process.waitForStarted(60'000);
    }
    if (!started) {
        ADD_FAILURE() << "velmora-cli did not start: " << process.errorString().toStdString();
        return result;
    }
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(120'000)) << arguments.join(u' ').toStdString();
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

// Devices under the names this system gives them: the null device, and on Windows the names
// that are devices in any folder and with any extension, and the device namespace.
QStringList Devices(const QString& folder)
{
#ifdef Q_OS_WIN
    return {QStringLiteral("NUL"), QStringLiteral("CON"), QStringLiteral("\\\\.\\NUL"), folder + QStringLiteral("nul.alm"),
            folder + QStringLiteral("COM1")};
#else
    Q_UNUSED(folder);
    return {QStringLiteral("/dev/null"), QStringLiteral("/dev/zero")};
#endif
}

// The input under other spellings: the same path through a folder and back, with the system's
// separators and, on Windows, in other letter case.
QStringList OtherSpellings(const QString& folder, const QString& folderName, const QString& name)
{
    QStringList spellings = {folder + QStringLiteral("../") + folderName + u'/' + name,
                             QDir::toNativeSeparators(folder + name)};
#ifdef Q_OS_WIN
    spellings << folder + name.toUpper();
#endif
    return spellings;
}

// A second name of the same file, which a name comparison cannot tell.
bool MakeHardLink(const QString& existing, const QString& link)
{
#ifdef Q_OS_WIN
    return CreateHardLinkW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(link).utf16()),
                           reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(existing).utf16()), nullptr);
#else
    return ::link(QFile::encodeName(existing).constData(), QFile::encodeName(link).constData()) == 0;
#endif
}

class CliFilesProcessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QFileInfo(CliProgram()).isFile()) << CliProgram().toStdString();
        ASSERT_TRUE(QDir(dir.path()).mkdir(kFolderName));
        folder = dir.filePath(kFolderName) + u'/';
        settings = folder + kSettingsName;
        // Blank memory with four different codes: settings that may be edited and stored.
        DeviceImage image;
        MemoryMap map;
        map.select("V1.61");
        Settings codes = DecodeSettings(image, map);
        codes.set(u"codes.program", QStringLiteral("1"));
        codes.set(u"codes.emergency", QStringLiteral("2"));
        codes.set(u"codes.anti_hijack", QStringLiteral("3"));
        codes.set(u"codes.anti_theft", QStringLiteral("4"));
        EncodeCodes(codes, image, map);
        writeFile(settings, SettingsFileData(image));
    }

    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    static QByteArray contentOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QStringList folderEntries() const
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    static inline const QString kFolderName = QStringLiteral("Klienci łódzcy");
    static inline const QString kSettingsName = QStringLiteral("Ustawienia źródłowe żółć.alm");

    QTemporaryDir dir;
    QString folder;
    QString settings;
};

TEST_F(CliFilesProcessTest, AFileNamedInPolishIsReadAndReplacedUnderItsOwnName)
{
    const QByteArray before = contentOf(settings);
    Finished r = RunCli({QStringLiteral("set"), settings, QStringLiteral("locks.lock.a1_ms=1600")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QByteArray after = contentOf(settings);
    EXPECT_EQ(after.size(), kSettingsFileSize);
    EXPECT_NE(after, before);
    // Replaced, not joined by a file under a mangled name or a temporary one left behind.
    EXPECT_EQ(folderEntries(), QStringList{kSettingsName});

    const QString copy = folder + QStringLiteral("Kopia ąę.alm");
    writeFile(copy, before);
    r = RunCli({QStringLiteral("diff"), copy, settings});
    EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("1600 ms")) << r.out.toStdString();
    r = RunCli({QStringLiteral("report"), settings, folder + QStringLiteral("Raport żółć.pdf")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(contentOf(folder + QStringLiteral("Raport żółć.pdf")).startsWith("%PDF-"));
    // The name comes back in the message as it was given.
    EXPECT_TRUE(r.out.contains(QStringLiteral("Raport żółć.pdf").toUtf8())) << r.out.toStdString();
}

TEST_F(CliFilesProcessTest, WhatItPrintsIsUtf8WithTheLineEndsItWrites)
{
    Finished r = RunCli({QStringLiteral("show"), settings});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("Kod wejścia w programowanie przyciskiem").toUtf8())) << r.out.toStdString();
    EXPECT_EQ(QString::fromUtf8(r.out).toUtf8(), r.out);
    EXPECT_FALSE(r.out.contains('\r'));
    r = RunCli({QStringLiteral("set"), settings, QStringLiteral("locks.lock.a1_ms=1600")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("\xE2\x86\x92 1600 ms\n")) << r.out.toHex(' ').toStdString();
    // Errors too, naming the file.
    r = RunCli({QStringLiteral("show"), folder + QStringLiteral("Brak źdźbła.alm")});
    EXPECT_EQ(r.exitCode, 6);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Brak źdźbła.alm").toUtf8())) << r.err.toStdString();
}

TEST_F(CliFilesProcessTest, NoOutputIsWrittenOverItsOwnInputUnderAnyOfItsNames)
{
    const QByteArray before = contentOf(settings);
    ASSERT_TRUE(MakeHardLink(settings, folder + QStringLiteral("twarde łącze.pdf")));
    const QStringList outputs = QStringList{settings, folder + QStringLiteral("twarde łącze.pdf")}
                                + OtherSpellings(folder, kFolderName, kSettingsName);
    for (const QString& output : outputs) {
        SCOPED_TRACE(output.toStdString());
        const Finished r = RunCli({QStringLiteral("report"), settings, output});
        EXPECT_EQ(r.exitCode, 2) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains("jest też plikiem wejściowym polecenia")) << r.err.toStdString();
        EXPECT_EQ(contentOf(settings), before);
    }
}

TEST_F(CliFilesProcessTest, AFolderOrADeviceAsTheOutputIsRefusedAndKept)
{
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("Folder ćma")));
    const QString subfolder = folder + QStringLiteral("Folder ćma");
    for (const QString& output : QStringList{subfolder} + Devices(folder)) {
        SCOPED_TRACE(output.toStdString());
        Finished r = RunCli({QStringLiteral("report"), settings, output});
        EXPECT_EQ(r.exitCode, 6) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains("nie jest zwykłym plikiem")) << r.err.toStdString();
        r = RunCli({QStringLiteral("--emulated"), QStringLiteral("--password-stdin"), QStringLiteral("read"), output});
        EXPECT_EQ(r.exitCode, 6) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains("nie jest zwykłym plikiem")) << r.err.toStdString();
        // Nor is it read as a settings file.
        r = RunCli({QStringLiteral("show"), output});
        EXPECT_EQ(r.exitCode, 6) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains("To nie jest zwykły plik.")) << r.err.toStdString();
    }
    EXPECT_TRUE(QFileInfo(subfolder).isDir());
    EXPECT_TRUE(QDir(subfolder).isEmpty());
    EXPECT_EQ(folderEntries(), (QStringList{QStringLiteral("Folder ćma"), kSettingsName}));
}

}  // namespace
}  // namespace velmora::testing
