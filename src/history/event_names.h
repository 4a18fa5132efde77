#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>

namespace velmora {

// The inputs that set an event off, by the event code's bits 0..3 in that order, joined
// with ", " (UTF-8). Bits 4..7 carry no name; a code without named bits gives "".
// Always Polish: the command line's machine outputs carry these names as data.
std::string EventNames(std::uint8_t code);

// EventNames' text as shown to a reader: each name in the language installed, joined with ", ".
// Inline, so that the report, which takes the event rows as plain data, needs no library for it.
inline QString EventNamesText(const std::string& names)
{
    const QString separator = QStringLiteral(", ");
    QStringList shown = QString::fromStdString(names).split(separator, Qt::SkipEmptyParts);
    for (QString& name : shown)
        name = QCoreApplication::translate("velmora::EventNames", name.toUtf8().constData());
    return shown.join(separator);
}

}  // namespace velmora
