// The Archiwum window on the suite's PostgreSQL server reached through a proxy that hands on
// each of the server's answers 200 ms late: the window's thread goes on handling events while
// its searches wait, and what it then shows is what the server holds.
#include "archive_ui/archive_window.h"

#include "archive/archive_store.h"
#include "archive_test_checks.h"
#include "archive_ui/archive_sample.h"
#include "delaying_proxy.h"
#include "postgres_test_server.h"
#include "support/fake_dialogs.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

namespace velmora {
namespace {

constexpr int kLateMs = 200;

TEST(ArchiveWindowSlowServerTest, TheWindowHandlesEventsWhileTheServerAnswersLate)
{
    test::TestDatabase database;
    ASSERT_TRUE(database.ready());
    QTemporaryDir folder;
    testing::SampleArchive sample;
    {
        QStringList warnings;
        QString error;
        std::unique_ptr<archive::Store> store =
            archive::Store::open(test::PostgresAt(database.conninfo(), folder), &warnings, &error);
        ASSERT_TRUE(store) << error.toStdString();
        ASSERT_TRUE(testing::FillSampleArchive(*store, sample, &error)) << error.toStdString();
    }

    test::DelayingProxy proxy(test::HostOf(database.conninfo()), test::PortOf(database.conninfo()), kLateMs);
    ASSERT_NE(proxy.port(), 0);
    const archive::Location location = test::PostgresAt(test::WithPort(database.conninfo(), proxy.port()), folder);
    testing::FakeDialogs dialogs;
    ArchiveWindow window(
        [location](QString* error) {
            QStringList warnings;
            return archive::Store::open(location, &warnings, error);
        },
        dialogs, QStringLiteral("Warsztat-1"), [] { return std::optional<UnitImage>(); });

    int ticks = 0;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start();
    QElapsedTimer elapsed;
    elapsed.start();
    window.search();
    EXPECT_TRUE(window.busy());
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("LAB_Status"))->text(), QStringLiteral("Szukanie w archiwum…"));
    QDeadlineTimer deadline(60000);
    while (window.busy() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    ASSERT_FALSE(window.busy()) << "the server did not answer";

    // Connecting and the searches took several of the proxy's late answers; the window's
    // thread handled its timer all along.
    EXPECT_GE(elapsed.elapsed(), 2 * kLateMs);
    EXPECT_GE(ticks, 2 * kLateMs / 10 / 2);
    ASSERT_EQ(window.entries().size(), sample.entries.size());
    auto* list = window.findChild<QTreeWidget*>(QStringLiteral("LV_Wpisy"));
    EXPECT_EQ(list->topLevelItem(1)->text(5), QStringLiteral("KR 7781A"));
    EXPECT_EQ(list->topLevelItem(2)->text(5), QStringLiteral("WX 12345"));
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("LAB_Status"))->text(),
              QStringLiteral("Znalezione wpisy: %1").arg(sample.entries.size()));
}

}  // namespace
}  // namespace velmora
