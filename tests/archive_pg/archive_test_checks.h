/*
 * Helpers for tests of the PostgreSQL archive: one compares an entry read back with the one sent,
 * the other builds the location to open.
 */
#pragma once

#include "archive/archive_entry.h"
#include "archive/archive_location.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace velmora::test {

// Every field the recording side gives, as it was given.
inline void ExpectSameEntry(const archive::Entry& got, const archive::Entry& want)
{
    // Id, installation and result are not compared, so want may be the entry as it was before it
    // was added.
    EXPECT_EQ(got.uid, want.uid);
    EXPECT_EQ(got.timeUtc, want.timeUtc);
    EXPECT_EQ(got.station, want.station);
    EXPECT_EQ(got.program, want.program);
    EXPECT_EQ(got.operation, want.operation);
    EXPECT_EQ(got.succeeded, want.succeeded);
    EXPECT_EQ(got.outcome, want.outcome);
    EXPECT_EQ(got.outcomeKind, want.outcomeKind);
    EXPECT_EQ(got.outcomeId, want.outcomeId);
    EXPECT_EQ(got.outcomeArgs, want.outcomeArgs);
    EXPECT_EQ(got.firmware, want.firmware);
    EXPECT_EQ(got.imageBefore, want.imageBefore);
    EXPECT_EQ(got.imageAfter, want.imageAfter);
    EXPECT_EQ(got.remotes, want.remotes);
    EXPECT_EQ(got.tokens, want.tokens);
}

// The server of conninfo, with its outbox in folder.
inline archive::Location PostgresAt(const QString& conninfo, const QTemporaryDir& folder)
{
    archive::Location location;
    location.kind = archive::Location::Kind::Postgresql;
    location.target = conninfo;
    // Only the path is kept, and QTemporaryDir deletes its folder when destroyed, so folder must
    // outlive every store opened at this location.
    location.outboxPath = folder.filePath(QStringLiteral("archiwum-wysylka.sqlite"));
    return location;
}

}  // namespace velmora::test
