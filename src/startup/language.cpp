/*
 * Settles whether a run speaks Polish or English. The readers of --lang and of Velmora.ini give
 * nothing when no known language is named, while the system's readers fall back to English, so
 * ChooseLanguage has an answer in every case. TakeLanguageOption also removes the option it
 * understood from the list, leaving the other arguments in their order.
 */
#include "startup/language.h"

#include "platform/ini_text.h"

#include <QCoreApplication>

namespace velmora {

namespace {

// Larger than any Velmora.ini written or edited by hand.
constexpr qint64 kMaxIniSize = 1 << 20;

// Kept an array, not a pointer, because TakeLanguageOption uses its sizeof.
constexpr char kOption[] = "--lang";

bool NamesPolish(QStringView locale)
{
    // "pl", "pl_PL", "pl_PL.UTF-8", "pl_PL@euro": the language is what comes before '_', '.' or '@'.
    qsizetype end = 0;
    while (end < locale.size() && locale[end] != u'_' && locale[end] != u'.' && locale[end] != u'@'
           && locale[end] != u'-')
        ++end;
    return locale.first(end).compare(u"pl", Qt::CaseInsensitive) == 0;
}

}  // namespace

std::optional<Language> LanguageFromCode(QStringView code)
{
    if (code == u"pl")
        return Language::Polish;
    if (code == u"en")
        return Language::English;
    return std::nullopt;
}

QString LanguageCode(Language language)
{
    return language == Language::Polish ? QStringLiteral("pl") : QStringLiteral("en");
}

Language LanguageOfLocaleVariables(const std::function<QString(const char* name)>& variable)
{
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = variable(name);
        if (value.isEmpty())
            continue;
        // The first variable that is not empty settles it, even when a later one names Polish:
        // "en:pl" is cut to "en" and gives English.
        return NamesPolish(QStringView(value).left(value.indexOf(u':') < 0 ? value.size() : value.indexOf(u':')))
                   ? Language::Polish
                   : Language::English;
    }
    return Language::English;
}

// For example 0x0415 masks to 0x15 and gives Polish, whatever the bits above say.
Language LanguageOfWindowsUiLanguage(unsigned short langId)
{
    // The primary language is the LANGID's low ten bits; LANG_POLISH is 0x15.
    return (langId & 0x3ff) == 0x15 ? Language::Polish : Language::English;
}

Language ChooseLanguage(const LanguageSources& sources)
{
    if (sources.option)
        return *sources.option;
    if (sources.ini)
        return *sources.ini;
    return sources.system;
}

std::optional<Language> IniLanguage(const QString& iniPath)
{
    const std::optional<QString> text = ReadIniFile(iniPath, kMaxIniSize);
    if (!text)
        return std::nullopt;
    const std::optional<QString> value = IniValue(ParseIniText(*text), QString::fromLatin1(kLanguageSection),
                                                  QString::fromLatin1(kLanguageKey));
    // Spaces and capitals are forgiven here, so " PL " counts, while --lang takes only the exact
    // lower-case code.
    return value ? LanguageFromCode(value->trimmed().toLower()) : std::nullopt;
}

// Look at refusal before language: when a second --lang is refused, language still holds the first
// one's value.
LanguageOption TakeLanguageOption(QStringList* arguments)
{
    LanguageOption option;
    bool seen = false;
    for (qsizetype i = 0; i < arguments->size();) {
        const QString& a = (*arguments)[i];
        QString value;
        qsizetype taken = 1;
        if (a == QLatin1String(kOption)) {
            if (i + 1 < arguments->size())
                value = (*arguments)[i + 1];
            taken = i + 1 < arguments->size() ? 2 : 1;
        } else if (a.startsWith(QLatin1String(kOption) + u'=')) {
            // sizeof counts the closing null, which makes up for the '=': 7 characters are skipped
            // and "--lang=en" leaves "en".
            value = a.mid(qsizetype(sizeof(kOption)));
        } else {
            ++i;
            continue;
        }
        if (seen) {
            option.refusal = QCoreApplication::translate("velmora::Language", "Opcja --lang podana więcej niż raz.");
            return option;
        }
        seen = true;
        option.language = LanguageFromCode(value);
        // A --lang with nothing after it also arrives here, with an empty value.
        if (!option.language) {
            option.refusal = QCoreApplication::translate("velmora::Language", "Nieznany język \"%1\" w opcji --lang: podaj pl albo en.").arg(value);
            return option;
        }
        // i stays where it is, since the next argument has moved into its place. The reference a
        // must not be used after this.
        arguments->remove(i, taken);
    }
    return option;
}

}  // namespace velmora
