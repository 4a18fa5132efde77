#include "archive/archive_entry.h"

#include <array>

namespace velmora::archive {
namespace {

struct OperationName {
    Operation operation;
    const char* key;
    const char* text;
};

constexpr std::array<OperationName, 8> kOperations{{
    {Operation::ConnectRead, "connect-read", "Odczyt przy połączeniu"},
    {Operation::Read, "read", "Odczyt"},
    {Operation::Write, "write", "Zapis"},
    {Operation::TeachRemote, "teach-remote", "Nauka pilota"},
    {Operation::TeachToken, "teach-token", "Nauka tokenu"},
    {Operation::EraseRemotes, "erase-remotes", "Kasowanie pilotów"},
    {Operation::EraseTokens, "erase-tokens", "Kasowanie tokenów"},
    {Operation::ClearHistory, "clear-history", "Kasowanie historii"},
}};

const OperationName& NameOf(Operation operation)
{
    for (const OperationName& name : kOperations) {
        if (name.operation == operation)
            return name;
    }
    return kOperations.front();
}

struct ResultName {
    Result result;
    const char* key;
    const char* text;
};

constexpr std::array<ResultName, 4> kResults{{
    {Result::Finished, "finished", "wykonana"},
    {Result::Failed, "failed", "nieudana"},
    {Result::Uncertain, "uncertain", "niepewna"},
    {Result::Interrupted, "interrupted", "przerwana"},
}};

}  // namespace

QString ResultKey(Result result)
{
    for (const ResultName& name : kResults) {
        if (name.result == result)
            return QString::fromLatin1(name.key);
    }
    return QString::fromLatin1(kResults.front().key);
}

std::optional<Result> ResultFromKey(const QString& key)
{
    for (const ResultName& name : kResults) {
        if (key == QLatin1String(name.key))
            return name.result;
    }
    return std::nullopt;
}

QString ResultText(Result result)
{
    for (const ResultName& name : kResults) {
        if (name.result == result)
            return QString::fromUtf8(name.text);
    }
    return {};
}

QString ResultMeaning(Result result)
{
    switch (result) {
    case Result::Uncertain:
        return QStringLiteral("zapis przerwany w trakcie, centrala mogła przyjąć jego część");
    case Result::Interrupted:
        return QStringLiteral("program nie odnotował końca operacji (zamknięty, brak zasilania)");
    case Result::Finished:
    case Result::Failed:
        break;
    }
    return {};
}

void Normalise(Entry& entry)
{
    if (!entry.succeeded && entry.result == Result::Finished)
        entry.result = Result::Failed;
    entry.succeeded = entry.result == Result::Finished;
}

QString OperationKey(Operation operation)
{
    return QString::fromLatin1(NameOf(operation).key);
}

std::optional<Operation> OperationFromKey(const QString& key)
{
    for (const OperationName& name : kOperations) {
        if (key == QLatin1String(name.key))
            return name.operation;
    }
    return std::nullopt;
}

QString OperationText(Operation operation)
{
    return QString::fromUtf8(NameOf(operation).text);
}

}  // namespace velmora::archive
