#pragma once

#include <QString>

#include <optional>

namespace velmora {

// What the fitter asks of the unit; each is judged against the unit's state before it starts.
enum class UnitOperation {
    Read,              // B_Odczyt
    Write,             // B_Zapis
    EnterProgramming,  // the programmer password accepted
    ListHistory,
    ClearHistory,
    TeachRemotes,
    TeachTokens,
    EraseRemotes,
    EraseTokens,
};

// The states of the unit an operation may be refused in, in the order they are judged: the
// first that holds and refuses the operation decides.
enum class UnitCondition {
    NoAnswer,        // the unit did not answer the status query
    Armed,
    Service,
    AntiTheftLock,   // the anti-theft lock is not authorised
    AntiHijackLock,  // the anti-hijack lock is not authorised
};

inline constexpr UnitCondition kUnitConditions[] = {UnitCondition::NoAnswer, UnitCondition::Armed,
                                                    UnitCondition::Service, UnitCondition::AntiTheftLock,
                                                    UnitCondition::AntiHijackLock};

// How an operation on the unit ended: one type for all of them.
enum class UnitOutcome {
    Done,
    NoLayout,        // the unit's firmware has no memory layout
    NoAnswer,        // the unit did not answer in time (or is gone)
    Armed,           // refused: the unit is armed
    Service,         // refused: the unit is in service mode
    AntiTheftLock,   // refused: the anti-theft lock is not authorised
    AntiHijackLock,  // refused: the anti-hijack lock is not authorised
    WrongPassword,   // the programmer password did not match
    CodesRefused,    // two codes equal or one "00000"; the user was told which
    WriteFailed,     // the unit did not take a write
    Declined,        // the user chose not to go on; nothing was sent
};

UnitOutcome OutcomeOf(UnitCondition condition);

// What a refusal shows: the status line (an error), a warning box unless box is empty, and
// which of the two comes first.
struct UnitRefusal {
    UnitCondition condition;
    QString status;
    QString box;
    bool boxFirst = false;
};

// The table: how operation is refused in condition; nothing where the condition does not stop
// the operation.
std::optional<UnitRefusal> RefusalOf(UnitOperation operation, UnitCondition condition);

// What the guards know of the unit once a status query has been answered (or not).
struct UnitConditions {
    bool answered = true;
    bool armed = false;
    bool service = false;
    bool antiTheftUnauthorised = false;
    bool antiHijackUnauthorised = false;

    bool holds(UnitCondition condition) const;
};

// The refusal of the first condition, in table order, that holds and refuses the operation.
std::optional<UnitRefusal> JudgeOperation(UnitOperation operation, const UnitConditions& conditions);

// An operation refused, as a value the logic returns and each face shows its own way (the
// window: a warning box and the status line as an error, in the order given; the command line:
// its texts on stderr). The outcome names the refusal. Either text may be empty: a wrong
// password has its box alone.
struct Refusal {
    UnitOutcome id;
    QString box;
    QString status;
    bool boxFirst = false;
};

// A refusal of the table above as a value.
inline Refusal RefusalValue(const UnitRefusal& refusal)
{
    return {OutcomeOf(refusal.condition), refusal.box, refusal.status, refusal.boxFirst};
}

}  // namespace velmora
