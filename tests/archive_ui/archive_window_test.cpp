/*
 * Drives the archive window as a user would, by filling its fields and clicking its buttons, and
 * checks what it shows, signals and stores. The fixture fills a SQLite file, closes it, and hands
 * the window three things to work with: an opener for that file, a fake for the dialogs, and a
 * callback that reads the fixture's own connected unit. Widgets are found by their object names,
 * so renaming one in the window breaks these tests. Searches and saves are answered later, so a
 * test has to call Settle, directly or through a helper, before it looks at their results. Dialog
 * answers are queued before the click that asks for them.
 */
#include "archive_ui/archive_window.h"

#include "archive/archive_store.h"
#include "archive_sample.h"
#include "archive_ui/entry_texts.h"
#include "settings/settings_file.h"
#include "support/fake_dialogs.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <functional>
#include <map>
#include <tuple>

namespace velmora {
namespace {

using testing::FakeDialogs;

// The window's requests run off its thread: this waits (handling events, as the window's own
// loop would) until it has shown every answer.
void Settle(ArchiveWindow& window)
{
    // The window is asked again after every round of events, and twenty seconds are the most a
    // lost answer can cost.
    QDeadlineTimer deadline(20000);
    while (window.busy() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    // This ends only Settle itself, not the test that called it; the test goes on with whatever
    // the window shows.
    ASSERT_FALSE(window.busy()) << "the archive did not answer";
}

// The window against a real SQLite archive in a temporary folder, filled with the sample
// workshop's entries through the store.
class ArchiveWindowTest : public ::testing::Test {
protected:
    // Every test starts from a window that has already listed the whole sample archive. A failed
    // ASSERT here keeps the test body from running, so the bodies may rely on the window being
    // there.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        location.kind = archive::Location::Kind::Sqlite;
        location.target = dir.filePath(QStringLiteral("archiwum.sqlite"));
        std::unique_ptr<archive::Store> store = openStore();
        ASSERT_TRUE(store);
        QString error;
        ASSERT_TRUE(testing::FillSampleArchive(*store, sample, &error)) << error.toStdString();
        // Closes the fixture's store first, so that the window works on the file through a store
        // of its own.
        store.reset();

        // Both callbacks read the fixture's members at the time they are called. A test can
        // therefore change the unit after the window is built.
        window = std::make_unique<ArchiveWindow>(
            [this](QString* error) {
                QStringList warnings;
                return archive::Store::open(location, &warnings, error);
            },
            dialogs, QStringLiteral("Warsztat-1"), [this] { return unit; });
        window->search();
        Settle(*window);
    }

    // Opens a second way into the same file, for adding entries or reading back what the window
    // saved. It uses EXPECT because ASSERT cannot be used in a function that returns a value, so
    // the caller has to check for null.
    std::unique_ptr<archive::Store> openStore()
    {
        QStringList warnings;
        QString error;
        auto store = archive::Store::open(location, &warnings, &error);
        EXPECT_TRUE(store) << error.toStdString();
        return store;
    }

    // Finds a widget of the window by type and object name. A missing one is reported with its
    // name, but null is still returned, and a caller that uses it directly will crash after that
    // message.
    template <typename T>
    T* child(const char* name) const
    {
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    QTreeWidget* list() const { return child<QTreeWidget>("LV_Wpisy"); }

    // The uids of the entries the list shows, top to bottom.
    std::vector<QString> shownUids() const
    {
        // Waiting here lets a test click a search button and compare the result at once.
        Settle(*window);
        std::vector<QString> uids;
        for (const archive::Entry& e : window->entries())
            uids.push_back(e.uid);
        // The uids come from the window's entries and not from the rows, so the row count is
        // compared too; otherwise a list that was not refilled would pass.
        EXPECT_EQ(list()->topLevelItemCount(), static_cast<int>(uids.size()));
        return uids;
    }

    // Turns sample indexes into uids in the order given. The sample runs from oldest to newest, so
    // a full list is written {4, 3, 2, 1, 0}.
    std::vector<QString> uidsOf(std::initializer_list<int> sampleIndexes) const
    {
        std::vector<QString> uids;
        for (int i : sampleIndexes)
            uids.push_back(sample.entries.at(static_cast<std::size_t>(i)).uid);
        return uids;
    }

    // Selects the rows of these sample entries, the first one current.
    void select(std::initializer_list<int> sampleIndexes)
    {
        // Starts from an empty selection, so rows chosen by an earlier call do not count in this
        // one.
        list()->clearSelection();
        bool first = true;
        for (int i : sampleIndexes) {
            const QString uid = sample.entries.at(static_cast<std::size_t>(i)).uid;
            const auto& shown = window->entries();
            // An entry's place in entries() is also its row in the list. Looking it up by uid
            // keeps the sample indexes valid when the list is narrowed or has gained an entry.
            const auto at = std::find_if(shown.begin(), shown.end(), [&](const auto& e) { return e.uid == uid; });
            ASSERT_NE(at, shown.end());
            QTreeWidgetItem* item = list()->topLevelItem(static_cast<int>(at - shown.begin()));
            // Only the first row is made current; doing it for the later ones would move the
            // current row away from it. They are merely added to the selection.
            if (first)
                list()->setCurrentItem(item);
            item->setSelected(true);
            first = false;
        }
        // Whatever the window asks the archive about the chosen entry has to be answered before
        // its page can be checked.
        Settle(*window);
    }

    // Members are destroyed in reverse order, so the window goes first, while the unit, dialogs
    // and location its callbacks use still exist, and the folder with the archive goes last. Keep
    // the folder first and the window last.
    QTemporaryDir dir;
    archive::Location location;
    testing::SampleArchive sample;
    FakeDialogs dialogs;
    // Empty means that no unit is connected. Changing it tells the window nothing, so a test calls
    // unitChanged() afterwards.
    std::optional<UnitImage> unit;
    std::unique_ptr<ArchiveWindow> window;
};

// Checks the row order and then the columns of two rows: a failed write without a registration and
// a successful one with it.
TEST_F(ArchiveWindowTest, ListsEveryEntryNewestFirstWithItsColumns)
{
    EXPECT_EQ(shownUids(), uidsOf({4, 3, 2, 1, 0}));
    // With five entries, row and sample index add up to four: row 0 is entry 4, and row 3 below is
    // entry 1.
    const QTreeWidgetItem* failed = list()->topLevelItem(0);
    EXPECT_EQ(failed->text(1), QStringLiteral("Stanowisko Piotra"));
    EXPECT_EQ(failed->text(2), QStringLiteral("Zapis"));
    EXPECT_EQ(failed->text(3), QStringLiteral("Błąd zapisu do urządzenia"));
    EXPECT_EQ(failed->text(4), QStringLiteral("V1.61"));
    EXPECT_EQ(failed->text(5), QString());
    const QTreeWidgetItem* write = list()->topLevelItem(3);
    // The entry's time is made in UTC and shown in local time. Converting the expected value the
    // same way lets the test pass in any time zone.
    EXPECT_EQ(write->text(0), testing::Noon(2026, 3, 12).toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
    EXPECT_EQ(write->text(2), QStringLiteral("Zapis"));
    EXPECT_EQ(write->text(5), QStringLiteral("WX 12345"));
    EXPECT_EQ(child<QLabel>("LAB_Stanowisko")->text(), QStringLiteral("Stanowisko: Warsztat-1"));
}

// Two controls sharing an Alt key would make the key only move between them, so each letter may
// have one owner.
TEST_F(ArchiveWindowTest, EveryAltKeyOfTheWindowLeadsToOneControl)
{
    std::map<QChar, QStringList> owners;
    // Files a control under the letter after the first ampersand in its text, in lower case, since
    // Alt ignores case. For example, "&Szukaj" goes under "s". A text without an ampersand, or
    // with one at its very end, adds nothing.
    auto collect = [&](const QString& text, const QString& owner) {
        const auto at = text.indexOf(QLatin1Char('&'));
        if (at >= 0 && at + 1 < text.size())
            owners[text.at(at + 1).toLower()] << owner;
    };
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        collect(button->text(), button->objectName());
    // A label's Alt key leads to its buddy, so the buddy is named as the owner. A label without a
    // buddy takes no part.
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->buddy())
            collect(label->text(), label->buddy()->objectName());
    }
    // Guards against passing for want of anything to compare, which would happen if no texts were
    // collected.
    EXPECT_GE(owners.size(), 10u);
    for (const auto& [key, controls] : owners)
        EXPECT_EQ(controls.size(), 1) << "Alt+" << QString(key).toStdString() << ": " << controls.join(u' ').toStdString();
}

// Tries one field at a time against the sample. The cases show that part of a value is enough and
// that case does not matter: "wx 123" finds the vehicle registered as WX 12345.
TEST_F(ArchiveWindowTest, EachSearchFieldNarrowsTheList)
{
    struct Case {
        const char* field;
        QString text;
        std::vector<int> found;  // sample entries, newest first
    };
    const Case cases[] = {
        {"ED_SzukajRejestracja", QStringLiteral("wx 123"), {2, 1, 0}},
        {"ED_SzukajRejestracja", QStringLiteral("KR 7781A"), {3}},
        {"ED_SzukajVin", QStringLiteral("l0123456"), {3}},
        {"ED_SzukajWlasciciel", QStringLiteral("kowalski"), {2, 1, 0}},
        {"ED_SzukajNotatka", QStringLiteral("FLOTOWY"), {3}},
        {"ED_SzukajNumerSeryjny", QString::number(testing::kTokenKr.serialWord), {3}},
        {"ED_SzukajNumerSeryjny", QString::number(testing::kRemotePo.serialWord), {4}},
        {"ED_SzukajNumerSeryjny", QStringLiteral("2620"), {2, 1, 0}},
        {"ED_SzukajRejestracja", QStringLiteral("GD 0000"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.text.toStdString());
        // Empties every search field, so the previous case's text cannot narrow this one. The
        // pattern leaves out the vehicle page's fields, whose names lack "Szukaj".
        for (QLineEdit* edit : window->findChildren<QLineEdit*>(QRegularExpression(QStringLiteral("^ED_Szukaj"))))
            edit->clear();
        QLineEdit* edit = child<QLineEdit>(c.field);
        edit->setText(c.text);
        // Enter in the field searches, as "Szukaj" does.
        QMetaObject::invokeMethod(edit, "returnPressed");
        std::vector<QString> expected;
        for (int i : c.found)
            expected.push_back(sample.entries.at(static_cast<std::size_t>(i)).uid);
        EXPECT_EQ(shownUids(), expected);
        // A search that finds nothing has to say so, not just leave an empty list.
        if (c.found.empty()) {
            EXPECT_EQ(child<QLabel>("LAB_Status")->text(), QStringLiteral("Nie znaleziono żadnego wpisu."));
        }
    }
}

// Both ends include their own day. Entries 1 and 2 are of 12 March, so they are found with that
// day as the start and also with it as the end.
TEST_F(ArchiveWindowTest, DateRangeNarrowsTheListOnBothEnds)
{
    struct Case {
        QDate from;  // invalid: not set
        QDate to;
        std::vector<QString> found;
    };
    // The third case runs from 11 March to 20 May: it drops entry 0, which is earlier, and entry
    // 4, which is of 1 July. The last one has the same day at both ends and still finds that day's
    // entry.
    const Case cases[] = {
        {QDate(2026, 3, 12), {}, uidsOf({4, 3, 2, 1})},
        {{}, QDate(2026, 3, 12), uidsOf({2, 1, 0})},
        {QDate(2026, 3, 11), QDate(2026, 5, 20), uidsOf({3, 2, 1})},
        {QDate(2026, 7, 1), QDate(2026, 7, 1), uidsOf({4})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from.toString().toStdString() + " .. " + c.to.toString().toStdString());
        // An unticked bound must have no effect even though its field keeps a date. In the second
        // case the start still holds 12 March from the first, yet the earlier entry 0 has to be
        // found.
        child<QCheckBox>("CKB_SzukajOd")->setChecked(c.from.isValid());
        child<QCheckBox>("CKB_SzukajDo")->setChecked(c.to.isValid());
        if (c.from.isValid())
            child<QDateEdit>("DTP_SzukajOd")->setDate(c.from);
        if (c.to.isValid())
            child<QDateEdit>("DTP_SzukajDo")->setDate(c.to);
        // Enter in the date just set searches, as "Szukaj" does.
        QTest::keyClick(child<QDateEdit>(c.to.isValid() ? "DTP_SzukajDo" : "DTP_SzukajOd"), Qt::Key_Return);
        EXPECT_EQ(shownUids(), c.found);
    }
}

// Input that makes no sense is refused with a message, and the full list from SetUp stays as it
// was.
TEST_F(ArchiveWindowTest, AFieldThatCannotBeReadIsSaidAndTheListStays)
{
    struct Case {
        const char* field;
        QString text;
        QString said;
    };
    // The first text has a letter in it. The second is all digits but too large to be accepted,
    // and gets the same message.
    const Case cases[] = {
        {"ED_SzukajNumerSeryjny", QStringLiteral("12a"),
         QStringLiteral("Numer pilota lub tokenu to liczba, np. 0123.")},
        {"ED_SzukajNumerSeryjny", QStringLiteral("99999999999"),
         QStringLiteral("Numer pilota lub tokenu to liczba, np. 0123.")},
    };
    for (const Case& c : cases) {
        child<QLineEdit>(c.field)->setText(c.text);
        child<QPushButton>("B_Szukaj")->click();
        EXPECT_EQ(child<QLabel>("LAB_Status")->text(), c.said);
        EXPECT_EQ(shownUids(), uidsOf({4, 3, 2, 1, 0}));
    }
    // The bad number has to go first, or the search would still have it to complain about instead
    // of the dates.
    child<QLineEdit>("ED_SzukajNumerSeryjny")->clear();
    child<QCheckBox>("CKB_SzukajOd")->setChecked(true);
    child<QDateEdit>("DTP_SzukajOd")->setDate(QDate(2026, 5, 1));
    child<QCheckBox>("CKB_SzukajDo")->setChecked(true);
    // One month before the start date, so no day could lie in the range.
    child<QDateEdit>("DTP_SzukajDo")->setDate(QDate(2026, 4, 1));
    child<QPushButton>("B_Szukaj")->click();
    EXPECT_EQ(child<QLabel>("LAB_Status")->text(), QStringLiteral("Data „do” jest wcześniejsza niż data „od”."));
    EXPECT_EQ(shownUids(), uidsOf({4, 3, 2, 1, 0}));
}

// A write has memory from before and after and shows the later one. A read has only the memory
// from before and shows that.
TEST_F(ArchiveWindowTest, TheSelectedEntryShowsTheSettingsAndRecordsOfItsMemoryAfterTheOperation)
{
    select({1});
    EXPECT_EQ(child<QLabel>("LAB_Wpis")->text(), EntryCaption(sample.entries[1]));
    const QString settings = child<QPlainTextEdit>("MEMO_Ustawienia")->toPlainText();
    EXPECT_EQ(settings, ImageSettingsText(sample.entries[1].imageAfter, QStringLiteral("V1.61")));
    // The comparison above uses the same text function for its expected value, so a text known in
    // advance is checked as well.
    EXPECT_TRUE(settings.contains(QStringLiteral("Kod wejścia w programowanie przyciskiem: 54321")));
    EXPECT_EQ(child<QPlainTextEdit>("MEMO_PilotyTokeny")->toPlainText(),
              ImageRecordsText(sample.entries[1].imageAfter, QStringLiteral("V1.61")));

    select({3});  // a read: only the memory before
    EXPECT_TRUE(child<QPlainTextEdit>("MEMO_Ustawienia")->toPlainText().contains(
        QStringLiteral("Kod wejścia w programowanie przyciskiem: 11223")));
    EXPECT_TRUE(child<QPlainTextEdit>("MEMO_PilotyTokeny")->toPlainText().contains(
        QStringLiteral("1. Data produkcji: 2007.02.52  Numer seryjny: 1383   Numer emisji: 0515")));
    // The vehicle fields follow the selection too: entry 3 belongs to another vehicle than entry
    // 1.
    EXPECT_EQ(child<QLineEdit>("ED_Rejestracja")->text(), QStringLiteral("KR 7781A"));
    EXPECT_EQ(child<QLineEdit>("ED_Wlasciciel")->text(), QStringLiteral("Anna Nowak"));
}

// Rows move when entries are added, so the selection has to follow the entries and not the row
// numbers.
TEST_F(ArchiveWindowTest, SearchingAgainKeepsTheEntriesShownAndSelectedWhenFoundAgain)
{
    // Entry 2 becomes the current one and entry 0 is selected along with it, in rows 2 and 4.
    select({2, 0});
    // A new entry recorded meanwhile, then the search run again (as the recorder's signal does).
    {
        auto store = openStore();
        ASSERT_TRUE(store);
        // Dated later than the whole sample, so it takes row 0 and pushes every other entry down
        // by one.
        archive::Entry newer = testing::SampleEntry(testing::Noon(2026, 8, 3), archive::Operation::Read,
                                                    QStringLiteral("Warsztat-1"), sample.entries[3].imageBefore, {},
                                                    {testing::kRemoteKr}, {testing::kTokenKr},
                                                    QStringLiteral("Odczytano ustawienia"));
        QString error;
        ASSERT_TRUE(store->add(newer, &error)) << error.toStdString();
    }
    window->search();
    Settle(*window);
    // Stops here if the new entry was not found, since the row numbers below count on it.
    ASSERT_EQ(window->entries().size(), sample.entries.size() + 1);
    QTreeWidgetItem* current = list()->currentItem();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(list()->indexOfTopLevelItem(current), 3);  // entry 2, one row lower than before
    std::vector<int> selectedRows;
    for (QTreeWidgetItem* item : list()->selectedItems())
        selectedRows.push_back(list()->indexOfTopLevelItem(item));
    // The order in which the selected items are returned is not part of the check, so the rows are
    // sorted before comparing.
    std::sort(selectedRows.begin(), selectedRows.end());
    // Entry 2 moved from row 2 to 3 and entry 0 from row 4 to 5.
    EXPECT_EQ(selectedRows, (std::vector<int>{3, 5}));
    EXPECT_EQ(child<QLabel>("LAB_Wpis")->text(),
              QStringLiteral("Zaznaczone dwa wpisy: „Różnice” pokaże, co zmieniło się między nimi."));

    // One that is no longer found leaves the newest entry shown.
    child<QLineEdit>("ED_SzukajRejestracja")->setText(QStringLiteral("KR"));
    // Neither selected entry matches "KR", so nothing of the old selection can be kept.
    window->search();
    Settle(*window);
    EXPECT_EQ(list()->indexOfTopLevelItem(list()->currentItem()), 0);
    EXPECT_EQ(list()->selectedItems().size(), 1);
}

// The direction comes from the entries' times, not from the order in which they were clicked.
TEST_F(ArchiveWindowTest, DifferencesBetweenTwoEntriesRunFromTheOlderToTheNewer)
{
    // Selected newest first: the older one is still the "before".
    select({2, 0});
    QPushButton* button = child<QPushButton>("B_Roznice");
    ASSERT_TRUE(button->isEnabled());
    button->click();
    const QStringList lines = child<QPlainTextEdit>("MEMO_Roznice")->toPlainText().split(QLatin1Char('\n'));
    // Two opening lines and three differences; an exact count also catches a difference that
    // should not be there.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Od wpisu ")));
    // Entry 0, the older one, holds the code 12345 and entry 2 holds 54321, so the arrow points
    // from old to new.
    EXPECT_EQ(lines[2], QStringLiteral("Kod wejścia w programowanie przyciskiem: 12345 → 54321"));
    EXPECT_EQ(lines[3], QStringLiteral("Impulsy otwórz, A1: 800 ms → 1000 ms"));
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("Pilot 2: brak → Data produkcji: 2006.06.19")));
}

// With one entry selected the other side of the comparison is the connected unit, so the buttons
// follow whether there is one.
TEST_F(ArchiveWindowTest, DifferencesToTheConnectedUnitSayWhatRestoringWouldChangeAndNeedAUnit)
{
    select({1});
    QPushButton* button = child<QPushButton>("B_Roznice");
    // One entry and no unit leave nothing to compare with, and the tooltip names both ways out.
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->toolTip(), QStringLiteral("Zaznacz dwa wpisy albo podłącz centralę, aby zobaczyć różnice."));
    EXPECT_FALSE(child<QPushButton>("B_Przywroc")->isEnabled());

