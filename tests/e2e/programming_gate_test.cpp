// The programmer password on the "&Programowanie" page, against the unit's state.
#include "e2e/app_fixture.h"

#include "access/password_scrambler.h"
#include "access/ustawienia_box.h"
#include "link/command_report.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <functional>

namespace velmora::testing {
namespace {

using Strings = std::vector<std::string>;

// Drives the programmer password prompt of the real window against an emulated unit and checks
// when programming mode is entered, refused or left. A test first calls connectUnit, which sets
// `unit` and opens the page with the prompt, then puts the unit in some state and calls enter.
// Outcomes are read from what the fixture shares: the boxes recorded in `dialogs`, the status
// line, the session and the unit's wire log. The last test builds its window itself and needs no
// unit.
class ProgrammingGateTest : public AppFixture {
public:
    void connectUnit()
    {
        unit = &startWithUnit();
        child<QTabWidget>("PageControl1")->setCurrentIndex(1);
        settle();
    }
    // Types into the prompt and presses Enter; returns the boxes and status texts shown.
    void enter(const QString& password)
    {
        // Dropping earlier boxes makes dialogs.texts() describe this attempt alone. The status
        // line is not blanked here, so tests that compare it call showStatus with an empty text
        // first.
        dialogs.shown.clear();
        typePassword(password);
    }
    // Sets bits 0 to 15 of the option flags in the unit's memory, without telling the window. 0x80
    // becomes bit 7 of byte 55, and 0x800 becomes 0x08 in byte 56. Bits are only ever added, so
    // flags from an earlier step stay set.
    void setFlags(std::uint32_t set)
    {
        unit->memory()[55] = static_cast<std::uint8_t>(unit->memory()[55] | set);
        unit->memory()[56] = static_cast<std::uint8_t>(unit->memory()[56] | set >> 8);
    }

