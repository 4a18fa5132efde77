// Teaching remotes and tokens from page 7 of the real window, with the emulated unit hearing
// its transmitters.
#include "e2e/remotes_e2e_fixture.h"

#include "link/command_report.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPushButton>
#include <QToolTip>

namespace velmora::testing {
namespace {

using namespace remotes_e2e;

TEST_F(RemotesE2eTest, FourRemotesAreTaughtOneAfterAnotherAndTheRunEndsAtOnce)
{
    // Off the one-second grid of the countdown, and the last press later than ten seconds
    // after the start: each record starts the countdown over.
    pressAt(1505, remoteA);
    pressAt(4505, remoteB);
    // Taught in the unit before the run: the erase at its start makes it new again.
    pressAt(7505, factory);
    pressAt(10505, remoteD);
    const qint64 took = teach(Kind::Remotes);

    EXPECT_GE(took, 10505);
    EXPECT_LT(took, 10600) << "the fourth record ends the run without waiting for the countdown";
    EXPECT_EQ(rows(Kind::Remotes), (QStringList{"1. " + kRowA, "2. " + kRowB, "3. " + kRowFactoryTaught, "4. " + kRowD}));
    // The trailing space belongs to rows that this run has not touched. Rows emptied by an erase
    // read "1." without it, as the tests with free slots expect.
    EXPECT_EQ(rows(Kind::Tokens), (QStringList{"1. ", "2. ", "3. ", "4. "}));
    EXPECT_EQ(statusText(), QStringLiteral("Ilość zaprogramowanych pilotów: 4 "));
    EXPECT_EQ(statusColour(), windowText());
    EXPECT_EQ(dialogs.beeps, 5) << "the erase and each record";
    EXPECT_TRUE(dialogs.shown.empty());
    // The erase covers four records of six bytes from byte 3, and the records follow at 3, 9, 15
    // and 21. Monitoring is switched off before each record is written and on again after it,
    // except after the fourth, where the run is over and the log ends with it off.
    EXPECT_EQ(Commands(unit->wireLog()),
              (Strings{"STATUS", "MONITOR 1", "WRITE 3/24",                  //
                       "MONITOR 0", "WRITE 3/6", "MONITOR 1",                //
                       "MONITOR 0", "WRITE 9/6", "MONITOR 1",                //
                       "MONITOR 0", "WRITE 15/6", "MONITOR 1",               //
                       "MONITOR 0", "WRITE 21/6", "MONITOR 0"}));
    EXPECT_FALSE(unit->monitoring());

    // The unit holds the four records and knows the transmitters from now on.
    const EmulatedTransmitter* taught[] = {&remoteA, &remoteB, &factory, &remoteD};
    // A record is a four-byte serial followed by a two-byte counter. For k = 2 the serial is at
    // byte 15, the counter at 19, and the entry in the serial list at 100.
    for (std::size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k + 1);
        EXPECT_EQ(unitWord(3 + 6 * k, 4), taught[k]->serial);
        // The transmitter's counter has already moved on with the press, so this compares the
        // value sent: 42 for remoteA and 0 for remoteD.
        EXPECT_EQ(unitWord(7 + 6 * k, 2), taught[k]->counter);
        EXPECT_EQ(window->deviceImage().word32(92 + 4 * k), taught[k]->serial) << "serial list in teaching order";
        EXPECT_TRUE(unit->recognises(*taught[k]));
    }
    EXPECT_EQ(imageBytes(3, 24), unitBytes(3, 24));
    // The serial list is never sent: the unit keeps the one it had.
    EXPECT_EQ(unitWord(92, 4), factory.serial);
    // Bytes 96 to 107 are entries two to four of the unit's list, which were empty before the run
    // and stay so.
    EXPECT_EQ(unitBytes(96, 12), std::vector<std::uint8_t>(12, 0));
    EXPECT_EQ(unitBytes(27, 28), std::vector<std::uint8_t>(28, 0)) << "tokens untouched";

