#pragma once

#include <QJsonParseError>
#include <QString>

namespace velmora {

// Why a text is not JSON, in Polish, lower case (it follows a colon): Qt says it in English.
QString JsonErrorText(const QJsonParseError& error);

}  // namespace velmora
