#pragma once

#include <QString>

namespace velmora {

// Polish nouns after a number take one of three forms: 1 sekunda, 2 sekundy (also 3, 4, 22,
// 23, 24, 32...), 5 sekund (also 0, 11-14, 21, 25...).
enum class PluralForm { One, Few, Many };
PluralForm PolishPluralForm(long long count);

// The form of the word that goes with count, given its three forms.
QString PolishPlural(long long count, const QString& one, const QString& few, const QString& many);

// The count and the word after it: "1 sekunda", "2 sekundy", "5 sekund".
QString PolishCount(long long count, const QString& one, const QString& few, const QString& many);

}  // namespace velmora