    // This memory differs from entry 1 in the entry code only; the pulse of 1000 ms and the remote
    // are the same.
    unit = UnitImage{testing::UnitMemory(QStringLiteral("12345"), 1000, {testing::kRemoteWx}), QStringLiteral("V1.61")};
    window->unitChanged();
    ASSERT_TRUE(button->isEnabled());
    EXPECT_TRUE(child<QPushButton>("B_Przywroc")->isEnabled());
    button->click();
    const QStringList lines = child<QPlainTextEdit>("MEMO_Roznice")->toPlainText().split(QLatin1Char('\n'));
    // Two opening lines and a single difference. The unit's value stands on the left and the
    // entry's on the right, as restoring would change it.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Od centrali do wpisu ")));
    EXPECT_EQ(lines[2], QStringLiteral("Kod wejścia w programowanie przyciskiem: 12345 → 54321"));

    // Disconnecting has to disable the button again, not only connecting enable it.
    unit.reset();
    window->unitChanged();
    EXPECT_FALSE(button->isEnabled());
}

// The saved file has to match byte for byte what the settings file code makes of the shown memory.
TEST_F(ArchiveWindowTest, SaveAsFileWritesTheExactSettingsFileOfTheShownMemory)
{
    // Entry 1 is saved from its memory after the operation, entry 3, a read, from the one before
    // it.
    for (const int index : {1, 3}) {
        SCOPED_TRACE(index);
        const archive::Entry& entry = sample.entries.at(static_cast<std::size_t>(index));
        select({index});
        const QString path = dir.filePath(QStringLiteral("wpis%1.alm").arg(index));
        // The path is queued before the click, because the window asks for it while handling the
        // click.
        dialogs.saveAnswers.push_back(path);
        child<QPushButton>("B_ZapiszAlm")->click();
        ASSERT_FALSE(dialogs.saveRequests.empty());
        // The window has to ask for the overwrite question, so that an existing file is not
        // replaced silently.
        EXPECT_TRUE(dialogs.saveRequests.back().confirmOverwrite);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), SettingsFileData(testing::ImageFromBytes(ShownImage(entry))));
    }
    // A save that succeeds opens no message box.
    EXPECT_TRUE(dialogs.shown.empty());
}

