// "Odczyt" and "Zapis" on the programming pages of the real window, against the emulated unit.
#include "e2e/programming_pages_fixture.h"

#include <QCheckBox>
#include <QProgressBar>

namespace velmora::testing::pages {
namespace {

TEST_F(ProgrammingPagesTest, ReadThenWriteLeavesTheOptionFlagsInTheUnitAsTheyWere)
{
    connectAndEnter();
    // Taken in turn in one window, so that each word is shown over what the last one left.
    const std::uint32_t words[] = {
        0x000023,  // as the factory leaves it
        0xF80023,  // bits 19-23, which nothing shows
        0xFFFFFF,  // blank memory
        0x000880,  // both locks on, no authorisation chosen, no trigger
        0x003300,  // authorisation fields set while both locks are off
        0x00AA80,  // authorisation by token for both locks, door switch 2 alone
        0x000008,  // sequential control without the short-circuit detection switched off
        0x000014,  // short-circuit detection off and bit 4 without sequential control
        0x5A5A5A,
        0xA5A5A5,
        0x00C000,  // both triggers with the anti-hijack lock off
        0x000000,
    };
    const Memory factory = unit->memory();
    for (const std::uint32_t word : words) {
        SCOPED_TRACE(::testing::Message() << "flags 0x" << std::hex << word);
        Put24(unit->memory(), kFlags, word);
        Put24(unit->memory(), kFlagsCopy, word);
        click("B_Odczyt");
        ASSERT_EQ(statusText(), QStringLiteral("Odczytano"));
        ASSERT_EQ(window->deviceImage().word24(kFlags), word);

        unit->clearWireLog();
        click("B_Zapis");
        EXPECT_EQ(Commands(unit->wireLog()), kWrite);
        EXPECT_EQ(statusText(), QStringLiteral("Zapisano"));
        EXPECT_EQ(Word24(unit->memory(), kFlags), word);
        EXPECT_EQ(window->deviceImage().word24(kFlagsCopy), word);
        // The numbers and codes of the block come back as they went out, too.
        for (std::size_t i = kFlags + 3; i < layout::kRemoteScenario; ++i)
            EXPECT_EQ(unit->memory()[i], factory[i]) << "byte " << i;
    }
}

TEST_F(ProgrammingPagesTest, WriteSendsTheSettingsBlockTwiceWithTheEditsOfThePages)
{
    connectAndEnter();
    const Memory before = image();
    auto* pages = child<QTabWidget>("PageControl2");

    // Every edit waits for "Zapis": a spin edit, "obecny C1" ticked over two zeros (B1 and C1
    // become 200 ms), boxes, radio items and codes.
    pages->setCurrentIndex(1);
    auto* unlockA1 = child<QSpinBox>("SpinEdit1");
    unlockA1->setFocus();
    QTest::keyClick(unlockA1, Qt::Key_Up);
    EXPECT_EQ(unlockA1->value(), 1000);
    child<QCheckBox>("CKB_DodatkowyOtworz")->click();
    child<QCheckBox>("CKB_KanakDBagaznik")->click();
    child<QAbstractButton>("RAG_PilotScenariusz_1")->click();
    child<QLineEdit>("ED_KodIProgram")->setText(QStringLiteral("9876"));
    EXPECT_EQ(image(), before);

    click("B_Zapis");
    EXPECT_EQ(Commands(unit->wireLog()), kWrite);
    const Memory sent = image();
    // The numbers went in, field and copy.
    for (std::size_t at : {layout::kUnlockPulses, layout::kUnlockPulses + 1, layout::kUnlockPulses + 2}) {
        EXPECT_EQ(sent[at], at == layout::kUnlockPulses ? 5 : 1) << "byte " << at;
        EXPECT_EQ(sent[at + layout::kCopyDistance], sent[at]) << "byte " << at;
    }
    for (std::size_t w = 1; w < unit->wireLog().size(); ++w) {
        const emulator::WireEntry& entry = unit->wireLog()[w];
        for (std::size_t i = 0; i < kBlockLength; ++i)
            EXPECT_EQ(entry.at(emulator::wire::kDataStart + static_cast<int>(i)), sent[kFlags + i])
                << "write " << w << " byte " << kFlags + i;
    }
    Memory unitExpected = unit->memory();
    std::copy(sent.begin() + kFlags, sent.begin() + kFlags + kBlockLength, unitExpected.begin() + kFlags);
    EXPECT_EQ(unit->memory(), unitExpected);
    EXPECT_EQ(Word24(unit->memory(), kFlags), 0x010023u);
    EXPECT_EQ(unit->memory()[layout::kUnlockPulses], 5);
    EXPECT_EQ(unit->memory()[layout::kUnlockPulses + 1], 1);
    EXPECT_EQ(unit->memory()[layout::kUnlockPulses + 2], 1);
    EXPECT_EQ(Word24(unit->memory(), layout::kCodeProgram), 0x409876u);
    EXPECT_EQ(unit->memory()[layout::kRemoteScenario], 2);

    EXPECT_EQ(statusText(), QStringLiteral("Zapisano"));
    EXPECT_EQ(statusColour(), buttonTextColour());
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_TRUE(child<QProgressBar>("ProgressBar1")->isHidden());
}

TEST_F(ProgrammingPagesTest, AWriteThatGetsNoReplyIsReportedAndKeepsTheEncodedImage)
{
    connectAndEnter();
    struct Case {
        const char* name;
        int unansweredReport;  // 1 = the guard's status query
        Strings wire;
    };
    const Case cases[] = {
        {"first write", 2, {"STATUS", "WRITE 55/34"}},
        {"second write", 3, kWrite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calmUnit();
        auto* boot = child<QCheckBox>("CKB_KanakDBagaznik");
        boot->click();
        const std::uint32_t flags = window->deviceImage().word24(kFlags) ^ 0x10000;
        unit->dropReplyToNth(c.unansweredReport);
        click("B_Zapis");
        EXPECT_EQ(Commands(unit->wireLog()), c.wire);
        EXPECT_EQ(statusText(), QStringLiteral("Błąd zapisu do urządzenia"));
        EXPECT_EQ(statusColour(), QColor(Qt::red));
        EXPECT_EQ(window->deviceImage().word24(kFlags), flags);
        EXPECT_TRUE(child<QProgressBar>("ProgressBar1")->isHidden());
        for (const char* name : kTransferButtons)
            EXPECT_TRUE(child<QWidget>(name)->isEnabled()) << name;
    }
}

TEST_F(ProgrammingPagesTest, ReadThatLosesABlockStopsOrStillShowsThePages)
{
    struct Case {
        const char* name;
        int unansweredReport;  // 1 = the guard's status query, 2..6 = blocks 1..5
        Strings wire;
        std::size_t newUpTo;  // DeviceImage bytes below this come from the unit
        bool pagesRefreshed;
    };
    const Case cases[] = {
        {"block 2", 3, {"STATUS", "READ 0/58", "READ 58/58"}, 58, false},
        {"block 5", 6, kRead, 232, true},
    };
    connectAndEnter();
    const Memory factory = unit->memory();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        unit->memory() = factory;
        click("B_Odczyt");
        ASSERT_EQ(statusText(), QStringLiteral("Odczytano"));
        unit->clearWireLog();
        const Memory old = image();
        const QStringList shownBefore = pagesShown();
        const Memory other = OtherMemory();
        unit->memory() = other;

        unit->dropReplyToNth(c.unansweredReport);
        click("B_Odczyt");
        EXPECT_EQ(Commands(unit->wireLog()), c.wire);
        EXPECT_EQ(statusText(), QStringLiteral("Błąd odczytu z urządzenia"));
        EXPECT_EQ(statusColour(), QColor(Qt::red));
        Memory expected = old;
        std::copy(other.begin(), other.begin() + static_cast<std::ptrdiff_t>(c.newUpTo), expected.begin());
        if (c.pagesRefreshed)
            expected = memoryExceptClock(expected);
        EXPECT_EQ(image(), expected);
        EXPECT_TRUE(child<QProgressBar>("ProgressBar1")->isHidden());
        for (const char* name : kTransferButtons)
            EXPECT_TRUE(child<QWidget>(name)->isEnabled()) << name;

        const QStringList shownAfter = pagesShown();
        if (!c.pagesRefreshed) {
            EXPECT_EQ(shownAfter, shownBefore);
            continue;
        }
        // Block 5 holds only the far end of the event ring: the pages show what a complete
        // read of the same unit shows.
        EXPECT_NE(shownAfter, shownBefore);
        unit->clearWireLog();
        click("B_Odczyt");
        ASSERT_EQ(statusText(), QStringLiteral("Odczytano"));
        EXPECT_EQ(image(), memoryExceptClock(other));
        EXPECT_EQ(pagesShown(), shownAfter);
    }
}

TEST_F(ProgrammingPagesTest, TransferButtonsAreDisabledWhileTheUnitIsReadOrWritten)
{
    connectAndEnter();
    auto* progress = child<QProgressBar>("ProgressBar1");
    struct Seen {
        std::string command;
        QStringList enabled;
        QString status;
        bool progressShown;
        int minimum, maximum, value;
    };
    std::vector<Seen> seen;
    unit->onCommand = [&](int, const emulator::WireEntry& entry) {
        if (entry.command() != CMD_READ && entry.command() != CMD_WRITE)
            return;
        QStringList enabled;
        for (const char* name : kTransferButtons) {
            if (child<QWidget>(name)->isEnabled())
                enabled << QString::fromLatin1(name);
        }
        seen.push_back({Commands({entry}).front(), enabled, statusText(), !progress->isHidden(), progress->minimum(),
                        progress->maximum(), progress->value()});
    };
    const auto expectAllEnabled = [&] {
        for (const char* name : kTransferButtons)
            EXPECT_TRUE(child<QWidget>(name)->isEnabled()) << name;
        EXPECT_TRUE(progress->isHidden());
    };

    // All seven come back enabled, whatever they were before.
    child<QWidget>("BITBTN_KasPilot")->setEnabled(false);
    click("B_Odczyt");
    ASSERT_EQ(seen.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(seen[static_cast<std::size_t>(i)].command);
        const Seen& s = seen[static_cast<std::size_t>(i)];
        EXPECT_TRUE(s.enabled.isEmpty()) << s.enabled.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(s.status, QStringLiteral("Odczyt..."));
        EXPECT_TRUE(s.progressShown);
        EXPECT_EQ(s.minimum, 1);
        EXPECT_EQ(s.maximum, 5);
        EXPECT_EQ(s.value, 1 + i);
    }
    expectAllEnabled();

    seen.clear();
    click("B_Zapis");
    ASSERT_EQ(seen.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        const Seen& s = seen[static_cast<std::size_t>(i)];
        EXPECT_TRUE(s.enabled.isEmpty()) << s.enabled.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(s.status, QStringLiteral("Zapis..."));
        EXPECT_TRUE(s.progressShown);
        EXPECT_EQ(s.minimum, 1);
        EXPECT_EQ(s.maximum, 2);
        EXPECT_EQ(s.value, 1 + i);
    }
    expectAllEnabled();
    EXPECT_EQ(statusText(), QStringLiteral("Zapisano"));
}

}  // namespace
}  // namespace velmora::testing::pages
