#pragma once

#include <QCoreApplication>
#include <QString>

namespace velmora::history_texts {

// Functions, not constants: a text is translated when it is shown, after the language is chosen.
inline QString ReadError()
{
    return QCoreApplication::translate("velmora::HistoryTexts", "Błąd odczytu z urządzenia");
}
inline QString Clearing()
{
    return QCoreApplication::translate("velmora::HistoryTexts", "Kasowanie historii zdarzeń...");
}
inline QString Cleared()
{
    return QCoreApplication::translate("velmora::HistoryTexts", "Skasowano historię zdarzeń");
}
inline QString ClearError()
{
    return QCoreApplication::translate("velmora::HistoryTexts", "Błąd kasowania historii zdarzeń");
}

// Ends of the refusals for a unit whose firmware has no memory layout.
inline QString ClearNoLayout()
{
    return QCoreApplication::translate("velmora::HistoryTexts", "Skasowanie historii niemożliwe");
}
inline QString ListNoLayout()
{
    return QCoreApplication::translate("velmora::HistoryTexts", "Odczyt historii niemożliwy");
}

}  // namespace velmora::history_texts