// The path lies in a folder that does not exist, so the file cannot be created. The system's own
// wording varies, so the text is only required not to be empty.
TEST_F(ArchiveWindowTest, ASaveThatFailsIsShownAsAnErrorBox)
{
    select({1});
    dialogs.saveAnswers.push_back(dir.filePath(QStringLiteral("brak-folderu/wpis.alm")));
    child<QPushButton>("B_ZapiszAlm")->click();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].icon, Dialogs::Icon::Error);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Błąd"));
    EXPECT_FALSE(dialogs.shown[0].text.isEmpty());
}

// The window does not make the report itself: it sends out a signal with the memory and the
// firmware version.
TEST_F(ArchiveWindowTest, ReportAsksForTheReportOfTheShownMemory)
{
    select({2});
    // The spy has to exist before the click, since it records only signals sent after it was made.
    QSignalSpy report(window.get(), &ArchiveWindow::reportRequested);
    child<QPushButton>("B_Raport")->click();
    ASSERT_EQ(report.size(), 1);
    EXPECT_EQ(report[0][0].toByteArray(), sample.entries[2].imageAfter);
    EXPECT_EQ(report[0][1].toString(), QStringLiteral("V1.61"));
}

// The window only asks and passes the answer on: the signal carries the memory, its firmware and
// whether remotes and tokens are included.
TEST_F(ArchiveWindowTest, RestoreAsksWhatToRestoreAndPassesTheExactMemoryAndChoice)
{
    // Restoring needs a connected unit; without one the button is disabled and the clicks below
    // would do nothing.
    unit = UnitImage{testing::UnitMemory(QStringLiteral("12345"), 800), QStringLiteral("V1.61")};
    window->unitChanged();
    struct Case {
        int entry;
        QString answer;
        std::optional<bool> withRecords;  // nothing: no request
    };
    // Both kinds of restore are tried, then a cancel. Entry 3 has only the memory from before its
    // read, so that is what has to be passed on.
    const Case cases[] = {
        {1, QStringLiteral("Tylko ustawienia"), false},
        {2, QStringLiteral("Ustawienia oraz piloty i tokeny"), true},
        {3, QStringLiteral("Ustawienia oraz piloty i tokeny"), true},
        {2, QStringLiteral("Anuluj"), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.toStdString());
        select({c.entry});
        // A new spy for each case starts from zero, so the counts below belong to this click
        // alone.
        QSignalSpy restore(window.get(), &ArchiveWindow::restoreRequested);
        dialogs.askAnswers.push_back(c.answer);
        child<QPushButton>("B_Przywroc")->click();
        ASSERT_FALSE(dialogs.asked.empty());
        // The cancelling answer comes last among those offered.
        EXPECT_EQ(dialogs.asked.back().answers.last(), QStringLiteral("Anuluj"));
        EXPECT_EQ(dialogs.asked.back().answered, c.answer);
        // After a cancel there must be no signal, and so no arguments to look at below.
        if (!c.withRecords) {
            EXPECT_EQ(restore.size(), 0);
            continue;
        }
        ASSERT_EQ(restore.size(), 1);
        EXPECT_EQ(restore[0][0].toByteArray(), ShownImage(sample.entries.at(static_cast<std::size_t>(c.entry))));
        EXPECT_EQ(restore[0][1].toString(), sample.entries.at(static_cast<std::size_t>(c.entry)).firmware);
        EXPECT_EQ(restore[0][2].toBool(), *c.withRecords);
    }
}

