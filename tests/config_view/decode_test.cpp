/*
 * Fills the device image with chosen bytes, decodes it into the settings pages and checks what
 * they show, what is enabled and what was written back. Decoding ticks the boxes, whose rules then
 * change other controls, so many tests decode twice: the first image sets up a state from which
 * the second has to arrive at the right result. A number that had to be changed to be shown goes
 * back into the image, to its field and to the copy 69 bytes later; a number shown as stored
 * writes nothing.
 */
#include "pages_fixture.h"

namespace velmora::testing {
namespace {

namespace of = option_flags;

using DecodeTest = PagesFixture;

// With every byte at 0xFF each number is too large or at its top: a pulse of 255 * 200 = 51000 ms
// fits the extra edits, while the main pulses stop at 3000.
TEST_F(DecodeTest, BlankMemoryShowsEveryValueAtItsLimit)
{
    image.fill(0xFF);
    decode();

    // The digit count reads as 15 and the value as FFFFF, which makes ten leading zeros and five
    // letters; the code edit drops the letters.
    for (CodeEdit* code : {c().codeProgram, c().codeEmergency, c().codeAntiHijack, c().codeAntiTheft})
        EXPECT_EQ(code->text(), QStringLiteral("0000000000")) << code->objectName().toStdString();
    EXPECT_EQ(spin(SPIN_UNLOCK_A1)->value(), 3000);
    EXPECT_EQ(spin(SPIN_LOCK_A1)->value(), 3000);
    for (int i : {SPIN_UNLOCK_B1, SPIN_UNLOCK_C1, SPIN_LOCK_B2, SPIN_LOCK_C2, SPIN_LOCK_D2, SPIN_LOCK_E2}) {
        EXPECT_EQ(spin(i)->value(), 51000) << i;
        EXPECT_TRUE(spin(i)->isEnabled()) << i;
    }
    EXPECT_TRUE(c().extraUnlock->isChecked());
    EXPECT_TRUE(c().extraLock1->isChecked());
    EXPECT_TRUE(c().extraLock2->isChecked());
    EXPECT_EQ(spin(SPIN_IGNITION_LOCK_DELAY)->value(), 255);
    EXPECT_EQ(spin(SPIN_ARMING_DELAY)->value(), 255);
    EXPECT_EQ(spin(SPIN_AUX_PULSE)->value(), 99900);
    EXPECT_EQ(spin(SPIN_ANTITHEFT_DELAY)->value(), 600);
    EXPECT_EQ(spin(SPIN_ANTIHIJACK_DELAY)->value(), 600);
    EXPECT_EQ(spin(SPIN_REARM_TIME)->value(), 600);

    for (QCheckBox* box : {c().confirmBySound, c().confirmByTurnSignals, c().shortDetectionOff, c().sequential,
                           c().rearming, c().lockAfterIgnition, c().antiTheft, c().antiTheftIgnitionSignal,
                           c().antiHijack, c().trigger1, c().trigger2, c().auxIsBoot})
        EXPECT_TRUE(box->isChecked()) << box->objectName().toStdString();
    // With all bits set this shows item 0; with the sequential bit alone it shows item 1.
    EXPECT_EQ(c().sequenceOutput->itemIndex(), 0);
    EXPECT_EQ(c().antiTheftAuthorisation->itemIndex(), 2);
    EXPECT_EQ(c().antiHijackAuthorisation->itemIndex(), 2);
    EXPECT_TRUE(c().door1Plus->isChecked());
    EXPECT_FALSE(c().door1Ground->isChecked());
    EXPECT_TRUE(c().door2Plus->isChecked());
    EXPECT_FALSE(c().door2Ground->isChecked());
    // 0xFF is not 2, so the first scenario is shown.
    EXPECT_EQ(scenarioShown, false);

    // The clamped values went back into the image and its copy.
    EXPECT_EQ(image.byte(kUnlock), 15);
    EXPECT_EQ(image.byte(kUnlockCopy), 15);
    EXPECT_EQ(image.byte(kLock), 15);
    EXPECT_EQ(image.byte(kLockCopy), 15);
    // The auxiliary pulse is stored in steps of 10 ms: 99900 ms is 9990.
    EXPECT_EQ(image.word16(kAux), 9990);
    EXPECT_EQ(image.word16(kAux + 69), 9990);
    for (std::size_t at : {kAntiTheftDelay, kAntiHijackDelay, kRearm}) {
        EXPECT_EQ(image.word16(at), 60000) << at;
        EXPECT_EQ(image.word16(at + 69), 60000) << at;
    }
}

// Decoding all ones and then all zeros takes the rules through both directions on the same pages,
// so a control that stayed enabled from the first image would be noticed.
TEST_F(DecodeTest, EnabledStatesFollowTheDecodedBoxes)
{
    image.fill(0xFF);
    decode();
    EXPECT_TRUE(c().sequenceOutput->isEnabled());
    EXPECT_FALSE(c().shortDetectionOff->isEnabled());
    EXPECT_TRUE(c().antiTheftAuthorisation->isEnabled());
    EXPECT_TRUE(spin(SPIN_ANTITHEFT_DELAY)->isEnabled());
    EXPECT_TRUE(c().triggerGroup->isEnabled());
    EXPECT_TRUE(spin(SPIN_REARM_TIME)->isEnabled());
    EXPECT_TRUE(spin(SPIN_IGNITION_LOCK_DELAY)->isEnabled());

    image.fill(0);
    decode();
    EXPECT_FALSE(c().sequenceOutput->isEnabled());
    EXPECT_TRUE(c().shortDetectionOff->isEnabled());
    EXPECT_FALSE(c().antiTheftAuthorisation->isEnabled());
    EXPECT_FALSE(spin(SPIN_ANTITHEFT_DELAY)->isEnabled());
    EXPECT_FALSE(c().triggerGroup->isEnabled());
    EXPECT_FALSE(spin(SPIN_REARM_TIME)->isEnabled());
    EXPECT_FALSE(spin(SPIN_IGNITION_LOCK_DELAY)->isEnabled());
    EXPECT_FALSE(c().extraLock2->isEnabled());
    EXPECT_FALSE(spin(SPIN_UNLOCK_B1)->isEnabled());
}

// Bytes 0 and 3 come after 2, so the second scenario must also be left again and not merely never
// chosen.
TEST_F(DecodeTest, ScenarioByteTwoAloneChoosesTheSecondScenario)
{
    for (const auto& [byte, second] : std::vector<std::pair<std::uint8_t, bool>>{{1, false}, {2, true}, {0, false}, {3, false}}) {
        image.setByte(kScenario, byte);
        decode();
        EXPECT_EQ(scenarioShown, second) << int(byte);
    }
}

// The argument of decode() tells whether the event list is rebuilt. The counters add up over both
// calls: the remotes are listed each time, the history only by the second.
TEST_F(DecodeTest, OtherPagesAreAskedInTurnAndTheEventListOnlyWhenRebuilding)
{
    decode(false);
    EXPECT_EQ(remoteListings, 1);
    EXPECT_EQ(historyListings, 0);
    decode(true);
    EXPECT_EQ(remoteListings, 2);
    EXPECT_EQ(historyListings, 1);
}

// A main pulse is kept within 200 to 3000 ms, that is bytes 1 to 15. So 0 is stored back as 1 and
// 20 as 15, in the field and in the copy.
TEST_F(DecodeTest, OutOfRangePulsesAreShownClampedAndStoredBack)
{
    image.setByte(kUnlock, 0);   // 0 ms
    image.setByte(kLock, 20);    // 4000 ms
    decode();
    EXPECT_EQ(spin(SPIN_UNLOCK_A1)->value(), 200);
    EXPECT_EQ(image.byte(kUnlock), 1);
    EXPECT_EQ(image.byte(kUnlockCopy), 1);
    EXPECT_EQ(spin(SPIN_LOCK_A1)->value(), 3000);
    EXPECT_EQ(image.byte(kLock), 15);
    EXPECT_EQ(image.byte(kLockCopy), 15);
}

TEST_F(DecodeTest, ClampedValueEqualToTheShownOneIsStoredAsWell)
{
    image.setByte(kUnlock, 1);
    decode();
    ASSERT_EQ(spin(SPIN_UNLOCK_A1)->value(), 200);
    // The page shows 200 ms already; a 0 read now must not stay behind in the image.
    image.setByte(kUnlock, 0);
    // The spin edit goes from 200 to 200, and Qt's spin boxes emit no valueChanged for that, so
    // the store must not depend on the signal alone.
    decode();
    EXPECT_EQ(spin(SPIN_UNLOCK_A1)->value(), 200);
    EXPECT_EQ(image.byte(kUnlock), 1);
    EXPECT_EQ(image.byte(kUnlockCopy), 1);
}

// A pause of 0 leaves the presence box unticked even though a pulse is stored. The pulse is shown
// all the same, as 3 * 200 = 600 ms.
TEST_F(DecodeTest, MissingExtraPauseLeavesItsPulseShown)
{
    image.setByte(kUnlock + 1, 0);
    image.setByte(kUnlock + 2, 3);  // 600 ms
    decode();
    EXPECT_FALSE(c().extraUnlock->isChecked());
    EXPECT_EQ(spin(SPIN_UNLOCK_B1)->value(), 0);
    EXPECT_EQ(spin(SPIN_UNLOCK_C1)->value(), 600);
    // A number the image holds as the page shows it is left as read, its copy too.
    EXPECT_EQ(image.byte(kUnlock + 2), 3);
    EXPECT_EQ(image.byte(kUnlockCopy + 2), 0);
}

// Here the box really goes from ticked to unticked, which zeroes both edits. The 600 read from the
// image has to win over that zeroing, or the stored pulse would be lost by merely showing it.
TEST_F(DecodeTest, ExtraPulseIsReadBeforeItsPresenceBoxZeroesIt)
{
    image.fill(0xFF);
    decode();  // every presence box ticked, every extra pulse 51000
    image.setByte(kUnlock + 1, 0);
    image.setByte(kUnlock + 2, 3);
    decode();
    EXPECT_FALSE(c().extraUnlock->isChecked());
    EXPECT_EQ(spin(SPIN_UNLOCK_B1)->value(), 0);
    EXPECT_EQ(spin(SPIN_UNLOCK_C1)->value(), 600);
    EXPECT_EQ(image.byte(kUnlock + 2), 3);
    // The copy still holds the 0xFF of the first image: the field already matched the page, so
    // neither of them was written.
    EXPECT_EQ(image.byte(kUnlockCopy + 2), 0xFF);
}

TEST_F(DecodeTest, ThirdLockPulseIsGoneWhenTheSecondIsAbsent)
{
    // Unticking "obecny C2" unticks "obecny E2" and zeroes D2 and E2 before they are read.
    image.fill(0xFF);
    decode();
    image.setByte(kLock + 1, 0);
    image.setByte(kLock + 2, 0);
    // These would be 1000 and 1200 ms, but the rule of the absent second pulse removes them.
    image.setByte(kLock + 3, 5);
    image.setByte(kLock + 4, 6);
    decode();
    EXPECT_FALSE(c().extraLock1->isChecked());
    EXPECT_FALSE(c().extraLock2->isChecked());
    EXPECT_FALSE(c().extraLock2->isEnabled());
    for (std::size_t at = kLock + 1; at <= kLock + 4; ++at)
        EXPECT_EQ(image.byte(at), 0) << at;
    // D2 and E2 go into the image, field and copy, as the page shows them; B2 and C2 were read
    // as shown and are left as they were.
    for (std::size_t at : {kLock + 3, kLock + 4})
        EXPECT_EQ(image.byte(at + 69), 0) << at;
    for (std::size_t at : {kLock + 1, kLock + 2})
        EXPECT_EQ(image.byte(at + 69), 0xFF) << at;
}

// One stored word and the seconds each of the three edits has to show for it; the results differ
// because the edits have different minimums.
struct LongDelayCase {
    std::uint16_t stored;
    int antiTheft, antiHijack, rearm;
};

class LongDelayDecode : public PagesFixture, public ::testing::WithParamInterface<LongDelayCase> {};

TEST_P(LongDelayDecode, ShowsWholeSecondsWithinRange)
{
    const LongDelayCase& k = GetParam();
    for (std::size_t at : {kAntiTheftDelay, kAntiHijackDelay, kRearm})
        image.setWord16(at, k.stored);
    decode();
    EXPECT_EQ(spin(SPIN_ANTITHEFT_DELAY)->value(), k.antiTheft);
    EXPECT_EQ(spin(SPIN_ANTIHIJACK_DELAY)->value(), k.antiHijack);
    EXPECT_EQ(spin(SPIN_REARM_TIME)->value(), k.rearm);
}

// The word counts hundredths of a second and the fraction is dropped, so 4599 gives 45. Then the
// limits apply: 1050 gives 10, which the anti-theft delay accepts but the other two raise to 30,
// and 65535 gives 655, which is lowered to 600.
INSTANTIATE_TEST_SUITE_P(Cases, LongDelayDecode,
                         ::testing::Values(LongDelayCase{0, 10, 30, 30}, LongDelayCase{65535, 600, 600, 600},
                                           LongDelayCase{1050, 10, 30, 30}, LongDelayCase{4599, 45, 45, 45}));

TEST_F(DecodeTest, UnchangedValuesWriteNothing)
{
    // Values the pages already show, with copy fields that differ from them: a decode that
    // changes no shown number leaves every copy field alone.
    image.setByte(kUnlock, 4);          // 800 ms, as designed
    image.setByte(kLock, 15);           // 3000 ms
    image.setByte(kIgnitionDelay, 255);
    image.setByte(kArmingDelay, 30);
    image.setWord16(kAux, 9990);
    image.setWord16(kAntiTheftDelay, 1000);
    image.setWord16(kAntiHijackDelay, 3000);
    image.setWord16(kRearm, 3000);
    // The marker 0x5A covers the area of the copies, so that a needless store into one would
    // change it.
    for (std::size_t at = 124; at < 160; ++at)
        image.setByte(at, 0x5A);
    const DeviceImage before = image;

    decode(false);

    // Decoding rewrites nothing but what the option boxes do not touch at all.
    EXPECT_EQ(image, before);
}

// The authorisation is a two-bit field, at 0x100 for anti-theft and 0x1000 for anti-hijack, and
// the item is the field less one: 1 gives item 0 and 3 gives item 2. Field 0, or a lock that is
// off, gives -1.
TEST_F(DecodeTest, AuthorisationNeedsItsLock)
{
    struct Case {
        std::uint32_t flags;
        int antiTheftItem;
        int antiHijackItem;
    };
    const Case cases[] = {
        {0x100, -1, -1},                        // 01 without the anti-theft lock
        {of::AntiTheft | 0x200, 1, -1},         // 10: "autoryzacja tokenem"
        {of::AntiTheft | 0x300, 2, -1},
        {of::AntiTheft, -1, -1},                // field 0: no item although the rule chose item 0
        {of::AntiTheft | 0x100, 0, -1},
        {of::AntiHijack | 0x1000, -1, 0},
        {of::AntiHijack | 0x2000, -1, 1},
        {0x3000, -1, -1},
        {of::AntiHijack | of::AntiHijackByDoorSwitch1, -1, -1},
    };
    for (const Case& k : cases) {
        // Start from the opposite state of the lock boxes each time.
        setFlags(of::AntiTheft | of::AntiHijack | 0x3300 | of::AntiHijackByDoorSwitch1);
        decode();
        setFlags(k.flags);
        decode();
        EXPECT_EQ(c().antiTheftAuthorisation->itemIndex(), k.antiTheftItem) << std::hex << k.flags;
        EXPECT_EQ(c().antiHijackAuthorisation->itemIndex(), k.antiHijackItem) << std::hex << k.flags;
    }
}

// Ticking the lock selects item 0 by its rule, so the item from the image has to be set after the
// box; the other way round would show 0 here instead of 1.
TEST_F(DecodeTest, TokenAuthorisationShownAlsoWhenTheLockWasOff)
{
    ASSERT_FALSE(c().antiTheft->isChecked());
    setFlags(of::AntiTheft | 0x200);
    decode();
    EXPECT_TRUE(c().antiTheft->isChecked());
    EXPECT_EQ(c().antiTheftAuthorisation->itemIndex(), 1);
}

// Both triggers show exactly what is stored, even no trigger at all, which clicks on the page
// cannot produce. The lock's own rules must not have the last word.
TEST_F(DecodeTest, TriggerBoxesShowTheirBitsWhateverTheyShowedBefore)
{
    const std::uint32_t states[] = {0, of::AntiHijackByDoorSwitch1, of::AntiHijackByDoorSwitch2,
                                    of::AntiHijackByDoorSwitch1 | of::AntiHijackByDoorSwitch2};
    for (std::uint32_t lock : {0u, of::AntiHijack}) {
        for (std::uint32_t before : states) {
            for (std::uint32_t after : states) {
                // The XOR gives the first image the opposite lock state, so the second always
                // switches the lock and runs its rule: two lock states times four by four trigger
                // states make 32 transitions.
                setFlags((of::AntiHijack ^ lock) | before);
                decode();
                setFlags(lock | after);
                decode();
                EXPECT_EQ(c().trigger1->isChecked(), (after & of::AntiHijackByDoorSwitch1) != 0)
                    << std::hex << lock << " " << before << " -> " << after;
                EXPECT_EQ(c().trigger2->isChecked(), (after & of::AntiHijackByDoorSwitch2) != 0)
                    << std::hex << lock << " " << before << " -> " << after;
                EXPECT_EQ(c().trigger1->isEnabled(), lock != 0);
            }
        }
    }
}

TEST_F(DecodeTest, ShortDetectionShowsItsBitBesideSequentialControl)
{
    setFlags(of::SequentialTurnSignals | of::TurnSignalShortDetectionOff);
    decode();
    ASSERT_TRUE(c().shortDetectionOff->isChecked());
    setFlags(of::SequentialTurnSignals);  // bit 2 clear, although the sequential rule ticks it
    decode();
    EXPECT_FALSE(c().shortDetectionOff->isChecked());
    EXPECT_FALSE(c().shortDetectionOff->isEnabled());
    EXPECT_EQ(c().sequenceOutput->itemIndex(), 1);

    // Switching sequential control off unticks this box by rule, so the stored bit has to be shown
    // after that.
    setFlags(of::TurnSignalShortDetectionOff);  // bit 2 set, bit 3 clear
    decode();
    EXPECT_TRUE(c().shortDetectionOff->isChecked());
    EXPECT_TRUE(c().shortDetectionOff->isEnabled());
    EXPECT_EQ(c().sequenceOutput->itemIndex(), -1);
}

// The list ends with 0 again, so both pairs must also come back from plus to ground.
TEST_F(DecodeTest, DoorSwitchPairsShowTheirPolarity)
{
    for (std::uint32_t f : {0u, of::DoorSwitch1Plus, of::DoorSwitch2Plus, of::DoorSwitch1Plus | of::DoorSwitch2Plus, 0u}) {
        setFlags(f);
        decode();
        EXPECT_EQ(c().door1Plus->isChecked(), (f & of::DoorSwitch1Plus) != 0);
        EXPECT_EQ(c().door1Ground->isChecked(), (f & of::DoorSwitch1Plus) == 0);
        EXPECT_EQ(c().door2Plus->isChecked(), (f & of::DoorSwitch2Plus) != 0);
        EXPECT_EQ(c().door2Ground->isChecked(), (f & of::DoorSwitch2Plus) == 0);
    }
}

TEST_F(DecodeTest, CodesKeepTheirDigitsOnly)
{
    // Digit count 5, value 0x1A2B3: the hexadecimal letters are no digits of a code.
    image.setByte(kCodeProgram, 0xB3);
    image.setByte(kCodeProgram + 1, 0xA2);
    image.setByte(kCodeProgram + 2, 0x51);
    TextToCode(image, kCodeEmergency, "00412");
    decode();
    EXPECT_EQ(c().codeProgram->text(), QStringLiteral("123"));
    EXPECT_EQ(c().codeEmergency->text(), QStringLiteral("00412"));
    // Nothing was put into this field, and it shows a single 0 instead of an empty text.
    EXPECT_EQ(c().codeAntiHijack->text(), QStringLiteral("0"));
}

// With a map of zeros the unlock and lock groups both start at byte 0 and overlap. Five bytes are
// filled because the lock group runs from A to E, so E2 is read from byte 4, and 7 * 200 is 1400.
TEST_F(DecodeTest, MapOfZerosReadsEveryGroupAtOffsetZero)
{
    MemoryMap none;
    SettingsPages unmapped(image, none, time);
    for (std::size_t at = 0; at < 5; ++at)
        image.setByte(at, 7);  // every pulse 1400 ms
    unmapped.codec().DecodeImage(false);
    EXPECT_EQ(unmapped.controls().spinEdit(SPIN_UNLOCK_A1)->value(), 1400);
    EXPECT_EQ(unmapped.controls().spinEdit(SPIN_LOCK_E2)->value(), 1400);
}

}  // namespace
}  // namespace velmora::testing
