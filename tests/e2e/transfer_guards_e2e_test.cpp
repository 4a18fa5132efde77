// What stops "Zapis" and "Odczyt" before anything is transferred: refused codes and the unit's state.
#include "e2e/programming_pages_fixture.h"

#include "app/unsaved_changes.h"

#include "platform/dialogs.h"

#include <QCheckBox>
#include <QEvent>
#include <QProgressBar>

#include <functional>
#include <string_view>

namespace velmora::testing::pages {
namespace {

// Presses the transfer buttons under conditions that must refuse them, then checks every place
// where a transfer would leave a trace: the commands on the wire, the message boxes, the status
// line, the edited image and the unit's memory. Each test also ends with a transfer that goes
// through, so a button that did nothing at all would not pass.
class TransferGuardsTest : public ProgrammingPagesTest {};

// Counts how often a widget is shown, whether or not its window is on screen.
class ShowCounter : public QObject {
public:
    // The counter only watches the widget and does not own it. Qt drops the filter when the
    // counter is destroyed, so it may live on the stack of a test.
    explicit ShowCounter(QWidget* w) { w->installEventFilter(this); }
    int shows = 0;

protected:
    // Qt sends ShowToParent even while an ancestor is hidden, whereas a Show event would be
    // missing then. Returning false lets the widget handle the event as usual.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ShowToParent)
            ++shows;
        return false;
    }
};

TEST_F(TransferGuardsTest, RefusedCodesStopTheWriteBeforeAnythingIsSent)
{
    connectAndEnter();
    const QString equal = QStringLiteral("Kody muszą być różne od siebie.");
    const QString zeros = QStringLiteral("Kod nie może być równy \"00000\".");
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, QString>> codes;  // over the factory codes
        QString box;
        const char* focus;
    };
    // The focus does not always go to the field a case edits: with ED_KodIAwarja set to 1357 it
    // goes to ED_KodAntykradziez, which already held that value. Two empty codes count as equal
    // and are refused like any other pair.
    const Case cases[] = {
        {"program = anti-hijack", {{"ED_KodKidnaper", QStringLiteral("1234")}}, equal, "ED_KodKidnaper"},
        {"emergency = anti-theft", {{"ED_KodIAwarja", QStringLiteral("1357")}}, equal, "ED_KodAntykradziez"},
        {"two empty codes", {{"ED_KodKidnaper", QString()}, {"ED_KodAntykradziez", QString()}}, equal, "ED_KodKidnaper"},
        {"five zeros", {{"ED_KodIAwarja", QStringLiteral("00000")}}, zeros, "ED_KodIAwarja"},
    };
    auto* progress = child<QProgressBar>("ProgressBar1");
    ShowCounter progressShows(progress);
    auto* pages = child<QTabWidget>("PageControl2");
    const Memory unitBefore = unit->memory();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calmUnit();
        // All four codes are set again for each case, since the previous one left its own behind.
        // These four differ from each other, so only what the case lays over them can cause the
        // refusal.
        child<QLineEdit>("ED_KodIProgram")->setText(QStringLiteral("1234"));
        child<QLineEdit>("ED_KodIAwarja")->setText(QStringLiteral("5678"));
        child<QLineEdit>("ED_KodKidnaper")->setText(QStringLiteral("2468"));
        child<QLineEdit>("ED_KodAntykradziez")->setText(QStringLiteral("1357"));
        for (const auto& [name, text] : c.codes)
            child<QLineEdit>(name)->setText(text);
        // "Zapis" lies outside the pages, so the refusal can come while another page is shown.
        pages->setCurrentIndex(2);
        // A marker text: a refusal because of the codes must leave the status line alone, unlike
        // the refusals because of the unit's state.
        window->showStatus(QStringLiteral("before"), StatusTone::Information);

        click("B_Zapis");
        // The unit is still asked for its status, but no command of the write itself follows.
        EXPECT_EQ(Commands(unit->wireLog()), Strings{"STATUS"});
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].icon, Dialogs::Icon::Warning);
        EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Ostrzeżenie"));
        EXPECT_EQ(dialogs.shown[0].text, c.box);
        // The refusal has to bring back the page with the code fields, or the focus would land on
        // a field the user cannot see.
        EXPECT_EQ(pages->currentIndex(), 0);
        // Asks the window which child would have the focus, which works even when the window is
        // not the active one on the desktop.
        EXPECT_EQ(window->focusWidget(), child<QWidget>(c.focus));
        EXPECT_EQ(statusText(), QStringLiteral("before"));
        EXPECT_EQ(progressShows.shows, 0);
        EXPECT_EQ(unit->memory(), unitBefore);
        for (const char* name : kTransferButtons)
            EXPECT_TRUE(child<QWidget>(name)->isEnabled()) << name;
    }
    // Different codes again: the write goes out, and the counter sees its progress bar.
    child<QLineEdit>("ED_KodIAwarja")->setText(QStringLiteral("5678"));
    calmUnit();
    click("B_Zapis");
    EXPECT_EQ(Commands(unit->wireLog()), kWrite);
    EXPECT_EQ(progressShows.shows, 1);
}

