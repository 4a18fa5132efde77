// Edits the unit has not taken are never dropped without a word: closing the window and Odczyt
// ask first (write, drop, or stay), and edits left when the unit was unplugged are offered
// back once a unit is connected again.
#include "e2e/programming_pages_fixture.h"

#include "app/unsaved_changes.h"

#include <QAction>
#include <QCheckBox>
#include <QTabWidget>

namespace velmora::testing::pages {
namespace {

const QString kTitle = UnsavedChanges::kTitle;
const QStringList kWriteDropStay = {UnsavedChanges::kWrite, UnsavedChanges::kDiscard, UnsavedChanges::kStay};

// Shared base for the tests below. edit() changes two settings on the pages and works out what the
// unit would hold had it taken them, answer() lines up the reply to a coming question, and
// unitHasEdits() compares the unit's memory with the expected values. Call edit() before
// unitHasEdits(), since both expected values start at zero.
class UnsavedChangesTest : public ProgrammingPagesTest {
protected:
    // Unlock pulse A1 one step up and the rearming box flipped: two changes on two pages.
    void edit()
    {
        auto* pages = child<QTabWidget>("PageControl2");
        // The page has to be the current one before its control gets focus and keys, because the
        // controls of the other tabs are hidden.
        pages->setCurrentIndex(1);
        auto* unlockA1 = child<QSpinBox>("SpinEdit1");
        unlockA1->setFocus();
        QTest::keyClick(unlockA1, Qt::Key_Up);
        pages->setCurrentIndex(5);
        click("CKB_Dozbrajanie");
        settle();
        // The expected values come from the unit's memory, which the edits have not reached yet.
        // XOR follows the box in either direction: a set 0x20 bit is expected cleared, a cleared
        // one set.
        expectedFlags = Word24(unit->memory(), kFlags) ^ 0x20;
        // The sum is an int, so it is narrowed back to the byte the unit stores: 10 becomes 11.
        expectedUnlock = static_cast<std::uint8_t>(unit->memory()[layout::kUnlockPulses] + 1);
    }

    // True when both settings have arrived; one of the two alone gives false.
    bool unitHasEdits() const
    {
        return Word24(unit->memory(), kFlags) == expectedFlags && unit->memory()[layout::kUnlockPulses] == expectedUnlock;
    }

    // Replies are queued, so a test adds them in the order it expects the questions.
    void answer(const QString& text) { dialogs.askAnswers.push_back(text); }

    std::uint32_t expectedFlags = 0;
    std::uint8_t expectedUnlock = 0;
};

enum class CloseBy { CloseBox, ExitButton };

// One way of closing with one reply. The two flags differ for a discard, which closes the window
// but writes nothing.
struct CloseCase {
    const char* name;
    CloseBy by;
    QString answer;
    bool closes;
    bool written;
};

class CloseWithEdits : public UnsavedChangesTest, public ::testing::WithParamInterface<CloseCase> {};

// The close box and Alt+F4 both deliver the window's close event; the exit button closes it.
TEST_P(CloseWithEdits, AsksFirst)
{
    const CloseCase& c = GetParam();
    connectAndEnter();
    // Taken before the edits, as the reference for the cases in which nothing may be written.
    const Memory unitBefore = unit->memory();
    edit();
    answer(c.answer);
    if (c.by == CloseBy::CloseBox)
        window->close();
    else
        click("ToolButton4");
    settle();

    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].title, kTitle);
    EXPECT_EQ(dialogs.asked[0].answers, kWriteDropStay);
    // The 2 is the number of settings edit() changed: one spin box and one check box.
    EXPECT_EQ(dialogs.asked[0].text,
              QStringLiteral("Zmienione ustawienia (2) nie zostały zapisane w centrali.\n"
                             "Zapisać je do centrali przed zamknięciem programu?"));
    EXPECT_EQ(dialogs.asked[0].answered, c.answer);
    EXPECT_EQ(window->isVisible(), !c.closes);
    Strings wire = c.written ? kWrite : Strings{};
    // A closing window sends MONITOR 0 last. So Write expects kWrite and then MONITOR 0, Discard
    // just MONITOR 0, and Stay an empty log.
    if (c.closes)
        wire.push_back("MONITOR 0");
    EXPECT_EQ(Commands(unit->wireLog()), wire);
    if (c.written)
        EXPECT_TRUE(unitHasEdits());
    else
        EXPECT_EQ(unit->memory(), unitBefore);
}

