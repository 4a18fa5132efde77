/*
 * Scrambles passwords for storage and checks typed ones, with one XOR routine serving both
 * directions.
 */
#include "access/password_scrambler.h"

#include "access/password_text.h"
#include "velmora/build_constants.h"

namespace velmora {

QByteArray ScramblePassword(QByteArray bytes, const PasswordKeyTable& key)
{
    for (const std::uint8_t k : key) {
        for (char& b : bytes)
            b = static_cast<char>(static_cast<std::uint8_t>(b) ^ k);
    }
    return bytes;
}

QByteArray ScramblePassword(QByteArray bytes)
{
    return ScramblePassword(std::move(bytes), constants::PasswordKey);
}

bool PasswordMatches(const QByteArray& storedPassword, const QString& typed)
{
    // QByteArray equality includes the length, so a mere prefix of the password does not match.
    return ScramblePassword(storedPassword) == PasswordBytes(typed);
}

}  // namespace velmora
