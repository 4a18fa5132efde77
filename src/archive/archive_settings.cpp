/*
 * Reads and writes the archive's section of the INI file through the shared parse and render
 * helpers. The reader fills in defaults for what is absent. The writer parses the file again at
 * the moment of saving and gives the renderer both the old sections and the one section it owns,
 * so a caller needs to pass only the archive's own values.
 */
#include "archive/archive_settings.h"

#include "platform/ini_text.h"
#include "platform/system_error_text.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QSysInfo>

namespace velmora::archive {

namespace {

// As large as the window's own reading of the file allows.
constexpr qint64 kMaxIniSize = 1 << 20;

// INI values end at the line break, so one inside a value would cut it short and could turn the
// rest into a key or section of its own.
bool FitsOnOneLine(const QString& value)
{
    return !value.contains(u'\n') && !value.contains(u'\r');
}

}  // namespace

QString DefaultStationName()
{
    const QString host = QSysInfo::machineHostName();
    return host.isEmpty() ? QStringLiteral("Stanowisko") : host;
}

ArchiveSettings ReadArchiveSettings(const QString& iniPath)
{
    const std::vector<IniSection> sections = ParseIniText(ReadIniFile(iniPath, kMaxIniSize).value_or(QString()));
    const QString section = QLatin1String(kArchiveSection);
    ArchiveSettings settings;
    settings.location = IniValue(sections, section, QString::fromLatin1(kLocationKey)).value_or(QString());
    settings.station = IniValue(sections, section, QString::fromLatin1(kStationKey)).value_or(QString());
    // An empty station name counts as not set, while an empty location is passed on as it is.
    if (settings.station.isEmpty())
        settings.station = DefaultStationName();
    return settings;
}

bool WriteArchiveSettings(const QString& iniPath, const ArchiveSettings& settings, QString* error)
{
    if (!FitsOnOneLine(settings.location) || !FitsOnOneLine(settings.station)) {
        if (error)
            *error = QCoreApplication::translate("velmora::ArchiveSettings",
                                                 "Ustawienie archiwum zawiera znak nowego wiersza.");
        return false;
    }
    const std::vector<IniSection> old = ParseIniText(ReadIniFile(iniPath, kMaxIniSize).value_or(QString()));
    const std::vector<IniOwnedSection> owned = {
        {QLatin1String(kArchiveSection),
         {{QLatin1String(kLocationKey), settings.location}, {QLatin1String(kStationKey), settings.station}}},
    };
    const QByteArray bytes = IniFileBytes(RenderIniText(old, owned, false));
    QSaveFile file(iniPath);
    file.setDirectWriteFallback(true);
    // A complete write is not yet success: commit() can still fail while it finishes the file, so
    // its result counts too.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = FileErrorText(file);
        return false;
    }
    return true;
}

}  // namespace velmora::archive
