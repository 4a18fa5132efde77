// A Zapis that stopped part way (a write refused, the unit unplugged) may have left the new
// values in the unit: the window never shows the edits as changes against the old values then,
// says that what the unit holds is not known and offers to read it.
#include "e2e/pending_changes_fixture.h"

#include "emulator/panel/unit_panel.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include <memory>
#include <tuple>

namespace velmora::testing::pages {
namespace {

const QString kUnknown = QStringLiteral("Zapis nie został dokończony: nie wiadomo, co centrala ma teraz zapisane.");
const QString kQuestion = QStringLiteral("Zapis niedokończony");
const QString kLeftAfterUnplug = QStringLiteral("Po odłączeniu centrali zostały niezapisane zmiany ustawień");

// A1 of "Impulsy otwórz" at 1400 ms, the way the unit keeps it (in steps of 200 ms).
Memory WithUnlockA1(std::uint8_t steps)
{
    Memory m = emulator::EmulatedUnit::factoryMemory();
    m[layout::kUnlockPulses] = steps;
    m[layout::kUnlockPulses + layout::kCopyDistance] = steps;
    return m;
}

class UnfinishedWriteTest : public PendingChangesFixture {
protected:
    // The unit holds 1400 ms, the pages show 1200 ms from a file, the panel slows every reply.
    void SetUp() override
    {
        connectAndEnter(WithUnlockA1(7));
        panel = std::make_unique<emulator::UnitPanel>(*unit, backend, time, panelDialogs);
        loadSettingsFile(writeSettingsFile(WithUnlockA1(6)));
        ASSERT_EQ(changesListed(), QStringList{QStringLiteral("Impulsy otwórz, A1: 1400 ms → 1200 ms")});
        ASSERT_EQ(markedCaptions(), QStringList{QStringLiteral("\u25CF A1 =")});
        panelSpin("SPE_Opoznienie")->setValue(1500);
        dialogs.shown.clear();
        dialogs.asked.clear();
    }

    QSpinBox* panelSpin(const char* name) const
    {
        auto* spin = panel->findChild<QSpinBox*>(QString::fromLatin1(name));
        EXPECT_NE(spin, nullptr) << name;
        return spin;
    }
    void pressPlug() { panel->findChild<QPushButton*>(QStringLiteral("B_Wtyczka"))->click(); }

    // Runs `act` on the panel while the window waits for the reply to the first write report.
    void duringFirstWrite(std::function<void()> act)
    {
        unit->onCommand = [this, act = std::move(act), done = false](int, const emulator::WireEntry& e) mutable {
            if (e.command() != CMD_WRITE || done)
                return;
            done = true;
            QTimer::singleShot(0, window.get(), act);
        };
    }

    // Back to 1400 ms in the unit and 1200 ms from the file on the pages.
    void startOver()
    {
        dialogs.askAnswers.clear();
        unit->memory()[layout::kUnlockPulses] = 7;
        if (!changesListed().isEmpty())
            click("B_Przywroc");
        click("B_Odczyt");
        loadSettingsFile(writeSettingsFile(WithUnlockA1(6)));
        ASSERT_EQ(changesListed(), QStringList{QStringLiteral("Impulsy otwórz, A1: 1400 ms → 1200 ms")});
    }

    // The questions the window asked with this title.
    int asked(const QString& titleOrText) const
    {
        int n = 0;
        for (const FakeDialogs::Asked& a : dialogs.asked)
            n += a.title == titleOrText || a.text.startsWith(titleOrText) ? 1 : 0;
        return n;
    }

    // What "Zmiany" says while the unit's memory is not known.
    void expectUnknownShown()
    {
        EXPECT_TRUE(markedCaptions().isEmpty()) << markedCaptions().join(QLatin1Char('|')).toStdString();
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(tabs()->tabBar()->tabData(i).toInt(), 0) << "tab " << i + 1;
            EXPECT_EQ(tabs()->tabToolTip(i), kUnknown) << "tab " << i + 1;
        }
        EXPECT_EQ(changesListed(), QStringList{QStringLiteral("Impulsy otwórz, A1: 1200 ms")});
        EXPECT_TRUE(dialogs.shown.back().text.startsWith(kUnknown + QStringLiteral("\nZapisywano:\n")))
            << dialogs.shown.back().text.toStdString();
        EXPECT_TRUE(dialogs.shown.back().text.endsWith(QStringLiteral("Odczyt pokaże, co centrala ma zapisane.")));
    }