    // While it waited: the main window disabled, the wait window up with the count so far.
    ASSERT_FALSE(samples.empty());
    for (const Sample& s : samples) {
        EXPECT_FALSE(s.mainEnabled);
        EXPECT_TRUE(s.waitVisible);
        EXPECT_EQ(s.title, QStringLiteral("Programowanie pilotów"));
    }
    // A count of 4 does not appear, because the run ends with the fourth record instead of waiting
    // again.
    EXPECT_EQ(seen(&Sample::label1),
              (QStringList{kWaitingForRemote.arg(0), kWaitingForRemote.arg(1), kWaitingForRemote.arg(2),
                           kWaitingForRemote.arg(3)}));
    // The countdown starts over after every record.
    EXPECT_EQ(seen(&Sample::label2).count(QStringLiteral("Pozostało 10 sekund.")), 4);
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(waitWindow(), nullptr);
}

TEST_F(RemotesE2eTest, TokensFillTheTokenTableAndLeaveTheRemotesAlone)
{
    // Taken before the run, so that the remotes can be shown to be unchanged by it.
    const QStringList remotesBefore = rows(Kind::Remotes);
    const auto remoteTableBefore = unitBytes(3, 24);
    pressAt(1005, tokenA);
    pressAt(2505, tokenB);
    const qint64 took = teach(Kind::Tokens);

    // Two tokens leave the table half full, so the countdown has to end the run. The bounds accept
    // an end within the tenth second after the second press, from just over 11505 up to 12505.
    EXPECT_GT(took, 2505 + 9000);
    EXPECT_LE(took, 2505 + 10000);
    EXPECT_EQ(rows(Kind::Tokens), (QStringList{"1. " + kRowTokenA, "2. " + kRowTokenB, "3.", "4."}));
    EXPECT_EQ(rows(Kind::Remotes), remotesBefore);
    EXPECT_EQ(statusText(), QStringLiteral("Ilość zaprogramowanych tokenów: 2 "));
    EXPECT_EQ(dialogs.beeps, 3);
    // Token records are seven bytes long: the erase covers 4 × 7 = 28 bytes from byte 27, and the
    // second record starts at 34.
    EXPECT_EQ(Commands(unit->wireLog()),
              (Strings{"STATUS", "MONITOR 1", "WRITE 27/28",   //
                       "MONITOR 0", "WRITE 27/7", "MONITOR 1",  //
                       "MONITOR 0", "WRITE 34/7", "MONITOR 1",  //
                       "MONITOR 0"}));
    EXPECT_EQ(unitWord(27, 4), tokenA.serial);
    EXPECT_EQ(unitWord(31, 3), 0x01A2B3u) << "all three counter bytes";
    EXPECT_EQ(unitWord(34, 4), tokenB.serial);
    EXPECT_EQ(unitWord(38, 3), 10u);
    // Slots three and four, bytes 41 to 54, still hold the zeros of the erase.
    EXPECT_EQ(unitBytes(41, 14), std::vector<std::uint8_t>(14, 0));
    EXPECT_EQ(unitBytes(3, 24), remoteTableBefore);
    // In the image the token serials have a list of their own from byte 108, four bytes apiece,
    // behind the sixteen bytes of the remotes' list.
    EXPECT_EQ(window->deviceImage().word32(108), tokenA.serial);
    EXPECT_EQ(window->deviceImage().word32(112), tokenB.serial);
    EXPECT_EQ(window->deviceImage().word32(116), 0u);
    EXPECT_TRUE(unit->recognises(tokenA));
    EXPECT_TRUE(unit->recognises(factory)) << "the remotes were not erased";
    ASSERT_FALSE(samples.empty());
    EXPECT_EQ(samples.front().title, QStringLiteral("Programowanie tokenów"));
    EXPECT_EQ(seen(&Sample::label1).front(),
              QStringLiteral("Czekanie na niezaprogramowanego tokena ...\nIlość zaprogramowanych tokenów: 0"));
}

// Points at the fixture's transmitters instead of copying them, so that a press moves the same
// counter the test reads. In the first case both pointers name one transmitter.
struct IgnoredCase {
    const char* name;
    Kind kind;
    EmulatedTransmitter* taught;
    EmulatedTransmitter* ignored;
};

TEST_F(RemotesE2eTest, IgnoredCodesStoreNothingAndDoNotRestartTheCountdown)
{
    const std::vector<IgnoredCase> cases = {
        {"a remote taught in this run, pressed again", Kind::Remotes, &remoteA, &remoteA},
        {"a token in a remote run", Kind::Remotes, &remoteA, &tokenA},
        {"a remote in a token run", Kind::Tokens, &tokenA, &remoteB},
    };
    for (const IgnoredCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share a unit, so log and beeps start afresh for each. The table needs no
        // reset: remoteA, taught in the first case, counts as new in the second because the run
        // opens with an erase.
        unit->clearWireLog();
        dialogs.beeps = 0;
        EmulatedTransmitter& taught = *c.taught;
        EmulatedTransmitter& ignored = *c.ignored;
        pressAt(1005, taught);
        pressAt(6005, ignored);
        const qint64 took = teach(c.kind);

        // Ten seconds from the record, not from the ignored press.
        EXPECT_GT(took, 1005 + 9000);
        // This bound tells the two behaviours apart. Counted from the record the run is over by
        // 11005; had the press at 6005 started the countdown again, it would have lasted beyond
        // 15005.
        EXPECT_LE(took, 1005 + 10000);
        const Strings commands = Commands(unit->wireLog());
        // Matches the first slot of either table, so one condition serves both kinds of run.
        EXPECT_EQ(std::count_if(commands.begin(), commands.end(),
                                [](const std::string& s) { return s == "WRITE 3/6" || s == "WRITE 27/7"; }),
                  1);
        EXPECT_EQ(commands.size(), 7u) << "STATUS, MONITOR 1, erase, MONITOR 0, record, MONITOR 1, MONITOR 0";
        EXPECT_EQ(dialogs.beeps, 2);
        EXPECT_EQ(row(c.kind, 2), QStringLiteral("2."));
        EXPECT_EQ(statusText(), c.kind == Kind::Remotes ? QStringLiteral("Ilość zaprogramowanych pilotów: 1 ")
                                                        : QStringLiteral("Ilość zaprogramowanych tokenów: 1 "));
        EXPECT_TRUE(unit->recognises(taught));
        // When the same remote is pressed twice it is of course known to the unit, so the check
        // applies to the other cases.
        if (&taught != &ignored) {
            EXPECT_FALSE(unit->recognises(ignored));
        }
    }
}

TEST_F(RemotesE2eTest, WithoutAPressTheRunEndsTenSecondsAfterTheEraseWithTheTableEmpty)
{
    // Kept for comparison at the end, since the run clears this list in the window's image but not
    // in the unit.
    const auto serialListBefore = unitBytes(92, 16);
    const qint64 took = teach(Kind::Remotes);

    EXPECT_GT(took, 9000);
    EXPECT_LE(took, 10000);
    // The Polish wording changes with the number: "sekund" from 10 to 5, "sekundy" from 4 to 2,
    // "sekunda" for 1. Comparing the whole list also shows that no text for zero appears and that
    // the count never restarts.
    const QStringList countdown = {
        QStringLiteral("Pozostało 10 sekund."), QStringLiteral("Pozostało 9 sekund."),
        QStringLiteral("Pozostało 8 sekund."),  QStringLiteral("Pozostało 7 sekund."),
        QStringLiteral("Pozostało 6 sekund."),  QStringLiteral("Pozostało 5 sekund."),
        QStringLiteral("Pozostały 4 sekundy."), QStringLiteral("Pozostały 3 sekundy."),
        QStringLiteral("Pozostały 2 sekundy."), QStringLiteral("Pozostała 1 sekunda."),
    };
    EXPECT_EQ(seen(&Sample::label2), countdown);
    EXPECT_EQ(rows(Kind::Remotes), (QStringList{"1.", "2.", "3.", "4."}));
    EXPECT_EQ(statusText(), QStringLiteral("Skasowano piloty"));
    EXPECT_EQ(statusColour(), buttonText());
    EXPECT_EQ(dialogs.beeps, 1);
    // With nothing taught, the erase is the single write, and monitoring is still switched off at
    // the end.
    EXPECT_EQ(Commands(unit->wireLog()), (Strings{"STATUS", "MONITOR 1", "WRITE 3/24", "MONITOR 0"}));
    EXPECT_EQ(unitBytes(3, 24), std::vector<std::uint8_t>(24, 0));
    EXPECT_EQ(imageBytes(3, 24), std::vector<std::uint8_t>(24, 0));
    EXPECT_EQ(imageBytes(92, 16), std::vector<std::uint8_t>(16, 0));
    EXPECT_EQ(unitBytes(92, 16), serialListBefore) << "the serial list is zeroed in the image only";
    EXPECT_FALSE(unit->recognises(factory));
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(waitWindow(), nullptr);
}

// One way for the user to end a run, applied to the open wait window.
struct EndCase {
    const char* name;
    std::function<void(TProgramowaniePilotToken&)> end;
};

TEST_F(RemotesE2eTest, AbortOrClosingTheWaitWindowEndsTheRunAndKeepsWhatWasTaught)
{
    const std::vector<EndCase> cases = {
        {"P&rzerwij", [](TProgramowaniePilotToken& w) { w.findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click(); }},
        {"close box", [](TProgramowaniePilotToken& w) { w.close(); }},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        unit->clearWireLog();
        pressAt(1000, remoteA);
        // A failed ASSERT inside the callback leaves just the callback, and a callback that never
        // ran would fail nothing. The flag proves that the ending was really carried out.
        bool ended = false;
        at(3000, [&] {
            TProgramowaniePilotToken* w = waitWindow();
            ASSERT_NE(w, nullptr);
            c.end(*w);
            ended = true;
        });
        const qint64 took = teach(Kind::Remotes);

        EXPECT_TRUE(ended);
        EXPECT_GE(took, 3000);
        // The countdown restarted at 1000 would have run on for about ten seconds, so an end this
        // soon after 3000 can only come from the user's action.
        EXPECT_LT(took, 3100);
        EXPECT_EQ(rows(Kind::Remotes),
                  (QStringList{"1. " + kRowAWithEmission.arg(remoteA.counter, 4, 10, QLatin1Char('0')), "2.", "3.", "4."}));
        EXPECT_EQ(unitWord(3, 4), remoteA.serial);
        EXPECT_EQ(unitWord(7, 2), remoteA.counter);
        EXPECT_EQ(Commands(unit->wireLog()),
                  (Strings{"STATUS", "MONITOR 1", "WRITE 3/24", "MONITOR 0", "WRITE 3/6", "MONITOR 1", "MONITOR 0"}));
        EXPECT_FALSE(unit->monitoring());
        EXPECT_TRUE(window->isEnabled());
        EXPECT_EQ(waitWindow(), nullptr);
    }
}

TEST_F(RemotesE2eTest, AFailedRecordWriteIsReportedAndTheNextCodeGoesToTheNextSlot)
{
    // The first record's write fails on the USB line: the unit never sees it.
    bool failNext = true;
    // Waits for the first MONITOR 0, which comes right before the first record is written. Arming
    // the failure before the run would hit the erase instead. The flag limits it to a single
    // write.
    unit->onCommand = [&](int, const emulator::WireEntry& e) {
        if (failNext && e.command() == CMD_MONITOR && e.parameter() == 0) {
            failNext = false;
            unit->setFailingWrites(1);
        }
    };
    pressAt(1005, remoteA);
    // The failed write waits out its reply time first.
    pressAt(8005, remoteB);
    const qint64 took = teach(Kind::Remotes);

    EXPECT_GT(took, 8005 + 9000);
    EXPECT_LE(took, 8005 + 10000);
    // An ASSERT, because the lines below index the first box.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].icon, Dialogs::Icon::Error);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Błąd"));
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("Błąd zapisu do USB: Urządzenie nie działa poprawnie. (1F)"));
    bool sawWriteError = false;
    // The error is looked for in the samples because it is gone from the status line by the end,
    // when the count of records stands there.
    for (const Sample& s : samples)
        sawWriteError = sawWriteError || (s.status == QStringLiteral("Błąd zapisu do urządzenia") && s.statusColour == QColor(Qt::red));
    EXPECT_TRUE(sawWriteError);

