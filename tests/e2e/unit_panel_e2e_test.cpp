// The virtual unit panel drives the emulated unit, and the real main window follows over the
// ordinary HID path: lamps, teaching, the history, unplugging.
#include "e2e/app_fixture.h"

#include "emulator/firmware_models.h"
#include "emulator/panel/panel_window.h"
#include "emulator/panel/transmitter_box.h"
#include "emulator/panel/unit_panel.h"
#include "link/command_report.h"
#include "widgets/lamp.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QWindow>

namespace velmora::testing {
namespace {

class UnitPanelE2eTest : public AppFixture {
protected:
    void SetUp() override
    {
        unit = &startWithUnit();
        ASSERT_EQ(connections, 1);
        panel = std::make_unique<emulator::UnitPanel>(*unit, backend, time, panelDialogs);
    }

    template <typename T>
    T* control(const char* name) const
    {
        T* w = panel->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void click(const char* name) { control<QPushButton>(name)->click(); }
    void check(const char* name, bool on) { control<QCheckBox>(name)->setChecked(on); }
    Lamp* lamp(const char* name) const { return child<Lamp>(name); }
    bool lampFollows(const char* name, bool on)
    {
        return waitUntil([&] { return lamp(name)->isOn() == on; }, 2000);
    }
    QString caption(const char* name) const { return child<QLabel>(name)->text(); }
    void pass(qint64 ms) { waitUntil([] { return false; }, ms); }

    FakeDialogs panelDialogs;
    emulator::EmulatedUnit* unit = nullptr;
    std::unique_ptr<emulator::UnitPanel> panel;
};

TEST_F(UnitPanelE2eTest, InputsStatesAndFaultsSetOnThePanelLightTheMainWindowsLamps)
{
    struct Case {
        const char* control;
        const char* lamp;
    };
    const Case cases[] = {
        {"CKB_WejStacyjka", "LED_stacyjka"},   {"CKB_WejKrancowka1", "LED_krancowka1"},
        {"CKB_WejKrancowka2", "LED_krancowka2"}, {"CKB_WejCzujnik", "LED_czujnik"},
        {"CKB_WejPrzycisk", "LED_przycisk"},   {"CKB_ZwSyr", "LED_ZwSyr"},
        {"CKB_ZwKier", "LED_ZwKier"},          {"CKB_Alarm", "LED_syr"},
    };
    for (const Case& c : cases) {
        check(c.control, true);
        EXPECT_TRUE(lampFollows(c.lamp, true)) << c.control;
        check(c.control, false);
        EXPECT_TRUE(lampFollows(c.lamp, false)) << c.control;
    }

    click("B_Uzbroj");
    ASSERT_TRUE(waitUntil([&] { return window->unitState().armed; }));
    EXPECT_EQ(caption("LAB_StanAlarmu"), QStringLiteral("Stan alarmu - uzbrojony"));
    EXPECT_TRUE(lamp("LED_zam")->isOn()) << "arming pulses the lock output";
    EXPECT_TRUE(control<Lamp>("LED_WyjZamknij")->isOn()) << "the panel shows the output it drives";
    check("CKB_CzujnikPominiety", true);
    ASSERT_TRUE(waitUntil([&] { return caption("LAB_czujnik") == QStringLiteral("Czujnik dodatkowy pominięty"); }));
    check("CKB_Serwis", true);
    ASSERT_TRUE(waitUntil([&] { return window->unitState().service; }));
    EXPECT_EQ(caption("LAB_StanAlarmu"), QStringLiteral("Stan alarmu - serwis"));
    check("CKB_Serwis", false);
    click("B_Rozbroj");
    ASSERT_TRUE(waitUntil([&] { return !window->unitState().armed; }));
    check("CKB_ProgRecz", true);
    ASSERT_TRUE(waitUntil([&] { return caption("LAB_StanAlarmu") == QStringLiteral("Stan alarmu - programowanie ręczne"); }));
    check("CKB_ProgRecz", false);

    // The factory settings have neither lock programmed: the unit reports none.
    check("CKB_PrzeciwkradziezNieaut", true);
    control<QComboBox>("CB_Antynapad")->setCurrentIndex(2);
    pass(600);
    EXPECT_EQ(caption("LAB_antykradziez"), QStringLiteral("Przeciwkradzież - nie zaprogramowana"));
    EXPECT_EQ(caption("LAB_antynapad"), QStringLiteral("Antynapad - nie zaprogramowany"));
    EXPECT_TRUE(lamp("LedPrzekaznik")->isOn()) << "an anti-hijack alarm holds the blocking relay";
}

TEST_F(UnitPanelE2eTest, RemoteButtonsPressedOnThePanelLightTheRemoteLampsOfATaughtRemote)
{
    auto* box = panel->transmitters();
    box->select(0);  // the remote that came with the car
    check("CKB_SlabaBateria", true);
    click("B_Przycisk3");
    ASSERT_TRUE(lampFollows("LED_PilotP3", true));
    EXPECT_TRUE(lamp("LED_SlabaBateria")->isOn());
    EXPECT_FALSE(lamp("LED_PilotP1")->isOn());
    click("B_Przycisk1");
    ASSERT_TRUE(waitUntil([&] { return window->unitState().armed; })) << "button 1 of a taught remote arms";

    box->select(1);  // a new one: heard, but not recognised, so no lamp
    pass(2500);
    click("B_Przycisk4");
    pass(500);
    EXPECT_FALSE(lamp("LED_PilotP4")->isOn());
}

TEST_F(UnitPanelE2eTest, ATeachingRunFedByPanelPressesTeachesFourRemotes)
{
    enterProgrammingMode();
    child<QTabWidget>("PageControl2")->setCurrentIndex(6);
    settle();
    auto* box = panel->transmitters();
    auto* list = control<QListWidget>("LB_Nadajniki");
    // Remotes 2..5 of the panel's list are new; each is pressed a second after the last.
    for (int i = 1; i <= 4; ++i) {
        time.singleShot(1000 * i, panel.get(), [this, box, i] {
            box->select(i);
            click("B_Przycisk3");
        });
    }
    child<QPushButton>("BITBTN_ZapisPilot")->click();  // returns when the run has ended

    const char* const rows[] = {"Label34", "Label35", "Label36", "Label37"};
    for (int k = 0; k < 4; ++k) {
        EXPECT_TRUE(caption(rows[k]).startsWith(QStringLiteral("%1. ").arg(k + 1))) << caption(rows[k]).toStdString();
        EXPECT_TRUE(unit->recognises(box->transmitters()[static_cast<std::size_t>(k + 1)])) << k;
        EXPECT_TRUE(list->item(k + 1)->text().endsWith(QStringLiteral("zaprogramowany"))) << k;
    }
    EXPECT_FALSE(unit->recognises(box->transmitters()[0])) << "teaching erased the remote taught before";
    EXPECT_EQ(statusText(), QStringLiteral("Ilość zaprogramowanych pilotów: 4 "));
}

TEST_F(UnitPanelE2eTest, TheDemosPanelTeachesARemoteWhileTheTeachingWaitWindowIsUp)
{
    // The panel as the demo opens it beside the main window.
    FakeDialogs demoDialogs;
    emulator::UnitPanel* demo = emulator::OpenUnitPanel(*unit, backend, time, demoDialogs, *window);
    ASSERT_NE(demo, nullptr);
    EXPECT_TRUE(demo->isWindow());
    enterProgrammingMode();
    child<QTabWidget>("PageControl2")->setCurrentIndex(6);
    settle();

    auto waitWindow = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("ProgramowaniePilotToken") && w->isVisible())
                return w;
        return static_cast<QWidget*>(nullptr);
    };
    bool waitShown = false, mainDisabled = false, panelUsable = false;
    auto* box = demo->transmitters();
    time.singleShot(1000, demo, [&] {
        waitShown = waitWindow() != nullptr;
        mainDisabled = !window->isEnabled();
        auto* press = demo->findChild<QPushButton*>(QStringLiteral("B_Przycisk3"));
        panelUsable = press->isEnabled() && !QApplication::activeModalWidget();
        box->select(1);  // a new remote
        press->click();
    });
    // Then the fitter stops the run with the wait window's own button.
    time.singleShot(3000, demo, [&] {
        if (QWidget* w = waitWindow())
            w->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
    });
    child<QPushButton>("BITBTN_ZapisPilot")->click();  // returns when the run has ended

