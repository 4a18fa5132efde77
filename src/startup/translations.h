#pragma once

#include "startup/language.h"

#include <QString>

#include <optional>

class QCoreApplication;

namespace velmora {

// Puts the program's texts and Qt's own (file dialogs, standard buttons, context menus) in the
// language: Polish as the texts are written, with Qt's Polish translations; English from the
// program's English translation, built into it, with Qt's own texts as Qt writes them. Returns
// whether every translation the language needs was found (without them the texts stay as
// written: the program's in Polish, Qt's in English).
bool InstallLanguage(QCoreApplication& app, Language language);

// The language of this run (--lang, else JEZYK in the Velmora.ini at iniPath, else the system's),
// installed as above.
Language SetUpLanguage(QCoreApplication& app, std::optional<Language> option, const QString& iniPath);

}  // namespace velmora
