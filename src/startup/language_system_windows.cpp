#include "startup/language.h"

#include <windows.h>

namespace velmora {

Language SystemLanguage()
{
    // The language the user reads Windows in, not the format of his dates and numbers.
    return LanguageOfWindowsUiLanguage(GetUserDefaultUILanguage());
}

}  // namespace velmora
