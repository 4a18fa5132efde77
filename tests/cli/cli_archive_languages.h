#pragma once

// One archive, two stations: one speaks English, the other Polish. Each reads every entry in its
// own language, those written before outcomes were kept as data as they were stored, and the
// machine outputs are the same for both. The archive holds entries 1 to 4 as the previous
// version wrote them (support/archive_schema_v3.h), each outcome a status line alone.
#include "cli_archive_fixture.h"

#include <QRegularExpression>

namespace velmora::testing {

// The row of entry `id` in `velmora-cli archive list`: the line that starts with its number.
inline QString ListRowOf(const QByteArray& list, qint64 id)
{
    const QRegularExpression start(QStringLiteral("^\\s*%1  ").arg(id));
    for (const QString& line : QString::fromUtf8(list).split(u'\n')) {
        if (start.match(line).hasMatch())
            return line;
    }
    return {};
}

// Over the fixture of either archive, SQLite file or PostgreSQL server.
template <class Fixture>
class TwoLanguagesTest : public Fixture {
protected:
    void eachStationReadsTheArchiveInItsOwnLanguage() const;
};

template <class Fixture>
void TwoLanguagesTest<Fixture>::eachStationReadsTheArchiveInItsOwnLanguage() const
{
    // The Polish station reads the unit (5); the English one writes a changed setting (6).
    this->makeTaughtUnit(QStringLiteral("a.json"));
    CliRun r = this->onUnit(QStringLiteral("a.json"),
                      {QStringLiteral("--lang"), QStringLiteral("pl"), QStringLiteral("read"), this->path(QStringLiteral("a.alm"))});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    ASSERT_EQ(this->run({QStringLiteral("set"), this->path(QStringLiteral("a.alm")), QStringLiteral("locks.lock.a1_ms=1600")}).exitCode,
              0);
    r = this->onUnit(QStringLiteral("a.json"),
               {QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("write"), this->path(QStringLiteral("a.alm"))});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // And reads it into another file (7): its status line as the English station shows it.
    r = this->onUnit(QStringLiteral("a.json"),
                     {QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("read"), this->path(QStringLiteral("b.alm"))});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();

    // Machine outputs do not change with the language: the outcome there is the Polish line.
    const QJsonArray json = this->list();
    const QJsonArray jsonInEnglish = this->list({QStringLiteral("--lang"), QStringLiteral("en")});
    EXPECT_EQ(json, jsonInEnglish);
    ASSERT_EQ(json.size(), 7);
    const QJsonObject englishRead = json[0].toObject();
    const QJsonObject write = json[1].toObject();
    const QJsonObject read = json[2].toObject();
    ASSERT_EQ(englishRead.value(QStringLiteral("id")).toInteger(), 7);
    ASSERT_EQ(write.value(QStringLiteral("id")).toInteger(), 6);
    ASSERT_EQ(read.value(QStringLiteral("id")).toInteger(), 5);
    EXPECT_EQ(write.value(QStringLiteral("outcome")).toString(), QStringLiteral("Zapisano"));
    const QString head = QStringLiteral("Odczytano ustawienia centrali do pliku ");
    const auto fileOf = [&head](const QString& line) {
        EXPECT_TRUE(line.startsWith(head) && line.endsWith(u'.')) << line.toStdString();
        return line.mid(head.size()).chopped(1);
    };
    const QString readLine = read.value(QStringLiteral("outcome")).toString();
    const QString file = fileOf(readLine);
    const QString englishReadLine = englishRead.value(QStringLiteral("outcome")).toString();
    const QString otherFile = fileOf(englishReadLine);
    EXPECT_TRUE(otherFile.endsWith(QStringLiteral("b.alm"))) << otherFile.toStdString();

    const QByteArray english =
        this->inArchive({QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("archive"), QStringLiteral("list")}).out;
    const QByteArray polish =
        this->inArchive({QStringLiteral("--lang"), QStringLiteral("pl"), QStringLiteral("archive"), QStringLiteral("list")}).out;
    struct Row {
        qint64 id;
        QString english;
        QString polish;
    };
    const Row rows[] = {
        {7, QStringLiteral("Read the unit's settings into the file %1.").arg(otherFile), englishReadLine},
        {6, QStringLiteral("Write complete"), QStringLiteral("Zapisano")},
        {5, QStringLiteral("Read the unit's settings into the file %1.").arg(file), readLine},
        // Stored as text by the version before: shown as stored, to both.
        {3, QStringLiteral("Odczytano ustawienia centrali do pliku stary.alm."),
         QStringLiteral("Odczytano ustawienia centrali do pliku stary.alm.")},
        {1, QStringLiteral("Zapisano"), QStringLiteral("Zapisano")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        EXPECT_TRUE(ListRowOf(english, row.id).endsWith(QStringLiteral("  ") + row.english))
            << ListRowOf(english, row.id).toStdString();
        EXPECT_TRUE(ListRowOf(polish, row.id).endsWith(QStringLiteral("  ") + row.polish))
            << ListRowOf(polish, row.id).toStdString();
    }
    EXPECT_TRUE(ListRowOf(english, 4).endsWith(QStringLiteral("Błąd zapisu do urządzenia")))
        << ListRowOf(english, 4).toStdString();

    // One entry shown: its result line in the reader's language.
    const QString shownInEnglish = QString::fromUtf8(
        this->inArchive({QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("archive"), QStringLiteral("show"),
                   QStringLiteral("6")})
            .out);
    const QString shownInPolish = QString::fromUtf8(
        this->inArchive({QStringLiteral("--lang"), QStringLiteral("pl"), QStringLiteral("archive"), QStringLiteral("show"),
                   QStringLiteral("6")})
            .out);
    EXPECT_TRUE(shownInEnglish.contains(QStringLiteral(": Write complete\n"))) << shownInEnglish.toStdString();
    EXPECT_FALSE(shownInEnglish.contains(QStringLiteral("Zapisano"))) << shownInEnglish.toStdString();
    EXPECT_TRUE(shownInPolish.contains(QStringLiteral("Wynik: powodzenie: Zapisano\n"))) << shownInPolish.toStdString();
}

}  // namespace velmora::testing
