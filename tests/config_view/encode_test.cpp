/*
 * Checks what encoding the pages writes into a device image: the codes, the option flags with
 * their copy, and the scenario byte. The tests fill the image or the controls, encode, and read
 * the bytes back. Encoding also starts from what the image holds, since flag bits that no control
 * shows are kept from it. It succeeds only with four different codes, none of them 00000, which is
 * why tests about other fields first set 1, 2, 3 and 4.
 */
#include "pages_fixture.h"


#include <QApplication>
#include <QTabWidget>

namespace velmora::testing {
namespace {

namespace of = option_flags;

const QString kEqual = QStringLiteral("Kody muszą być różne od siebie.");
const QString kZeros = QStringLiteral("Kod nie może być równy \"00000\".");

class EncodeTest : public PagesFixture {
protected:
    void setCodes(const char* program, const char* emergency, const char* antiHijack, const char* antiTheft)
    {
        c().codeProgram->setText(QString::fromLatin1(program));
        c().codeEmergency->setText(QString::fromLatin1(emergency));
        c().codeAntiHijack->setText(QString::fromLatin1(antiHijack));
        c().codeAntiTheft->setText(QString::fromLatin1(antiTheft));
    }
};

struct RefusalCase {
    const char* program;
    const char* emergency;
    const char* antiHijack;
    const char* antiTheft;
    const char* message;  // nullptr: accepted
    // Object name of the edit that must end up with the focus; not read when the codes are
    // accepted.
    const char* focus;
};

class CodeRefusal : public EncodeTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(CodeRefusal, FirstFaultIsToldAndItsCodeGetsTheFocus)
{
    const RefusalCase& k = GetParam();
    // The refusal comes while another page is shown; the edit can take the focus only once
    // page 1 is in front.
    QTabWidget tabs;
    for (int i = 0; i < SettingsPages::kCount; ++i)
        tabs.addTab(pages->page(i), QString::number(i + 1));
    tabs.setCurrentIndex(3);
    tabs.show();
    // QApplication::focusWidget() is null while none of the application's windows is active, so
    // the window is activated before the refusal can move the focus.
    QApplication::setActiveWindow(&tabs);

    // The four codes take three bytes each, 66 to 77. Filling them with 0xEE beforehand makes any
    // write to them visible after a refusal.
    for (std::size_t at = kCodeProgram; at < kCodeAntiTheft + 3; ++at)
        image.setByte(at, 0xEE);
    setCodes(k.program, k.emergency, k.antiHijack, k.antiTheft);
    const bool accepted = encode();

