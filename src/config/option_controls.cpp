/*
 * Translates between a packed word of option bits and the plain values that the controls show.
 * Decoding yields item -1 where a radio group has nothing to show, and encoding leaves the bits of
 * such a group as they were in the previous word. Decoding a word and encoding the result over
 * that same word therefore gives back its low 24 bits unchanged.
 */
#include "config/option_controls.h"

#include "config/encodings.h"

namespace velmora {

namespace of = option_flags;

namespace {

// A two-bit authorisation field: 1..3 stand for items 0..2.
int authorisationItem(std::uint32_t f, std::uint32_t mask, int shift)
{
    // A field holding 2 gives item 1; an empty field gives 0 - 1 = -1, the value for no item.
    return static_cast<int>((f & mask) >> shift) - 1;
}

std::uint32_t withBit(std::uint32_t f, std::uint32_t bit, bool on)
{
    return on ? (f | bit) : (f & ~bit);
}

std::uint32_t withAuthorisation(std::uint32_t f, std::uint32_t mask, int shift, int item)
{
    if (item < 0)
        return f;
    // The old field is cleared first, since OR alone would mix the two: old value 1 and item 1
    // (value 2) would give 3, which is item 2. The last mask keeps an item that is too large out
    // of the neighbouring bits.
    return (f & ~mask) | ((static_cast<std::uint32_t>(item + 1) << shift) & mask);
}

}  // namespace

OptionControls OptionControlsFromFlags(std::uint32_t f)
{
    OptionControls c;
    c.confirmBySound = f & of::ConfirmBySound;
    c.confirmByTurnSignals = f & of::ConfirmByTurnSignals;
    c.shortDetectionOff = f & of::TurnSignalShortDetectionOff;
    c.sequential = f & of::SequentialTurnSignals;
    // Item 0 is the continuous bit set, item 1 the bit clear; with sequential off the bit is not
    // shown.
    c.sequenceItem = c.sequential ? ((f & of::SequenceContinuous) ? 0 : 1) : -1;
    c.rearming = f & of::Rearming;
    c.lockAfterIgnition = f & of::LockAfterIgnition;
    c.antiTheft = f & of::AntiTheft;
    c.antiTheftAuthorisation
        = c.antiTheft ? authorisationItem(f, of::AntiTheftAuthorisation, of::AntiTheftAuthorisationShift) : -1;
    c.antiTheftIgnitionSignal = f & of::AntiTheftIgnitionSignal;
    c.antiHijack = f & of::AntiHijack;
    c.antiHijackAuthorisation
        = c.antiHijack ? authorisationItem(f, of::AntiHijackAuthorisation, of::AntiHijackAuthorisationShift) : -1;
    c.trigger1 = f & of::AntiHijackByDoorSwitch1;
    c.trigger2 = f & of::AntiHijackByDoorSwitch2;
    c.auxIsBoot = f & of::AuxChannelIsBoot;
    c.door1Plus = f & of::DoorSwitch1Plus;
    c.door2Plus = f & of::DoorSwitch2Plus;
    return c;
}

std::uint32_t FlagsFromOptionControls(const OptionControls& c, std::uint32_t previous)
{
    // Drops the top byte of the previous word; the other bits stay unless a line below changes
    // them.
    std::uint32_t f = previous & 0xFFFFFF;
    f = withBit(f, of::ConfirmBySound, c.confirmBySound);
    f = withBit(f, of::ConfirmByTurnSignals, c.confirmByTurnSignals);
    f = withBit(f, of::TurnSignalShortDetectionOff, c.shortDetectionOff);
    f = withBit(f, of::SequentialTurnSignals, c.sequential);
    // Item -1 takes neither branch, so the bit survives while sequential is off.
    if (c.sequenceItem == 0)
        f |= of::SequenceContinuous;
    else if (c.sequenceItem == 1)
        f &= ~of::SequenceContinuous;
    f = withBit(f, of::Rearming, c.rearming);
    f = withBit(f, of::LockAfterIgnition, c.lockAfterIgnition);
    f = withBit(f, of::AntiTheft, c.antiTheft);
    f = withAuthorisation(f, of::AntiTheftAuthorisation, of::AntiTheftAuthorisationShift, c.antiTheftAuthorisation);
    f = withBit(f, of::AntiTheftIgnitionSignal, c.antiTheftIgnitionSignal);
    f = withBit(f, of::AntiHijack, c.antiHijack);
    f = withAuthorisation(f, of::AntiHijackAuthorisation, of::AntiHijackAuthorisationShift, c.antiHijackAuthorisation);
    f = withBit(f, of::AntiHijackByDoorSwitch1, c.trigger1);
    f = withBit(f, of::AntiHijackByDoorSwitch2, c.trigger2);
    f = withBit(f, of::AuxChannelIsBoot, c.auxIsBoot);
    f = withBit(f, of::DoorSwitch1Plus, c.door1Plus);
    f = withBit(f, of::DoorSwitch2Plus, c.door2Plus);
    return f;
}

}  // namespace velmora
