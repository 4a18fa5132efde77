/*
 * Translates operations and results between three forms: the enum value, the fixed key that is
 * stored, and the words shown to the user. Two tables hold one row for each value, and the lookups
 * walk them in either direction. A key that is not in a table gives nullopt, which lets a reader
 * refuse it, while the way from value to key falls back on the first row. Normalise stands apart
 * and settles an entry's two fields about how it ended.
 */
#include "archive/archive_entry.h"

#include <QCoreApplication>

#include <array>

namespace velmora::archive {
namespace {

// text is the Polish source, only marked for translation here; it is translated at each call, so
// it follows the translator installed at that time.
struct OperationName {
    Operation operation;
    const char* key;
    const char* text;
};

// The size has to match the number of rows: a row missing from the list would be filled with a
// null key and text. A new Operation needs a row here.
constexpr std::array<OperationName, 8> kOperations{{
    {Operation::ConnectRead, "connect-read", QT_TRANSLATE_NOOP("velmora::ArchiveEntry", "Odczyt przy połączeniu")},
    //: an operation in the service archive: the settings read from the unit
    {Operation::Read, "read", QT_TRANSLATE_NOOP("velmora::ArchiveEntry", "Odczyt")},
    //: an operation in the service archive: the settings written to the unit
    {Operation::Write, "write", QT_TRANSLATE_NOOP("velmora::ArchiveEntry", "Zapis")},
    {Operation::TeachRemote, "teach-remote", QT_TRANSLATE_NOOP("velmora::ArchiveEntry", "Nauka pilota")},
    {Operation::TeachToken, "teach-token", QT_TRANSLATE_NOOP("velmora::ArchiveEntry", "Nauka tokenu")},
    {Operation::EraseRemotes, "erase-remotes", QT_TRANSLATE_NOOP("velmora::ArchiveEntry", "Kasowanie pilotów")},
    {Operation::EraseTokens, "erase-tokens", QT_TRANSLATE_NOOP("velmora::ArchiveEntry", "Kasowanie tokenów")},
    {Operation::ClearHistory, "clear-history", QT_TRANSLATE_NOOP("velmora::ArchiveEntry", "Kasowanie historii")},
}};

// The reference points into the static table and stays valid. A value without a row gets the first
// one, "connect-read".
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

// A new Result needs a row here: without one ResultKey would give "finished" and ResultText an
// empty text.
constexpr std::array<ResultName, 4> kResults{{
    //: how an operation ended (Polish: feminine, agreeing with "operacja")
    {Result::Finished, "finished", QT_TRANSLATE_NOOP("velmora::ArchiveEntry", "wykonana")},
    {Result::Failed, "failed", QT_TRANSLATE_NOOP("velmora::ArchiveEntry", "nieudana")},
    {Result::Uncertain, "uncertain", QT_TRANSLATE_NOOP("velmora::ArchiveEntry", "niepewna")},
    {Result::Interrupted, "interrupted", QT_TRANSLATE_NOOP("velmora::ArchiveEntry", "przerwana")},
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

// The match is exact and minds the case: "failed" is found, "Failed" is not.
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
            return QCoreApplication::translate("velmora::ArchiveEntry", name.text);
    }
    return {};
}

QString ResultMeaning(Result result)
{
    // There is no default, so a compiler that warns about unhandled enum values will point here
    // when one is added.
    switch (result) {
    case Result::Uncertain:
        return QCoreApplication::translate("velmora::ArchiveEntry",
                                           "zapis przerwany w trakcie, centrala mogła przyjąć jego część");
    case Result::Interrupted:
        return QCoreApplication::translate("velmora::ArchiveEntry",
                                           "program nie odnotował końca operacji (zamknięty, brak zasilania)");
    case Result::Finished:
    case Result::Failed:
        break;
    }
    return {};
}

// The order matters. An entry with succeeded false and result left at Finished first becomes
// Failed; the last line alone would turn it into a success. Otherwise result decides: succeeded
// true with Uncertain becomes false.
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

// The context has to be the one given in the table, or the translation is not found and the Polish
// source is shown.
QString OperationText(Operation operation)
{
    return QCoreApplication::translate("velmora::ArchiveEntry", NameOf(operation).text);
}

}  // namespace velmora::archive
