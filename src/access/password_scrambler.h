#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

namespace velmora {

using PasswordKeyTable = std::array<std::uint8_t, 8>;

// XORs every byte with each key byte in turn. Applying it twice gives the input back, so the
// same call scrambles a password for storage and unscrambles the stored one.
QByteArray ScramblePassword(QByteArray bytes, const PasswordKeyTable& key);
// With the build's PasswordKey.
QByteArray ScramblePassword(QByteArray bytes);

// Whether the typed text is the password whose scrambled bytes are stored: byte for byte over
// the whole length, so case matters.
bool PasswordMatches(const QByteArray& storedPassword, const QString& typed);

}  // namespace velmora