// Entry 4 belongs to an installation that has no vehicle yet: its fields are empty but can be
// filled in.
TEST_F(ArchiveWindowTest, SavedVehicleIsKeptForItsInstallationAndShownInTheList)
{
    select({4});
    ASSERT_TRUE(child<QLineEdit>("ED_Rejestracja")->isEnabled());
    EXPECT_EQ(child<QLineEdit>("ED_Rejestracja")->text(), QString());
    child<QLineEdit>("ED_Rejestracja")->setText(QStringLiteral("PO 4E221"));
    child<QLineEdit>("ED_Vin")->setText(QStringLiteral("WF0XXXGCDX1234567"));
    child<QLineEdit>("ED_MarkaModel")->setText(QStringLiteral("Ford Focus"));
    child<QLineEdit>("ED_Wlasciciel")->setText(QStringLiteral("Zofia Wiśniewska"));
    child<QLineEdit>("ED_Telefon")->setText(QStringLiteral("+48 600 700 800"));
    child<QPlainTextEdit>("MEMO_Notatka")->setPlainText(QStringLiteral("Moduł za schowkiem"));
    child<QPushButton>("B_ZapiszPojazd")->click();
    // The save has to be finished before the file is read through another store.
    Settle(*window);

    const archive::Vehicle expected{QStringLiteral("PO 4E221"),         QStringLiteral("WF0XXXGCDX1234567"),
                                    QStringLiteral("Ford Focus"),       QStringLiteral("Zofia Wiśniewska"),
                                    QStringLiteral("+48 600 700 800"), QStringLiteral("Moduł za schowkiem")};
    // Reading the archive through a store of its own proves that the data reached the file and not
    // just the window.
    auto store = openStore();
    ASSERT_TRUE(store);
    QString error;
    const auto installation = store->installation(sample.unknownInstallation(), &error);
    ASSERT_TRUE(installation) << error.toStdString();
    const archive::Vehicle& saved = installation->vehicle;
    // Ties the six fields together so that one comparison covers them all, in the same order on
    // both sides.
    EXPECT_EQ(std::tie(saved.registration, saved.vin, saved.makeModel, saved.ownerName, saved.ownerPhone, saved.note),
              std::tie(expected.registration, expected.vin, expected.makeModel, expected.ownerName,
                       expected.ownerPhone, expected.note));
    // The row shows the new registration although the test has not searched again.
    EXPECT_EQ(list()->topLevelItem(0)->text(5), QStringLiteral("PO 4E221"));

    // Found by it from now on.
    child<QLineEdit>("ED_SzukajWlasciciel")->setText(QStringLiteral("wiśniewska"));
    child<QPushButton>("B_Szukaj")->click();
    EXPECT_EQ(shownUids(), uidsOf({4}));
}

