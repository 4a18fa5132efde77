#pragma once

#include "platform/polish_plural.h"
#include "settings/setting_table.h"

#include <QCoreApplication>
#include <QString>

namespace velmora::remotes_texts {

// Functions, not constants: a text is translated when it is shown, after the language is chosen.

inline QString ReadError()
{
    return QCoreApplication::translate("velmora::RemotesTexts", "Błąd odczytu z urządzenia");
}
inline QString WriteError()
{
    return QCoreApplication::translate("velmora::RemotesTexts", "Błąd zapisu do urządzenia");
}

inline QString RemotesErased()
{
    return QCoreApplication::translate("velmora::RemotesTexts", "Skasowano piloty");
}
inline QString TokensErased()
{
    return QCoreApplication::translate("velmora::RemotesTexts", "Skasowano tokeny");
}

// Ends of the refusals for a unit whose firmware has no memory layout.
inline QString TeachRemotesNoLayout()
{
    return QCoreApplication::translate("velmora::RemotesTexts", "Programowanie pilotów niemożliwe");
}
inline QString TeachTokensNoLayout()
{
    return QCoreApplication::translate("velmora::RemotesTexts", "Programowanie tokenów niemożliwe");
}
inline QString EraseRemotesNoLayout()
{
    return QCoreApplication::translate("velmora::RemotesTexts", "Kasowanie pilotów niemożliwe");
}
inline QString EraseTokensNoLayout()
{
    return QCoreApplication::translate("velmora::RemotesTexts", "Kasowanie tokenów niemożliwe");
}

// The teaching wait window and its runs. Counts take the number taught; the status-line
// counts end in one blank, the window's do not.
inline QString WaitWindowCaption()
{
    return QCoreApplication::translate("velmora::RemotesTexts", "Programowanie");
}
inline QString AbortButton()
{
    //: The teaching wait window's button: stops waiting for transmitters.
    return QCoreApplication::translate("velmora::RemotesTexts", "P&rzerwij");
}
// "Pozostało 5 sekund.", "Pozostały 2 sekundy.", "Pozostała 1 sekunda."
inline QString SecondsLeftText(int seconds)
{
    //: The teaching countdown; Polish has three forms, this one only for 1 second.
    return PolishPlural(seconds, QCoreApplication::translate("velmora::RemotesTexts", "Pozostała %1 sekunda."),
                        QCoreApplication::translate("velmora::RemotesTexts", "Pozostały %1 sekundy."),
                        QCoreApplication::translate("velmora::RemotesTexts", "Pozostało %1 sekund."))
        .arg(seconds);
}
inline QString TeachRemotesCaption()
{
    return QCoreApplication::translate("velmora::RemotesTexts", "Programowanie pilotów");
}
inline QString TeachRemotesPrompt()
{
    return QCoreApplication::translate("velmora::RemotesTexts", "Czekanie na niezaprogramowanego pilota ...");
}
inline QString RemotesWindowCount()
{
    return QCoreApplication::translate("velmora::RemotesTexts", "Ilość zaprogramowanych pilotów: %1");
}
inline QString RemotesStatusCount()
{
    //: The status line's count: the same as the window's, ending in one blank.
    return QCoreApplication::translate("velmora::RemotesTexts", "Ilość zaprogramowanych pilotów: %1 ");
}
inline QString TeachTokensCaption()
{
    return QCoreApplication::translate("velmora::RemotesTexts", "Programowanie tokenów");
}
inline QString TeachTokensPrompt()
{
    return QCoreApplication::translate("velmora::RemotesTexts", "Czekanie na niezaprogramowanego tokena ...");
}
inline QString TokensWindowCount()
{
    return QCoreApplication::translate("velmora::RemotesTexts", "Ilość zaprogramowanych tokenów: %1");
}
inline QString TokensStatusCount()
{
    //: The status line's count: the same as the window's, ending in one blank.
    return QCoreApplication::translate("velmora::RemotesTexts", "Ilość zaprogramowanych tokenów: %1 ");
}

// Page 7.
inline QString RemotesGroup()
{
    return QCoreApplication::translate("velmora::RemotesTexts", "Programowanie pilotów");
}
inline QString TokensGroup()
{
    return QCoreApplication::translate("velmora::RemotesTexts", "Programowanie tokenów");
}
inline QString RemotesHeading()
{
    return QCoreApplication::translate("velmora::RemotesTexts", "Zaprogramowane piloty:");
}
inline QString TokensHeading()
{
    return QCoreApplication::translate("velmora::RemotesTexts", "Zaprogramowane tokeny:");
}
// The scenario's items, as the settings table names them.
inline QString FirstScenario()
{
    return SettingOf(u"remotes.scenario").choiceText(0);
}
inline QString SecondScenario()
{
    return SettingOf(u"remotes.scenario").choiceText(1);
}
inline QString TeachRemotesAction()
{
    return QCoreApplication::translate("velmora::RemotesTexts", "&A Kasowanie/Programowanie");
}
inline QString TeachTokensAction()
{
    return QCoreApplication::translate("velmora::RemotesTexts", "&B Kasowanie/Programowanie");
}
inline QString EraseRemotesAction()
{
    return QCoreApplication::translate("velmora::RemotesTexts", "&B Kasowanie");
}
inline QString EraseTokensAction()
{
    return QCoreApplication::translate("velmora::RemotesTexts", "&D Kasowanie");
}

}  // namespace velmora::remotes_texts
