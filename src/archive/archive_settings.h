#pragma once

#include <QString>

namespace velmora::archive {

// The archive's part of Velmora.ini:
//   [ARCHIWUM]
//   BAZA=sqlite:/srv/warsztat/archiwum.sqlite     (off, sqlite:PATH or postgresql:CONNINFO)
//   STANOWISKO=Stanowisko 2
struct ArchiveSettings {
    QString location;  // the text of BAZA; empty when not set (then the default archive)
    QString station;   // STANOWISKO; the host name when not set
};

inline constexpr const char* kArchiveSection = "ARCHIWUM";
inline constexpr const char* kLocationKey = "BAZA";
inline constexpr const char* kStationKey = "STANOWISKO";

// The station's name when none is set: the computer's host name.
QString DefaultStationName();

// Reads the section from the INI file; a missing file, section or key gives the defaults.
ArchiveSettings ReadArchiveSettings(const QString& iniPath);

// Writes the section, keeping every other section and key of the file as it was. The file is
// replaced only once it is completely written. *error is for the user.
bool WriteArchiveSettings(const QString& iniPath, const ArchiveSettings& settings, QString* error);

}  // namespace velmora::archive
