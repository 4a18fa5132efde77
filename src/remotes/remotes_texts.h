/*
 * Holds the Polish wording for page 7 and for the runs that erase and teach remotes and tokens.
 * Most texts come in a remote and a token version, so shared code can take the set for its kind.
 * Texts with %1 are templates that the caller fills with arg; the scenario names are read from the
 * settings table.
 */
#pragma once

#include "platform/polish_plural.h"
#include "settings/setting_table.h"

#include <QString>

namespace velmora::remotes_texts {

inline const QString kReadError = QStringLiteral("Błąd odczytu z urządzenia");
inline const QString kWriteError = QStringLiteral("Błąd zapisu do urządzenia");

inline const QString kRemotesErased = QStringLiteral("Skasowano piloty");
inline const QString kTokensErased = QStringLiteral("Skasowano tokeny");

// Ends of the refusals for a unit whose firmware has no memory layout.
inline const QString kTeachRemotesNoLayout = QStringLiteral("Programowanie pilotów niemożliwe");
inline const QString kTeachTokensNoLayout = QStringLiteral("Programowanie tokenów niemożliwe");
inline const QString kEraseRemotesNoLayout = QStringLiteral("Kasowanie pilotów niemożliwe");
inline const QString kEraseTokensNoLayout = QStringLiteral("Kasowanie tokenów niemożliwe");

// The teaching wait window and its runs. Counts take the number taught; the status-line
// counts end in one blank, the window's do not.
inline const QString kWaitWindowCaption = QStringLiteral("Programowanie");
inline const QString kAbortButton = QStringLiteral("P&rzerwij");
// "Pozostało 5 sekund.", "Pozostały 2 sekundy.", "Pozostała 1 sekunda."
inline QString SecondsLeftText(int seconds)
{
    // Verb and noun both depend on the number, so both are chosen from the same seconds: for 5,
    // "Pozostało" is joined with "5 sekund".
    return QStringLiteral("%1 %2.").arg(
        PolishPlural(seconds, QStringLiteral("Pozostała"), QStringLiteral("Pozostały"), QStringLiteral("Pozostało")),
        PolishCount(seconds, QStringLiteral("sekunda"), QStringLiteral("sekundy"), QStringLiteral("sekund")));
}
// RemoteTeachingRun passes these four by position in this order. TeachRecords puts the window
// count under the prompt after a line break, so after two remotes the second line ends in 2.
inline const QString kTeachRemotesCaption = QStringLiteral("Programowanie pilotów");
inline const QString kTeachRemotesPrompt = QStringLiteral("Czekanie na niezaprogramowanego pilota ...");
inline const QString kRemotesWindowCount = QStringLiteral("Ilość zaprogramowanych pilotów: %1");
inline const QString kRemotesStatusCount = QStringLiteral("Ilość zaprogramowanych pilotów: %1 ");
// The same four roles as for remotes; one loop serves both kinds, so each count text needs its %1.
inline const QString kTeachTokensCaption = QStringLiteral("Programowanie tokenów");
inline const QString kTeachTokensPrompt = QStringLiteral("Czekanie na niezaprogramowanego tokena ...");
inline const QString kTokensWindowCount = QStringLiteral("Ilość zaprogramowanych tokenów: %1");
inline const QString kTokensStatusCount = QStringLiteral("Ilość zaprogramowanych tokenów: %1 ");

// Page 7.
inline const QString kRemotesGroup = QStringLiteral("Programowanie pilotów");
inline const QString kTokensGroup = QStringLiteral("Programowanie tokenów");
inline const QString kRemotesHeading = QStringLiteral("Zaprogramowane piloty:");
inline const QString kTokensHeading = QStringLiteral("Zaprogramowane tokeny:");
// The scenario's items, as the settings table names them.
inline const QString kFirstScenario = QString::fromUtf8(SettingOf(u"remotes.scenario").choices.at(0).label);
// Relies on the order of the setting's choices: choice 0 labels radio item 0 and choice 1 labels
// item 1, the one scenarioSecond() tests.
inline const QString kSecondScenario = QString::fromUtf8(SettingOf(u"remotes.scenario").choices.at(1).label);
inline const QString kTeachRemotesAction = QStringLiteral("&A Kasowanie/Programowanie");
inline const QString kTeachTokensAction = QStringLiteral("&B Kasowanie/Programowanie");
inline const QString kEraseRemotesAction = QStringLiteral("&B Kasowanie");
inline const QString kEraseTokensAction = QStringLiteral("&D Kasowanie");

}  // namespace velmora::remotes_texts
