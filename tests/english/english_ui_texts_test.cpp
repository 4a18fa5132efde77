// Pages 7 and 8, the teaching wait window and the Archiwum window: each text below is shown in
// English with the English translation installed, and as written, in Polish, without it.
// VELMORA_ENGLISH_PNG=<folder> also writes these windows, in English, to PNG files there.
#include "archive/archive_store.h"
#include "archive_ui/archive_window.h"
#include "archive_ui/vehicle_form.h"
#include "history/event_names.h"
#include "history/history_page.h"
#include "history/history_texts.h"
#include "remotes/remote_records.h"
#include "remotes/remotes_page.h"
#include "remotes/remotes_texts.h"
#include "remotes/restored_records.h"
#include "remotes/teaching_wait_window.h"
#include "support/fake_dialogs.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTranslator>

#include <functional>
#include <memory>
#include <vector>

namespace velmora::testing {
namespace {

// The .qm files of every folder these windows take texts from, the settings table's among them.
void InstallEnglish(std::vector<std::unique_ptr<QTranslator>>& translators)
{
    for (const QString& name : QString::fromLatin1(VELMORA_ENGLISH_TS).split(QLatin1Char(','))) {
        auto translator = std::make_unique<QTranslator>();
        // ASSERT_TRUE leaves only this helper, not its caller. The failure is still recorded as
        // fatal, and that is what keeps GoogleTest from running the test body.
        ASSERT_TRUE(translator->load(name, QStringLiteral(VELMORA_TEST_QM_DIR))) << name.toStdString();
        ASSERT_TRUE(QCoreApplication::installTranslator(translator.get()));
        // The caller's vector becomes the owner; the application holds a plain pointer that the
        // move does not change.
        translators.push_back(std::move(translator));
    }
}

class EnglishUi : public ::testing::Test {
protected:
    // Nothing may be added after this call that counts on every translator being installed, since
    // the helper can return early.
    void SetUp() override { InstallEnglish(translators_); }
    void TearDown() override
    {
        // Taken out before the fixture's vector destroys them, so that PolishUi in the same
        // executable finds no English left.
        for (const auto& translator : translators_)
            QCoreApplication::removeTranslator(translator.get());
    }

private:
    std::vector<std::unique_ptr<QTranslator>> translators_;
};

// Gives null when no descendant has this class and name; Title(), Text() and LabelOf() turn that
// into a readable text.
template <typename T>
T* Child(const QWidget& parent, const char* name)
{
    return parent.findChild<T*>(QString::fromLatin1(name));
}

// Kept apart from Text() because a group box has title() where labels and buttons have text().
QString Title(const QWidget& parent, const char* name)
{
    const auto* box = Child<QGroupBox>(parent, name);
    return box ? box->title() : QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
}

template <typename T>
QString Text(const QWidget& parent, const char* name)
{
    // A missing widget becomes "<no Label1>" or the like, so the case fails with the name in its
    // message and the other cases still run.
    const T* widget = Child<T>(parent, name);
    return widget ? widget->text() : QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
}

// The label a form row or a grid gives the field of this name.
QString LabelOf(const QWidget& parent, const char* field)
{
    // Looked up as a plain QWidget, so a field of any class will do.
    const QWidget* edit = Child<QWidget>(parent, field);
    for (const QLabel* label : parent.findChildren<QLabel*>()) {
        // The test of edit matters: a label without a buddy returns null, and a missing field is
        // null too, so without it the first such label would pass as the field's own.
        if (edit && label->buddy() == edit)
            return label->text();
    }
    return QStringLiteral("<no label of %1>").arg(QString::fromLatin1(field));
}

// 0x0A1B2C3: made 27.10.2006, serial number 0707; counter 4711.
constexpr std::uint32_t kSerial = 0x0A1B2C3;
constexpr std::uint32_t kCounter = 4711;

// The names are stored in Polish, as EventNames() gives them, and the page translates them when it
// shows a row. Mask 0x03 is ignition and door switch 1; 0x0C is door switch 2 and auxiliary
// sensor.
std::vector<EventRow> SampleEvents()
{
    return {{1, "08:05   07.02.2009", EventNames(0x03), 168}, {2, "23:55   28.12.2008", EventNames(0x0C), 172}};
}

// Gives every slot of both lists its number, then overwrites remotes 1 and 2 and token 1 with
// described records, so the page gets filled and empty rows together.
RecordRows SampleRecords()
{
    RecordRows rows;
    // Slots count from 1 and the arrays from 0: slot 1 goes to index 0.
    for (int k = 1; k <= kRecordSlots; ++k) {
        rows.remotes[static_cast<std::size_t>(k - 1)] = RowPrefix(k);
        rows.tokens[static_cast<std::size_t>(k - 1)] = RowPrefix(k);
    }
    rows.remotes[0] = RowPrefix(1) + DescribeRecord(kSerial, kCounter);
    rows.remotes[1] = RowPrefix(2) + DescribeRecord(0x0FFFF888, 0xFFFF);
    // With the counter at 0 the row is expected to end after the serial number, while remote 1
    // with 4711 also shows "Transmission no.: 4711".
    rows.tokens[0] = RowPrefix(1) + DescribeRecord(kSerial, 0);
    return rows;
}

// Makes the window without a database: the function that should open the store sets an error and
// returns null. The titles, labels and station name checked here have to be there even so. The
// last function reports that there is no unit image.
std::unique_ptr<ArchiveWindow> NewArchiveWindow(FakeDialogs& dialogs)
{
    return std::make_unique<ArchiveWindow>(
        [](QString* error) {
            *error = QStringLiteral("test");
            return std::unique_ptr<archive::Store>();
        },
        dialogs, QStringLiteral("Warsztat-1"), [] { return std::optional<UnitImage>(); });
}

// The windows every case reads from, made after the language is installed, as the program does.
struct Windows {
    // Must stay above archive: members are initialised in the order they are declared, and
    // archive's initialiser already uses the dialogs. They are also destroyed after it.
    FakeDialogs dialogs;
    HistoryPage history;
    RemotesPage remotes;
    TProgramowaniePilotToken wait;
    VehicleForm vehicle;
    std::unique_ptr<ArchiveWindow> archive = NewArchiveWindow(dialogs);