    // The first MONITOR 0 is followed directly by MONITOR 1: the failed write did not reach the
    // unit and so is not in its log.
    EXPECT_EQ(Commands(unit->wireLog()),
              (Strings{"STATUS", "MONITOR 1", "WRITE 3/24",  //
                       "MONITOR 0", "MONITOR 1",             //
                       "MONITOR 0", "WRITE 9/6", "MONITOR 1", "MONITOR 0"}));
    // The row follows the count of records written; the failed one keeps slot 1 in the image.
    EXPECT_EQ(rows(Kind::Remotes), (QStringList{"1. " + kRowB, "2.", "3.", "4."}));
    EXPECT_EQ(statusText(), QStringLiteral("Ilość zaprogramowanych pilotów: 1 "));
    // The erase and remoteB; the failed record makes no beep.
    EXPECT_EQ(dialogs.beeps, 2);
    EXPECT_EQ(unitBytes(3, 6), std::vector<std::uint8_t>(6, 0));
    EXPECT_EQ(unitWord(9, 4), remoteB.serial);
    // Image and unit differ here. The image has remoteA in slot 1 and remoteB in slot 2, while the
    // unit has zeros in slot 1, and the page shows remoteB in row 1.
    EXPECT_EQ(window->deviceImage().word32(3), remoteA.serial);
    EXPECT_EQ(window->deviceImage().word32(9), remoteB.serial);
    EXPECT_EQ(window->deviceImage().word32(92), remoteA.serial);
    EXPECT_EQ(window->deviceImage().word32(96), remoteB.serial);
    EXPECT_FALSE(unit->recognises(remoteA));
    EXPECT_TRUE(unit->recognises(remoteB));
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(RemotesE2eTest, UnpluggingDuringTheRunLeavesItToTheCountdown)
{
    at(1005, [this] { backend.unplug(*unit); });
    const qint64 took = teach(Kind::Remotes);

    EXPECT_GT(took, 9000);
    EXPECT_LE(took, 10000);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(Commands(unit->wireLog()), (Strings{"STATUS", "MONITOR 1", "WRITE 3/24"}));
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(waitWindow(), nullptr);
    EXPECT_FALSE(window->session().programming());
    EXPECT_FALSE(shown("PageControl1"));
}

// A state of the unit that must stop a run before it starts, with the words the user then gets.
// arrange is called after the common reset, so it sets just what differs.
struct Refusal {
    const char* name;
    Kind kind;
    std::function<void(emulator::EmulatedUnit&)> arrange;
    QString status;
    QString box;  // empty: no box
};

TEST_F(RemotesE2eTest, AnArmedOrSilentUnitGetsNoRun)
{
    const std::vector<Refusal> cases = {
        {"remotes, armed", Kind::Remotes, [](auto& u) { u.setArmed(true); },
         QStringLiteral("Alarm w stanie uzbrojonym. Programowanie pilotów niemożliwe."),
         QStringLiteral("Nie można programować pilotów,\ngdy alarm jest w stanie uzbrojonym.")},
        {"tokens, armed", Kind::Tokens, [](auto& u) { u.setArmed(true); },
         QStringLiteral("Alarm w stanie uzbrojonym. Programowanie tokenów niemożliwe."),
         QStringLiteral("Nie można programować tokenów,\ngdy alarm jest w stanie uzbrojonym.")},
        // The window saw the unit armed before it went into service.
        {"armed and in service", Kind::Remotes,
         [this](auto& u) {
             u.setArmed(true);
             refreshUnitState();
             u.setService(true);
         },
         QStringLiteral("Alarm w stanie uzbrojonym. Programowanie pilotów niemożliwe."),
         QStringLiteral("Nie można programować pilotów,\ngdy alarm jest w stanie uzbrojonym.")},
        {"no answer", Kind::Remotes, [](auto& u) { u.dropRepliesTo(CMD_STATUS); },
         QStringLiteral("Błąd odczytu z urządzenia"), QString()},
    };
    const QStringList remotesBefore = rows(Kind::Remotes);
    const QStringList tokensBefore = rows(Kind::Tokens);
    const auto memoryBefore = unit->memory();
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        unit->setArmed(false);
        unit->setService(false);
        unit->dropRepliesTo(std::nullopt);
        // The window learns of the reset before the next case, as it would while monitoring.
        ASSERT_TRUE(refreshUnitState());
        c.arrange(*unit);
        unit->clearWireLog();
        dialogs.shown.clear();
        teach(c.kind);

        EXPECT_EQ(Commands(unit->wireLog()), Strings{"STATUS"});
        EXPECT_TRUE(samples.empty()) << "no wait window";
        EXPECT_EQ(statusText(), c.status);
        EXPECT_EQ(statusColour(), QColor(Qt::red));
        if (c.box.isEmpty()) {
            EXPECT_TRUE(dialogs.shown.empty());
        } else {
            ASSERT_EQ(dialogs.shown.size(), 1u);
            EXPECT_EQ(dialogs.shown[0].icon, Dialogs::Icon::Warning);
            EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Ostrzeżenie"));
            EXPECT_EQ(dialogs.shown[0].text, c.box);
        }
        EXPECT_EQ(rows(Kind::Remotes), remotesBefore);
        EXPECT_EQ(rows(Kind::Tokens), tokensBefore);
        EXPECT_EQ(unit->memory(), memoryBefore);
        EXPECT_EQ(dialogs.beeps, 0);
        EXPECT_TRUE(window->isEnabled());
    }
}

