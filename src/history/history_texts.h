#pragma once

#include <QString>

namespace velmora::history_texts {

inline const QString kReadError = QStringLiteral("Błąd odczytu z urządzenia");
inline const QString kClearing = QStringLiteral("Kasowanie historii zdarzeń...");
inline const QString kCleared = QStringLiteral("Skasowano historię zdarzeń");
inline const QString kClearError = QStringLiteral("Błąd kasowania historii zdarzeń");
inline const QString kArmedWord = QStringLiteral("uzbrojonym");
inline const QString kServiceWord = QStringLiteral("serwisowym");
// Both take the state word.
inline const QString kClearRefusedStatus = QStringLiteral("Alarm w stanie %1. Skasowanie historii niemożliwe.");
inline const QString kClearRefusedBox = QStringLiteral("Nie można skasować historii,\ngdy alarm jest w stanie %1.");

// Ends of the refusals for a unit whose firmware has no memory layout.
inline const QString kClearNoLayout = QStringLiteral("Skasowanie historii niemożliwe");
inline const QString kListNoLayout = QStringLiteral("Odczyt historii niemożliwy");

}  // namespace velmora::history_texts
