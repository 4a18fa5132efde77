/*
 * Holds the Polish texts of the program as constants shared by the files that include it.
 * QT_TRANSLATE_NOOP leaves a literal unchanged and marks it for Qt's extraction tool, so the
 * constants keep the source wording and Shown() looks up the translation at the moment of display.
 * The source text is itself the key of that lookup: changing a letter, a blank or a line break in
 * a constant parts it from its translation until the catalogue is updated.
 */
#pragma once

#include <QCoreApplication>
#include <QString>

namespace velmora::texts {

// The texts below are made before any translation is installed, and code and tests compare
// them as written; what shows one to the user passes it through Shown().
inline QString Shown(const QString& text)
{
    // The context has to be the one given to the macro below, or nothing is found. A text without
    // a translation comes back as it is, so Polish needs no catalogue. Pass the constant itself: a
    // text already joined with others or filled with values no longer matches its key.
    return QCoreApplication::translate("velmora::texts", text.toUtf8().constData());
}

// Not marked for translation, so the extraction tool does not collect it.
inline const QString kAppTitle = QStringLiteral("Velmora 1.2");

// The compiler joins the adjacent literals into one text, so the whole message is a single key,
// including the line that holds just one blank.
inline const QString kConnectMessage = QString::fromUtf8(QT_TRANSLATE_NOOP(
    "velmora::texts",
    "Podłącz centralę alarmową do USB.\n \nUWAGA!\n"
    "Jeśli centrala alarmowa będzie zasilana tylko z USB, możliwe jest jedynie programowanie.\n"
    "Monitoring możliwy tylko z zasilaniem zewnętrznym centrali +12V."));
inline const QString kConnectingMessage = QString::fromUtf8(QT_TRANSLATE_NOOP("velmora::texts", "Łączenie z centralą alarmową..."));
inline const QString kConnectedMessage = QString::fromUtf8(QT_TRANSLATE_NOOP("velmora::texts", "Centrala podłączona. Wprowadź kod programowania:"));

inline const QString kReadError = QString::fromUtf8(QT_TRANSLATE_NOOP("velmora::texts", "Błąd odczytu z urządzenia"));
inline const QString kReading = QString::fromUtf8(QT_TRANSLATE_NOOP("velmora::texts", "Odczyt..."));
inline const QString kReadDone = QString::fromUtf8(QT_TRANSLATE_NOOP("velmora::texts", "Odczytano"));

// The trailing blanks bring this text to the length of the long one below, 25 characters with the
// ampersand. They belong to the key, so trimming them would also lose the translation. The
// ampersand makes 6 the tab's shortcut.
inline const QString kPage6Short = QString::fromUtf8(QT_TRANSLATE_NOOP("velmora::texts", "&6 Uzbrajanie            "));
inline const QString kPage6Long = QString::fromUtf8(QT_TRANSLATE_NOOP("velmora::texts", "&6 Uzbrajanie i krańcówki"));
// The ampersand makes N the shortcut letter here; the title below is the same word without it.
// They are two keys, so each needs its own translation.
inline const QString kPendingChangesButton = QString::fromUtf8(QT_TRANSLATE_NOOP("velmora::texts", "Zmia&ny"));
inline const QString kPendingChangesTitle = QString::fromUtf8(QT_TRANSLATE_NOOP("velmora::texts", "Zmiany"));
inline const QString kRestoreButton = QString::fromUtf8(QT_TRANSLATE_NOOP("velmora::texts", "Przy&wróć"));

// End of the refusal of loading a settings file for a unit whose firmware has no memory layout.
inline const QString kLoadFileNoLayout = QString::fromUtf8(QT_TRANSLATE_NOOP("velmora::texts", "Odczyt ustawień z pliku niemożliwy"));
// The same for the settings report.
inline const QString kReportNoLayout = QString::fromUtf8(QT_TRANSLATE_NOOP("velmora::texts", "Raport ustawień niemożliwy"));

// Describes a remote whose upper button arms and whose lower one disarms. Pressing the upper
// button again during the delay disconnects the additional sensor.
inline const QString kStaticText2 = QString::fromUtf8(QT_TRANSLATE_NOOP(
    "velmora::texts",
    "Krótkie wciśnięcie górnego przycisku w pilocie uzbraja system, natomiast dolnego rozbraja system.\n"
    "Krótkie wciśnięcie górnego przycisku zaraz po uzbrojeniu systemu (podczas \"czasu zwłoki\")\n"
    "odłącza czujnik dodatkowy. Długie wciśnięcie dolnego przycisku wystawia sygnał na kanał dodatkowy"));
// Here the upper button both arms and disarms, so disconnecting the sensor falls to the lower one.
// The last sentence, on the long press, is the same in both texts and should change in both.
inline const QString kStaticText3 = QString::fromUtf8(QT_TRANSLATE_NOOP(
    "velmora::texts",
    "Krótkie wciśnięcie górnego przycisku uzbraja lub rozbraja system, zależnie od stanu poprzedniego\n"
    "Krótkie wciśnięcie dolnego przycisku zaraz po uzbrojeniu systemu (podczas \"czasu zwłoki\")\n"
    "odłącza czujnik dodatkowy. Długie wciśnięcie dolnego przycisku wystawia sygnał na kanał dodatkowy"));
// The warning matters to the user: teaching a new remote erases those taught before. The text for
// tokens below has the same build and the same warning.
inline const QString kTeachRemotesHint = QString::fromUtf8(QT_TRANSLATE_NOOP(
    "velmora::texts",
    "Programowanie pilotów do centralki.\nNależy być w zasięgu radiowym centralki\n"
    "Wprogramowanie nowego pilota kasuje\nwszystkie uprzednio wprogramowane piloty"));
inline const QString kTeachTokensHint = QString::fromUtf8(QT_TRANSLATE_NOOP(
    "velmora::texts",
    "Programowanie tokenów do centralki.\nNależy być w zasięgu radiowym centralki\n"
    "Wprogramowanie nowego tokena kasuje\nwszystkie uprzednio wprogramowane tokeny"));
// The siren's 30 seconds are named twice, for the end of the delay and for switching the ignition
// on again.
inline const QString kAntiHijackDelayNote = QString::fromUtf8(QT_TRANSLATE_NOOP(
    "velmora::texts",
    "Po czasie zwłoki rozpoczyna się procedura przypominająca o konieczności autoryzacji,\n"
    "a następnie włącza się syrena na 30 sekund i światła awaryjne do autoryzowania blokady.\n"
    "Pojazd nie zostaje zatrzymany, natomiast po wyłączeniu stacyjki niemożliwe jest jego ponowne uruchomienie.\n"
    "Ponowne włączenie stacyjki włącza syrenę na 30 sekund."));
// Tells the installer why a converter is needed: the output gives a positive voltage, while
// sequential turn signals are mostly switched by ground.
inline const QString kSequentialTurnSignalsWarning = QString::fromUtf8(QT_TRANSLATE_NOOP(
    "velmora::texts",
    "UWAGA!\n"
    "Przy sterowaniu sekwencyjnym kierunkowskazów potrzebny jest konwerter napięcia wyjściowego,\n"
    "który zamieni pojawiające się napięcie dodatnie +VCC na wyjściu kierunkowskazów\n"
    "na pojawiającą się masę - GND, ponieważ sterowanie sekwencyjne odbywa się przeważnie masą."));
// States the same limit as the last line of kConnectMessage, that monitoring needs external power,
// so the two have to agree.
inline const QString kExternalPowerNote = QString::fromUtf8(QT_TRANSLATE_NOOP(
    "velmora::texts",
    "UWAGA\n"
    "Podgląd stanu wejść, wyjść oraz stanu pracy alarmu i pozostałych parametrów w sposób prawidłowy\n"
    "jest możliwy tylko i wyłącznie po podłączeniu zasilania do centralki alarmowej."));

}  // namespace velmora::texts