TEST_F(RemotesE2eTest, AUnitInServiceIsTaughtAsUsual)
{
    // Service alone is no reason to refuse. The case "armed and in service" above is turned down
    // because the unit is armed.
    unit->setService(true);
    pressAt(1000, remoteA);
    teach(Kind::Remotes);

    EXPECT_TRUE(dialogs.shown.empty());
    const Strings commands = Commands(unit->wireLog());
    // The range below reaches five elements into the list, so a shorter log has to stop the test
    // here.
    ASSERT_GE(commands.size(), 5u);
    EXPECT_EQ(Strings(commands.begin(), commands.begin() + 5),
              (Strings{"STATUS", "MONITOR 1", "WRITE 3/24", "MONITOR 0", "WRITE 3/6"}));
    EXPECT_EQ(row(Kind::Remotes, 1), "1. " + kRowA);
    EXPECT_TRUE(unit->recognises(remoteA));
    EXPECT_TRUE(unit->service());
}

// Each teaching button shows its own hint where the pointer rests on it: the widget under the
// pointer is asked, as the application does, and nothing else on the page takes the hint.
TEST_F(RemotesE2eTest, EachTeachingButtonShowsItsOwnHint)
{
    const struct {
        const char* button;
        QString hint;
    } cases[] = {
        {"BITBTN_ZapisPilot", QStringLiteral("Programowanie pilotów do centralki.\nNależy być w zasięgu radiowym "
                                             "centralki\nWprogramowanie nowego pilota kasuje\nwszystkie uprzednio "
                                             "wprogramowane piloty")},
        {"BitBtn1", QStringLiteral("Programowanie tokenów do centralki.\nNależy być w zasięgu radiowym centralki\n"
                                   "Wprogramowanie nowego tokena kasuje\nwszystkie uprzednio wprogramowane tokeny")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        auto* button = child<QPushButton>(c.button);
        ASSERT_TRUE(shown(c.button));
        // The centre of the button is converted to window coordinates and the window is asked
        // which widget lies there. A label or panel covering the button would be found instead and
        // fail the comparison.
        const QPoint inWindow = button->mapTo(window.get(), button->rect().center());
        QWidget* under = window->childAt(inWindow);
        ASSERT_EQ(under, button);
        // The event carries the position twice: relative to the widget that receives it, and on
        // the screen, where the tip is placed.
        QHelpEvent hover(QEvent::ToolTip, under->mapFrom(window.get(), inWindow), window->mapToGlobal(inWindow));
        QApplication::sendEvent(under, &hover);
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text(), c.hint);
        QToolTip::hideText();
    }
}

}  // namespace
}  // namespace velmora::testing
