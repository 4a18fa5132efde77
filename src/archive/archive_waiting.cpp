#include "archive/archive_waiting.h"

namespace velmora::archive {

QString WaitingText(int count)
{
    if (count <= 0)
        return {};
    // Polish: one "wpis"; 2-4 (but not 12-14), also after the tens, "wpisy", and the verb in the
    // plural; every other number "wpisów" with the verb in the singular.
    const int lastDigit = count % 10;
    const int lastTwo = count % 100;
    const char* words = "wpisów czeka";
    if (count == 1)
        words = "wpis czeka";
    else if (lastDigit >= 2 && lastDigit <= 4 && (lastTwo < 12 || lastTwo > 14))
        words = "wpisy czekają";
    return QStringLiteral("Archiwum: %1 %2 na wysłanie").arg(count).arg(QString::fromUtf8(words));
}

}  // namespace velmora::archive
