/*
 * Table-driven checks of how an archive text becomes a Location and how one text is picked from
 * several sources. ParseLocation either yields a kind with its target or fills an error, and
 * LocationText turns a Location back into text, which lets the ResolveLocation cases state what
 * they expect as one string. ResolveLocation gets option, environment, ini and data folder in that
 * order, and the first one that is not blank decides. The cases compare texts and open no archive,
 * so the paths and servers need not exist.
 */
#include "archive/archive_location.h"

#include <QDir>

#include <gtest/gtest.h>

#include <ostream>

namespace velmora::archive {
namespace {

// One row for ParseLocation. The rows are filled by position, so a refused row has to give a kind
// too; its Off is not compared.
struct ParseCase {
    const char* name;
    const char* text;
    bool accepted;
    Location::Kind kind;
    const char* target;         // for an accepted text
    const char* errorContains;  // for a refused one
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

// Blanks and capitals around off are forgiven, but a target is kept as typed: in "sqlite:/tmp/a
// b:c.sqlite" the second colon and the blank belong to the path. A target of blanks alone counts
// as no target.
const ParseCase kParseCases[] = {
    {"Off", "off", true, Location::Kind::Off, "", ""},
    {"OffInCapitalsWithBlanks", "  OFF ", true, Location::Kind::Off, "", ""},
    {"SqliteAbsolutePath", "sqlite:/srv/warsztat/archiwum.sqlite", true, Location::Kind::Sqlite,
     "/srv/warsztat/archiwum.sqlite", ""},
    {"SqlitePathWithColonsAndBlanksKept", "sqlite:/tmp/a b:c.sqlite", true, Location::Kind::Sqlite,
     "/tmp/a b:c.sqlite", ""},
    {"PostgresqlConnectionString", "postgresql:host=serwer dbname=velmora user=jan", true,
     Location::Kind::Postgresql, "host=serwer dbname=velmora user=jan", ""},
    {"PostgresqlService", "postgresql:service=warsztat", true, Location::Kind::Postgresql, "service=warsztat", ""},
    {"SqliteWithoutPath", "sqlite:", false, Location::Kind::Off, "", "brak ścieżki"},
    {"SqliteWithBlankPath", "sqlite:   ", false, Location::Kind::Off, "", "brak ścieżki"},
    {"PostgresqlWithoutConnection", "postgresql:", false, Location::Kind::Off, "", "brak parametrów połączenia"},
    {"UnknownScheme", "mysql:host=x", false, Location::Kind::Off, "", "nieznany rodzaj archiwum „mysql:host=x”"},
    {"ShortPostgresNameIsNotTaken", "postgres:host=x", false, Location::Kind::Off, "", "nieznany rodzaj"},
    {"BarePath", "/tmp/archiwum.sqlite", false, Location::Kind::Off, "", "nieznany rodzaj"},
    {"Empty", "", false, Location::Kind::Off, "", "nie podano archiwum"},
};

class ParseLocationTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseLocationTest, AcceptsOrRefusesWithAReason)
{
    const ParseCase& c = GetParam();
    QString error;
    const std::optional<Location> location = ParseLocation(QString::fromUtf8(c.text), &error);
    // ASSERT leaves the test on a mismatch, before location-> below could read an empty optional.
    ASSERT_EQ(location.has_value(), c.accepted) << error.toStdString();
    if (c.accepted) {
        EXPECT_EQ(location->kind, c.kind);
        EXPECT_EQ(location->target, QString::fromUtf8(c.target));
    } else {
        // contains() is true for an empty text, so a refused row must name a fragment or this
        // would check nothing.
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.errorContains))) << error.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, ParseLocationTest, ::testing::ValuesIn(kParseCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ParseLocationTest, RelativeSqlitePathIsTakenFromTheCurrentFolder)
{
    const std::optional<Location> location = ParseLocation(QStringLiteral("sqlite:dane/a.sqlite"), nullptr);
    ASSERT_TRUE(location);
    EXPECT_EQ(location->target, QDir::current().absoluteFilePath(QStringLiteral("dane/a.sqlite")));
}

// Holds for texts already in the form LocationText writes. A relative path would come back
// absolute and differ from what went in.
TEST(ParseLocationTest, LocationTextReadsBackAsTheSameLocation)
{
    for (const char* text : {"off", "sqlite:/srv/a.sqlite", "postgresql:service=warsztat"}) {
        const std::optional<Location> location = ParseLocation(QString::fromUtf8(text), nullptr);
        ASSERT_TRUE(location);
        EXPECT_EQ(LocationText(*location), QString::fromUtf8(text));
    }
}

struct ResolveCase {
    const char* name;
    const char* option;
    const char* environment;
    const char* ini;
    const char* expected;  // LocationText, or empty when refused
    const char* errorContains;
};

void PrintTo(const ResolveCase& c, std::ostream* os) { *os << c.name; }

// A blank source passes the choice on, a bad one ends it. With option "  " the environment's
// sqlite:/e.sqlite is taken; with option "sqlite:" the same environment value is ignored and the
// error names --archive, so that a mistyped option cannot quietly send entries to another archive.
const ResolveCase kResolveCases[] = {
    {"NothingSetIsTheFileInTheDataFolder", "", "", "", "sqlite:/home/jan/.local/share/Velmora/archiwum.sqlite", ""},
    {"IniSetting", "", "", "sqlite:/srv/a.sqlite", "sqlite:/srv/a.sqlite", ""},
    {"EnvironmentOverIni", "", "postgresql:service=w", "sqlite:/srv/a.sqlite", "postgresql:service=w", ""},
    {"OptionOverEnvironmentAndIni", "off", "postgresql:service=w", "sqlite:/srv/a.sqlite", "off", ""},
    {"BlankOptionFallsThrough", "  ", "sqlite:/e.sqlite", "", "sqlite:/e.sqlite", ""},
    {"BadOptionIsRefusedNamingIt", "sqlite:", "sqlite:/e.sqlite", "", "", "--archive:"},
    {"BadEnvironmentIsRefusedNamingIt", "", "foo", "", "", "VELMORA_ARCHIVE:"},
    {"BadIniIsRefusedNamingIt", "", "", "sqlite", "", "[ARCHIWUM] BAZA"},
};

class ResolveLocationTest : public ::testing::TestWithParam<ResolveCase> {};

TEST_P(ResolveLocationTest, OptionThenEnvironmentThenIniThenDefault)
{
    const ResolveCase& c = GetParam();
    QString error;
    const std::optional<Location> location =
        ResolveLocation(QString::fromUtf8(c.option), QString::fromUtf8(c.environment), QString::fromUtf8(c.ini),
                        QStringLiteral("/home/jan/.local/share/Velmora/"), &error);
    if (*c.expected == '\0') {
        ASSERT_FALSE(location);
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.errorContains))) << error.toStdString();
    } else {
        ASSERT_TRUE(location) << error.toStdString();
        EXPECT_EQ(LocationText(*location), QString::fromUtf8(c.expected));
    }
}

INSTANTIATE_TEST_SUITE_P(Sources, ResolveLocationTest, ::testing::ValuesIn(kResolveCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The target of a PostgreSQL location is a connection string and names no folder, so the outbox
// path has to come from the data folder argument, here /d/.
TEST(ResolveLocationTest, PostgresqlKeepsItsOutboxInTheDataFolder)
{
    const std::optional<Location> location =
        ResolveLocation({}, QStringLiteral("postgresql:service=w"), {}, QStringLiteral("/d/"), nullptr);
    ASSERT_TRUE(location);
    EXPECT_TRUE(location->outboxPath.startsWith(QStringLiteral("/d/")));
    EXPECT_TRUE(location->outboxPath.endsWith(QStringLiteral(".sqlite")));
}

}  // namespace
}  // namespace velmora::archive