    EXPECT_TRUE(waitShown);
    EXPECT_TRUE(mainDisabled);
    EXPECT_TRUE(panelUsable) << "the panel must not be disabled or blocked with the main window";
    EXPECT_TRUE(caption("Label34").startsWith(QStringLiteral("1. "))) << caption("Label34").toStdString();
    EXPECT_TRUE(unit->recognises(box->transmitters()[1]));
    EXPECT_EQ(statusText(), QStringLiteral("Ilość zaprogramowanych pilotów: 1 "));
}

// Counts the times a window was blocked by a modal one.
class BlockedCount : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::WindowBlocked ? 1 : 0;
        return false;
    }
};

TEST_F(UnitPanelE2eTest, TheDemosPanelIsNotBlockedByABoxOfTheMainWindow)
{
    window->show();  // so that its boxes have a window to stand over
    FakeDialogs demoDialogs;
    emulator::UnitPanel* demo = emulator::OpenUnitPanel(*unit, backend, time, demoDialogs, *window);
    BlockedCount blocked;
    demo->installEventFilter(&blocked);
    // A box of the main window, as its dialogs show one.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Ostżerzenie"), QStringLiteral("Próba"), QMessageBox::Ok,
                    window.get());
    Qt::WindowModality shownAs = Qt::NonModal;
    QTimer::singleShot(0, &box, [&] {
        shownAs = box.windowHandle()->modality();
        box.accept();
    });
    box.exec();
    EXPECT_EQ(shownAs, Qt::WindowModal);
    EXPECT_EQ(blocked.count, 0) << "the panel was blocked by the main window's box";

    // Boxes of the panel itself, or of no window, are left as they are.
    QMessageBox own(QMessageBox::Warning, QStringLiteral("Błąd"), QStringLiteral("Próba"), QMessageBox::Ok, demo);
    QTimer::singleShot(0, &own, [&] {
        shownAs = own.windowHandle()->modality();
        own.accept();
    });
    own.exec();
    EXPECT_EQ(shownAs, Qt::ApplicationModal);
}