TEST_F(TransferGuardsTest, UnitStatesRefuseInTheirOrderWithTheirBoxAndStatus)
{
    // Both locks programmed, so that every status report tells whether they are authorised.
    Memory memory = emulator::EmulatedUnit::factoryMemory();
    Put24(memory, kFlags, 0x000023 | layout::kFlagAntiTheft | layout::kFlagAntiHijack);
    connectAndEnter(memory);

    using Arrange = std::function<void(emulator::EmulatedUnit&)>;
    const Arrange armed = [](auto& u) { u.setArmed(true); };
    const Arrange service = [](auto& u) { u.setService(true); };
    const Arrange antiTheft = [](auto& u) { u.setAntiTheftUnauthorised(true); };
    const Arrange antiHijack = [](auto& u) { u.setAntiHijack(emulator::AntiHijackState::Alarm); };
    const Arrange silent = [](auto& u) { u.dropRepliesTo(CMD_STATUS); };
    const auto both = [](Arrange a, Arrange b) { return [a, b](emulator::EmulatedUnit& u) { a(u); b(u); }; };
    // A service report leaves the armed flag as it was, so the window hears of the arming first.
    const Arrange armedThenService = [this](auto& u) {
        u.setArmed(true);
        ASSERT_TRUE(refreshUnitState());
        u.setService(true);
    };

    const QString armedWriteBox = QStringLiteral("Alarm w stanie uzbrojonym!\nZapis nie jest możliwy");
    const QString armedWrite = QStringLiteral("Alarm w stanie uzbrojonym. Zapis nie jest możliwy.");
    const QString serviceWriteBox = QStringLiteral("Alarm w stanie serwisowym!\nZapis nie jest możliwy");
    const QString serviceWrite = QStringLiteral("Alarm w stanie serwisowym. Zapis nie jest możliwy.");
    const QString antiTheftBox = QStringLiteral(
        "Blokada antykradzieżowa nieautoryzowana!\nZapis nie jest możliwy\nAutoryzuj blokadę antykradzieżową");
    const QString antiTheftWrite = QStringLiteral("Blokada antykradzieżowa nieautoryzowana. Zapis nie jest możliwy.");
    const QString antiHijackBox = QStringLiteral(
        "Blokada antynapadowa nieautoryzowana!\nZapis nie jest możliwy\nAutoryzuj blokadę antynapadową");
    const QString antiHijackWrite = QStringLiteral("Blokada antynapadowa nieautoryzowana. Zapis nie jest możliwy.");
    const QString armedReadBox = QStringLiteral("Alarm w stanie uzbrojonym!\nOdczyt nie jest możliwy");
    const QString armedRead = QStringLiteral("Alarm w stanie uzbrojonym. Odczyt nie jest możliwy.");
    const QString serviceReadBox = QStringLiteral("Alarm w stanie serwisowym!\nOdczyt nie jest możliwy");
    const QString serviceRead = QStringLiteral("Alarm w stanie serwisowym. Odczyt nie jest możliwy.");

    struct Case {
        const char* name;
        const char* button;
        Arrange arrange;
        QString box;  // empty: none
        QString status;
        bool statusFirst;  // the status line is set before the box opens
        Strings wire;
    };
    const Case cases[] = {
        {"write, armed", "B_Zapis", armed, armedWriteBox, armedWrite, false, {"STATUS"}},
        {"write, service", "B_Zapis", service, serviceWriteBox, serviceWrite, false, {"STATUS"}},
        {"write, anti-theft", "B_Zapis", antiTheft, antiTheftBox, antiTheftWrite, false, {"STATUS"}},
        {"write, anti-hijack", "B_Zapis", antiHijack, antiHijackBox, antiHijackWrite, false, {"STATUS"}},
        {"write, armed in service", "B_Zapis", armedThenService, armedWriteBox, armedWrite, false, {"STATUS"}},
        {"write, service and anti-theft", "B_Zapis", both(antiTheft, service), serviceWriteBox, serviceWrite, false,
         {"STATUS"}},
        {"write, both locks", "B_Zapis", both(antiHijack, antiTheft), antiTheftBox, antiTheftWrite, false, {"STATUS"}},
        {"write, no answer", "B_Zapis", silent, QString(), QStringLiteral("Błąd zapisu do urządzenia"), true,
         {"STATUS"}},
        {"read, armed", "B_Odczyt", armed, armedReadBox, armedRead, true, {"STATUS"}},
        {"read, service", "B_Odczyt", service, serviceReadBox, serviceRead, true, {"STATUS"}},
        {"read, armed in service", "B_Odczyt", armedThenService, armedReadBox, armedRead, true, {"STATUS"}},
        {"read, no answer", "B_Odczyt", silent, QString(), QStringLiteral("Błąd odczytu z urządzenia"), true,
         {"STATUS"}},
    };
    auto* boot = child<QCheckBox>("CKB_KanakDBagaznik");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calmUnit();
        // An edit that a write would encode.
        boot->click();
        const Memory imageBefore = image();
        const Memory unitBefore = unit->memory();
        const QStringList pagesBefore = pagesShown();
        c.arrange(*unit);
        unit->clearWireLog();
        window->showStatus(QString(), StatusTone::Information);
        QStringList statusWhileBoxOpen;
        dialogs.onMessage = [&](const FakeDialogs::Shown&) { statusWhileBoxOpen << statusText(); };

        // Reading over the edit is confirmed first: the read would replace it.
        if (std::string_view(c.button) == "B_Odczyt")
            dialogs.askAnswers.push_back(UnsavedChanges::kDiscard);
        click(c.button);
        dialogs.askAnswers.clear();
        dialogs.onMessage = nullptr;
        EXPECT_EQ(Commands(unit->wireLog()), c.wire);
        if (c.box.isEmpty()) {
            EXPECT_TRUE(dialogs.shown.empty());
        } else {
            ASSERT_EQ(dialogs.shown.size(), 1u);
            EXPECT_EQ(dialogs.shown[0].icon, Dialogs::Icon::Warning);
            EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Ostrzeżenie"));
            EXPECT_EQ(dialogs.shown[0].text, c.box);
            EXPECT_EQ(statusWhileBoxOpen, QStringList{c.statusFirst ? c.status : QString()});
        }
        EXPECT_EQ(statusText(), c.status);
        EXPECT_EQ(statusColour(), QColor(Qt::red));
        EXPECT_EQ(image(), imageBefore);
        EXPECT_EQ(unit->memory(), unitBefore);
        EXPECT_EQ(pagesShown(), pagesBefore);
    }

    // An unauthorised lock does not stop a read.
    calmUnit();
    antiTheft(*unit);
    antiHijack(*unit);
    click("B_Odczyt");
    EXPECT_EQ(Commands(unit->wireLog()), kRead);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(statusText(), QStringLiteral("Odczytano"));
    EXPECT_EQ(image(), memoryExceptClock(unit->memory()));
}

