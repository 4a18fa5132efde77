#pragma once

#include <QString>

#include <optional>

namespace velmora::archive {

// Where the archive lives: "off", "sqlite:PATH" or "postgresql:CONNINFO" (a libpq connection
// string or "service=NAME"; passwords come from ~/.pgpass or the service file, never from here).
struct Location {
    enum class Kind { Off, Sqlite, Postgresql };
    Kind kind = Kind::Off;
    QString target;      // the SQLite file, or the connection string
    QString outboxPath;  // PostgreSQL: the local SQLite file that keeps entries the server has not taken
};

// Parses the text of --archive, VELMORA_ARCHIVE or the ini file's setting; *error for the user.
std::optional<Location> ParseLocation(const QString& text, QString* error);

// The archive of this run: the --archive option when given, else the environment variable, else
// Velmora.ini, else the SQLite file in the user's data folder. dataFolder ends with a separator.
std::optional<Location> ResolveLocation(const QString& option, const QString& environment,
                                        const QString& iniSetting, const QString& dataFolder, QString* error);

// <dataFolder>archiwum.sqlite: the archive when nothing else is set.
QString DefaultArchivePath(const QString& dataFolder);
// The text ParseLocation takes back ("sqlite:/home/jan/.local/share/Velmora/archiwum.sqlite").
QString LocationText(const Location& location);

}  // namespace velmora::archive
