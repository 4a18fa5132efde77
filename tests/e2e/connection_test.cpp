// The unit is found, identified and read without any user action; it is kept while other
// devices come and go, released when it goes, and found again when it comes back.
#include "e2e/app_fixture.h"
#include "e2e/programming_pages_fixture.h"

#include "app/texts.h"
#include "settings/memory_map.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace velmora::testing {
namespace {

using Strings = std::vector<std::string>;

// The decoding of the read lists the event history, which asks for the unit's status again.
const Strings kFirstConnection = {"MONITOR 1",   "STATUS",      "READ 0/58",   "READ 58/58", "READ 116/58",
                                  "READ 174/58", "READ 232/24", "STATUS",      "MONITOR 1"};

class ConnectionTest : public AppFixture {
protected:
    // DeviceImage holds the unit's memory, but for ClockSlot, where the history listing keeps
    // the unit's clock.
    void expectImageIsUnitMemory(const emulator::EmulatedUnit& unit)
    {
        const auto image = window->deviceImage().bytes();
        for (std::size_t i = 0; i < image.size(); ++i) {
            if (i < 164 || i > 166) {
                EXPECT_EQ(image[i], unit.memory()[i]) << "byte " << i;
            }
        }
        EXPECT_EQ(window->deviceImage().word24(164), window->unitClock());
        EXPECT_EQ(window->unitClock(), unit.clock());
    }

    QString panel(int i) const { return child<QLabel>(("StatusBar1Panel" + std::to_string(i)).c_str())->text(); }
    QString page6Caption() const { return child<QTabWidget>("PageControl2")->tabText(5); }