// The name field becomes part of the test name, so it must be unique here and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    UnsavedChanges, CloseWithEdits,
    ::testing::Values(CloseCase{"CloseBoxWrite", CloseBy::CloseBox, UnsavedChanges::kWrite, true, true},
                      CloseCase{"CloseBoxDiscard", CloseBy::CloseBox, UnsavedChanges::kDiscard, true, false},
                      CloseCase{"CloseBoxStay", CloseBy::CloseBox, UnsavedChanges::kStay, false, false},
                      CloseCase{"ExitButtonWrite", CloseBy::ExitButton, UnsavedChanges::kWrite, true, true},
                      CloseCase{"ExitButtonDiscard", CloseBy::ExitButton, UnsavedChanges::kDiscard, true, false},
                      CloseCase{"ExitButtonStay", CloseBy::ExitButton, UnsavedChanges::kStay, false, false}),
    [](const ::testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

TEST_F(UnsavedChangesTest, NothingIsAskedWithoutEdits)
{
    connectAndEnter();
    click("B_Odczyt");
    EXPECT_EQ(Commands(unit->wireLog()), kRead);
    window->close();
    settle();
    // The list is not cleared in between, so this covers both the read and the close.
    EXPECT_TRUE(dialogs.asked.empty());
    EXPECT_FALSE(window->isVisible());
}

// A write the unit refuses keeps the window open with the edits.
TEST_F(UnsavedChangesTest, AWriteTheUnitRefusesKeepsTheWindowOpen)
{
    connectAndEnter();
    edit();
    // Armed after the edits, so that connecting and editing run normally and the refusal comes at
    // the write.
    unit->setArmed(true);
    // Leaves the refusal as the one message texts() can return.
    dialogs.shown.clear();
    answer(UnsavedChanges::kWrite);
    window->close();
    settle();
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Alarm w stanie uzbrojonym!\nZapis nie jest możliwy")});
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(unitHasEdits());
}

struct ReadCase {
    const char* name;
    QString answer;
    // The exact commands expected after the reply; empty when the user stays.
    Strings wire;
    bool editsKept;  // still on the pages, as changes
    bool written;
};

class OdczytWithEdits : public UnsavedChangesTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(OdczytWithEdits, AsksFirst)
{
    const ReadCase& c = GetParam();
    connectAndEnter();
    const QStringList pagesOfUnit = pagesShown();
    edit();
    const QStringList pagesEdited = pagesShown();
    answer(c.answer);
    click("B_Odczyt");

    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].answers, kWriteDropStay);
    EXPECT_EQ(dialogs.asked[0].text,
              QStringLiteral("Zmienione ustawienia (2) nie zostały zapisane w centrali.\n"
                             "Odczyt zastąpi je ustawieniami z centrali.\nZapisać je najpierw do centrali?"));
    EXPECT_EQ(Commands(unit->wireLog()), c.wire);
    EXPECT_EQ(unitHasEdits(), c.written);
    // After Write the read brings the edited values back from the unit, and after Stay they were
    // never replaced, so both show the edited pages. Discard shows the pages as they were before
    // edit().
    EXPECT_EQ(pagesShown(), c.editsKept || c.written ? pagesEdited : pagesOfUnit);
    EXPECT_TRUE(window->isVisible());
}

// The first list is taken by value and extended as a copy, so kWrite itself stays unchanged when
// kRead is appended.
Strings Joined(Strings a, const Strings& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

INSTANTIATE_TEST_SUITE_P(
    UnsavedChanges, OdczytWithEdits,
    ::testing::Values(ReadCase{"Write", UnsavedChanges::kWrite, Joined(kWrite, kRead), false, true},
                      ReadCase{"Discard", UnsavedChanges::kDiscard, kRead, false, false},
                      ReadCase{"Stay", UnsavedChanges::kStay, {}, true, false}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// Unplugged with edits: they are kept, a close in the meantime asks, and once the unit is back
// and read, the window offers to put them onto the pages again as changes.
TEST_F(UnsavedChangesTest, EditsOfAnUnpluggedUnitAreOfferedToTheNextConnection)
{
    for (const QString& choice : {UnsavedChanges::kPutBack, UnsavedChanges::kDiscard}) {
        SCOPED_TRACE(choice.toStdString());
        // The first round has no window yet. The second starts with the unit still plugged in, so
        // it is unplugged before connecting again.
        if (window) {
            backend.unplug(*unit);
            ASSERT_TRUE(waitForReleases(releases + 1));
        }
        connectAndEnter();
        const QStringList pagesOfUnit = pagesShown();
        edit();
        const QStringList pagesEdited = pagesShown();
        dialogs.asked.clear();

        backend.unplug(*unit);
        ASSERT_TRUE(waitForReleases(releases + 1));
        answer(UnsavedChanges::kStay);
        window->close();
        settle();
        ASSERT_EQ(dialogs.asked.size(), 1u);
        // With no unit connected there is nothing to write to, so Write is not among the replies.
        EXPECT_EQ(dialogs.asked[0].answers, (QStringList{UnsavedChanges::kDiscard, UnsavedChanges::kStay}));
        EXPECT_TRUE(window->isVisible());

        answer(choice);
        // Counted before plugging in, so that the wait is for this new connection.
        const int earlier = connections;
        backend.plug(*unit);
        ASSERT_TRUE(waitForConnections(earlier + 1));
        settle();
        // The question at closing and the offer after reconnecting; the list was last cleared
        // before the unplugging.
        ASSERT_EQ(dialogs.asked.size(), 2u);
        EXPECT_EQ(dialogs.asked[1].title, kTitle);
        EXPECT_EQ(dialogs.asked[1].text,
                  QStringLiteral("Po odłączeniu centrali zostały niezapisane zmiany ustawień (2).\n"
                                 "Przywrócić je na strony jako zmiany do zapisu w tej centrali?"));
        EXPECT_EQ(dialogs.asked[1].answers, (QStringList{UnsavedChanges::kDiscard, UnsavedChanges::kPutBack}));
        EXPECT_EQ(dialogs.asked[1].answered, choice);
        enterProgrammingMode();
        const bool putBack = choice == UnsavedChanges::kPutBack;
        EXPECT_EQ(pagesShown(), putBack ? pagesEdited : pagesOfUnit);
        // Tab 1 holds one of the two changes, the unlock pulse, so its tip counts 1. With the
        // edits dropped there is no tip.
        EXPECT_EQ(child<QTabWidget>("PageControl2")->tabToolTip(1),
                  putBack ? QStringLiteral("Zmienione ustawienia: 1") : QString());

        unit->clearWireLog();
        click("B_Zapis");
        EXPECT_EQ(Commands(unit->wireLog()), kWrite);
        // The same commands go out in both rounds, so the unit's memory is what tells whether the
        // edits were among the values written.
        EXPECT_EQ(unitHasEdits(), putBack);
    }
}

}  // namespace
}  // namespace velmora::testing::pages