// Goes through a refusal and then a consent, and checks the fields, the list, the archive and the
// search after it.
TEST_F(ArchiveWindowTest, PersonalDataAreRemovedOnlyAfterAWarningThatItCannotBeUndoneAndTheEntriesStay)
{
    select({1});
    // Declined: nothing changes.
    child<QPushButton>("B_UsunDaneOsobowe")->click();
    // No answer was queued for this click, and the owner checked below is still there.
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].icon, Dialogs::Icon::Warning);
    EXPECT_TRUE(dialogs.asked[0].text.contains(QStringLiteral("Tego nie można cofnąć.")));
    EXPECT_EQ(dialogs.asked[0].answers.last(), QStringLiteral("Anuluj"));
    EXPECT_EQ(child<QLineEdit>("ED_Wlasciciel")->text(), QStringLiteral("Jan Kowalski"));

    dialogs.askAnswers.push_back(QStringLiteral("Usuń"));
    child<QPushButton>("B_UsunDaneOsobowe")->click();
    Settle(*window);
    for (const char* field : {"ED_Rejestracja", "ED_Vin", "ED_Wlasciciel", "ED_Telefon"})
        EXPECT_EQ(child<QLineEdit>(field)->text(), QString()) << field;
    EXPECT_EQ(child<QPlainTextEdit>("MEMO_Notatka")->toPlainText(), QString());
    // Entries 2, 1 and 0 share one installation, so removing its data through entry 1 clears the
    // registration in all three rows.
    for (int row : {2, 3, 4})
        EXPECT_EQ(list()->topLevelItem(row)->text(5), QString()) << row;
    // Entry 3 is of another installation and keeps its registration.
    EXPECT_EQ(list()->topLevelItem(1)->text(5), QStringLiteral("KR 7781A"));

    auto store = openStore();
    ASSERT_TRUE(store);
    QString error;
    const auto wx = store->installation(sample.wxInstallation(), &error);
    ASSERT_TRUE(wx) << error.toStdString();
    // The archive also remembers that the data were removed, which empty fields alone would not
    // tell.
    EXPECT_TRUE(wx->personalDataRemoved);
    EXPECT_EQ(wx->vehicle.registration, QString());
    EXPECT_EQ(wx->vehicle.ownerName, QString());
    EXPECT_EQ(wx->vehicle.ownerPhone, QString());
    EXPECT_EQ(wx->vehicle.vin, QString());
    EXPECT_EQ(wx->vehicle.note, QString());
    // The technical entries stay, and can no longer be found by the removed data.
    EXPECT_EQ(store->find(archive::Query(), &error).size(), sample.entries.size());
    // The owner's name found these three entries before, in the search test, and now has to find
    // none.
    child<QLineEdit>("ED_SzukajWlasciciel")->setText(QStringLiteral("kowalski"));
    child<QPushButton>("B_Szukaj")->click();
    EXPECT_EQ(shownUids(), std::vector<QString>());
}

