// Teaching remotes and tokens from page 7 of the real window, with the emulated unit hearing
// its transmitters.
#include "e2e/app_fixture.h"

#include "emulator/emulated_transmitter.h"
#include "link/command_report.h"
#include "link/link.h"
#include "remotes/teaching_wait_window.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>

#include <algorithm>
#include <functional>

namespace velmora::testing {
namespace {

using emulator::EmulatedTransmitter;
using emulator::MakeRemote;
using emulator::MakeToken;
using Strings = std::vector<std::string>;

enum class Kind { Remotes, Tokens };

constexpr std::uint8_t kButton3 = 0x04;  // works nothing on the alarm: a press is only heard
constexpr int kSampleMs = 10;

// What the fitter sees while a run waits, whenever it changes.
struct Sample {
    bool mainEnabled = true;
    bool waitVisible = false;
    QString title;
    QString label1;
    QString label2;
    QString status;
    QColor statusColour;
    bool operator==(const Sample&) const = default;
};

class RemotesE2eTest : public AppFixture {
protected:
    void SetUp() override
    {
        unit = &addUnit(QStringLiteral("V1.61"));
        backend.plug(*unit);
        startWindow();
        ASSERT_TRUE(waitForConnections(1));
        enterProgrammingMode();
        child<QTabWidget>("PageControl2")->setCurrentIndex(6);
        settle();
        unit->clearWireLog();
        dialogs.shown.clear();
        dialogs.beeps = 0;
    }

    static TProgramowaniePilotToken* waitWindow()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* wait = qobject_cast<TProgramowaniePilotToken*>(w))
                return wait;
        }
        return nullptr;
    }

    // The transmitter is pressed ms after the run starts, while the run waits.
    void pressAt(int ms, EmulatedTransmitter& t)
    {
        time.singleShot(ms, unit, [this, &t] { unit->press(t, kButton3); });
    }
    void at(int ms, std::function<void()> fn) { time.singleShot(ms, unit, std::move(fn)); }

    // Clicks the kind's "Kasowanie/Programowanie" button, watching the wait window meanwhile;
    // returns the virtual milliseconds the click took.
    qint64 teach(Kind kind)
    {
        samples.clear();
        std::unique_ptr<Ticker> sampler = time.createTicker();
        QObject::connect(sampler.get(), &Ticker::timeout, [this] { sample(); });
        sampler->start(kSampleMs);
        const qint64 start = time.elapsedMs();
        child<QPushButton>(kind == Kind::Remotes ? "BITBTN_ZapisPilot" : "BitBtn1")->click();
        const qint64 took = time.elapsedMs() - start;
        sampler->stop();
        return took;
    }

    void sample()
    {
        TProgramowaniePilotToken* w = waitWindow();
        if (!w)
            return;
        Sample s{window->isEnabled(),
                 w->isVisible(),
                 w->windowTitle(),
                 w->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
                 w->findChild<QLabel*>(QStringLiteral("Label2"))->text(),
                 statusText(),
                 statusColour()};
        if (samples.empty() || !(samples.back() == s))
            samples.push_back(s);
    }

    // The distinct values a field of the samples took, in order.
    QStringList seen(QString Sample::*field) const
    {
        QStringList out;
        for (const Sample& s : samples) {
            if (!(s.*field).isEmpty() && (out.isEmpty() || out.back() != s.*field))
                out << s.*field;
        }
        return out;
    }

    QString row(Kind kind, int k) const
    {
        static const char* const remoteRows[] = {"Label34", "Label35", "Label36", "Label37"};
        static const char* const tokenRows[] = {"Label39", "Label40", "Label41", "Label42"};
        return child<QLabel>((kind == Kind::Remotes ? remoteRows : tokenRows)[k - 1])->text();
    }
    QStringList rows(Kind kind) const
    {
        return {row(kind, 1), row(kind, 2), row(kind, 3), row(kind, 4)};
    }

    std::uint32_t unitWord(std::size_t at, int bytes) const
    {
        std::uint32_t v = 0;
        for (int i = bytes - 1; i >= 0; --i)
            v = v << 8 | unit->memory()[at + static_cast<std::size_t>(i)];
        return v;
    }
    std::vector<std::uint8_t> unitBytes(std::size_t from, std::size_t count) const
    {
        return {unit->memory().begin() + static_cast<std::ptrdiff_t>(from),
                unit->memory().begin() + static_cast<std::ptrdiff_t>(from + count)};
    }
    std::vector<std::uint8_t> imageBytes(std::size_t from, std::size_t count) const
    {
        std::vector<std::uint8_t> out;
        for (std::size_t i = from; i < from + count; ++i)
            out.push_back(window->deviceImage().byte(i));
        return out;
    }

    QColor windowText() const { return window->palette().color(QPalette::Active, QPalette::WindowText); }
    QColor buttonText() const { return window->palette().color(QPalette::Active, QPalette::ButtonText); }

    emulator::EmulatedUnit* unit = nullptr;
    std::vector<Sample> samples;

    // Made on 17 May 2008, number 291; the press sends counter 42.
    EmulatedTransmitter remoteA = MakeRemote(2008, 5, 17, 291, 41);
    // The counter's last four digits are shown: the press sends 65535.
    EmulatedTransmitter remoteB = MakeRemote(1999, 12, 3, 0xABC, 65534);
    // The press wraps the counter to 0, which shows no emission number.
    EmulatedTransmitter remoteD = MakeRemote(2010, 1, 9, 7, 0xFFFF);
    EmulatedTransmitter factory = emulator::EmulatedUnit::factoryRemote();
    // A 24-bit counter: the press sends 0x01A2B3, whose low 16 bits (41651) are shown.
    EmulatedTransmitter tokenA = MakeToken(2007, 11, 30, 0x0FF, 0x01A2B2);
    EmulatedTransmitter tokenB = MakeToken(2006, 2, 28, 0xFFF, 9);
};

