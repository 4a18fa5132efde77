// One archive file shared by an English and a Polish velmora-cli.
#include "cli_archive_languages.h"

#include "support/archive_schema_v3.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace velmora::testing {
namespace {

using CliArchiveLanguagesTest = TwoLanguagesTest<CliArchiveTest>;

TEST_F(CliArchiveLanguagesTest, AnEnglishAndAPolishStationShareOneFileAndEachReadsItInItsOwnLanguage)
{
    // The workshop's archive file as the previous version left it.
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("v3"));
        db.setDatabaseName(path(QStringLiteral("archiwum.sqlite")));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        for (const QString& statement : archive::testing::SqliteSchemaVersion3())
            ASSERT_TRUE(q.exec(statement)) << q.lastError().text().toStdString();
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("v3"));
    eachStationReadsTheArchiveInItsOwnLanguage();
}

}  // namespace
}  // namespace velmora::testing