// An installation is told by its remotes and tokens. An entry with neither has nowhere to keep a
// vehicle, so the whole page is closed to input.
TEST_F(ArchiveWindowTest, AnEntryOfAUnitWithoutRemotesHasNoVehicleToEnter)
{
    archive::Entry blank =
        testing::SampleEntry(testing::Noon(2026, 9, 1), archive::Operation::ConnectRead, QStringLiteral("Warsztat-1"),
                             testing::UnitMemory(QStringLiteral("12345"), 800), {}, {}, {},
                             QStringLiteral("Odczytano ustawienia"));
    {
        auto store = openStore();
        ASSERT_TRUE(store);
        QString error;
        ASSERT_TRUE(store->add(blank, &error)) << error.toStdString();
        // Zero stands for no installation; the rest of the test rests on it.
        ASSERT_EQ(blank.installation, 0);
    }
    window->search();
    Settle(*window);
    ASSERT_EQ(window->entries().front().uid, blank.uid);
    // An entry with a vehicle is shown first, so the checks below prove that its data are cleared
    // away and not just that the page began empty.
    select({1});
    EXPECT_TRUE(child<QPushButton>("B_ZapiszPojazd")->isEnabled());
    // The new entry is not in the sample, so it is chosen by its row and not through select.
    // Nothing waits after this, so the page has to be right at once.
    list()->setCurrentItem(list()->topLevelItem(0));
    EXPECT_EQ(child<QLabel>("LAB_Instalacja")->text(),
              QStringLiteral("Wpis nie należy do żadnej instalacji: centrala nie miała zaprogramowanych pilotów ani "
                             "tokenów."));
    for (const char* name : {"ED_Rejestracja", "ED_Vin", "ED_MarkaModel", "ED_Wlasciciel", "ED_Telefon"}) {
        EXPECT_FALSE(child<QLineEdit>(name)->isEnabled()) << name;
        EXPECT_EQ(child<QLineEdit>(name)->text(), QString()) << name;
    }
    EXPECT_FALSE(child<QPushButton>("B_ZapiszPojazd")->isEnabled());
    EXPECT_FALSE(child<QPushButton>("B_UsunDaneOsobowe")->isEnabled());
    // Its settings are shown all the same.
    EXPECT_TRUE(child<QPlainTextEdit>("MEMO_Ustawienia")->toPlainText().contains(
        QStringLiteral("Kod wejścia w programowanie przyciskiem: 12345")));
}

