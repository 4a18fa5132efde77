/*
 * Checks the four button codes against each other and against a forbidden value, and words the
 * refusal. CheckCodes reads each code through CodeTexts::of and stops at the first problem, naming
 * the code to go back to; CodeRefusalText turns its reason into the message.
 */
#include "settings/code_checks.h"

#include <QCoreApplication>

#include <array>
#include <utility>

namespace velmora {

const std::string& CodeTexts::of(CodeKind kind) const
{
    switch (kind) {
    case CodeKind::Program:
        return program;
    case CodeKind::Emergency:
        return emergency;
    case CodeKind::AntiHijack:
        return antiHijack;
    case CodeKind::AntiTheft:
        // Leaves the switch for the final return, so every path yields a reference.
        break;
    }
    return antiTheft;
}

std::optional<CodeRefusal> CheckCodes(const CodeTexts& codes)
{
    using K = CodeKind;
    // The second code of each pair is the one the user is sent to.
    static constexpr std::array<std::pair<K, K>, 6> kPairs = {{
        {K::Program, K::AntiHijack},
        {K::Program, K::AntiTheft},
        {K::Program, K::Emergency},
        {K::AntiTheft, K::AntiHijack},
        {K::Emergency, K::AntiHijack},
        {K::Emergency, K::AntiTheft},
    }};
    // Table order picks the focus: if Program, Emergency and AntiTheft are all "12345", the
    // Program and AntiTheft pair matches first and AntiTheft is returned.
    for (const auto& [first, second] : kPairs) {
        if (codes.of(first) == codes.of(second))
            return CodeRefusal{CodeRefusal::Reason::CodesEqual, second};
    }
    for (K kind : {K::Program, K::Emergency, K::AntiHijack, K::AntiTheft}) {
        if (codes.of(kind) == "00000")
            return CodeRefusal{CodeRefusal::Reason::AllZeros, kind};
    }
    return std::nullopt;
}

QString CodeRefusalText(CodeRefusal::Reason reason)
{
    return reason == CodeRefusal::Reason::CodesEqual
        ? QCoreApplication::translate("velmora::CodeChecks", "Kody muszą być różne od siebie.")
        : QCoreApplication::translate("velmora::CodeChecks", "Kod nie może być równy \"00000\".");
}

}  // namespace velmora