    // The window on page 2, and the question and "Zmiany" as their boxes show them.
    void savePictures(const QString& folder)
    {
        tabs()->setCurrentIndex(1);
        settle();
        window->grab().save(folder + QStringLiteral("/unfinished-write-window.png"));
        const FakeDialogs::Asked question = dialogs.asked.back();
        const QString changes = dialogs.shown.back().text;
        for (const auto& [name, title, text] : {std::tuple{"question", question.title, question.text},
                                                std::tuple{"changes", QStringLiteral("Zmiany"), changes}}) {
            QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, window.get());
            if (QLatin1String(name) == QLatin1String("question")) {
                for (const QString& answer : question.answers)
                    box.addButton(answer, QMessageBox::AcceptRole);
            } else {
                box.addButton(QMessageBox::Ok);
            }
            box.show();
            settle();
            box.grab().save(folder + QStringLiteral("/unfinished-write-%1.png").arg(QLatin1String(name)));
        }
    }

    FakeDialogs panelDialogs;
    std::unique_ptr<emulator::UnitPanel> panel;
};

// The first write gets through, the panel then makes the next one fail: the unit holds 1200 ms.
TEST_F(UnfinishedWriteTest, AFailedWriteLeavesTheUnitsMemoryUnknownUntilItIsRead)
{
    duringFirstWrite([this] { panelSpin("SPE_NieudaneZapisy")->setValue(1); });
    click("B_Zapis");
    ASSERT_TRUE(waitUntil([&] { return asked(kQuestion) == 1; }));
    EXPECT_EQ(Commands(unit->wireLog()), (Strings{"STATUS", "WRITE 55/34"}));
    EXPECT_EQ(unit->memory()[layout::kUnlockPulses], 6);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(dialogs.shown[0].text.startsWith(QStringLiteral("Błąd zapisu do USB"))) << dialogs.shown[0].text.toStdString();
    EXPECT_EQ(dialogs.asked.back().text, kUnknown + QStringLiteral("\nOdczytać centralę teraz?"));
    EXPECT_EQ(dialogs.asked.back().answers, (QStringList{QStringLiteral("Odczyt"), QStringLiteral("Nie teraz")}));
    // "Nie teraz": the status line keeps the failure, and nothing is called the unit's.
    EXPECT_EQ(statusText(), QStringLiteral("Błąd zapisu do urządzenia"));
    EXPECT_EQ(statusColour(), QColor(Qt::red));
    settle();
    expectUnknownShown();
    EXPECT_EQ(statusText(), QStringLiteral("Błąd zapisu do urządzenia"));
    if (const QByteArray out = qgetenv("VELMORA_PICTURES"); !out.isEmpty())
        savePictures(QString::fromLocal8Bit(out));

    // Przywróć cannot bring back values nobody knows the unit holds: it offers the read.
    unit->clearWireLog();
    dialogs.asked.clear();
    click("B_Przywroc");
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_TRUE(dialogs.asked[0].text.startsWith(
        kUnknown + QStringLiteral("\nUstawienia centrali będą znane dopiero po odczycie.")))
        << dialogs.asked[0].text.toStdString();
    EXPECT_EQ(dialogs.asked[0].answered, QString());  // "Nie teraz"
    EXPECT_TRUE(unit->wireLog().empty());
    EXPECT_EQ(child<QSpinBox>("SpinEdit1")->value(), 1200);
    expectUnknownShown();

    // Closing asks first, and says what is known.
    dialogs.asked.clear();
    dialogs.askAnswers = {QStringLiteral("Anuluj")};
    window->close();
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].text,
              kUnknown + QStringLiteral("\nZapisać ustawienia ze stron do centrali przed zamknięciem programu?"));
    EXPECT_TRUE(unit->wireLog().empty());

    // Odczyt asks nothing of edits "not written": it reads, and the unit holds them all.
    unit->clearWireLog();
    panelSpin("SPE_Opoznienie")->setValue(0);
    dialogs.asked.clear();
    click("B_Odczyt");
    EXPECT_EQ(Commands(unit->wireLog()), kRead);
    EXPECT_TRUE(dialogs.asked.empty()) << dialogs.asked.front().text.toStdString();
    EXPECT_EQ(statusText(), QStringLiteral("Odczytano"));
    EXPECT_EQ(child<QSpinBox>("SpinEdit1")->value(), 1200);
    EXPECT_TRUE(markedCaptions().isEmpty());
    EXPECT_TRUE(changesListed().isEmpty());
    EXPECT_EQ(tabs()->tabToolTip(1), QString());
}

