/*
 * Tests the conversion between a flag word and plain control values, with no widgets involved. The
 * way back also takes the old word, because bits that no control shows, and the field of a group
 * with no item chosen, are kept from it.
 */
#include "config/encodings.h"
#include "config/option_controls.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

namespace of = option_flags;

TEST(OptionControls, RoundTripKeepsEveryWord)
{
    // Every word whose bits the controls can show, and the others through the kept bits.
    for (std::uint32_t f = 0; f < (1u << 19); f += 7)
        ASSERT_EQ(FlagsFromOptionControls(OptionControlsFromFlags(f), f), f) << std::hex << f;
    for (std::uint32_t f : {0xFFFFFFu, 0xF80000u, 0xA5A5A5u})
        EXPECT_EQ(FlagsFromOptionControls(OptionControlsFromFlags(f), f), f) << std::hex << f;
}

TEST(OptionControls, RadioGroupsShowNothingWithoutTheirSwitch)
{
    const OptionControls c = OptionControlsFromFlags(0x300 | 0x3000 | of::SequenceContinuous);
    EXPECT_EQ(c.antiTheftAuthorisation, -1);
    EXPECT_EQ(c.antiHijackAuthorisation, -1);
    EXPECT_EQ(c.sequenceItem, -1);

    const OptionControls on = OptionControlsFromFlags(of::AntiTheft | 0x200 | of::AntiHijack | of::SequentialTurnSignals);
    EXPECT_EQ(on.antiTheftAuthorisation, 1);
    EXPECT_EQ(on.antiHijackAuthorisation, -1);  // field 0
    EXPECT_EQ(on.sequenceItem, 1);
}

TEST(OptionControls, ChosenItemsReplaceTheirFieldsAndNoItemKeepsIt)
{
    OptionControls c;
    c.antiTheftAuthorisation = 2;
    c.antiHijackAuthorisation = -1;
    c.sequenceItem = 0;
    // Item 2 writes 0x300, the group at -1 keeps 0x1000 from the old word, and sequence item 0
    // sets the continuous bit.
    EXPECT_EQ(FlagsFromOptionControls(c, 0x1000), 0x300u | 0x1000u | of::SequenceContinuous);
    c.sequenceItem = 1;
    EXPECT_EQ(FlagsFromOptionControls(c, of::SequenceContinuous), 0x300u);
}

TEST(OptionControls, BoxesDecideTheirBitsAlone)
{
    OptionControls c;
    c.door1Plus = true;
    c.trigger2 = true;
    c.auxIsBoot = true;
    // The old word has every box's bit set, so unticked boxes must clear theirs. The group fields
    // are masked out because a group without an item would keep them.
    EXPECT_EQ(FlagsFromOptionControls(c, 0x07FFFF & ~0x3300u & ~of::SequenceContinuous),
              of::DoorSwitch1Plus | of::AntiHijackByDoorSwitch2 | of::AuxChannelIsBoot);
}

}  // namespace
}  // namespace velmora
