#include "startup/translations.h"

#include "platform/qt_translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

namespace velmora {

bool InstallLanguage(QCoreApplication& app, Language language)
{
    if (language == Language::Polish)
        return InstallQtTranslations(app);
    // One translation per folder of the sources that has texts; all of them, or the run would
    // speak two languages.
    const QDir folder(QStringLiteral(":/translations"));
    const QStringList files = folder.entryList({QStringLiteral("*_en.qm")}, QDir::Files);
    bool installed = !files.isEmpty();
    for (const QString& file : files) {
        auto* translator = new QTranslator(&app);
        if (translator->load(folder.filePath(file)) && QCoreApplication::installTranslator(translator))
            continue;
        delete translator;
        installed = false;
    }
    return installed;
}

Language SetUpLanguage(QCoreApplication& app, std::optional<Language> option, const QString& iniPath)
{
    const Language language = ChooseLanguage({option, IniLanguage(iniPath), SystemLanguage()});
    InstallLanguage(app, language);
    return language;
}

}  // namespace velmora
