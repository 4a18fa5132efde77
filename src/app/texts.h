#pragma once

#include <QString>

namespace velmora::texts {

inline const QString kAppTitle = QStringLiteral("Velmora 1.2");

inline const QString kConnectMessage = QStringLiteral(
    "Podłącz centralę alarmową do USB.\n \nUWAGA!\n"
    "Jeśli centrala alarmowa będzie zasilana tylko z USB, możliwe jest jedynie programowanie.\n"
    "Monitoring możliwy tylko z zasilaniem zewnętrznym centrali +12V.");
inline const QString kConnectingMessage = QStringLiteral("Łączenie z centralą alarmową...");
inline const QString kConnectedMessage = QStringLiteral("Centrala podłączona. Wprowadź kod programowania:");

inline const QString kReadError = QStringLiteral("Błąd odczytu z urządzenia");
inline const QString kReading = QStringLiteral("Odczyt...");
inline const QString kReadDone = QStringLiteral("Odczytano");

inline const QString kPage6Short = QStringLiteral("&6 Uzbrajanie            ");
inline const QString kPage6Long = QStringLiteral("&6 Uzbrajanie i krańcówki");
inline const QString kPendingChangesButton = QStringLiteral("Zmia&ny");
inline const QString kPendingChangesTitle = QStringLiteral("Zmiany");
inline const QString kRestoreButton = QStringLiteral("Przy&wróć");

// End of the refusal of loading a settings file for a unit whose firmware has no memory layout.
inline const QString kLoadFileNoLayout = QStringLiteral("Odczyt ustawień z pliku niemożliwy");
// The same for the settings report.
inline const QString kReportNoLayout = QStringLiteral("Raport ustawień niemożliwy");

inline const QString kStaticText2 = QStringLiteral(
    "Krótkie wciśnięcie górnego przycisku w pilocie uzbraja system, natomiast dolnego rozbraja system.\n"
    "Krótkie wciśnięcie górnego przycisku zaraz po uzbrojeniu systemu (podczas \"czasu zwłoki\")\n"
    "odłącza czujnik dodatkowy. Długie wciśnięcie dolnego przycisku wystawia sygnał na kanał dodatkowy");
inline const QString kStaticText3 = QStringLiteral(
    "Krótkie wciśnięcie górnego przycisku uzbraja lub rozbraja system, zależnie od stanu poprzedniego\n"
    "Krótkie wciśnięcie dolnego przycisku zaraz po uzbrojeniu systemu (podczas \"czasu zwłoki\")\n"
    "odłącza czujnik dodatkowy. Długie wciśnięcie dolnego przycisku wystawia sygnał na kanał dodatkowy");
inline const QString kTeachRemotesHint = QStringLiteral(
    "Programowanie pilotów do centralki.\nNależy być w zasięgu radiowym centralki\n"
    "Wprogramowanie nowego pilota kasuje\nwszystkie uprzednio wprogramowane piloty");
inline const QString kTeachTokensHint = QStringLiteral(
    "Programowanie tokenów do centralki.\nNależy być w zasięgu radiowym centralki\n"
    "Wprogramowanie nowego tokena kasuje\nwszystkie uprzednio wprogramowane tokeny");
inline const QString kAntiHijackDelayNote = QStringLiteral(
    "Po czasie zwłoki rozpoczyna się procedura przypominająca o konieczności autoryzacji,\n"
    "a następnie włącza się syrena na 30 sekund i światła awaryjne do autoryzowania blokady.\n"
    "Pojazd nie zostaje zatrzymany, natomiast po wyłączeniu stacyjki niemożliwe jest jego ponowne uruchomienie.\n"
    "Ponowne włączenie stacyjki włącza syrenę na 30 sekund.");
inline const QString kSequentialTurnSignalsWarning = QStringLiteral(
    "UWAGA!\n"
    "Przy sterowaniu sekwencyjnym kierunkowskazów potrzebny jest konwerter napięcia wyjściowego,\n"
    "który zamieni pojawiające się napięcie dodatnie +VCC na wyjściu kierunkowskazów\n"
    "na pojawiającą się masę - GND, ponieważ sterowanie sekwencyjne odbywa się przeważnie masą.");
inline const QString kExternalPowerNote = QStringLiteral(
    "UWAGA\n"
    "Podgląd stanu wejść, wyjść oraz stanu pracy alarmu i pozostałych parametrów w sposób prawidłowy\n"
    "jest możliwy tylko i wyłącznie po podłączeniu zasilania do centralki alarmowej.");

}  // namespace velmora::texts
