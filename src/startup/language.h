#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace velmora {

// The language the programs speak. Polish is the language the texts are written in; English is
// their translation.
enum class Language { Polish, English };

// "pl" or "en", as --lang and JEZYK take them; nothing for anything else.
std::optional<Language> LanguageFromCode(QStringView code);
QString LanguageCode(Language language);

// The language of a Linux session: the first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is
// set and not empty, as the C library reads them for messages (LANGUAGE is a list: its first
// entry counts). Polish when that names Polish, English for any other language, C and POSIX
// among them, and when none is set. variable gives a variable's value, empty when unset.
Language LanguageOfLocaleVariables(const std::function<QString(const char* name)>& variable);

// The language of a Windows user's display language (GetUserDefaultUILanguage's LANGID).
Language LanguageOfWindowsUiLanguage(unsigned short langId);

// This system's language for this user, by the rule of the system the program runs on.
Language SystemLanguage();

// Where the language of a run can come from, the strongest first.
struct LanguageSources {
    std::optional<Language> option;  // --lang
    std::optional<Language> ini;     // JEZYK in Velmora.ini
    Language system = Language::Polish;
};
Language ChooseLanguage(const LanguageSources& sources);

// The section and key of Velmora.ini that name the language, and their value there; nothing
// when the file, the key or a known value is missing. The window's writer of the file keeps the
// section as it is.
inline constexpr char kLanguageSection[] = "PROGRAM";
inline constexpr char kLanguageKey[] = "JEZYK";
std::optional<Language> IniLanguage(const QString& iniPath);

// --lang pl|en (or --lang=pl|en), taken out of a command line's arguments. A missing or unknown
// value, or a second --lang, is refused with a text for the user.
struct LanguageOption {
    std::optional<Language> language;
    QString refusal;  // empty when the arguments are fine
};
LanguageOption TakeLanguageOption(QStringList* arguments);

}  // namespace velmora