// Answered "Odczyt", the question reads the unit at once; what the unit lacks is offered back.
TEST_F(UnfinishedWriteTest, ReadingAtTheQuestionOffersBackOnlyWhatTheUnitLacks)
{
    struct Case {
        const char* name;
        bool unitKeepsTheWrite;
    };
    for (const Case c : {Case{"the unit holds the write", true}, Case{"the unit lost it", false}}) {
        SCOPED_TRACE(c.name);
        duringFirstWrite([this] { panelSpin("SPE_NieudaneZapisy")->setValue(1); });
        dialogs.askAnswers = {QStringLiteral("Odczyt"), QStringLiteral("Przywróć")};
        dialogs.onAsk = [&](const FakeDialogs::Asked& a) {
            if (a.title == kQuestion && !c.unitKeepsTheWrite)
                unit->memory()[layout::kUnlockPulses] = 7;
        };
        unit->clearWireLog();
        dialogs.asked.clear();
        click("B_Zapis");
        ASSERT_TRUE(waitUntil([&] { return statusText() == QStringLiteral("Odczytano"); }));
        dialogs.onAsk = nullptr;
        Strings wire = {"STATUS", "WRITE 55/34"};
        wire.insert(wire.end(), kRead.begin(), kRead.end());
        EXPECT_EQ(Commands(unit->wireLog()), wire);
        EXPECT_EQ(asked(kQuestion), 1);
        if (c.unitKeepsTheWrite) {
            EXPECT_EQ(dialogs.asked.size(), 1u);
            EXPECT_EQ(child<QSpinBox>("SpinEdit1")->value(), 1200);
            EXPECT_TRUE(changesListed().isEmpty());
        } else {
            ASSERT_EQ(dialogs.asked.size(), 2u);
            EXPECT_TRUE(dialogs.asked[1].text.contains(QStringLiteral("(1)"))) << dialogs.asked[1].text.toStdString();
            EXPECT_EQ(child<QSpinBox>("SpinEdit1")->value(), 1200);
            EXPECT_EQ(changesListed(), QStringList{QStringLiteral("Impulsy otwórz, A1: 1400 ms → 1200 ms")});
            EXPECT_EQ(markedCaptions(), QStringList{QStringLiteral("\u25CF A1 =")});
        }
        startOver();
    }
}

// Unplugged on the panel while the first write waits: the unit holds 1200 ms. Nothing is asked
// of a unit that is gone; plugged in again, it is read, and only what it lacks is offered back.
TEST_F(UnfinishedWriteTest, AfterAnUnplugDuringZapisOnlyWhatTheUnitLacksIsOfferedBack)
{
    struct Case {
        const char* name;
        bool unitKeepsTheWrite;
    };
    for (const Case c : {Case{"the unit holds the write", true}, Case{"the unit lost it", false}}) {
        SCOPED_TRACE(c.name);
        const int released = releases;
        const int connected = connections;
        duringFirstWrite([this] { pressPlug(); });
        dialogs.asked.clear();
        click("B_Zapis");
        ASSERT_TRUE(waitForReleases(released + 1));
        settle();
        EXPECT_EQ(unit->memory()[layout::kUnlockPulses], 6);
        EXPECT_EQ(asked(kQuestion), 0);
        expectUnknownShown();
        click("B_Przywroc");
        EXPECT_EQ(dialogs.shown.back().text,
                  kUnknown + QStringLiteral("\nUstawienia centrali będą znane po jej podłączeniu."));
        EXPECT_EQ(child<QSpinBox>("SpinEdit1")->value(), 1200);

        if (!c.unitKeepsTheWrite)
            unit->memory()[layout::kUnlockPulses] = 7;
        panelSpin("SPE_Opoznienie")->setValue(0);
        dialogs.askAnswers = {QStringLiteral("Przywróć")};
        pressPlug();
        ASSERT_TRUE(waitForConnections(connected + 1));
        settle();
        EXPECT_EQ(asked(kLeftAfterUnplug), c.unitKeepsTheWrite ? 0 : 1);
        EXPECT_EQ(child<QSpinBox>("SpinEdit1")->value(), 1200);
        if (c.unitKeepsTheWrite) {
            EXPECT_TRUE(changesListed().isEmpty());
            EXPECT_TRUE(markedCaptions().isEmpty());
        } else {
            EXPECT_EQ(changesListed(), QStringList{QStringLiteral("Impulsy otwórz, A1: 1400 ms → 1200 ms")});
        }
        enterProgrammingMode();
        startOver();
        panelSpin("SPE_Opoznienie")->setValue(1500);
    }
}

}  // namespace
}  // namespace velmora::testing::pages
