#include "startup/translations.h"

#include "platform/qt_translations.h"

#include <QCoreApplication>
#include <QTranslator>

namespace velmora {

bool InstallLanguage(QCoreApplication& app, Language language)
{
    if (language == Language::Polish)
        return InstallQtTranslations(app);
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral(":/translations/velmora_en.qm")) && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

Language SetUpLanguage(QCoreApplication& app, std::optional<Language> option, const QString& iniPath)
{
    const Language language = ChooseLanguage({option, IniLanguage(iniPath), SystemLanguage()});
    InstallLanguage(app, language);
    return language;
}

}  // namespace velmora