const QString kRowAWithEmission = QStringLiteral("Data produkcji: 2008.05.17  Numer seryjny: 0291   Numer emisji: %1");
const QString kRowA = kRowAWithEmission.arg(QStringLiteral("0042"));
const QString kRowB = QStringLiteral("Data produkcji: 1999.12.03  Numer seryjny: 2748   Numer emisji: 5535");
const QString kRowFactoryTaught = QStringLiteral("Data produkcji: 2009.06.17  Numer seryjny: 1234   Numer emisji: 0344");
const QString kRowD = QStringLiteral("Data produkcji: 2010.01.09  Numer seryjny: 0007");
const QString kRowTokenA = QStringLiteral("Data produkcji: 2007.11.30  Numer seryjny: 0255   Numer emisji: 1651");
const QString kRowTokenB = QStringLiteral("Data produkcji: 2006.02.28  Numer seryjny: 4095   Numer emisji: 0010");
const QString kWaitingForRemote = QStringLiteral("Czekanie na niezaprogramowanego pilota ...\nIlość zaprogramowanych pilotów: %1");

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
    EXPECT_EQ(rows(Kind::Tokens), (QStringList{"1. ", "2. ", "3. ", "4. "}));
    EXPECT_EQ(statusText(), QStringLiteral("Ilość zaprogramowanych pilotów: 4 "));
    EXPECT_EQ(statusColour(), windowText());
    EXPECT_EQ(dialogs.beeps, 5) << "the erase and each record";
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(Commands(unit->wireLog()),
              (Strings{"STATUS", "MONITOR 1", "WRITE 3/24",                  //
                       "MONITOR 0", "WRITE 3/6", "MONITOR 1",                //
                       "MONITOR 0", "WRITE 9/6", "MONITOR 1",                //
                       "MONITOR 0", "WRITE 15/6", "MONITOR 1",               //
                       "MONITOR 0", "WRITE 21/6", "MONITOR 0"}));
    EXPECT_FALSE(unit->monitoring());

    // The unit holds the four records and knows the transmitters from now on.
    const EmulatedTransmitter* taught[] = {&remoteA, &remoteB, &factory, &remoteD};
    for (std::size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k + 1);
        EXPECT_EQ(unitWord(3 + 6 * k, 4), taught[k]->serial);
        EXPECT_EQ(unitWord(7 + 6 * k, 2), taught[k]->counter);
        EXPECT_EQ(window->deviceImage().word32(92 + 4 * k), taught[k]->serial) << "serial list in teaching order";
        EXPECT_TRUE(unit->recognises(*taught[k]));
    }
    EXPECT_EQ(imageBytes(3, 24), unitBytes(3, 24));
    // The serial list is never sent: the unit keeps the one it had.
    EXPECT_EQ(unitWord(92, 4), factory.serial);
    EXPECT_EQ(unitBytes(96, 12), std::vector<std::uint8_t>(12, 0));
    EXPECT_EQ(unitBytes(27, 28), std::vector<std::uint8_t>(28, 0)) << "tokens untouched";

    // While it waited: the main window disabled, the wait window up with the count so far.
    ASSERT_FALSE(samples.empty());
    for (const Sample& s : samples) {
        EXPECT_FALSE(s.mainEnabled);
        EXPECT_TRUE(s.waitVisible);
        EXPECT_EQ(s.title, QStringLiteral("Programowanie pilotów"));
    }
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
    const QStringList remotesBefore = rows(Kind::Remotes);
    const auto remoteTableBefore = unitBytes(3, 24);
    pressAt(1005, tokenA);
    pressAt(2505, tokenB);
    const qint64 took = teach(Kind::Tokens);

    EXPECT_GT(took, 2505 + 9000);
    EXPECT_LE(took, 2505 + 10000);
    EXPECT_EQ(rows(Kind::Tokens), (QStringList{"1. " + kRowTokenA, "2. " + kRowTokenB, "3.", "4."}));
    EXPECT_EQ(rows(Kind::Remotes), remotesBefore);
    EXPECT_EQ(statusText(), QStringLiteral("Ilość zaprogramowanych tokenów: 2 "));
    EXPECT_EQ(dialogs.beeps, 3);
    EXPECT_EQ(Commands(unit->wireLog()),
              (Strings{"STATUS", "MONITOR 1", "WRITE 27/28",   //
                       "MONITOR 0", "WRITE 27/7", "MONITOR 1",  //
                       "MONITOR 0", "WRITE 34/7", "MONITOR 1",  //
                       "MONITOR 0"}));
    EXPECT_EQ(unitWord(27, 4), tokenA.serial);
    EXPECT_EQ(unitWord(31, 3), 0x01A2B3u) << "all three counter bytes";
    EXPECT_EQ(unitWord(34, 4), tokenB.serial);
    EXPECT_EQ(unitWord(38, 3), 10u);
    EXPECT_EQ(unitBytes(41, 14), std::vector<std::uint8_t>(14, 0));
    EXPECT_EQ(unitBytes(3, 24), remoteTableBefore);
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
        unit->clearWireLog();
        dialogs.beeps = 0;
        EmulatedTransmitter& taught = *c.taught;
        EmulatedTransmitter& ignored = *c.ignored;
        pressAt(1005, taught);
        pressAt(6005, ignored);
        const qint64 took = teach(c.kind);

        // Ten seconds from the record, not from the ignored press.
        EXPECT_GT(took, 1005 + 9000);
        EXPECT_LE(took, 1005 + 10000);
        const Strings commands = Commands(unit->wireLog());
        EXPECT_EQ(std::count_if(commands.begin(), commands.end(),
                                [](const std::string& s) { return s == "WRITE 3/6" || s == "WRITE 27/7"; }),
                  1);
        EXPECT_EQ(commands.size(), 7u) << "STATUS, MONITOR 1, erase, MONITOR 0, record, MONITOR 1, MONITOR 0";
        EXPECT_EQ(dialogs.beeps, 2);
        EXPECT_EQ(row(c.kind, 2), QStringLiteral("2."));
        EXPECT_EQ(statusText(), c.kind == Kind::Remotes ? QStringLiteral("Ilość zaprogramowanych pilotów: 1 ")
                                                        : QStringLiteral("Ilość zaprogramowanych tokenów: 1 "));
        EXPECT_TRUE(unit->recognises(taught));
        if (&taught != &ignored) {
            EXPECT_FALSE(unit->recognises(ignored));
        }
    }
}

