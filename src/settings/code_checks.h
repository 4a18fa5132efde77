#pragma once

#include <QString>

#include <optional>
#include <string>

namespace velmora {

// The four button codes of page 1.
enum class CodeKind { Program, Emergency, AntiHijack, AntiTheft };

struct CodeTexts {
    std::string program;
    std::string emergency;
    std::string antiHijack;
    std::string antiTheft;

    const std::string& of(CodeKind kind) const;
};

struct CodeRefusal {
    enum class Reason { CodesEqual, AllZeros };
    Reason reason;
    CodeKind focus;  // the code the user is sent back to
};

// The first reason to refuse the codes, in the order the user is told about them: equal
// codes (compared as exact texts) before a code of exactly "00000".
std::optional<CodeRefusal> CheckCodes(const CodeTexts& codes);

// What the user is told for a refusal.
QString CodeRefusalText(CodeRefusal::Reason reason);

}  // namespace velmora
