// One archive, two stations: one speaks English, the other Polish. Each reads every entry in its
// own language, those written before outcomes were kept as data as they were stored, and the
// machine outputs are the same for both.
#include "cli_archive_fixture.h"

#include "support/archive_schema_v3.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace velmora::testing {
namespace {

// The row of entry `id` in `velmora-cli archive list`: the line that starts with its number.
QString RowOf(const QByteArray& list, qint64 id)
{
    const QRegularExpression start(QStringLiteral("^\\s*%1  ").arg(id));
    for (const QString& line : QString::fromUtf8(list).split(u'\n')) {
        if (start.match(line).hasMatch())
            return line;
    }
    return {};
}

TEST_F(CliArchiveTest, AnEnglishAndAPolishStationShareOneArchiveAndEachReadsItInItsOwnLanguage)
{
    // The workshop's archive as the previous version left it (entries 1 to 4).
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

    // The Polish station reads the unit (5); the English one writes a changed setting (6).
    makeTaughtUnit(QStringLiteral("a.json"));
    CliRun r = onUnit(QStringLiteral("a.json"),
                      {QStringLiteral("--lang"), QStringLiteral("pl"), QStringLiteral("read"), path(QStringLiteral("a.alm"))});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    ASSERT_EQ(run({QStringLiteral("set"), path(QStringLiteral("a.alm")), QStringLiteral("locks.lock.a1_ms=1600")}).exitCode,
              0);
    r = onUnit(QStringLiteral("a.json"),
               {QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("write"), path(QStringLiteral("a.alm"))});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();

    // Machine outputs do not change with the language: the outcome there is the Polish line.
    const QJsonArray json = list();
    const QJsonArray jsonInEnglish = list({QStringLiteral("--lang"), QStringLiteral("en")});
    EXPECT_EQ(json, jsonInEnglish);
    ASSERT_EQ(json.size(), 6);
    const QJsonObject write = json[0].toObject();
    const QJsonObject read = json[1].toObject();
    ASSERT_EQ(write.value(QStringLiteral("id")).toInteger(), 6);
    ASSERT_EQ(read.value(QStringLiteral("id")).toInteger(), 5);
    EXPECT_EQ(write.value(QStringLiteral("outcome")).toString(), QStringLiteral("Zapisano"));
    const QString readLine = read.value(QStringLiteral("outcome")).toString();
    const QString head = QStringLiteral("Odczytano ustawienia centrali do pliku ");
    ASSERT_TRUE(readLine.startsWith(head) && readLine.endsWith(u'.')) << readLine.toStdString();
    const QString file = readLine.mid(head.size()).chopped(1);

    const QByteArray english =
        inArchive({QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("archive"), QStringLiteral("list")}).out;
    const QByteArray polish =
        inArchive({QStringLiteral("--lang"), QStringLiteral("pl"), QStringLiteral("archive"), QStringLiteral("list")}).out;
    struct Row {
        qint64 id;
        QString english;
        QString polish;
    };
    const Row rows[] = {
        {6, QStringLiteral("Write complete"), QStringLiteral("Zapisano")},
        {5, QStringLiteral("Read the unit's settings into the file %1.").arg(file), readLine},
        // Stored as text by the version before: shown as stored, to both.
        {3, QStringLiteral("Odczytano ustawienia centrali do pliku stary.alm."),
         QStringLiteral("Odczytano ustawienia centrali do pliku stary.alm.")},
        {1, QStringLiteral("Zapisano"), QStringLiteral("Zapisano")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        EXPECT_TRUE(RowOf(english, row.id).endsWith(QStringLiteral("  ") + row.english))
            << RowOf(english, row.id).toStdString();
        EXPECT_TRUE(RowOf(polish, row.id).endsWith(QStringLiteral("  ") + row.polish))
            << RowOf(polish, row.id).toStdString();
    }
    EXPECT_TRUE(RowOf(english, 4).endsWith(QStringLiteral("Błąd zapisu do urządzenia")))
        << RowOf(english, 4).toStdString();

    // One entry shown: its result line in the reader's language.
    const QString shownInEnglish = QString::fromUtf8(
        inArchive({QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("archive"), QStringLiteral("show"),
                   QStringLiteral("6")})
            .out);
    const QString shownInPolish = QString::fromUtf8(
        inArchive({QStringLiteral("--lang"), QStringLiteral("pl"), QStringLiteral("archive"), QStringLiteral("show"),
                   QStringLiteral("6")})
            .out);
    EXPECT_TRUE(shownInEnglish.contains(QStringLiteral(": Write complete\n"))) << shownInEnglish.toStdString();
    EXPECT_FALSE(shownInEnglish.contains(QStringLiteral("Zapisano"))) << shownInEnglish.toStdString();
    EXPECT_TRUE(shownInPolish.contains(QStringLiteral("Wynik: powodzenie: Zapisano\n"))) << shownInPolish.toStdString();
}

}  // namespace
}  // namespace velmora::testing
