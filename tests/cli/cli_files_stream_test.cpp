// An output written as it is made (the archive's backup): it takes the name only once all of
// it is written, and a producer that fails leaves what was there, with no temporary beside it.
#include "cli/cli_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace velmora::testing {
namespace {

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

TEST(WriteFileFromTest, TheFileTakesItsNameOnlyOnceAllOfItIsWritten)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kopia.jsonl"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("poprzednia kopia\n");
    old.close();

    QString error;
    const bool written = cli::WriteFileFrom(
        path,
        [&](QIODevice& out, QString* why) {
            out.write(QByteArray(200'000, 'x'));
            // Until the producer is done, the name still holds the earlier file.
            EXPECT_EQ(Contents(path), QByteArray("poprzednia kopia\n"));
            *why = QStringLiteral("Archiwum przestało odpowiadać.");
            return false;
        },
        &error);
    EXPECT_FALSE(written);
    EXPECT_EQ(error, QStringLiteral("Archiwum przestało odpowiadać."));
    EXPECT_EQ(Contents(path), QByteArray("poprzednia kopia\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("kopia.jsonl")});

    ASSERT_TRUE(cli::WriteFileFrom(
        path, [](QIODevice& out, QString*) { return out.write("nowa\n") == 5 && out.write("kopia\n") == 6; }, &error))
        << error.toStdString();
    EXPECT_EQ(Contents(path), QByteArray("nowa\nkopia\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("kopia.jsonl")});
}

}  // namespace
}  // namespace velmora::testing
