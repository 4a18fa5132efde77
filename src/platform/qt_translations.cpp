/*
 * Tries Qt's own translations folder, then one beside the executable, and stops at the first
 * Polish qtbase catalogue that loads and installs.
 */
#include "platform/qt_translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace velmora {

bool InstallQtTranslations(QCoreApplication& app)
{
    const QStringList folders = {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                                 QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"))};
    for (const QString& folder : folders) {
        // Installing takes no ownership, so the parent keeps the translator alive until the
        // application object goes; one that fails is deleted at once.
        auto* translator = new QTranslator(&app);
        if (translator->load(QLocale(QLocale::Polish, QLocale::Poland), QStringLiteral("qtbase"),
                             QStringLiteral("_"), folder)
            && QCoreApplication::installTranslator(translator))
            return true;
        delete translator;
    }
    return false;
}

}  // namespace velmora