TEST_F(RemotesE2eTest, WithoutAPressTheRunEndsTenSecondsAfterTheEraseWithTheTableEmpty)
{
    const auto serialListBefore = unitBytes(92, 16);
    const qint64 took = teach(Kind::Remotes);

    EXPECT_GT(took, 9000);
    EXPECT_LE(took, 10000);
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
    EXPECT_EQ(Commands(unit->wireLog()), (Strings{"STATUS", "MONITOR 1", "WRITE 3/24", "MONITOR 0"}));
    EXPECT_EQ(unitBytes(3, 24), std::vector<std::uint8_t>(24, 0));
    EXPECT_EQ(imageBytes(3, 24), std::vector<std::uint8_t>(24, 0));
    EXPECT_EQ(imageBytes(92, 16), std::vector<std::uint8_t>(16, 0));
    EXPECT_EQ(unitBytes(92, 16), serialListBefore) << "the serial list is zeroed in the image only";
    EXPECT_FALSE(unit->recognises(factory));
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(waitWindow(), nullptr);
}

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
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].icon, Dialogs::Icon::Error);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Błąd"));
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("Błąd zapisu do USB: Urządzenie nie działa poprawnie. (1F)"));
    bool sawWriteError = false;
    for (const Sample& s : samples)
        sawWriteError = sawWriteError || (s.status == QStringLiteral("Błąd zapisu do urządzenia") && s.statusColour == QColor(Qt::red));
    EXPECT_TRUE(sawWriteError);

    EXPECT_EQ(Commands(unit->wireLog()),
              (Strings{"STATUS", "MONITOR 1", "WRITE 3/24",  //
                       "MONITOR 0", "MONITOR 1",             //
                       "MONITOR 0", "WRITE 9/6", "MONITOR 1", "MONITOR 0"}));
    // The row follows the count of records written; the failed one keeps slot 1 in the image.
    EXPECT_EQ(rows(Kind::Remotes), (QStringList{"1. " + kRowB, "2.", "3.", "4."}));
    EXPECT_EQ(statusText(), QStringLiteral("Ilość zaprogramowanych pilotów: 1 "));
    EXPECT_EQ(dialogs.beeps, 2);
    EXPECT_EQ(unitBytes(3, 6), std::vector<std::uint8_t>(6, 0));
    EXPECT_EQ(unitWord(9, 4), remoteB.serial);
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
             window->link().sendCommand(CMD_STATUS);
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
        ASSERT_TRUE(window->link().sendCommand(CMD_STATUS));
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
    unit->setService(true);
    pressAt(1000, remoteA);
    teach(Kind::Remotes);

    EXPECT_TRUE(dialogs.shown.empty());
    const Strings commands = Commands(unit->wireLog());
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
        const QPoint inWindow = button->mapTo(window.get(), button->rect().center());
        QWidget* under = window->childAt(inWindow);
        ASSERT_EQ(under, button);
        QHelpEvent hover(QEvent::ToolTip, under->mapFrom(window.get(), inWindow), window->mapToGlobal(inWindow));
        QApplication::sendEvent(under, &hover);
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text(), c.hint);
        QToolTip::hideText();
    }
}

}  // namespace
}  // namespace velmora::testing
