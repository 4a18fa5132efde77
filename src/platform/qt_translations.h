#pragma once

class QCoreApplication;

namespace velmora {

// Puts Qt's own texts (file dialogs, standard buttons, context menus) in Polish, for a run in
// Polish (startup/translations.h chooses). The translations come with Qt (Debian's
// qt6-translations-l10n) or lie in "translations" beside the executable. Without them Qt
// speaks English; returns whether they were found.
bool InstallQtTranslations(QCoreApplication& app);

}  // namespace velmora
