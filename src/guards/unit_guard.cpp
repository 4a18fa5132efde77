#include "guards/unit_guard.h"

#include <QCoreApplication>

namespace velmora {

namespace {

// The same lock texts refuse a write and the way into programming.
const char* const kAntiTheftBox = QT_TRANSLATE_NOOP("velmora::UnitGuard", "Blokada antykradzieżowa nieautoryzowana!\nZapis nie jest możliwy\n"
                                             "Autoryzuj blokadę antykradzieżową");
const char* const kAntiTheftStatus = QT_TRANSLATE_NOOP("velmora::UnitGuard", "Blokada antykradzieżowa nieautoryzowana. Zapis nie jest możliwy.");
const char* const kAntiHijackBox = QT_TRANSLATE_NOOP("velmora::UnitGuard", "Blokada antynapadowa nieautoryzowana!\nZapis nie jest możliwy\n"
                                              "Autoryzuj blokadę antynapadową");
const char* const kAntiHijackStatus = QT_TRANSLATE_NOOP("velmora::UnitGuard", "Blokada antynapadowa nieautoryzowana. Zapis nie jest możliwy.");

const char* const kReadError = QT_TRANSLATE_NOOP("velmora::UnitGuard", "Błąd odczytu z urządzenia");
const char* const kWriteError = QT_TRANSLATE_NOOP("velmora::UnitGuard", "Błąd zapisu do urządzenia");

// The refusals are made when an operation is judged, in the language of the run.
QString Tr(const char* text)
{
    return QCoreApplication::translate("velmora::UnitGuard", text);
}

// "uzbrojonym" or "serwisowym": the word the texts of both states share.
QString StateWord(UnitCondition c)
{
    //: Put into "Alarm w stanie %1": the state of an armed unit, and of one in service mode.
    return c == UnitCondition::Armed ? QCoreApplication::translate("velmora::UnitGuard", "uzbrojonym") : QCoreApplication::translate("velmora::UnitGuard", "serwisowym");
}

UnitRefusal StatusFirst(UnitCondition c, const QString& status, const QString& box = QString())
{
    return {c, status, box, false};
}

UnitRefusal BoxFirst(UnitCondition c, const QString& status, const QString& box)
{
    return {c, status, box, true};
}

std::optional<UnitRefusal> ArmedOrServiceRefusal(UnitOperation op, UnitCondition c)
{
    const QString word = StateWord(c);
    switch (op) {
    case UnitOperation::Read:
        return StatusFirst(c, QCoreApplication::translate("velmora::UnitGuard", "Alarm w stanie %1. Odczyt nie jest możliwy.").arg(word),
                           QCoreApplication::translate("velmora::UnitGuard", "Alarm w stanie %1!\nOdczyt nie jest możliwy").arg(word));
    case UnitOperation::Write:
        return BoxFirst(c, QCoreApplication::translate("velmora::UnitGuard", "Alarm w stanie %1. Zapis nie jest możliwy.").arg(word),
                        QCoreApplication::translate("velmora::UnitGuard", "Alarm w stanie %1!\nZapis nie jest możliwy").arg(word));
    case UnitOperation::EnterProgramming:
        return StatusFirst(c, QCoreApplication::translate("velmora::UnitGuard", "Alarm w stanie %1. Tryb programowania niemożliwy.").arg(word),
                           QCoreApplication::translate("velmora::UnitGuard", "Nie można wejść do trybu programatora,\n gdy alarm jest w stanie %1.")
                               .arg(word));
    case UnitOperation::ClearHistory:
        return StatusFirst(c, QCoreApplication::translate("velmora::UnitGuard", "Alarm w stanie %1. Skasowanie historii niemożliwe.").arg(word),
                           QCoreApplication::translate("velmora::UnitGuard", "Nie można skasować historii,\ngdy alarm jest w stanie %1.").arg(word));
    case UnitOperation::ListHistory:
        return std::nullopt;
    case UnitOperation::TeachRemotes:
    case UnitOperation::TeachTokens:
    case UnitOperation::EraseRemotes:
    case UnitOperation::EraseTokens:
        break;
    }
    // Remotes and tokens are refused while the unit is armed; service mode does not stop them.
    if (c == UnitCondition::Service)
        return std::nullopt;
    switch (op) {
    case UnitOperation::TeachRemotes:
        return StatusFirst(c, QCoreApplication::translate("velmora::UnitGuard", "Alarm w stanie uzbrojonym. Programowanie pilotów niemożliwe."),
                           QCoreApplication::translate("velmora::UnitGuard", "Nie można programować pilotów,\ngdy alarm jest w stanie uzbrojonym."));
    case UnitOperation::TeachTokens:
        return StatusFirst(c, QCoreApplication::translate("velmora::UnitGuard", "Alarm w stanie uzbrojonym. Programowanie tokenów niemożliwe."),
                           QCoreApplication::translate("velmora::UnitGuard", "Nie można programować tokenów,\ngdy alarm jest w stanie uzbrojonym."));
    case UnitOperation::EraseRemotes:
        return StatusFirst(c, QCoreApplication::translate("velmora::UnitGuard", "Alarm w stanie uzbrojonym. Kasowanie pilotów niemożliwe."),
                           QCoreApplication::translate("velmora::UnitGuard", "Nie można skasować pilotów,\ngdy alarm jest w stanie uzbrojonym."));
    case UnitOperation::EraseTokens:
        return StatusFirst(c, QCoreApplication::translate("velmora::UnitGuard", "Alarm w stanie uzbrojonym. Kasowanie tokenów niemożliwe."),
                           QCoreApplication::translate("velmora::UnitGuard", "Nie można skasować tokenów,\ngdy alarm jest w stanie uzbrojonym."));
    default:
        return std::nullopt;
    }
}

}  // namespace

UnitOutcome OutcomeOf(UnitCondition condition)
{
    switch (condition) {
    case UnitCondition::NoAnswer: return UnitOutcome::NoAnswer;
    case UnitCondition::Armed: return UnitOutcome::Armed;
    case UnitCondition::Service: return UnitOutcome::Service;
    case UnitCondition::AntiTheftLock: return UnitOutcome::AntiTheftLock;
    case UnitCondition::AntiHijackLock: return UnitOutcome::AntiHijackLock;
    }
    return UnitOutcome::NoAnswer;
}

std::optional<UnitRefusal> RefusalOf(UnitOperation op, UnitCondition c)
{
    switch (c) {
    case UnitCondition::NoAnswer:
        // Only a write says so as a write error.
        return StatusFirst(c, Tr(op == UnitOperation::Write ? kWriteError : kReadError));
    case UnitCondition::Armed:
    case UnitCondition::Service:
        return ArmedOrServiceRefusal(op, c);
    case UnitCondition::AntiTheftLock:
    case UnitCondition::AntiHijackLock:
        // An unauthorised lock stops what would change the unit's settings.
        if (op != UnitOperation::Write && op != UnitOperation::EnterProgramming)
            return std::nullopt;
        return c == UnitCondition::AntiTheftLock ? BoxFirst(c, Tr(kAntiTheftStatus), Tr(kAntiTheftBox))
                                                 : BoxFirst(c, Tr(kAntiHijackStatus), Tr(kAntiHijackBox));
    }
    return std::nullopt;
}

bool UnitConditions::holds(UnitCondition condition) const
{
    switch (condition) {
    case UnitCondition::NoAnswer: return !answered;
    case UnitCondition::Armed: return armed;
    case UnitCondition::Service: return service;
    case UnitCondition::AntiTheftLock: return antiTheftUnauthorised;
    case UnitCondition::AntiHijackLock: return antiHijackUnauthorised;
    }
    return false;
}

std::optional<UnitRefusal> JudgeOperation(UnitOperation operation, const UnitConditions& conditions)
{
    for (UnitCondition c : kUnitConditions) {
        if (!conditions.holds(c))
            continue;
        if (auto refusal = RefusalOf(operation, c))
            return refusal;
    }
    return std::nullopt;
}

}  // namespace velmora