    if (!k.message) {
        EXPECT_TRUE(accepted);
        EXPECT_TRUE(dialogs.shown.empty());
        return;
    }
    EXPECT_FALSE(accepted);
    // One box even when several faults are present; the assertion also guards the shown[0] reads
    // below.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, QString::fromUtf8(k.message));
    EXPECT_EQ(dialogs.shown[0].title, kWarningTitle);
    EXPECT_EQ(dialogs.shown[0].icon, Dialogs::Icon::Warning);
    EXPECT_EQ(tabs.currentIndex(), 0);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(k.focus));
    // The codes stay as they were in the image.
    for (std::size_t at = kCodeProgram; at < kCodeAntiTheft + 3; ++at)
        EXPECT_EQ(image.byte(at), 0xEE) << at;
}

const char* const kEq = "Kody muszą być różne od siebie.";
const char* const kZ = "Kod nie może być równy \"00000\".";

// Of two equal codes the later edit gets the focus, as in 1, 2, 1, 4, where the third does. The
// exception is the last pair: with 1, 2, 3, 3 the focus goes to the third edit, not the fourth.
// Codes are compared as text, so 123, 0123 and 00123 all differ, while two empty codes count as
// equal.
INSTANTIATE_TEST_SUITE_P(
    Cases, CodeRefusal,
    ::testing::Values(
        RefusalCase{"1", "2", "3", "4", nullptr, nullptr},
        RefusalCase{"1", "2", "1", "4", kEq, "ED_KodKidnaper"},
        RefusalCase{"1", "2", "3", "1", kEq, "ED_KodAntykradziez"},
        RefusalCase{"1", "1", "3", "4", kEq, "ED_KodIAwarja"},
        RefusalCase{"1", "2", "3", "3", kEq, "ED_KodKidnaper"},
        RefusalCase{"1", "2", "2", "4", kEq, "ED_KodKidnaper"},
        RefusalCase{"1", "2", "3", "2", kEq, "ED_KodAntykradziez"},
        // Equal codes are told before a code of five zeros.
        RefusalCase{"7", "00000", "7", "4", kEq, "ED_KodKidnaper"},
        RefusalCase{"1", "00000", "3", "4", kZ, "ED_KodIAwarja"},
        RefusalCase{"00000", "2", "3", "4", kZ, "ED_KodIProgram"},
        RefusalCase{"1", "2", "00000", "4", kZ, "ED_KodKidnaper"},
        RefusalCase{"1", "2", "3", "00000", kZ, "ED_KodAntykradziez"},
        // Only exactly five zeros are refused; fewer zeros and leading zeros make other codes.
        RefusalCase{"0000", "000", "00", "0", nullptr, nullptr},
        RefusalCase{"", "2", "3", "4", nullptr, nullptr},
        RefusalCase{"1", "", "3", "", kEq, "ED_KodAntykradziez"},
        RefusalCase{"123", "0123", "00123", "4", nullptr, nullptr}));

TEST_F(EncodeTest, CodesAreStoredWithTheirDigitCount)
{
    setCodes("123", "0123", "", "00001");
    ASSERT_TRUE(encode());
    EXPECT_EQ(CodeToText(image, kCodeProgram), "123");
    EXPECT_EQ(CodeToText(image, kCodeEmergency), "0123");
    // The upper half of a code's third byte holds its digit count, here 4 for 0123; this is what
    // keeps it apart from 123.
    EXPECT_EQ(image.byte(kCodeEmergency + 2) >> 4, 4);
    EXPECT_EQ(image.byte(kCodeAntiHijack), 0);
    EXPECT_EQ(image.byte(kCodeAntiHijack + 1), 0);
    EXPECT_EQ(image.byte(kCodeAntiHijack + 2), 0);
    EXPECT_EQ(CodeToText(image, kCodeAntiTheft), "00001");
    // The copies of the codes are never written.
    for (std::size_t at = 135; at < 147; ++at)
        EXPECT_EQ(image.byte(at), 0);

    // The empty code was stored as three zero bytes and comes back as "0", so an empty edit does
    // not survive a round trip.
    decode();
    EXPECT_EQ(c().codeAntiHijack->text(), QStringLiteral("0"));
}

// A false result does not mean an untouched image: the flags, their copy and the scenario byte are
// written although the codes are refused.
TEST_F(EncodeTest, RefusedCodesStillLeaveFlagsAndScenarioWritten)
{
    setCodes("1", "1", "2", "3");
    c().confirmBySound->setChecked(true);
    scenarioSecond = true;
    EXPECT_FALSE(encode());
    EXPECT_EQ(flags(), of::ConfirmBySound);
    EXPECT_EQ(image.word24(kFlagsCopy), of::ConfirmBySound);
    EXPECT_EQ(image.byte(kScenario), 2);
}

TEST_F(EncodeTest, ScenarioByteIsTwoOrZero)
{
    setCodes("1", "2", "3", "4");
    image.setByte(kScenario, 1);
    // Copies lie 69 bytes after their originals, as with the flags at 55 and 124. The 9 is a
    // marker that would show a write there.
    image.setByte(kScenario + 69, 9);
    EXPECT_TRUE(encode());
    EXPECT_EQ(image.byte(kScenario), 0);
    scenarioSecond = true;
    EXPECT_TRUE(encode());
    EXPECT_EQ(image.byte(kScenario), 2);
    EXPECT_EQ(image.byte(kScenario + 69), 9);  // its copy place is left alone
}

TEST_F(EncodeTest, RadioGroupsWithNoItemKeepTheirBits)
{
    // Authorisation fields with their locks off, and a sequence kind without sequential
    // control: nothing on the pages shows them, and they survive.
    setFlags(0x100 | 0x2000 | of::SequenceContinuous);
    decode();
    setCodes("1", "2", "3", "4");
    ASSERT_EQ(c().antiTheftAuthorisation->itemIndex(), -1);
    ASSERT_EQ(c().sequenceOutput->itemIndex(), -1);
    EXPECT_TRUE(encode());
    EXPECT_EQ(flags(), 0x100u | 0x2000u | of::SequenceContinuous);
}

// A field holds the item index plus one: item 0 turns 0x300 into 0x100, and item 1 turns 0x3000
// into 0x2000. Both locks are off in the flags, and the chosen items are written all the same.
TEST_F(EncodeTest, ChosenItemsWriteTheirFieldsWhateverTheLockShows)
{
    setCodes("1", "2", "3", "4");
    setFlags(0x300 | 0x3000);
    c().antiTheftAuthorisation->setItemIndex(0);
    c().antiHijackAuthorisation->setItemIndex(1);
    EXPECT_TRUE(encode());
    EXPECT_EQ(flags(), 0x100u | 0x2000u);
}

TEST_F(EncodeTest, UnassignedBitsAreCarriedThrough)
{
    setFlags(0xF80000);
    // Cleared so that the last check can pass only if encoding writes the copy as well.
    image.setWord24(kFlagsCopy, 0);
    decode();
    setCodes("1", "2", "3", "4");
    EXPECT_TRUE(encode());
    EXPECT_EQ(flags(), 0xF80000u);
    EXPECT_EQ(image.word24(kFlagsCopy), 0xF80000u);
}

TEST_F(EncodeTest, DecodeThenEncodeLeavesOptionFlagsUnchanged)
{
    const std::uint32_t words[] = {
        0x000000, 0xFFFFFF, 0x000001, 0x00000C, 0x000008, 0x000018, 0x000004, 0x0000A0, 0x000180,
        0x000280, 0x000380, 0x000080, 0x000100, 0x000800, 0x001800, 0x002800, 0x003800, 0x003000,
        0x004800, 0x008800, 0x00C800, 0x000000 | 0x8000, 0x010000, 0x020000, 0x040000, 0x060000,
        0xA5A5A5, 0x5A5A5A, 0x123456, 0x7FFFFF, 0x80F0F0,
    };
    // Each word is decoded after all zeros and after all ones, so control state left from the
    // earlier decode would show up as a wrong bit.
    for (std::uint32_t before : {0x000000u, 0xFFFFFFu}) {
        for (std::uint32_t f : words) {
            setFlags(before);
            decode();
            setFlags(f);
            decode();
            setCodes("1", "2", "3", "4");
            ASSERT_TRUE(encode());
            EXPECT_EQ(flags(), f) << std::hex << before << " -> " << f;
            EXPECT_EQ(image.word24(kFlagsCopy), f) << std::hex << f;
        }
    }
}

TEST_F(EncodeTest, GroundBoxesAreNotRead)
{
    setCodes("1", "2", "3", "4");
    c().door1Plus->setChecked(true);
    EXPECT_TRUE(encode());
    EXPECT_EQ(flags() & (of::DoorSwitch1Plus | of::DoorSwitch2Plus), of::DoorSwitch1Plus);
}

}  // namespace
}  // namespace velmora::testing
