// The Archiwum window shows each entry's outcome in the language the station speaks: from its
// id and values where it has them, as stored where it has only its text.
#include "archive_ui/archive_window.h"

#include "archive/archive_outcome.h"
#include "archive/archive_store.h"
#include "support/fake_dialogs.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTreeWidget>

namespace velmora {
namespace {

// Columns count from zero, so the outcome is the fourth one.
constexpr int kOutcomeColumn = 3;

void Settle(ArchiveWindow& window)
{
    // The limit turns an answer that never comes into a failed assertion after twenty seconds
    // instead of a test that hangs.
    QDeadlineTimer deadline(20000);
    while (window.busy() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    // A failed ASSERT leaves only this function, so the caller still runs on to its own checks.
    ASSERT_FALSE(window.busy()) << "the archive did not answer";
}

// Builds an entry that has no outcome text yet; the caller sets it. The day in March 2026 alone
// decides the entry's place in the list, since the hour is noon for each.
archive::Entry Entry(const QString& uid, archive::Operation operation, int day)
{
    archive::Entry e;
    e.uid = uid;
    e.timeUtc = QDateTime(QDate(2026, 3, day), QTime(12, 0), Qt::UTC);
    e.station = QStringLiteral("Stanowisko 1");
    e.program = QStringLiteral("velmora");
    e.operation = operation;
    e.firmware = QStringLiteral("V1.61");
    e.imageBefore = QByteArray(256, '\0');
    e.imageAfter = operation == archive::Operation::Read ? QByteArray() : QByteArray(256, '\1');
    e.remotes = {17895697};
    return e;
}

// One archive holds one entry with a bare text and two with an outcome id. The same window then
// lists them twice, without a translator and with the English one.
TEST(ArchiveWindowEnglishTest, EachOutcomeIsShownInTheStationsLanguageAndAnOldOneAsStored)
{
    QTemporaryDir dir;
    archive::Location location;
    location.kind = archive::Location::Kind::Sqlite;
    location.target = dir.filePath(QStringLiteral("archiwum.sqlite"));
    {
        // The store lives only in this block, so it is closed before the window opens the archive
        // for itself.
        QStringList warnings;
        QString error;
        std::unique_ptr<archive::Store> store = archive::Store::open(location, &warnings, &error);
        ASSERT_TRUE(store) << error.toStdString();
        // Its outcome is set directly as text, without SetOutcome, so there is no id to translate
        // it from.
        archive::Entry old = Entry(QStringLiteral("old"), archive::Operation::Write, 10);
        old.outcome = QStringLiteral("Zapisano");
        archive::Entry taught = Entry(QStringLiteral("taught"), archive::Operation::TeachRemote, 11);
        // The text ends in a space, and both the Polish and the English expectation keep it.
        archive::SetOutcome(taught, UnitOutcome::Done, QStringLiteral("Ilość zaprogramowanych pilotów: 2 "));
        archive::Entry failed = Entry(QStringLiteral("failed"), archive::Operation::ClearHistory, 12);
        failed.succeeded = false;
        archive::SetOutcome(failed, UnitOutcome::NoAnswer, QStringLiteral("Błąd kasowania historii zdarzeń"));
        for (archive::Entry* e : {&old, &taught, &failed})
            ASSERT_TRUE(store->add(*e, &error)) << error.toStdString();
    }
    testing::FakeDialogs dialogs;
    // The opener keeps a reference to the location, which is declared before the window and so
    // outlives it.
    ArchiveWindow window(
        [&location](QString* error) {
            QStringList warnings;
            return archive::Store::open(location, &warnings, error);
        },
        dialogs, QStringLiteral("Warsztat-1"), [] { return std::optional<UnitImage>(); });
    // Searches afresh on each call, so the texts are those of the language in force at that
    // moment. Without the list widget it returns no texts, and the comparison fails instead of
    // crashing.
    auto outcomes = [&window] {
        window.search();
        Settle(window);
        QStringList texts;
        const QTreeWidget* list = window.findChild<QTreeWidget*>(QStringLiteral("LV_Wpisy"));
        for (int row = 0; list && row < list->topLevelItemCount(); ++row)
            texts << list->topLevelItem(row)->text(kOutcomeColumn);
        return texts;
    };
    // The newest entry comes first: day 12, then 11, then 10.
    EXPECT_EQ(outcomes(), (QStringList{QStringLiteral("Błąd kasowania historii zdarzeń"),
                                       QStringLiteral("Ilość zaprogramowanych pilotów: 2 "), QStringLiteral("Zapisano")}));

    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(VELMORA_ARCHIVE_QM)));
    QCoreApplication::installTranslator(&english);
    const QStringList inEnglish = outcomes();
    // The translator is taken out before the comparison, so a failure there cannot leave later
    // tests in English.
    QCoreApplication::removeTranslator(&english);
    // The count 2 is carried into the English sentence, while the entry with only its text stays
    // Polish.
    EXPECT_EQ(inEnglish, (QStringList{QStringLiteral("Error clearing the event history"),
                                      QStringLiteral("Remotes programmed: 2 "), QStringLiteral("Zapisano")}));
}

}  // namespace
}  // namespace velmora