    // Null until connectUnit has run; setFlags and the arrange steps dereference it unchecked.
    emulator::EmulatedUnit* unit = nullptr;
};

TEST_F(ProgrammingGateTest, RightPasswordEntersProgrammingMode)
{
    connectUnit();
    // A window that is not active cannot give its prompt the focus, so the focus is demanded only
    // when the window is active.
    EXPECT_TRUE(child<QLineEdit>("ED_HasloProg")->hasFocus() || !window->isActiveWindow());
    // Leaves out the traffic of connecting, so the log shows that entering costs exactly one
    // status query.
    unit->clearWireLog();
    enter(QString::fromLatin1(kPassword));

    EXPECT_TRUE(window->session().programming());
    EXPECT_EQ(Commands(unit->wireLog()), Strings{"STATUS"});
    EXPECT_TRUE(dialogs.shown.empty());
    // isHidden tells of the widget's own hidden state, whereas isVisible would also depend on its
    // parents being shown.
    for (const char* name : {"ED_HasloProg", "Label2", "B_HasloOK"})
        EXPECT_TRUE(child<QWidget>(name)->isHidden()) << name;
    for (const char* name : {"PageControl2", "HeaderControl1", "B_Zapis", "B_Odczyt"})
        EXPECT_FALSE(child<QWidget>(name)->isHidden()) << name;
    EXPECT_EQ(child<QTabWidget>("PageControl2")->currentIndex(), 0);
    EXPECT_TRUE(child<QAction>("ActionOpeAlarmSettings")->isEnabled());
    EXPECT_TRUE(child<QAction>("ActionSaveAlarmSettings")->isEnabled());
    EXPECT_TRUE(statusText().isEmpty());
}

struct Refusal {
    const char* name;
    // Receives the fixture by reference, which is why `unit` and setFlags have to be public: a
    // test body could not reach protected members through a reference to its base class.
    std::function<void(ProgrammingGateTest&)> arrange;
    const char* password;
    // Compared in full and in order, so an extra box fails the case too.
    std::vector<QString> boxes;
    QString status;
};

TEST_F(ProgrammingGateTest, RefusalsGiveExactlyTheirMessages)
{
    connectUnit();
    const QString armedBox = QStringLiteral("Nie można wejść do trybu programatora,\n gdy alarm jest w stanie uzbrojonym.");
    const std::vector<Refusal> cases = {
        {"wrong password", [](auto&) {}, "4321", {QStringLiteral("Hasło niepoprawne.")}, QString()},
        {"wrong password while armed", [](auto& t) { t.unit->setArmed(true); }, "1", {QStringLiteral("Hasło niepoprawne.")},
         QString()},
        {"armed", [](auto& t) { t.unit->setArmed(true); }, "1234", {armedBox},
         QStringLiteral("Alarm w stanie uzbrojonym. Tryb programowania niemożliwy.")},
        {"service", [](auto& t) { t.unit->setService(true); }, "1234",
         {QStringLiteral("Nie można wejść do trybu programatora,\n gdy alarm jest w stanie serwisowym.")},
         QStringLiteral("Alarm w stanie serwisowym. Tryb programowania niemożliwy.")},
        {"anti-theft", [](auto& t) { t.setFlags(0x80); t.unit->setAntiTheftUnauthorised(true); }, "1234",
         {QStringLiteral("Blokada antykradzieżowa nieautoryzowana!\nZapis nie jest możliwy\nAutoryzuj blokadę antykradzieżową")},
         QStringLiteral("Blokada antykradzieżowa nieautoryzowana. Zapis nie jest możliwy.")},
        {"anti-hijack", [](auto& t) { t.setFlags(0x800); t.unit->setAntiHijack(emulator::AntiHijackState::Alarm); }, "1234",
         {QStringLiteral("Blokada antynapadowa nieautoryzowana!\nZapis nie jest możliwy\nAutoryzuj blokadę antynapadową")},
         QStringLiteral("Blokada antynapadowa nieautoryzowana. Zapis nie jest możliwy.")},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        // All four states are reset because the cases share one unit. The flags are not: 0x80 from
        // the anti-theft case is still set in the anti-hijack one, where only the cleared
        // unauthorised state keeps the first lock quiet.
        unit->setArmed(false);
        unit->setService(false);
        unit->setAntiTheftUnauthorised(false);
        unit->setAntiHijack(emulator::AntiHijackState::Authorised);
        // The window learns of the reset before the next case, as it would while monitoring.
        ASSERT_TRUE(refreshUnitState());
        // Comes after the refresh, so the refusal has to rest on a state the window was not told
        // of by that refresh.
        c.arrange(*this);
        window->showStatus(QString(), StatusTone::Information);
        enter(QString::fromLatin1(c.password));
        EXPECT_FALSE(window->session().programming());
        EXPECT_EQ(dialogs.texts(), QStringList(c.boxes.begin(), c.boxes.end()));
        EXPECT_EQ(statusText(), c.status);
        EXPECT_EQ(child<QLineEdit>("ED_HasloProg")->text(), QString::fromLatin1(c.password)) << "prompt unchanged";
    }
}

TEST_F(ProgrammingGateTest, ArmedShowsTheStatusBeforeTheBoxWhileALockShowsTheBoxFirst)
{
    connectUnit();
    QStringList statusWhileBoxOpen;
    // Runs while a box is being shown, catching the status text at that moment; the order of box
    // and status cannot be told afterwards.
    dialogs.onMessage = [&](const FakeDialogs::Shown&) { statusWhileBoxOpen << statusText(); };

    unit->setArmed(true);
    window->showStatus(QString(), StatusTone::Information);
    enter(QStringLiteral("1234"));
    EXPECT_EQ(statusWhileBoxOpen, QStringList{QStringLiteral("Alarm w stanie uzbrojonym. Tryb programowania niemożliwy.")});

    unit->setArmed(false);
    setFlags(0x80);
    unit->setAntiTheftUnauthorised(true);
    statusWhileBoxOpen.clear();
    window->showStatus(QString(), StatusTone::Information);
    enter(QStringLiteral("1234"));
    // One empty entry means a single box opened over a blank status line; an empty list would mean
    // that no box opened.
    EXPECT_EQ(statusWhileBoxOpen, QStringList{QString()});
    EXPECT_EQ(statusText(), QStringLiteral("Blokada antykradzieżowa nieautoryzowana. Zapis nie jest możliwy."));
}

TEST_F(ProgrammingGateTest, UnitThatDoesNotAnswerGivesOnlyTheStatusLine)
{
    connectUnit();
    unit->dropRepliesTo(CMD_STATUS);
    // The password is wrong as well, yet no "Hasło niepoprawne." box is expected: the failed
    // status query ends the attempt before the password is judged. With the "wrong password while
    // armed" case this fixes the order as query, password, then unit state.
    enter(QStringLiteral("wrong"));
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(statusText(), QStringLiteral("Błąd odczytu z urządzenia"));
    EXPECT_EQ(statusColour(), QColor(Qt::red));
    EXPECT_FALSE(window->session().programming());
}

TEST_F(ProgrammingGateTest, UnpluggingEndsProgrammingModeAndEmptiesThePrompt)
{
    connectUnit();
    enter(QStringLiteral("1234"));
    ASSERT_TRUE(window->session().programming());
    backend.unplug(*unit);
    ASSERT_TRUE(waitForReleases(1));
    EXPECT_FALSE(window->session().programming());
    EXPECT_TRUE(child<QLineEdit>("ED_HasloProg")->text().isEmpty());
    EXPECT_FALSE(child<QWidget>("ED_HasloProg")->isHidden());
    EXPECT_TRUE(child<QWidget>("PageControl2")->isHidden());
    EXPECT_FALSE(child<QAction>("ActionOpeAlarmSettings")->isEnabled());
}

TEST_F(ProgrammingGateTest, ChangedPasswordIsUsedAtOnceAndSavedOnClose)
{
    connectUnit();
    // The answers have to be in place before the action is triggered, since the dialog takes them
    // while it is open.
    answerPasswordChange(QStringLiteral("1234"), QStringLiteral("Nowe9"));
    child<QAction>("ActionUstawienia")->trigger();

    enter(QStringLiteral("1234"));
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Hasło niepoprawne.")});
    enter(QStringLiteral("Nowe9"));
    EXPECT_TRUE(window->session().programming());

    window->close();
    QFile file(exeDir() + QStringLiteral("Tarnopas.bin"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Scrambling the stored bytes once more gives the plain password back, so the same function
    // serves for reading the file.
    EXPECT_EQ(ScramblePassword(file.readAll()), QByteArrayLiteral("Nowe9"));
}

TEST_F(ProgrammingGateTest, MissingPasswordFileEndsTheApplicationAtStart)
{
    context = std::make_unique<AppContext>(AppContext{time, dialogs, backend, exeDir()});
    window = std::make_unique<MainWindow>(*context);
    EXPECT_FALSE(window->formCreate());
    // Stops the test here if there is no box, as the next lines index the first one.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Błąd"));
    // The file name follows %1 directly, so exeDir() has to end with a separator.
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("Brak pliku %1Tarnopas.bin \nProgram zostanie zamknięty.").arg(exeDir()));
}

}  // namespace
}  // namespace velmora::testing
