/*
 * Reads the session's language from the process environment, an unset variable counting as empty.
 */
#include "startup/language.h"

#include <QtGlobal>

namespace velmora {

Language SystemLanguage()
{
    return LanguageOfLocaleVariables([](const char* name) { return qEnvironmentVariable(name); });
}

}  // namespace velmora
