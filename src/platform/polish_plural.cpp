/*
 * Picks the Polish plural form from a number's last one or two digits; the two text helpers both
 * build on that choice.
 */
#include "platform/polish_plural.h"

namespace velmora {

PluralForm PolishPluralForm(long long count)
{
    const long long n = count < 0 ? -count : count;
    if (n == 1)
        return PluralForm::One;
    const long long units = n % 10;
    const long long tens = n % 100;
    // 22 ends in 2 and takes Few, but 12 to 14 are excluded here, so 12 and 112 go on to Many.
    if (units >= 2 && units <= 4 && (tens < 12 || tens > 14))
        return PluralForm::Few;
    return PluralForm::Many;
}

QString PolishPlural(long long count, const QString& one, const QString& few, const QString& many)
{
    switch (PolishPluralForm(count)) {
    case PluralForm::One:
        return one;
    case PluralForm::Few:
        return few;
    case PluralForm::Many:
        break;
    }
    return many;
}

QString PolishCount(long long count, const QString& one, const QString& few, const QString& many)
{
    return QStringLiteral("%1 %2").arg(count).arg(PolishPlural(count, one, few, many));
}

}  // namespace velmora
