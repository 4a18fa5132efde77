#pragma once

#include <QString>

namespace velmora::history_texts {

inline const QString kReadError = QStringLiteral("Błąd odczytu z urządzenia");
inline const QString kClearing = QStringLiteral("Kasowanie historii zdarzeń...");
inline const QString kCleared = QStringLiteral("Skasowano historię zdarzeń");
inline const QString kClearError = QStringLiteral("Błąd kasowania historii zdarzeń");

// Ends of the refusals for a unit whose firmware has no memory layout.
inline const QString kClearNoLayout = QStringLiteral("Skasowanie historii niemożliwe");
inline const QString kListNoLayout = QStringLiteral("Odczyt historii niemożliwy");

}  // namespace velmora::history_texts
