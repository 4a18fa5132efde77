/*
 * Ticks and unticks the check boxes of the settings pages and checks what follows in the controls
 * they govern: which are enabled, which numbers and items change, and which ticks move or are
 * refused. The boxes drive the controls directly, while the device image changes only when a test
 * calls encode(), so a rule's effect on the page and its effect on the stored bytes are checked
 * apart. Order matters, since several rules depend on what was ticked before. The last tests check
 * the state in which the pages are built, and their object names and texts.
 */
#include "pages_fixture.h"

namespace velmora::testing {
namespace {

using RulesTest = PagesFixture;

// The presence box of an extra pulse, its two edits and their bytes (field and copy).
struct ExtraPulseCase {
    // The object name by which the box is looked up; the numbers after it are indices of spin
    // edits, and the offsets are byte positions in the image.
    const char* box;
    int pause, pulse;
    std::size_t pauseAt, pulseAt, pauseCopyAt, pulseCopyAt;
};

// Combines the fixture with gtest's parameter interface, so that one test body runs on fresh pages
// for each of the three presence boxes.
class ExtraPulseRule : public PagesFixture, public ::testing::WithParamInterface<ExtraPulseCase> {};

// An extra pulse is either present, with pause and pulse of at least 200 ms, or absent, with both
// at 0. The minimum moves along with the tick: 200 while present, and 0 while absent, since
// otherwise the edit could not hold the 0.
TEST_P(ExtraPulseRule, TickingRaisesZerosToTheShortestPulseAndUntickingZeroesBoth)
{
    const ExtraPulseCase& k = GetParam();
    auto* box = find<QCheckBox>(k.box);
    ASSERT_NE(box, nullptr);
    // CKB_DodatkowyZamknij2 starts disabled, because it waits for the second lock pulse; enabling
    // it here gives the three cases the same start.
    box->setEnabled(true);
    // 0x77 is neither the 0 nor the 1 expected later, so a byte that was written too early, or not
    // at all, shows up.
    for (std::size_t at : {k.pauseAt, k.pulseAt, k.pauseCopyAt, k.pulseCopyAt})
        image.setByte(at, 0x77);

    box->setChecked(true);
    EXPECT_EQ(spin(k.pause)->value(), 200);
    EXPECT_EQ(spin(k.pulse)->value(), 200);
    EXPECT_EQ(spin(k.pause)->minimum(), 200);
    EXPECT_TRUE(spin(k.pause)->isEnabled());
    EXPECT_TRUE(spin(k.pulse)->isEnabled());
    // The numbers go into the image, field and copy, when the pages are encoded.
    for (std::size_t at : {k.pauseAt, k.pulseAt, k.pauseCopyAt, k.pulseCopyAt})
        EXPECT_EQ(image.byte(at), 0x77) << at;
    // The bytes count steps of 200 ms, so 200 ms becomes 1 in the field and in its copy.
    encode();
    for (std::size_t at : {k.pauseAt, k.pulseAt, k.pauseCopyAt, k.pulseCopyAt})
        EXPECT_EQ(image.byte(at), 1) << at;

    // Moves the pulse away from its minimum, so that the 0 expected next must come from the
    // unticking, whatever number was there.
    spin(k.pulse)->setValue(1000);
    box->setChecked(false);
    EXPECT_EQ(spin(k.pause)->value(), 0);
    EXPECT_EQ(spin(k.pulse)->value(), 0);
    EXPECT_EQ(spin(k.pause)->minimum(), 0);
    EXPECT_FALSE(spin(k.pause)->isEnabled());
    EXPECT_FALSE(spin(k.pulse)->isEnabled());
    encode();
    for (std::size_t at : {k.pauseAt, k.pulseAt, k.pauseCopyAt, k.pulseCopyAt})
        EXPECT_EQ(image.byte(at), 0) << at;
}

// Each copy lies 69 bytes after its field: 59 goes with 128, and 65 with 134.
INSTANTIATE_TEST_SUITE_P(
    Boxes, ExtraPulseRule,
    ::testing::Values(
        ExtraPulseCase{"CKB_DodatkowyOtworz", SPIN_UNLOCK_B1, SPIN_UNLOCK_C1, 59, 60, 128, 129},
        ExtraPulseCase{"CKB_DodatkowyZamknij1", SPIN_LOCK_B2, SPIN_LOCK_C2, 62, 63, 131, 132},
        ExtraPulseCase{"CKB_DodatkowyZamknij2", SPIN_LOCK_D2, SPIN_LOCK_E2, 64, 65, 133, 134}));

// Ticking raises only an edit that is at 0: the pause goes from 0 to 200, while the pulse keeps
// its 1400 and is encoded as 1400 / 200 = 7. Without this distinction, decoding a present pulse
// would lose its length when the box is ticked.
TEST_F(RulesTest, TickingKeepsANonZeroExtraPulse)
{
    spin(SPIN_UNLOCK_C1)->setValue(1400);  // placed while unticked, as decoding does
    c().extraUnlock->setChecked(true);
    EXPECT_EQ(spin(SPIN_UNLOCK_B1)->value(), 200);
    EXPECT_EQ(spin(SPIN_UNLOCK_C1)->value(), 1400);
    encode();
    EXPECT_EQ(image.byte(60), 7);
}

// The third lock pulse can exist only after the second. Ticking the second merely enables the box
// of the third; unticking it unticks and disables that box, and all four edits are disabled.
TEST_F(RulesTest, UntickingTheSecondLockPulseTakesTheThirdWithIt)
{
    c().extraLock1->setChecked(true);
    EXPECT_TRUE(c().extraLock2->isEnabled());
    EXPECT_FALSE(c().extraLock2->isChecked());
    c().extraLock2->setChecked(true);
    for (int i : {SPIN_LOCK_B2, SPIN_LOCK_C2, SPIN_LOCK_D2, SPIN_LOCK_E2})
        spin(i)->setValue(800);

    c().extraLock1->setChecked(false);
    EXPECT_FALSE(c().extraLock2->isChecked());
    EXPECT_FALSE(c().extraLock2->isEnabled());
    // Bytes 62 to 65 belong to B2, C2, D2 and E2 in that order, and adding 69 gives their copies,
    // 131 to 134.
    for (std::size_t at = 62; at <= 65; ++at) {
        EXPECT_EQ(image.byte(at), 0) << at;
        EXPECT_EQ(image.byte(at + 69), 0) << at;
    }
    for (int i : {SPIN_LOCK_B2, SPIN_LOCK_C2, SPIN_LOCK_D2, SPIN_LOCK_E2})
        EXPECT_FALSE(spin(i)->isEnabled()) << i;

    // The tick of the third pulse is not remembered: after the second comes back, its box is
    // enabled but has to be ticked again.
    c().extraLock1->setChecked(true);
    EXPECT_TRUE(c().extraLock2->isEnabled());
    EXPECT_FALSE(c().extraLock2->isChecked());
}

// Unlike the extra pulses, these boxes leave the numbers alone: the 40 set beforehand is still
// there after ticking and unticking.
TEST_F(RulesTest, IgnitionLockAndRearmingOnlyEnableTheirEdits)
{
    spin(SPIN_IGNITION_LOCK_DELAY)->setEnabled(true);
    spin(SPIN_IGNITION_LOCK_DELAY)->setValue(40);
    spin(SPIN_IGNITION_LOCK_DELAY)->setEnabled(false);
    c().lockAfterIgnition->setChecked(true);
    EXPECT_TRUE(spin(SPIN_IGNITION_LOCK_DELAY)->isEnabled());
    c().lockAfterIgnition->setChecked(false);
    EXPECT_FALSE(spin(SPIN_IGNITION_LOCK_DELAY)->isEnabled());
    EXPECT_EQ(spin(SPIN_IGNITION_LOCK_DELAY)->value(), 40);

    c().rearming->setChecked(true);
    // The casts give the braced list one element type; a range-for cannot deduce it from pointers
    // to different widget classes.
    for (QWidget* w : {static_cast<QWidget*>(c().rearmCaption), static_cast<QWidget*>(spin(SPIN_REARM_TIME)),
                       static_cast<QWidget*>(c().rearmUnit)})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    c().rearming->setChecked(false);
    EXPECT_FALSE(c().rearmCaption->isEnabled());
    EXPECT_FALSE(spin(SPIN_REARM_TIME)->isEnabled());
    EXPECT_FALSE(c().rearmUnit->isEnabled());
}

// Sequential control takes over the short detection box: ticking it ticks and disables that box
// and selects output item 1, and unticking undoes all three. An item index of -1 means that no
// item is selected.
TEST_F(RulesTest, SequentialControlTicksAndLocksShortDetection)
{
    c().sequential->setChecked(true);
    EXPECT_TRUE(c().sequenceOutput->isEnabled());
    EXPECT_TRUE(c().shortDetectionOff->isChecked());
    EXPECT_FALSE(c().shortDetectionOff->isEnabled());
    EXPECT_EQ(c().sequenceOutput->itemIndex(), 1);

    c().sequential->setChecked(false);
    EXPECT_FALSE(c().sequenceOutput->isEnabled());
    EXPECT_FALSE(c().shortDetectionOff->isChecked());
    EXPECT_TRUE(c().shortDetectionOff->isEnabled());
    EXPECT_EQ(c().sequenceOutput->itemIndex(), -1);
}

// Ticking the lock selects authorisation item 0, and unticking clears the selection whatever was
// chosen meanwhile. The ignition signal box is only disabled and keeps its tick, so the two
// controls must not be reset alike.
TEST_F(RulesTest, AntiTheftLockGovernsItsControls)
{
    std::vector<QWidget*> governed = {c().antiTheftAuthorisation, c().antiTheftDelayGroup,
                                      c().antiTheftIgnitionGroup, c().antiTheftDelayCaption,
                                      c().antiTheftIgnitionSignal, spin(SPIN_ANTITHEFT_DELAY),
                                      c().antiTheftDelayUnit};
    c().antiTheft->setChecked(true);
    for (QWidget* w : governed)
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_EQ(c().antiTheftAuthorisation->itemIndex(), 0);
    c().antiTheftIgnitionSignal->setChecked(true);
    // Item 2 differs from the item 0 that ticking selected, so the later -1 is checked from a
    // choice made afterwards.
    c().antiTheftAuthorisation->setItemIndex(2);

    c().antiTheft->setChecked(false);
    for (QWidget* w : governed)
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_EQ(c().antiTheftAuthorisation->itemIndex(), -1);
    EXPECT_TRUE(c().antiTheftIgnitionSignal->isChecked());
}

TEST_F(RulesTest, AntiHijackLockAlwaysStartsFromDoorSwitchOne)
{
    c().antiHijack->setChecked(true);
    for (QWidget* w : std::initializer_list<QWidget*>{
             c().antiHijackAuthorisation, c().antiHijackDelayGroup, c().antiHijackDelayCaption,
             spin(SPIN_ANTIHIJACK_DELAY), c().antiHijackDelayNote, c().antiHijackDelayUnit, c().triggerGroup,
             c().trigger1, c().trigger2})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_EQ(c().antiHijackAuthorisation->itemIndex(), 0);
    EXPECT_TRUE(c().trigger1->isChecked());
    EXPECT_FALSE(c().trigger2->isChecked());

    // Whatever the triggers were, switching the lock on again leaves door switch 1 alone.
    c().trigger2->setChecked(true);
    // Door switch 2 is ticked before 1 is unticked, so that one trigger is ticked throughout; the
    // rule that keeps the last trigger would otherwise interfere.
    c().trigger1->setChecked(false);
    c().antiHijack->setChecked(false);
    c().antiHijack->setChecked(true);
    EXPECT_TRUE(c().trigger1->isChecked());
    EXPECT_FALSE(c().trigger2->isChecked());
}

// Switching the lock off leaves one trigger ticked but disabled. A single tick stays where it is;
// when both are ticked, door switch 1 loses its tick and door switch 2 keeps it.
TEST_F(RulesTest, AntiHijackLockOffKeepsOneTrigger)
{
    struct Case {
        bool trigger1, trigger2;
        bool after1, after2;
    };
    const Case cases[] = {
        {true, false, true, false},
        {false, true, false, true},
        {true, true, false, true},
    };
    for (const Case& k : cases) {
        c().antiHijack->setChecked(true);
        // Ticking the lock left only trigger 1 ticked. With trigger 2 added first, each case is
        // reached without passing through a state with no trigger: for {false, true}, trigger 1
        // goes while 2 is already there.
        c().trigger2->setChecked(true);
        c().trigger1->setChecked(k.trigger1);
        c().trigger2->setChecked(k.trigger2);
        // Stops the test when the starting state was not reached, since the results after the
        // unticking would then say nothing about this case.
        ASSERT_EQ(c().trigger1->isChecked(), k.trigger1);
        ASSERT_EQ(c().trigger2->isChecked(), k.trigger2);

        c().antiHijack->setChecked(false);
        EXPECT_EQ(c().trigger1->isChecked(), k.after1) << k.trigger1 << k.trigger2;
        EXPECT_EQ(c().trigger2->isChecked(), k.after2) << k.trigger1 << k.trigger2;
        EXPECT_FALSE(c().triggerGroup->isEnabled());
        EXPECT_FALSE(c().trigger1->isEnabled());
        EXPECT_EQ(c().antiHijackAuthorisation->itemIndex(), -1);
    }
}

TEST_F(RulesTest, TheOnlyTickedTriggerCannotBeUnticked)
{
    // The lock has to be on first: the trigger boxes are disabled without it, and click() does
    // nothing on a disabled button.
    c().antiHijack->setChecked(true);
    c().trigger1->click();
    EXPECT_TRUE(c().trigger1->isChecked());
    // With both triggers ticked, either may go: trigger 1 is given up here, and then trigger 2 is
    // the last one and refuses the click in its turn.
    c().trigger2->click();
    c().trigger1->click();
    EXPECT_FALSE(c().trigger1->isChecked());
    EXPECT_TRUE(c().trigger2->isChecked());
    c().trigger2->click();
    EXPECT_TRUE(c().trigger2->isChecked());
}

// The two boxes of a pair stand for one choice, ground or plus. A pair may start with neither
// ticked, but once one is ticked the tick can only move to the partner, whether a click or the
// program asks for it.
TEST_F(RulesTest, DoorSwitchPolarityKeepsExactlyOneBoxOfAPair)
{
    const std::pair<QCheckBox*, QCheckBox*> pairs[] = {{c().door1Ground, c().door1Plus},
                                                       {c().door2Ground, c().door2Plus}};
    for (const auto& [ground, plus] : pairs) {
        // Both start unticked; unticking changes nothing then.
        plus->setChecked(false);
        EXPECT_FALSE(ground->isChecked());
        ground->click();
        EXPECT_TRUE(ground->isChecked());
        ground->click();  // the ticked box stays ticked
        EXPECT_TRUE(ground->isChecked());
        EXPECT_FALSE(plus->isChecked());
        plus->click();  // the partner takes the tick
        EXPECT_TRUE(plus->isChecked());
        EXPECT_FALSE(ground->isChecked());
        plus->setChecked(false);  // by the program too
        EXPECT_TRUE(plus->isChecked());
        // Ticking the partner is the way to move the tick, and it works from the program as it
        // does from a click.
        ground->setChecked(true);
        EXPECT_FALSE(plus->isChecked());
    }
    // The window clears the boxes in this order when a unit connects: one of each pair
    // stays ticked.
    for (QCheckBox* box : {c().door1Ground, c().door1Plus, c().door2Ground, c().door2Plus})
        box->setChecked(false);
    // The last step of the loop above ticked the ground box of each pair, so that is the box which
    // survives the clearing.
    EXPECT_TRUE(c().door1Ground->isChecked());
    EXPECT_TRUE(c().door2Ground->isChecked());
}

// The controls have to start in the state that unticked boxes imply, because a rule runs only when
// its box changes, and no box has changed yet. A new dependent control therefore needs a matching
// start state.
TEST_F(RulesTest, PagesStartAsTheUntickedRulesLeaveThem)
{
    // Spin edits are numbered from 1, so the last index is kSpinEditCount itself.
    for (int i = 1; i <= kSpinEditCount; ++i) {
        EXPECT_EQ(spin(i)->isEnabled(), SpinEditSetupOf(i).initiallyEnabled) << i;
        EXPECT_EQ(spin(i)->value(), SpinEditSetupOf(i).initial) << i;
        EXPECT_EQ(spin(i)->minimum(), SpinEditSetupOf(i).minimum) << i;
        EXPECT_EQ(spin(i)->maximum(), SpinEditSetupOf(i).maximum) << i;
        EXPECT_EQ(spin(i)->singleStep(), SpinEditSetupOf(i).baseStep) << i;
    }
    for (QWidget* w : std::initializer_list<QWidget*>{
             c().extraLock2, c().sequenceOutput, c().antiTheftAuthorisation, c().antiTheftDelayGroup,
             c().antiTheftIgnitionGroup, c().antiTheftIgnitionSignal, c().antiHijackAuthorisation,
             c().antiHijackDelayGroup, c().antiHijackDelayNote, c().triggerGroup, c().trigger1, c().trigger2,
             c().rearmCaption, c().rearmUnit})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // This one starts enabled, unlike the controls above: it is sequential control being on that
    // disables it.
    EXPECT_TRUE(c().shortDetectionOff->isEnabled());
    EXPECT_EQ(c().sequenceOutput->itemIndex(), -1);
    EXPECT_EQ(c().antiTheftAuthorisation->itemIndex(), -1);
    EXPECT_EQ(c().antiHijackAuthorisation->itemIndex(), -1);
    // Nothing was written while the pages were built.
    EXPECT_EQ(image, DeviceImage{});
}

// The object names are what find() looks up, so renaming a control breaks the tests that use it,
// even where the caption stays the same.
TEST_F(RulesTest, NamedControlsCarryTheirCaptions)
{
    const std::pair<const char*, const char*> boxes[] = {
        {"CKB_DodatkowyOtworz", "obecny C1"},
        {"CKB_DodatkowyZamknij1", "obecny C2"},
        {"CKB_DodatkowyZamknij2", "obecny E2"},
        {"CKB_ZamykaniePoStacyjce", "zamykanie po stacyjce włączone"},
        {"CKB_KierunkiSekwencjaOn", "włącz sterowanie sekwencyjne"},
        {"CKB_KierunkiWylaczanieZwarcia", "wyłącza wykrywanie zwarcia na kierunkowskazach"},
        {"CKB_Antykradziez", "Blokada przeciwkradzieżowa aktywna"},
        {"CKB_Antynapad", "Blokada antynapadowa aktywna"},
        {"CKB_WyzwKidKr1", "wejście krańcówki numer 1 (7)"},
        {"CKB_WyzwKidKr2", "wejście krańcówki numer 2 (71)"},
        {"CKB_Kr1_masa", "krańcówka 1 wyzwalana masą"},
        {"CKB_Kr1_plus", "krańcówka 1 wyzwalana plusem"},
        {"CKB_Kr2_masa", "krańcówka 2 wyzwalana masą"},
        {"CKB_Kr2_plus", "krańcówka 2 wyzwalana plusem"},
        {"CKB_Dozbrajanie", "ponowne uzbrojenie aktywne"},
    };
    // The captions hold Polish letters as UTF-8 bytes, hence fromUtf8; the assertion comes first
    // because the box is dereferenced next.
    for (const auto& [name, text] : boxes) {
        auto* box = find<QCheckBox>(name);
        ASSERT_NE(box, nullptr) << name;
        EXPECT_EQ(box->text(), QString::fromUtf8(text)) << name;
    }
    const std::pair<const char*, const char*> groups[] = {
        {"GB_CzasyOtworz", "Impulsy otwórz"},
        {"GB_CzasyZamknij", "Impulsy zamknij"},
        {"GB_ZamykaniePoStacyjce", "Zamykanie po stacyjce"},
        {"GroupBox9", "Impuls kanału dodatkowego"},
        {"GB_AntykradziezCzas", "Ustawianie czasu zwłoki"},
        {"GB_AntynapadCzas", "Ustawianie czasu zwłoki"},
        {"GroupBox8", "Ustawienia krańcówek"},
    };
    for (const auto& [name, text] : groups) {
        auto* group = find<QGroupBox>(name);
        ASSERT_NE(group, nullptr) << name;
        EXPECT_EQ(group->title(), QString::fromUtf8(text)) << name;
    }
    EXPECT_EQ(find<QLabel>("Label28")->text(), QStringLiteral("Czas ponownego uzbrojenia:"));
    EXPECT_EQ(find<QLabel>("Label32")->text(), QStringLiteral("sek."));
    EXPECT_EQ(c().sequenceOutput->item(0)->text(), QStringLiteral("sygnał ciągły na czas działania kierunkowskazów"));
    EXPECT_EQ(c().sequenceOutput->item(1)->text(), QStringLiteral("250 ms sygnał na zmianę stanu kierunkowskazów"));
    // Both locks offer the same three items in the same order. The order matters, as decoding
    // selects an item by its index: 0 for the button code, 1 for the token, 2 for either.
    for (RadioGroup* group : {c().antiTheftAuthorisation, c().antiHijackAuthorisation}) {
        EXPECT_EQ(group->item(0)->text(), QStringLiteral("autoryzacja kodem z przycisku"));
        EXPECT_EQ(group->item(1)->text(), QStringLiteral("autoryzacja tokenem"));
        EXPECT_EQ(group->item(2)->text(), QStringLiteral("autoryzacja kodem lub tokenem"));
    }
    // These are of several widget classes and only have to exist, so they are looked up as plain
    // QWidget.
    for (const char* name : {"Panel1", "Panel2", "Panel3", "Panel4", "Panel5", "Panel6", "Panel7", "Panel8",
                             "GB_UstawieniaZamka", "Label27", "LAB_OpisZwlokiAntynapad", "LAB_OpisCzasZwlokiBlok",
                             "LAB_JedCzasZwlokiBlok", "LAB_OpisCzasZwlokiAntynap", "LAB_JedCzasZwlokiAntynap",
                             "RAG_SekwencjaWyjscie", "RAG_AntykradziezAutoryzacja", "RAG_AntynapadAutoryzacja",
                             "ED_KodIProgram", "ED_KodIAwarja", "ED_KodKidnaper", "ED_KodAntykradziez"})
        EXPECT_NE(find<QWidget>(name), nullptr) << name;
    EXPECT_EQ(find<QLabel>("IM_Otworz")->size(), QSize(148, 28));
    EXPECT_EQ(find<QLabel>("IM_Zamknij")->size(), QSize(241, 28));
    // Compares pointers: the accessors must return the very labels that carry these names, not
    // others of the same size.
    EXPECT_EQ(pages->unlockDiagram(), find<QLabel>("IM_Otworz"));
    EXPECT_EQ(pages->lockDiagram(), find<QLabel>("IM_Zamknij"));
}

}  // namespace
}  // namespace velmora::testing