// A lock the unit does not have cannot stand unauthorised, whatever an earlier unit reported.
TEST_F(TransferGuardsTest, LockOfAnEarlierUnitDoesNotRefuseTheNextOne)
{
    Memory locked = emulator::EmulatedUnit::factoryMemory();
    Put24(locked, kFlags, 0x000023 | layout::kFlagAntiTheft);
    // The first unit gets its memory and its lock state before it is plugged in, so they hold from
    // the first moment of the connection.
    auto& first = addUnit(QStringLiteral("V1.61"));
    first.memory() = locked;
    first.setAntiTheftUnauthorised(true);
    backend.plug(first);
    startWindow();
    ASSERT_TRUE(waitForConnections(1));
    // The release is awaited before the next unit comes, so the window goes through a real change
    // of units with the first one's lock state behind it.
    backend.unplug(first);
    ASSERT_TRUE(waitForReleases(1));

    // The next unit has no anti-theft lock programmed.
    ASSERT_NO_FATAL_FAILURE(connectAndEnter());
    // The full write sequence must go out here; a lock state kept from the first unit would stop
    // it after the status request.
    click("B_Zapis");
    EXPECT_EQ(Commands(unit->wireLog()), kWrite);
    EXPECT_EQ(statusText(), QStringLiteral("Zapisano"));
}

}  // namespace
}  // namespace velmora::testing::pages