// Without an entry shown, the vehicle page says that no entry is chosen, not that one belongs
// to no installation: whether the selection was cleared or the search found nothing.
TEST_F(ArchiveWindowTest, WithoutAnEntryTheVehiclePageSaysNoEntryIsChosen)
{
    const QString noEntry =
        QStringLiteral("Nie wybrano wpisu: zaznacz wpis na liście, aby zobaczyć pojazd jego instalacji.");
    // Each case is a different way to end up without an entry. An ASSERT inside one of these
    // functions leaves only that function, not the test.
    const struct {
        const char* what;
        std::function<void()> leaveNoEntry;
    } cases[] = {
        {"selection cleared", [this] { list()->clearSelection(); }},
        {"nothing found",
         [this] {
             child<QLineEdit>("ED_SzukajRejestracja")->setText(QStringLiteral("NIE-MA-TAKIEJ"));
             child<QPushButton>("B_Szukaj")->click();
             Settle(*window);
             ASSERT_EQ(list()->topLevelItemCount(), 0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The second case leaves a text that finds nothing, so the field is emptied and the full
        // list fetched before every case.
        child<QLineEdit>("ED_SzukajRejestracja")->clear();
        window->search();
        Settle(*window);
        select({2});
        // Makes sure the page really shows a vehicle first; otherwise the empty, disabled fields
        // below would prove nothing.
        ASSERT_TRUE(child<QPushButton>("B_ZapiszPojazd")->isEnabled());
        ASSERT_NE(child<QLineEdit>("ED_Rejestracja")->text(), QString());

        c.leaveNoEntry();
        Settle(*window);
        EXPECT_EQ(child<QLabel>("LAB_Instalacja")->text(), noEntry);
        for (const char* name : {"ED_Rejestracja", "ED_Vin", "ED_MarkaModel", "ED_Wlasciciel", "ED_Telefon"}) {
            EXPECT_FALSE(child<QLineEdit>(name)->isEnabled()) << name;
            EXPECT_EQ(child<QLineEdit>(name)->text(), QString()) << name;
        }
        EXPECT_FALSE(child<QPushButton>("B_ZapiszPojazd")->isEnabled());
        EXPECT_FALSE(child<QPushButton>("B_UsunDaneOsobowe")->isEnabled());
    }
}

// The opener fails with a reason of its own, and the window has to pass it on in its status line.
TEST_F(ArchiveWindowTest, AnArchiveThatCannotBeOpenedIsSaidInTheWindow)
{
    // Declared before the window that is given it, so it is destroyed after it.
    FakeDialogs otherDialogs;
    ArchiveWindow broken([](QString* error) -> std::unique_ptr<archive::Store> {
        *error = QStringLiteral("brak dostępu do pliku");
        return nullptr;
    }, otherDialogs, QStringLiteral("Warsztat-1"), [] { return std::optional<UnitImage>(); });
    broken.search();
    Settle(broken);
    EXPECT_EQ(broken.findChild<QLabel*>(QStringLiteral("LAB_Status"))->text(),
              QStringLiteral("Archiwum jest niedostępne: brak dostępu do pliku"));
    EXPECT_EQ(broken.findChild<QTreeWidget*>(QStringLiteral("LV_Wpisy"))->topLevelItemCount(), 0);
    // The status line is enough: no message box may open for an archive that is unavailable.
    EXPECT_TRUE(otherDialogs.shown.empty());
}

}  // namespace
}  // namespace velmora
