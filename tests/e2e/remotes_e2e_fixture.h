#pragma once

// Teaching remotes and tokens from page 7 of the real window, with the emulated unit hearing
// its transmitters: what the remotes tests of the window share.
#include "e2e/app_fixture.h"

#include "emulator/emulated_transmitter.h"
#include "link/command_report.h"
#include "remotes/teaching_wait_window.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>

#include <algorithm>
#include <functional>

namespace velmora::testing::remotes_e2e {

using emulator::EmulatedTransmitter;
using emulator::MakeRemote;
using emulator::MakeToken;
using Strings = std::vector<std::string>;

enum class Kind { Remotes, Tokens };

inline constexpr std::uint8_t kButton3 = 0x04;  // works nothing on the alarm: a press is only heard
inline constexpr int kSampleMs = 10;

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

// What happens around a run, in the order it happens: the commands the unit acted on (its wire
// log hook, before it answers), and what the window's events show of the wait window and the
// main window. The wait window is freed by the run, so what it held is kept here.
class RunWatch final : public QObject {
public:
    using Result = TProgramowaniePilotToken::ModalResult;
    // Passes of the event loop during a run after which the run is taken to spin: it is then
    // stopped from its own "P&rzerwij", so a spinning run still ends.
    static constexpr int kMaxWakes = 20'000;

    RunWatch(QWidget& main, emulator::EmulatedUnit& unit, ManualTimeSource& time) : main_(main), unit_(unit), time_(time)
    {
        unit_.onCommand = [this](int, const emulator::WireEntry& e) { note("unit " + DescribeCommand(e)); };
        qApp->installEventFilter(this);
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, this, [this] { woke(); });
    }
    ~RunWatch() override
    {
        qApp->removeEventFilter(this);
        unit_.onCommand = nullptr;
    }

    // The virtual time of the n-th (0-based) entry equal to what.
    qint64 timeOf(const std::string& what, int nth = 0) const
    {
        for (std::size_t i = 0; i < log.size(); ++i) {
            if (log[i] == what && nth-- == 0)
                return times[i];
        }
        ADD_FAILURE() << "no " << what;
        return -1;
    }
    std::vector<std::string> first(std::size_t n) const { return {log.begin(), log.begin() + std::min(n, log.size())}; }
    std::vector<std::string> last(std::size_t n) const { return {log.end() - std::min(n, log.size()), log.end()}; }

    std::vector<std::string> log;
    std::vector<qint64> times;
    // What the wait window held as its result each time it was closed, before the close.
    std::vector<Result> resultsAtClose;
    // Each text the wait window's countdown line took, as it changed.
    QStringList countdown;
    int wakes = 0;  // passes of the event loop while a wait window existed
    bool spun = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!wait_) {
            // Its first event comes while it is built (its labels being added).
            if (auto* w = qobject_cast<TProgramowaniePilotToken*>(watched)) {
                wait_ = w;
                label2_ = nullptr;
                label2Found_ = false;
                note("wait created");
                connect(w, &QObject::destroyed, this, [this] { note("wait freed"); });
            }
        } else if (watched == wait_) {
            if (event->type() == QEvent::Show)
                note("wait shown");
            if (event->type() == QEvent::Close) {
                note("wait closed");
                resultsAtClose.push_back(static_cast<TProgramowaniePilotToken*>(wait_.data())->modalResult());
            }
        }
        if (watched == &main_ && event->type() == QEvent::EnabledChange)
            note(main_.isEnabled() ? "window enabled" : "window disabled");
        pollCountdown();
        return false;
    }

private:
    void note(const std::string& what)
    {
        log.push_back(what);
        times.push_back(time_.elapsedMs());
    }
    void pollCountdown()
    {
        // Looked up once, while the wait window is whole: never while it is being taken apart.
        if (!label2Found_ && wait_ && wait_->isVisible()) {
            label2_ = wait_->findChild<QLabel*>(QStringLiteral("Label2"));
            label2Found_ = label2_ != nullptr;
        }
        // A label being taken apart is no longer one.
        const QLabel* label2 = qobject_cast<const QLabel*>(label2_.data());
        if (label2 && !label2->text().isEmpty() && (countdown.isEmpty() || countdown.back() != label2->text()))
            countdown << label2->text();
    }
    void woke()
    {
        if (!wait_ || spun || ++wakes <= kMaxWakes)
            return;
        spun = true;
        if (auto* stop = wait_->findChild<QPushButton*>(QStringLiteral("BitBtn1")))
            stop->click();
    }

    QWidget& main_;
    emulator::EmulatedUnit& unit_;
    ManualTimeSource& time_;
    // As a widget: its last events come while it is taken apart, no longer a wait window.
    QPointer<QWidget> wait_;
    QPointer<QWidget> label2_;
    bool label2Found_ = false;
};

class RemotesE2eTest : public AppFixture {
protected:
    void SetUp() override
    {
        unit = &startProgramming();
        showProgrammingPage(6);
        unit->clearWireLog();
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

inline const QString kRowAWithEmission = QStringLiteral("Data produkcji: 2008.05.17  Numer seryjny: 0291   Numer emisji: %1");
inline const QString kRowA = kRowAWithEmission.arg(QStringLiteral("0042"));
inline const QString kRowB = QStringLiteral("Data produkcji: 1999.12.03  Numer seryjny: 2748   Numer emisji: 5535");
inline const QString kRowFactoryTaught = QStringLiteral("Data produkcji: 2009.06.17  Numer seryjny: 1234   Numer emisji: 0344");
inline const QString kRowD = QStringLiteral("Data produkcji: 2010.01.09  Numer seryjny: 0007");
inline const QString kRowTokenA = QStringLiteral("Data produkcji: 2007.11.30  Numer seryjny: 0255   Numer emisji: 1651");
inline const QString kRowTokenB = QStringLiteral("Data produkcji: 2006.02.28  Numer seryjny: 4095   Numer emisji: 0010");
inline const QString kWaitingForRemote = QStringLiteral("Czekanie na niezaprogramowanego pilota ...\nIlość zaprogramowanych pilotów: %1");

}  // namespace velmora::testing::remotes_e2e
