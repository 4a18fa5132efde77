#include "postgres_test_server.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <QProcess>

namespace velmora::archive {
namespace {

using test::QueryValue;

// Two stations' programs write 1,000 entries each into one database at the same time, racing
// to make the same ten installations and sending 100 entries both alike: nothing is lost,
// nothing is kept twice, and each installation is made once.
TEST(TwoStationsTest, WritingAtOnceLoseAndDoubleNothing)
{
    test::TestDatabase database;
    ASSERT_TRUE(database.ready());
    constexpr int kEach = 1000;
    constexpr int kShared = 100;
    QProcess first;
    QProcess second;
    for (auto [process, station] : {std::pair{&first, "A"}, std::pair{&second, "B"}}) {
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        process->start(QStringLiteral(VELMORA_ARCHIVE_PG_WRITER),
                       {database.conninfo(), QString::fromLatin1(station), QString::number(kEach),
                        QString::number(kShared)});
    }
    for (QProcess* process : {&first, &second}) {
        ASSERT_TRUE(process->waitForFinished(-1));
        EXPECT_EQ(process->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process->exitCode(), 0);
    }

    const QString all = QString::number(2 * kEach + kShared);
    EXPECT_EQ(QueryValue(database.conninfo(), QStringLiteral("SELECT count(*) FROM entries")), all);
    EXPECT_EQ(QueryValue(database.conninfo(), QStringLiteral("SELECT count(DISTINCT uid) FROM entries")), all);
    for (const char* station : {"A", "B"}) {
        EXPECT_EQ(QueryValue(database.conninfo(),
                             QStringLiteral("SELECT count(*) FROM entries WHERE uid LIKE '%1-%'").arg(QLatin1String(station))),
                  QString::number(kEach));
    }
    EXPECT_EQ(QueryValue(database.conninfo(), QStringLiteral("SELECT count(*) FROM entries WHERE uid LIKE 'shared-%'")),
              QString::number(kShared));
    EXPECT_EQ(QueryValue(database.conninfo(), QStringLiteral("SELECT count(*) FROM installations")), QStringLiteral("10"));
    EXPECT_EQ(QueryValue(database.conninfo(),
                         QStringLiteral("SELECT count(*) FROM entries WHERE installation_id IS NULL")),
              QStringLiteral("0"));
    // Every entry of one set of remotes is in one installation.
    EXPECT_EQ(QueryValue(database.conninfo(),
                         QStringLiteral("SELECT max(n) FROM (SELECT count(DISTINCT e.installation_id) AS n FROM entries e"
                                        " JOIN entry_serials s ON s.entry_id = e.id AND s.kind = 0 AND s.position = 0"
                                        " GROUP BY s.serial_word) AS per_remote")),
              QStringLiteral("1"));
}

}  // namespace
}  // namespace velmora::archive
