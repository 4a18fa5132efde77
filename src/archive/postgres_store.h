#pragma once

#include "archive/archive_location.h"
#include "archive/archive_store.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace velmora::archive {

// The archive in a workshop's PostgreSQL database, shared by its stations, with the local outbox
// (Location::outboxPath) in front of it: while the server cannot be reached, or drops a write,
// entries wait in the outbox and are sent when it is back, each exactly once (the server keeps a
// uid once; an entry leaves the outbox only after the server committed it). An entry that went to
// the outbox is added with id 0.
//
// nullptr with *error when it cannot be used at all: no PostgreSQL driver, a connection string
// that cannot be handed to libpq, a database of a newer program, or neither server nor outbox.
// A server away at the start is a warning, not an error: the store opens on its outbox.
std::unique_ptr<Store> OpenPostgresStore(const Location& location, QStringList* warnings, QString* error);

}  // namespace velmora::archive