TEST(PanelPosition, BesideTheMainWindowWhereTheScreenHasRoom)
{
    const QRect screen(0, 0, 1920, 1040);
    const QSize panel(700, 600);
    struct Case {
        const char* what;
        QRect main;
        QPoint expected;
    };
    const Case cases[] = {
        {"room on the right", QRect(100, 50, 800, 600), QPoint(908, 50)},
        {"exactly room on the right", QRect(412, 50, 800, 600), QPoint(1220, 50)},
        {"room on the left only", QRect(1100, 50, 800, 600), QPoint(392, 50)},
        {"no room: the roomier side, against the screen's edge", QRect(600, 50, 800, 600), QPoint(0, 50)},
        {"no room, more on the right", QRect(500, 50, 800, 600), QPoint(1220, 50)},
        {"kept inside the screen's bottom", QRect(100, 700, 800, 300), QPoint(908, 440)},
        {"a main window above the screen's top", QRect(100, -30, 800, 300), QPoint(908, 0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(emulator::PanelPosition(c.main, panel, screen), c.expected) << c.what;
}

TEST_F(UnitPanelE2eTest, TheFailingWritesLeftCountDownAsTheUnitRefusesThem)
{
    auto* left = control<QSpinBox>("SPE_NieudaneZapisy");
    left->setValue(2);
    refreshUnitState();
    ASSERT_EQ(dialogs.shown.size(), 1u) << "the write to USB failed";
    EXPECT_EQ(left->value(), 1);
    refreshUnitState();
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(left->value(), 0);
    EXPECT_EQ(left->text(), QStringLiteral("żadne"));
    EXPECT_TRUE(refreshUnitState());
    EXPECT_EQ(dialogs.shown.size(), 2u);
}

TEST_F(UnitPanelE2eTest, TheStateFilesFilterNamesItsPatternOnce)
{
    click("B_ZapiszStan");
    click("B_WczytajStan");
    ASSERT_EQ(panelDialogs.saveRequests.size(), 1u);
    ASSERT_EQ(panelDialogs.openRequests.size(), 1u);
    for (const FileDialogRequest& r : {panelDialogs.saveRequests[0], panelDialogs.openRequests[0]}) {
        EXPECT_EQ(r.filter.count(QStringLiteral("*.json")), 1) << r.filter.toStdString();
        EXPECT_EQ(r.filter.count(QStringLiteral("*.*")), 1) << r.filter.toStdString();
    }
}

TEST_F(UnitPanelE2eTest, AnEventRecordedOnThePanelIsListedAfterARead)
{
    enterProgrammingMode();
    child<QTabWidget>("PageControl2")->setCurrentIndex(7);
    settle();
    // The event an hour and a day ago by the unit's clock.
    control<QComboBox>("CB_Zdarzenie")->setCurrentIndex(4);
    click("B_Zdarzenie");
    click("B_Godzina");
    click("B_Doba");
    EXPECT_TRUE(control<QLabel>("LAB_Zegar")->text().contains(QString::number(unit->clock())));
    child<QPushButton>("B_Odczyt")->click();
    settle();
    auto* history = child<QTableWidget>("LV_Historia");
    ASSERT_GE(history->rowCount(), 1);
    EXPECT_EQ(history->item(0, 2)->text(), QStringLiteral("stacyjka, krańcówka 1"));
    const QDateTime then = time.now().addSecs(-25 * 3600);
    EXPECT_EQ(history->item(0, 1)->text(), then.toString(QStringLiteral("HH:mm   dd.MM.yyyy")));
}

TEST_F(UnitPanelE2eTest, UnplugAndPlugOnThePanelReleaseAndConnectTheUnit)
{
    auto* plug = control<QPushButton>("B_Wtyczka");
    EXPECT_EQ(plug->text(), QStringLiteral("Odłącz od USB"));
    plug->click();
    ASSERT_TRUE(waitForReleases(1));
    EXPECT_EQ(plug->text(), QStringLiteral("Podłącz do USB"));
    EXPECT_FALSE(shown("PageControl1"));
    plug->click();
    ASSERT_TRUE(waitForConnections(2));
    EXPECT_TRUE(shown("PageControl1"));

    // Another firmware version is another USB string: the unit comes back with it.
    control<QComboBox>("CB_Wersja")->setCurrentText(QStringLiteral("V1.30"));
    ASSERT_TRUE(waitForConnections(3));
    EXPECT_EQ(child<QLabel>("StatusBar1Panel1")->text(), QStringLiteral("V1.30"));
}

TEST_F(UnitPanelE2eTest, FaultsSetOnThePanelReachTheLink)
{
    // No reply: the monitoring page's lamps stop following the inputs.
    check("CKB_BrakOdpowiedzi", true);
    check("CKB_WejKrancowka1", true);
    pass(1000);
    EXPECT_FALSE(lamp("LED_krancowka1")->isOn());
    check("CKB_BrakOdpowiedzi", false);
    check("CKB_WejKrancowka2", true);
    EXPECT_TRUE(lampFollows("LED_krancowka1", true));

    control<QSpinBox>("SPE_Opoznienie")->setValue(120);
    EXPECT_EQ(unit->replyLatencyMs(), 120);
    control<QSpinBox>("SPE_NieudaneZapisy")->setValue(2);
    EXPECT_EQ(unit->failingWrites(), 2);
}

TEST_F(UnitPanelE2eTest, SavedStateLoadsBackIntoAnotherSession)
{
    check("CKB_WejKrancowka2", true);
    click("B_Uzbroj");
    click("B_NowyToken");
    control<QComboBox>("CB_Zdarzenie")->setCurrentIndex(0);
    click("B_Zdarzenie");
    const auto saved = unit->snapshot();
    const std::size_t transmitters = panel->transmitters()->transmitters().size();
    const QString path = dir.filePath(QStringLiteral("centrala.json"));
    panelDialogs.saveAnswers.push_back(path);
    click("B_ZapiszStan");
    ASSERT_TRUE(QFileInfo::exists(path));

    // Everything undone, then the file loaded back.
    click("B_Rozbroj");
    check("CKB_WejKrancowka2", false);
    unit->memory().fill(0);
    unit->setClock(5);
    panel->transmitters()->setTransmitters({});
    panelDialogs.openAnswers.push_back(path);
    click("B_WczytajStan");
    EXPECT_TRUE(panelDialogs.shown.empty());
    EXPECT_EQ(unit->memory(), saved.memory);
    EXPECT_EQ(unit->clock(), saved.clock);
    EXPECT_TRUE(unit->armed());
    EXPECT_EQ(panel->transmitters()->transmitters().size(), transmitters);
    EXPECT_TRUE(control<QCheckBox>("CKB_WejKrancowka2")->isChecked());
    EXPECT_TRUE(lampFollows("LED_krancowka2", true));

    // A file that is not one: a box, and the unit as it was.
    QFile junk(dir.filePath(QStringLiteral("junk.json")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("{\"format\": 7}");
    junk.close();
    panelDialogs.openAnswers.push_back(junk.fileName());
    click("B_WczytajStan");
    ASSERT_EQ(panelDialogs.shown.size(), 1u);
    EXPECT_EQ(panelDialogs.shown[0].title, QStringLiteral("Błąd"));
    EXPECT_TRUE(unit->armed());
}

// The versions offered are the unit's own table's, in its order.
TEST_F(UnitPanelE2eTest, TheVersionsOfferedAreTheUnitsTable)
{
    auto* versions = control<QComboBox>("CB_Wersja");
    const auto known = emulator::KnownFirmwareModels();
    ASSERT_EQ(versions->count(), static_cast<int>(known.size()));
    for (int i = 0; i < versions->count(); ++i)
        EXPECT_EQ(versions->itemText(i).toStdString(), known[static_cast<std::size_t>(i)].version);
}

}  // namespace
}  // namespace velmora::testing
