/*
 * Translates operations to their stored keys and displayed texts, and keys back to operations, all
 * from one table.
 */
#include "archive/archive_entry.h"

#include <array>

namespace velmora::archive {
namespace {

struct OperationName {
    Operation operation;
    const char* key;
    const char* text;
};

// A new Operation needs a row here, and the array size must grow with it.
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

// A value without a row gets the first one, so the reference returned is valid for any input.
const OperationName& NameOf(Operation operation)
{
    for (const OperationName& name : kOperations) {
        if (name.operation == operation)
            return name;
    }
    return kOperations.front();
}

}  // namespace

QString OperationKey(Operation operation)
{
    return QString::fromLatin1(NameOf(operation).key);
}

// The match is exact, case included: "read" is found, "Read" gives nullopt. Unlike NameOf() there
// is no fallback row.
std::optional<Operation> OperationFromKey(const QString& key)
{
    for (const OperationName& name : kOperations) {
        if (key == QLatin1String(name.key))
            return name.operation;
    }
    return std::nullopt;
}

// The texts hold Polish letters, hence UTF-8; the keys are plain ASCII.
QString OperationText(Operation operation)
{
    return QString::fromUtf8(NameOf(operation).text);
}

}  // namespace velmora::archive
