/*
 * Turns the setting that says where the archive lives into a Location, and back into text.
 * ResolveLocation picks the first source that is not blank, in the order option, environment, ini
 * file, and hands its text to ParseLocation; with all three blank it builds the default SQLite
 * location itself. A source that does not parse ends the search with its error, so a mistyped
 * option is never covered up by a lower setting. No file or server is opened here.
 */
#include "archive/archive_location.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace velmora::archive {

namespace {

// Shared by ParseLocation and LocationText, so the text written is the text recognised.
const QString kSqliteScheme = QStringLiteral("sqlite");
const QString kPostgresqlScheme = QStringLiteral("postgresql");

void Say(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// Where the text came from, in front of its error, so the fitter knows what to correct.
std::optional<Location> ParseFrom(const QString& source, const QString& text, QString* error)
{
    QString reason;
    std::optional<Location> location = ParseLocation(text, &reason);
    if (!location)
        Say(error, source + QStringLiteral(": ") + reason);
    return location;
}

}  // namespace

std::optional<Location> ParseLocation(const QString& text, QString* error)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        Say(error,
            QCoreApplication::translate("velmora::ArchiveLocation",
                                        "nie podano archiwum (off, sqlite:ŚCIEŻKA albo postgresql:POŁĄCZENIE)."));
        return std::nullopt;
    }
    if (trimmed.compare(QStringLiteral("off"), Qt::CaseInsensitive) == 0)
        return Location{};

    // Only the first colon splits, so "sqlite:C:/a.sqlite" gives "sqlite" and "C:/a.sqlite".
    // Without a colon the whole text is the scheme and rest is empty: a bare "sqlite" is told that
    // its path is missing, not that its kind is unknown.
    const qsizetype colon = trimmed.indexOf(u':');
    const QString scheme = colon < 0 ? trimmed : trimmed.left(colon).trimmed();
    const QString rest = colon < 0 ? QString() : trimmed.mid(colon + 1).trimmed();
    Location location;
    if (scheme.compare(kSqliteScheme, Qt::CaseInsensitive) == 0) {
        if (rest.isEmpty()) {
            Say(error,
                QCoreApplication::translate("velmora::ArchiveLocation", "po „sqlite:” brak ścieżki pliku archiwum."));
            return std::nullopt;
        }
        location.kind = Location::Kind::Sqlite;
        // A relative path is fixed against the working directory now, so a later change of
        // directory cannot move the archive.
        location.target = QDir::cleanPath(QFileInfo(rest).absoluteFilePath());
        return location;
    }
    if (scheme.compare(kPostgresqlScheme, Qt::CaseInsensitive) == 0) {
        if (rest.isEmpty()) {
            Say(error, QCoreApplication::translate("velmora::ArchiveLocation",
                                                   "po „postgresql:” brak parametrów połączenia (np. "
                                                   "„host=serwer dbname=velmora” albo „service=warsztat”)."));
            return std::nullopt;
        }
        location.kind = Location::Kind::Postgresql;
        location.target = rest;
        return location;
    }
    // The whole text is quoted, not just the scheme: for "C:/a.sqlite" the message shows the full
    // path instead of "C".
    Say(error, QCoreApplication::translate("velmora::ArchiveLocation",
                                           "nieznany rodzaj archiwum „%1”: podaj off, sqlite:ŚCIEŻKA albo "
                                           "postgresql:POŁĄCZENIE.")
                   .arg(trimmed));
    return std::nullopt;
}

std::optional<Location> ResolveLocation(const QString& option, const QString& environment,
                                        const QString& iniSetting, const QString& dataFolder, QString* error)
{
    std::optional<Location> location;
    if (!option.trimmed().isEmpty())
        location = ParseFrom(QStringLiteral("--archive"), option, error);
    else if (!environment.trimmed().isEmpty())
        location = ParseFrom(QStringLiteral("VELMORA_ARCHIVE"), environment, error);
    else if (!iniSetting.trimmed().isEmpty())
        location = ParseFrom(QStringLiteral("Velmora.ini, [ARCHIWUM] BAZA"), iniSetting, error);
    else
        location = Location{Location::Kind::Sqlite, DefaultArchivePath(dataFolder), {}};
    // Set after the choice, so it holds whichever source named the server. The name is appended as
    // it is, hence the separator dataFolder must end with.
    if (location && location->kind == Location::Kind::Postgresql)
        location->outboxPath = dataFolder + QStringLiteral("archiwum-wysylka.sqlite");
    return location;
}

QString UserDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u'/';
}

QString DefaultArchivePath(const QString& dataFolder)
{
    return dataFolder + QStringLiteral("archiwum.sqlite");
}

// outboxPath is not part of the text; ParseLocation leaves it empty and ResolveLocation derives it
// again.
QString LocationText(const Location& location)
{
    switch (location.kind) {
    case Location::Kind::Off:
        return QStringLiteral("off");
    case Location::Kind::Sqlite:
        return kSqliteScheme + u':' + location.target;
    case Location::Kind::Postgresql:
        return kPostgresqlScheme + u':' + location.target;
    }
    return {};
}

}  // namespace velmora::archive
