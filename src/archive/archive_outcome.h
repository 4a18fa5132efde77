#pragma once

#include "archive/archive_entry.h"
#include "guards/unit_guard.h"

#include <QString>

#include <optional>

namespace velmora::archive {

// How an operation on the unit ended, as the key the archive stores ("done", "no-answer",
// "write-failed", ...). The keys are stored in the database and in backups: never change one.
QString OutcomeKindKey(UnitOutcome outcome);
std::optional<UnitOutcome> OutcomeKindFromKey(const QString& key);

// Fills in how the entry's operation ended: its kind, and the status line it ended with, shown
// in whatever language the station speaks. A status line the archive knows is kept as its id
// and its values, with its Polish text as the stored outcome; any other is kept as it was shown
// (no id), so nothing the fitter saw is lost.
void SetOutcome(Entry& entry, UnitOutcome outcome, const QString& statusLine);

// The entry's outcome in the reader's language: from its id and values where it has one, else
// the text it was stored with (entries from before ids, or an id this program does not know).
QString OutcomeText(const Entry& entry);

// The outcome ids the archive knows, for tests that go through all of them.
QStringList OutcomeIds();
// The Polish text of an id with its values (empty for an unknown id).
QString PolishOutcomeText(const QString& id, const QStringList& args);

}  // namespace velmora::archive
