#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace velmora::archive {

// What was done to a unit. The keys are stored in the database and in backups: never change one.
enum class Operation {
    ConnectRead,   // "connect-read": the read of the whole memory when a unit connects
    Read,          // "read": Odczyt, or velmora-cli read
    Write,         // "write": Zapis, or velmora-cli write
    TeachRemote,   // "teach-remote"
    TeachToken,    // "teach-token"
    EraseRemotes,  // "erase-remotes"
    EraseTokens,   // "erase-tokens"
    ClearHistory,  // "clear-history"
};
QString OperationKey(Operation operation);
std::optional<Operation> OperationFromKey(const QString& key);
// The operation in the window's words ("Zapis", "Nauka pilota", ...).
QString OperationText(Operation operation);

// How an operation ended. The keys are stored in the database and in backups: never change one.
enum class Result {
    Finished,     // "finished": done as asked
    Failed,       // "failed": refused or failed with the unit's memory as it was
    Uncertain,    // "uncertain": a write failed after some of it went out; the unit may hold part
    Interrupted,  // "interrupted": begun, and its end never seen (the program killed, power lost)
};
QString ResultKey(Result result);
std::optional<Result> ResultFromKey(const QString& key);
// The result in the archive's words ("wykonana", "przerwana", ...).
QString ResultText(Result result);
// What an uncertain or interrupted result means for the unit; empty for the others.
QString ResultMeaning(Result result);

// One serviced operation. The recording side fills what it knows; the archive adds the rest.
struct Entry {
    qint64 id = 0;        // given by the archive
    QString uid;          // made once when recorded: the same entry sent twice is kept once
    QDateTime timeUtc;    // when it ended, UTC (shown in local time)
    QString station;      // the station's name
    QString program;      // "velmora" (the window) or "velmora-cli"
    Operation operation = Operation::Read;
    bool succeeded = true;  // result == Finished; kept in step by Normalise
    Result result = Result::Finished;
    QString outcome;      // the status line the operation ended with (in Polish where it has an id)
    // What the status line said, as data (archive_outcome.h): how it ended ("done", "no-answer",
    // ...), the line's id and its values. All empty for entries from before ids, and for a
    // line the archive does not know, whose text is kept as it was shown.
    QString outcomeKind;
    QString outcomeId;
    QStringList outcomeArgs;
    QString firmware;     // "V1.61"
    QByteArray imageBefore;  // the unit's 256 bytes before the operation
    QByteArray imageAfter;   // for writes (and teaching, erasing, clearing): the 256 bytes after; else empty
    std::vector<quint32> remotes;  // SerialWords of the taught remotes, slot order, empty slots left out
    std::vector<quint32> tokens;   // the same for tokens
    qint64 installation = 0;       // given by the archive, from the serials
    // Its installation's registration as the archive holds it now, when found by find() or
    // entry(); not a part of the entry itself (never stored with it nor backed up).
    QString registration;
};

// Brings succeeded and result into step: an entry marked only as not succeeded has failed.
void Normalise(Entry& entry);

// The car an installation is in; every field is optional.
struct Vehicle {
    QString registration;
    QString vin;
    QString makeModel;
    QString ownerName;
    QString ownerPhone;
    QString note;
    bool isEmpty() const
    {
        return registration.isEmpty() && vin.isEmpty() && makeModel.isEmpty() && ownerName.isEmpty() &&
               ownerPhone.isEmpty() && note.isEmpty();
    }
};

// One alarm in one car, recognised by the serial numbers of its remotes and tokens.
struct Installation {
    qint64 id = 0;
    Vehicle vehicle;
    std::vector<quint32> remotes;
    std::vector<quint32> tokens;
    QDateTime lastServiceUtc;
    bool personalDataRemoved = false;
};

// A search. Empty fields match everything; texts match anywhere, without regard to case.
struct Query {
    QString registration;
    QString vin;
    QString name;   // the owner's name
    QString note;
    std::optional<quint32> serial;  // a remote or token SerialWord, or the four digits page 7 shows
    QDate from;     // local dates, both inclusive
    QDate to;
    qint64 installation = 0;
    int limit = 1000;  // newest first
};

}  // namespace velmora::archive