    void expectWaitingState(const QString& status = {})
    {
        EXPECT_EQ(child<QLabel>("Label1")->text(), texts::kConnectMessage);
        EXPECT_FALSE(shown("PageControl1"));
        EXPECT_TRUE(child<QLineEdit>("ED_HasloProg")->text().isEmpty());
        EXPECT_FALSE(child<QLineEdit>("ED_HasloProg")->isHidden());
        EXPECT_FALSE(child<QWidget>("Label2")->isHidden());
        EXPECT_FALSE(child<QWidget>("B_HasloOK")->isHidden());
        EXPECT_TRUE(child<QWidget>("PageControl2")->isHidden());
        for (const char* name : {"HeaderControl1", "B_Zapis", "B_Odczyt", "BTN_KasowanieHistorii"})
            EXPECT_TRUE(child<QWidget>(name)->isHidden()) << name;
        EXPECT_TRUE(panel(0).isEmpty());
        EXPECT_TRUE(panel(1).isEmpty());
        EXPECT_TRUE(panel(2).isEmpty());
        EXPECT_EQ(statusText(), status);
        EXPECT_FALSE(child<QAction>("ActionOpeAlarmSettings")->isEnabled());
        EXPECT_FALSE(child<QAction>("ActionSaveAlarmSettings")->isEnabled());
        EXPECT_TRUE(child<QAction>("ActionUstawienia")->isEnabled());
        EXPECT_FALSE(window->session().programming());
        EXPECT_EQ(heldDevice(), nullptr);
    }
};

TEST_F(ConnectionTest, UnitPluggedInBeforeStartIsReadWithoutUserAction)
{
    auto& unit = addUnit(QStringLiteral("V1.61"));
    backend.plug(unit);
    startWindow();
    ASSERT_TRUE(waitForConnections(1));

    EXPECT_EQ(Commands(unit.wireLog()), kFirstConnection);
    expectImageIsUnitMemory(unit);
    EXPECT_EQ(panel(0), QStringLiteral("Orvanta (Serial=V1.61)"));
    EXPECT_EQ(panel(1), QStringLiteral("V1.61"));
    EXPECT_EQ(child<QLabel>("Label1")->text(), texts::kConnectedMessage);
    EXPECT_TRUE(shown("PageControl1"));
    EXPECT_EQ(child<QTabWidget>("PageControl1")->currentIndex(), 0);
    EXPECT_EQ(statusText(), texts::kReadDone);
    EXPECT_TRUE(unit.monitoring());
    EXPECT_FALSE(window->session().programming());
    EXPECT_TRUE(dialogs.shown.empty());
    for (const auto& entry : unit.wireLog())
        EXPECT_EQ(entry.guard(), constants::CommandGuard);
}

TEST_F(ConnectionTest, UnplugReturnsToWaitingAndReplugReconnects)
{
    auto& unit = addUnit(QStringLiteral("V1.61"));
    backend.plug(unit);
    startWindow();
    ASSERT_TRUE(waitForConnections(1));

    backend.unplug(unit);
    ASSERT_TRUE(waitForReleases(1));
    expectWaitingState();
    // What was read stays.
    expectImageIsUnitMemory(unit);

    unit.clearWireLog();
    backend.plug(unit);
    ASSERT_TRUE(waitForConnections(2));
    // "&Monitoring" is already selected, so the page change sends nothing this time.
    EXPECT_EQ(Commands(unit.wireLog()), Strings(kFirstConnection.begin() + 1, kFirstConnection.end()));
    EXPECT_EQ(panel(0), QStringLiteral("Orvanta (Serial=V1.61)"));
}

// Another device coming or going leaves the held unit alone: no release, nothing on the wire;
// the unit itself going away still releases it.
TEST_F(ConnectionTest, AnotherDeviceComingOrGoingKeepsTheUnit)
{
    auto& unit = addUnit(QStringLiteral("V1.61"));
    backend.plug(unit);
    startWindow();
    ASSERT_TRUE(waitForConnections(1));
    hid::HidDevice* held = heldDevice();
    unit.clearWireLog();

    const std::string keyboard = backend.plugForeign({"", 0x046D, 0xC31C, QStringLiteral("USB Keyboard"),
                                                      QStringLiteral("Logitech"), QString()});
    ASSERT_TRUE(waitUntil([&] { return deviceChanges == 2; }));
    backend.unplug(keyboard);
    ASSERT_TRUE(waitUntil([&] { return deviceChanges == 3; }));

    EXPECT_EQ(releases, 0);
    EXPECT_EQ(connections, 1);
    EXPECT_EQ(heldDevice(), held);
    EXPECT_EQ(Commands(unit.wireLog()), Strings{});
    EXPECT_EQ(child<QLabel>("Label1")->text(), texts::kConnectedMessage);
    EXPECT_EQ(panel(0), QStringLiteral("Orvanta (Serial=V1.61)"));
    EXPECT_EQ(statusText(), texts::kReadDone);
    EXPECT_TRUE(shown("PageControl1"));

    backend.unplug(unit);
    ASSERT_TRUE(waitForReleases(1));
    expectWaitingState();
}

TEST_F(ConnectionTest, WrongManufacturerIsIgnoredAndNotExaminedAgainUntilReplugged)
{
    hid::DeviceInfo lookalike{"", 0x04D8, 0xF3A1, QStringLiteral("Orvanta"), QStringLiteral("KORVELLA"),
                              QStringLiteral("V1.61")};
    const std::string path = backend.plugForeign(lookalike);
    startWindow();
    settle();
    waitUntil([] { return false; }, 3000);
    EXPECT_EQ(connections, 0);
    EXPECT_EQ(backend.createCount(path), 1);

    // Another change: the look-alike stays taken and is not looked at again.
    const std::string other = backend.plugForeign({"", 1, 2, QStringLiteral("Mouse"), QStringLiteral("X"), QString()});
    waitUntil([] { return false; }, 3000);
    EXPECT_EQ(backend.createCount(path), 1);
    EXPECT_EQ(connections, 0);

    // Plugged again, it is a new device and is examined (and ignored) again.
    backend.unplug(path);
    const std::string again = backend.plugForeign(lookalike);
    waitUntil([] { return false; }, 3000);
    EXPECT_EQ(backend.createCount(again), 1);
    EXPECT_EQ(connections, 0);
    expectWaitingState();
    (void)other;
}

TEST_F(ConnectionTest, FirmwareVersionsAdaptTheWindowAndKeepTheMemoryMap)
{
    auto& v161 = addUnit(QStringLiteral("V1.61"));
    auto& v130 = addUnit(QStringLiteral("V1.30"));
    auto& v100 = addUnit(QStringLiteral("V1.00"));
    backend.plug(v161);
    startWindow();
    ASSERT_TRUE(waitForConnections(1));
    EXPECT_EQ(page6Caption(), texts::kPage6Long);
    EXPECT_FALSE(child<QGroupBox>("GroupBox8")->isHidden());
    EXPECT_TRUE(child<QLabel>("Label27")->isHidden());
    EXPECT_EQ(window->memoryMap().entries(), MemoryMap::kLayoutV130);

    backend.unplug(v161);
    ASSERT_TRUE(waitForReleases(1));
    backend.plug(v130);
    ASSERT_TRUE(waitForConnections(2));
    EXPECT_EQ(page6Caption(), texts::kPage6Short);
    EXPECT_EQ(page6Caption().size(), texts::kPage6Long.size());
    EXPECT_TRUE(child<QGroupBox>("GroupBox8")->isHidden());
    EXPECT_TRUE(child<QLabel>("Label27")->isHidden());
    EXPECT_EQ(panel(1), QStringLiteral("V1.30"));

    backend.unplug(v130);
    ASSERT_TRUE(waitForReleases(2));
    backend.plug(v100);
    ASSERT_TRUE(waitForConnections(3));
    EXPECT_EQ(page6Caption(), texts::kPage6Short);
    EXPECT_TRUE(child<QGroupBox>("GroupBox8")->isHidden());
    EXPECT_FALSE(child<QLabel>("Label27")->isHidden());
    EXPECT_EQ(window->memoryMap().entries(), MemoryMap::kLayoutV130);

    // Label27 stays once shown, also for a later V1.61 unit.
    backend.unplug(v100);
    ASSERT_TRUE(waitForReleases(3));
    backend.plug(v161);
    ASSERT_TRUE(waitForConnections(4));
    EXPECT_FALSE(child<QLabel>("Label27")->isHidden());
    EXPECT_FALSE(child<QGroupBox>("GroupBox8")->isHidden());
}

// The unit's own strings may hold anything, markup included: the status bar shows them as
// they are.
TEST_F(ConnectionTest, UnitStringsAreShownAsTheUnitGivesThem)
{
    auto& unit = addUnit(QStringLiteral("<b>V1.61</b>"));
    backend.plug(unit);
    startWindow();
    ASSERT_TRUE(waitForConnections(1));
    EXPECT_EQ(panel(0), QStringLiteral("Orvanta (Serial=<b>V1.61</b>)"));
    EXPECT_EQ(panel(1), QStringLiteral("<b>V1.61</b>"));
    for (const char* name : {"StatusBar1Panel0", "StatusBar1Panel1", "StaticText1"})
        EXPECT_EQ(child<QLabel>(name)->textFormat(), Qt::PlainText) << name;
}

TEST_F(ConnectionTest, UnitThatDoesNotAnswerTheStatusQueryIsNotRead)
{
    auto& unit = addUnit(QStringLiteral("V1.61"));
    unit.dropRepliesTo(CMD_STATUS);
    backend.plug(unit);
    startWindow();
    ASSERT_TRUE(waitForConnections(1));

    EXPECT_EQ(Commands(unit.wireLog()), (Strings{"MONITOR 1", "STATUS", "MONITOR 1"}));
    EXPECT_EQ(statusText(), texts::kReadError);
    EXPECT_EQ(statusColour(), QColor(Qt::red));
    EXPECT_TRUE(shown("PageControl1"));
}

TEST_F(ConnectionTest, UnplugDuringTheReadEndsItWithAReadError)
{
    auto& unit = addUnit(QStringLiteral("V1.61"));
    unit.onCommand = [&](int, const emulator::WireEntry& entry) {
        if (entry.command() == CMD_READ && entry.parameter() == 58)
            backend.unplug(unit);
    };
    backend.plug(unit);
    startWindow();
    ASSERT_TRUE(waitForConnections(1));
    ASSERT_TRUE(waitForReleases(1));
    EXPECT_EQ(Commands(unit.wireLog()), (Strings{"MONITOR 1", "STATUS", "READ 0/58", "READ 58/58"}));
    // The read reports its own failure after the release emptied the status line.
    expectWaitingState(texts::kReadError);
}

// A unit pulled out and put back where no notice of it ever arrives: its reader fails, and the
// periodic look at the device list is all there is. Put back on the node it had, it leaves
// that list as it was.
enum class Replug { SameNodeBeforeTheNextLook, SameNodeAfterTheNextLook, OtherNodeBeforeTheNextLook };

class QuietReplugTest : public ConnectionTest, public ::testing::WithParamInterface<Replug> {};

TEST_P(QuietReplugTest, UnitIsConnectedAgainAtTheNextLook)
{
    auto& unit = addUnit(QStringLiteral("V1.61"));
    const std::string node = backend.plug(unit);
    startWindow();
    ASSERT_TRUE(waitForConnections(1));
    enterProgrammingMode();

    backend.setSilent(true);
    backend.unplug(unit);
    settle();
    ASSERT_EQ(releases, 1);
    expectWaitingState();
    if (GetParam() == Replug::SameNodeAfterTheNextLook) {
        backend.poll();
        settle();
    }
    const std::string again = GetParam() == Replug::OtherNodeBeforeTheNextLook ? backend.plug(unit)
                                                                              : backend.plugAt(unit, node);
    EXPECT_EQ(again == node, GetParam() != Replug::OtherNodeBeforeTheNextLook);
    settle();
    EXPECT_EQ(connections, 1);

    unit.clearWireLog();
    backend.poll();
    ASSERT_TRUE(waitForConnections(2));
    // Programming was selected when the unit went; the connection brings "&Monitoring" back.
    EXPECT_EQ(Commands(unit.wireLog()), kFirstConnection);
    EXPECT_NE(heldDevice(), nullptr);
    EXPECT_EQ(panel(0), QStringLiteral("Orvanta (Serial=V1.61)"));
    EXPECT_EQ(statusText(), texts::kReadDone);
    EXPECT_FALSE(window->session().programming());
    EXPECT_TRUE(dialogs.shown.empty());

    // Found once: later looks change nothing.
    unit.clearWireLog();
    backend.poll();
    settle();
    EXPECT_EQ(connections, 2);
    EXPECT_EQ(Commands(unit.wireLog()), Strings{});
}

INSTANTIATE_TEST_SUITE_P(Cases, QuietReplugTest,
                         ::testing::Values(Replug::SameNodeBeforeTheNextLook, Replug::SameNodeAfterTheNextLook,
                                           Replug::OtherNodeBeforeTheNextLook),
                         [](const auto& info) {
                             switch (info.param) {
                             case Replug::SameNodeBeforeTheNextLook: return "SameNodeBeforeTheNextLook";
                             case Replug::SameNodeAfterTheNextLook: return "SameNodeAfterTheNextLook";
                             case Replug::OtherNodeBeforeTheNextLook: return "OtherNodeBeforeTheNextLook";
                             }
                             return "";
                         });

// A fitter in programming mode plugs a mouse in: the unit, programming mode and the edits not
// yet written all stay, nothing is read again, and "Zapis" still writes the edits.
class UnitKeptTest : public pages::ProgrammingPagesTest {};

TEST_F(UnitKeptTest, ForeignDevicePluggedInLeavesProgrammingModeAndUnsavedEditsAlone)
{
    connectAndEnter();
    child<QTabWidget>("PageControl2")->setCurrentIndex(1);
    auto* unlockA1 = child<QSpinBox>("SpinEdit1");
    unlockA1->setFocus();
    QTest::keyClick(unlockA1, Qt::Key_Up);  // into DeviceImage at once
    child<QLineEdit>("ED_KodIProgram")->setText(QStringLiteral("9876"));  // waits for "Zapis"
    child<QCheckBox>("CKB_KanakDBagaznik")->click();
    const pages::Memory edited = image();
    const QStringList shownBefore = pagesShown();
    ASSERT_NE(edited, unit->memory());
    const int changes = deviceChanges;

    backend.plugForeign({"", 0x046D, 0xC077, QStringLiteral("USB Optical Mouse"), QStringLiteral("Logitech"), QString()});
    ASSERT_TRUE(waitUntil([&] { return deviceChanges == changes + 1; }));
    waitUntil([] { return false; }, 3000);  // nor anything later

    EXPECT_EQ(Commands(unit->wireLog()), Strings{});
    EXPECT_EQ(releases, 0);
    EXPECT_TRUE(window->session().programming());
    EXPECT_EQ(child<QTabWidget>("PageControl1")->currentIndex(), 1);
    EXPECT_FALSE(child<QWidget>("PageControl2")->isHidden());
    EXPECT_EQ(image(), edited);
    EXPECT_EQ(pagesShown(), shownBefore);

    click("B_Zapis");
    EXPECT_EQ(Commands(unit->wireLog()), pages::kWrite);
    EXPECT_EQ(pages::Word24(unit->memory(), pages::layout::kCodeProgram), 0x409876u);
    EXPECT_EQ(unit->memory()[pages::layout::kUnlockPulses], 5);
    EXPECT_EQ(statusText(), QStringLiteral("Zapisano"));
}

}  // namespace
}  // namespace velmora::testing