    // Puts sample data into the pages and the wait window, so that the cases find rows, a prompt
    // and a countdown to read.
    Windows()
    {
        history.appendEvents(SampleEvents());
        remotes.showRecords(SampleRecords());
        wait.setCaption(remotes_texts::TeachRemotesCaption());
        const QString prompt = remotes_texts::TeachRemotesPrompt();
        // The prompt and the count share one label, parted by a line break. arg(1) fills the
        // placeholder, giving "Remotes programmed: 1" on the second line, and 7 gives "7 seconds
        // left."
        wait.setTexts(prompt + QLatin1Char('\n') + remotes_texts::RemotesWindowCount().arg(1),
                      remotes_texts::SecondsLeftText(7));
    }
};

// One case serves both languages: shown gets the windows as an argument, so it can be run once on
// windows made in English and once on windows made in Polish.
struct Case {
    const char* what;
    std::function<QString(const Windows&)> shown;
    QString english;
    QString polish;
};

// Built once and shared by both language tests. That works because the entries hold only literals
// and functions; a translated text stored here would keep the language of whichever test ran
// first.
const std::vector<Case>& Cases()
{
    // Mask 0x0F sets all four bits, 0x01 to 0x08, so the first case covers each event name. The
    // countdown is tried with 1, 3 and 7 because Polish has a form for each (sekunda, sekundy,
    // sekund), where English has two.
    static const std::vector<Case> cases = {
        {"event names", [](const Windows&) { return EventNamesText(EventNames(0x0F)); },
         QStringLiteral("ignition, door switch 1, door switch 2, auxiliary sensor"),
         QStringLiteral("stacyjka, krańcówka 1, krańcówka 2, czujnik dodatkowy")},
        {"page 8 time column", [](const Windows& w) { return w.history.list()->horizontalHeaderItem(1)->text(); },
         QStringLiteral("Approximate time"), QStringLiteral("Przybliżony czas")},
        {"page 8 event column", [](const Windows& w) { return w.history.list()->horizontalHeaderItem(2)->text(); },
         QStringLiteral("Event type"), QStringLiteral("Rodzaj zdarzenia")},
        {"page 8 event row", [](const Windows& w) { return w.history.list()->item(1, 2)->text(); },
         QStringLiteral("door switch 2, auxiliary sensor"), QStringLiteral("krańcówka 2, czujnik dodatkowy")},
        {"history cleared", [](const Windows&) { return history_texts::Cleared(); },
         QStringLiteral("Event history cleared"), QStringLiteral("Skasowano historię zdarzeń")},
        {"page 7 remotes box", [](const Windows& w) { return Title(w.remotes, "GroupBox6"); },
         QStringLiteral("Remote programming"), QStringLiteral("Programowanie pilotów")},
        {"page 7 remote row", [](const Windows& w) { return w.remotes.row(RecordKind::Remote, 1)->text(); },
         QStringLiteral("1. Production date: 2006.10.27  Serial number: 0707   Transmission no.: 4711"),
         QStringLiteral("1. Data produkcji: 2006.10.27  Numer seryjny: 0707   Numer emisji: 4711")},
        {"page 7 token row", [](const Windows& w) { return w.remotes.row(RecordKind::Token, 1)->text(); },
         QStringLiteral("1. Production date: 2006.10.27  Serial number: 0707"),
         QStringLiteral("1. Data produkcji: 2006.10.27  Numer seryjny: 0707")},
        {"page 7 scenario", [](const Windows& w) { return Text<QRadioButton>(w.remotes, "RAG_PilotScenariusz_1"); },
         QStringLiteral("second button scenario"), QStringLiteral("drugi scenariusz klawiszy")},
        {"page 7 teach button", [](const Windows& w) { return Text<QPushButton>(w.remotes, "BITBTN_ZapisPilot"); },
         QStringLiteral("&A Erase/Program"), QStringLiteral("&A Kasowanie/Programowanie")},
        {"remotes erased", [](const Windows&) { return remotes_texts::RemotesErased(); },
         QStringLiteral("Remotes erased"), QStringLiteral("Skasowano piloty")},
        {"restore's change", [](const Windows&) {
             // The change is built inside the function, so its line is worded in the language
             // installed at that moment. An empty record before and a filled one after gives "none
             // → 0707"; a second line would show up after a "|".
             RecordsRestore restore;
             restore.changes.push_back({RecordKind::Token, 2, Record{}, Record{kSerial, 0}});
             return restore.changeLines().join(QLatin1Char('|'));
         },
         QStringLiteral("Token 2: none → 0707"), QStringLiteral("Token 2: brak → 0707")},
        {"teaching window title", [](const Windows& w) { return w.wait.windowTitle(); },
         QStringLiteral("Remote programming"), QStringLiteral("Programowanie pilotów")},
        {"teaching window prompt", [](const Windows& w) { return Text<QLabel>(w.wait, "Label1"); },
         QStringLiteral("Waiting for a remote not yet programmed ...\nRemotes programmed: 1"),
         QStringLiteral("Czekanie na niezaprogramowanego pilota ...\nIlość zaprogramowanych pilotów: 1")},
        {"teaching window countdown", [](const Windows& w) { return Text<QLabel>(w.wait, "Label2"); },
         QStringLiteral("7 seconds left."), QStringLiteral("Pozostało 7 sekund.")},
        {"countdown's last second", [](const Windows&) { return remotes_texts::SecondsLeftText(1); },
         QStringLiteral("1 second left."), QStringLiteral("Pozostała 1 sekunda.")},
        {"countdown of a few", [](const Windows&) { return remotes_texts::SecondsLeftText(3); },
         QStringLiteral("3 seconds left."), QStringLiteral("Pozostały 3 sekundy.")},
        {"teaching window button", [](const Windows& w) { return Text<QPushButton>(w.wait, "BitBtn1"); },
         QStringLiteral("&Abort"), QStringLiteral("P&rzerwij")},
        {"archive window title", [](const Windows& w) { return w.archive->windowTitle(); }, QStringLiteral("Archive"),
         QStringLiteral("Archiwum")},
        {"archive station", [](const Windows& w) { return Text<QLabel>(*w.archive, "LAB_Stanowisko"); },
         QStringLiteral("Station: Warsztat-1"), QStringLiteral("Stanowisko: Warsztat-1")},
        {"search form", [](const Windows& w) { return Title(*w.archive, "GB_Wyszukiwanie"); }, QStringLiteral("Search"),
         QStringLiteral("Wyszukiwanie")},
        {"search form label", [](const Windows& w) { return LabelOf(*w.archive, "ED_SzukajNumerSeryjny"); },
         QStringLiteral("Remote/&token no.:"), QStringLiteral("Nr &pilota/tokenu:")},
        {"vehicle form label", [](const Windows& w) {
             // This label is found through the form layout, by the row its field stands in, and
             // not through a buddy as in LabelOf().
             const auto* form = w.vehicle.findChild<QFormLayout*>();
             const QWidget* label = form ? form->labelForField(Child<QLineEdit>(w.vehicle, "ED_MarkaModel")) : nullptr;
             // qobject_cast gives null for a null pointer as well as for another class, so both
             // end in "<no label>".
             const auto* text = qobject_cast<const QLabel*>(label);
             return text ? text->text() : QStringLiteral("<no label>");
         },
         QStringLiteral("Make and model:"), QStringLiteral("Marka i model:")},
        {"vehicle form button", [](const Windows& w) { return Text<QPushButton>(w.vehicle, "B_UsunDaneOsobowe"); },
         QStringLiteral("&Remove personal data"), QStringLiteral("&Usuń dane osobowe")},
    };
    return cases;
}

// Saves a picture of one window for a person to look at; it compares nothing with an earlier
// picture.
void Grab(QWidget& widget, const QSize& size, const QString& name)
{
    const QString folder = qEnvironmentVariable("VELMORA_ENGLISH_PNG");
    // Leaves before the widget is resized or shown, so a run without the variable opens no window.
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    // A default QSize() is not valid, so passing one keeps the window's own size, as for the
    // teaching window.
    if (size.isValid())
        widget.resize(size);
    widget.show();
    // Lets the pending show, resize and layout events run, so that the picture has the final
    // layout.
    QCoreApplication::processEvents();
    // save() takes the PNG format from the file's suffix and returns false if the file cannot be
    // written, which then fails the test.
    EXPECT_TRUE(widget.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"))) << name.toStdString();
}

TEST_F(EnglishUi, PagesSevenAndEightTheTeachingWindowAndTheArchiveAreInEnglish)
{
    // Made after SetUp(), so the constructors and the sample rows already get English texts.
    Windows w;
    // The texts are read before Grab() shows or resizes anything, so the result is the same with
    // and without the picture folder.
    for (const Case& c : Cases())
        EXPECT_EQ(c.shown(w), c.english) << c.what;
    // Page 8's size in the main window: 742 wide with the programming pages' frame.
    Grab(w.history, QSize(760, 440), QStringLiteral("page8-en"));
    Grab(w.remotes, QSize(760, 440), QStringLiteral("page7-en"));
    Grab(w.wait, QSize(), QStringLiteral("teaching-en"));
    Grab(*w.archive, QSize(1000, 700), QStringLiteral("archive-en"));
}

TEST(PolishUi, PagesSevenAndEightTheTeachingWindowAndTheArchiveAreInPolishWithoutTranslation)
{
    // A plain TEST, without the fixture, so no translator is installed and the source texts come
    // through.
    Windows w;
    // The same cases as in English, compared with the other column: a changed Polish source text
    // fails here even if its translation is right.
    for (const Case& c : Cases())
        EXPECT_EQ(c.shown(w), c.polish) << c.what;
}

TEST_F(EnglishUi, EventNamesKeptAsDataStayPolish)
{
    // The command line's JSON and CSV carry the names as data, the same in every language.
    EXPECT_EQ(EventNames(0x05), "stacyjka, krańcówka 2");
    // The first sample event has mask 0x03, which is 0x01 + 0x02: ignition and door switch 1.
    EXPECT_EQ(SampleEvents()[0].names, "stacyjka, krańcówka 1");
    // An event with no names gives an empty text, not a word for "none".
    EXPECT_EQ(EventNamesText(""), QString());
}

}  // namespace
}  // namespace velmora::testing
