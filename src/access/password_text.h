#pragma once

#include <QByteArray>
#include <QString>

namespace velmora {

// The bytes of a typed password. Passwords are byte strings in the 8-bit character set of the
// user interface, Windows-1250 (Central European), so that Polish letters typed on one machine
// give the same bytes as in password files written by the installations the fitters already
// have. Characters outside that set become '?', as the Windows conversion does.
QByteArray PasswordBytes(const QString& text);

}  // namespace velmora
