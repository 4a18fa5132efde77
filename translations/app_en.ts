<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl_PL">
<context>
    <name>velmora::Artwork</name>
    <message>
        <source>serwis alarmów</source>
        <translation>alarm service</translation>
    </message>
</context>
<context>
    <name>velmora::MainWindow</name>
    <message>
        <source>Nie można zapisać pliku Velmora.ini.</source>
        <translation>Cannot save the file Velmora.ini.</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku %1.
%2</source>
        <translation>Cannot save the file %1.
%2</translation>
    </message>
    <message>
        <source>Podłącz centralę, aby przywrócić na nią ustawienia z archiwum.</source>
        <translation>Connect the unit to restore the settings from the archive to it.</translation>
    </message>
    <message>
        <source>Przywrócenie ustawień na centralę wymaga trybu programowania.
Najpierw podaj hasło na stronie „Programowanie”.</source>
        <translation>Restoring settings to the unit needs programming mode.
First enter the password on the &quot;Programming&quot; page.</translation>
    </message>
    <message>
        <source>Przywrócenie ustawień z archiwum niemożliwe</source>
        <translation>Restoring the settings from the archive is not possible</translation>
    </message>
    <message>
        <source>Ustawienia z archiwum czekają na zapis do centrali</source>
        <translation>The archive&apos;s settings wait to be written to the unit</translation>
    </message>
    <message>
        <source>Ustawienia, piloty i tokeny z archiwum czekają na zapis do centrali</source>
        <translation>The archive&apos;s settings, remotes and tokens wait to be written</translation>
    </message>
    <message>
        <source>puste miejsce</source>
        <translation>empty slot</translation>
    </message>
    <message>
        <source>Zapis usunie z centrali: %1 (przestaną działać).</source>
        <translation>Write will remove from the unit: %1 (they will stop working).</translation>
    </message>
    <message>
        <source>Zapis pilotów</source>
        <translation>Writing remotes</translation>
    </message>
    <message>
        <source>Zapis pilotów i tokenów z archiwum usunie z centrali:
    %1
Przestaną działać w tym samochodzie.

Zapisać mimo to?</source>
        <translation>Writing the remotes and tokens from the archive will remove from the unit:
    %1
They will stop working in this car.

Write anyway?</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <extracomment>The answer that writes the archived remotes and tokens into the unit.</extracomment>
        <translation>Write</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Nie można otworzyć urządzenia %1.
%2</source>
        <translation>Cannot open the device %1.
%2</translation>
    </message>
    <message>
        <source>bez numeru wersji</source>
        <translation>no version number</translation>
    </message>
    <message>
        <source>Nieznany układ pamięci centrali (oprogramowanie %1).
Jej ustawień, pilotów i historii zdarzeń nie pokazano.
Odczytaną pamięć centrali można zapisać do pliku przyciskiem „Zapisz”.</source>
        <translation>Unknown memory layout of the unit (firmware %1).
Its settings, remotes and event history are not shown.
The unit&apos;s memory as read can be saved to a file with the &quot;Save&quot; button.</translation>
    </message>
    <message>
        <source>Plik %1 zostanie wczytany po podłączeniu centrali</source>
        <translation>The file %1 will be loaded once a unit is connected</translation>
    </message>
    <message>
        <source>&amp;Monitoring</source>
        <translation>&amp;Monitoring</translation>
    </message>
    <message>
        <source>Podgląd wejść i wyjść alarmu oraz jego stanu pracy w czasie rzeczywistym</source>
        <translation>The alarm&apos;s inputs, outputs and operating state in real time</translation>
    </message>
    <message>
        <source>&amp;Programowanie</source>
        <translation>&amp;Programming</translation>
    </message>
    <message>
        <source>Lista ustawień, które zapis zmieni w centrali</source>
        <translation>The list of the settings Write will change in the unit</translation>
    </message>
    <message>
        <source>Przywraca na stronach ustawienia ostatnio odczytane</source>
        <translation>Puts the settings last read back on the pages</translation>
    </message>
    <message>
        <source>
Ustawienia centrali będą znane po jej podłączeniu.</source>
        <translation>
The unit&apos;s settings will be known once it is connected.</translation>
    </message>
</context>
<context>
    <name>velmora::ProgrammingPage</name>
    <message>
        <source>Podaj hasło dostępu:</source>
        <translation>Enter the access password:</translation>
    </message>
    <message>
        <source>Wpisz hasło</source>
        <translation>Type the password</translation>
    </message>
    <message>
        <source>&amp;1 Hasła</source>
        <translation>&amp;1 Codes</translation>
    </message>
    <message>
        <source>&amp;2 Zamki</source>
        <translation>&amp;2 Locks</translation>
    </message>
    <message>
        <source>&amp;3 Potwierdzanie i kierunkowskazy</source>
        <translation>&amp;3 Confirmation and indicators</translation>
    </message>
    <message>
        <source>&amp;4 Przeciwkradzież</source>
        <translation>&amp;4 Anti-theft</translation>
    </message>
    <message>
        <source>&amp;5 Antynapad</source>
        <translation>&amp;5 Anti-hijack</translation>
    </message>
    <message>
        <source>&amp;6 Uzbrajanie            </source>
        <translation>&amp;6 Arming                  </translation>
    </message>
    <message>
        <source>&amp;7 Piloty i tokeny</source>
        <translation>&amp;7 Remotes and tokens</translation>
    </message>
    <message>
        <source>&amp;8 Historia zdarzeń</source>
        <translation>&amp;8 Event history</translation>
    </message>
</context>
<context>
    <name>velmora::UnsavedChanges</name>
    <message>
        <source>Niezapisane zmiany</source>
        <translation>Unsaved changes</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>Odrzuć zmiany</source>
        <translation>Discard changes</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Przywróć</source>
        <translation>Put back</translation>
    </message>
    <message>
        <source>Zapis niedokończony</source>
        <translation>Write not finished</translation>
    </message>
    <message>
        <source>Odczyt</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Nie teraz</source>
        <translation>Not now</translation>
    </message>
    <message>
        <source>Zmienione ustawienia (%1) nie zostały zapisane w centrali.
</source>
        <translation>Changed settings (%1) have not been written to the unit.
</translation>
    </message>
    <message>
        <source>Zapis wymaga podłączonej centrali i trybu programowania.
Zamknąć program bez zapisu?</source>
        <translation>Write needs a connected unit in programming mode.
Close the program without writing?</translation>
    </message>
    <message>
        <source>Odczyt zastąpi je ustawieniami z centrali. Odrzucić je?</source>
        <translation>Read will replace them with the unit&apos;s settings. Discard them?</translation>
    </message>
    <message>
        <source>Zapisać ustawienia ze stron do centrali przed zamknięciem programu?</source>
        <translation>Write the settings on the pages to the unit before closing the program?</translation>
    </message>
    <message>
        <source>Zapisać je do centrali przed zamknięciem programu?</source>
        <translation>Write them to the unit before closing the program?</translation>
    </message>
    <message>
        <source>Odczyt zastąpi je ustawieniami z centrali.
Zapisać je najpierw do centrali?</source>
        <translation>Read will replace them with the unit&apos;s settings.
Write them to the unit first?</translation>
    </message>
    <message>
        <source>Po odłączeniu centrali zostały niezapisane zmiany ustawień (%1).
</source>
        <translation>Unwritten changes of settings (%1) were left when the unit was disconnected.
</translation>
    </message>
    <message>
        <source>Centrala nie ma zmian ustawień (%1), które miał wprowadzić niedokończony zapis.
</source>
        <translation>The unit does not hold the changes of settings (%1) that the unfinished write was to make.
</translation>
    </message>
    <message>
        <source>
Odczytać centralę teraz?</source>
        <translation>
Read the unit now?</translation>
    </message>
    <message>
        <source>
Ustawienia centrali będą znane dopiero po odczycie. Odczytać centralę teraz (zmiany na stronach zostaną odrzucone)?</source>
        <translation>
The unit&apos;s settings will be known only after a read. Read the unit now (the changes on the pages will be discarded)?</translation>
    </message>
    <message>
        <source>Przywrócić je na strony jako zmiany do zapisu w tej centrali?</source>
        <translation>Put them back on the pages as changes to write to this unit?</translation>
    </message>
</context>
<context>
    <name>velmora::WindowArchive</name>
    <message>
        <source>Archiwum serwisowe jest wyłączone w tym uruchomieniu.</source>
        <translation>The service archive is off in this run.</translation>
    </message>
    <message>
        <source>Archiwum serwisowe: obsłużone centrale, ich ustawienia i piloty</source>
        <translation>Service archive: the units serviced, their settings and remotes</translation>
    </message>
    <message>
        <source>Archiwum: zaległe wpisy zostały zapisane.</source>
        <translation>Archive: the outstanding entries have been saved.</translation>
    </message>
    <message>
        <source>Zamknij mimo to</source>
        <translation>Close anyway</translation>
    </message>
    <message>
        <source>Nie zamykaj</source>
        <translation>Don&apos;t close</translation>
    </message>
    <message>
        <source>Nie zapisano %1 w archiwum; program wciąż ponawia próbę. Zamknięty teraz, utraci %2.</source>
        <translation>%1 not saved in the archive; the program keeps trying again. Closed now, it will lose %2.</translation>
    </message>
    <message>
        <source>wpisu</source>
        <comment>not kept: one</comment>
        <translation>entry</translation>
    </message>
    <message>
        <source>wpisów</source>
        <comment>not kept: a few</comment>
        <translation>entries</translation>
    </message>
    <message>
        <source>wpisów</source>
        <comment>not kept: many</comment>
        <translation>entries</translation>
    </message>
    <message>
        <source>wpis</source>
        <comment>would lose: one</comment>
        <translation>entry</translation>
    </message>
    <message>
        <source>wpisy</source>
        <comment>would lose: a few</comment>
        <translation>entries</translation>
    </message>
    <message>
        <source>wpisów</source>
        <comment>would lose: many</comment>
        <translation>entries</translation>
    </message>
    <message>
        <source>Archiwum</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>Archiwum: %1</source>
        <translation>Archive: %1</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku Velmora.ini.</source>
        <translation>Cannot save the file Velmora.ini.</translation>
    </message>
</context>
<context>
    <name>velmora::WindowToolBar</name>
    <message>
        <source>Otwórz</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Odczyt ustawień alarmu z pliku</source>
        <translation>Load the alarm settings from a file</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <extracomment>Saves the settings to a file (not the write into the unit).</extracomment>
        <translation>Save</translation>
    </message>
    <message>
        <source>Zapis ustawień alarmu do pliku</source>
        <translation>Save the alarm settings to a file</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Zmiana hasła do programowania</source>
        <translation>Change the programmer password</translation>
    </message>
    <message>
        <source>Wyjście</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Wyjście z programu</source>
        <translation>Exit the program</translation>
    </message>
    <message>
        <source>&amp;Czyszczenie historii zdarzeń</source>
        <translation>&amp;Clear event history</translation>
    </message>
    <message>
        <source>&amp;Zapis</source>
        <extracomment>Writes the pages into the unit.</extracomment>
        <translation>&amp;Write</translation>
    </message>
    <message>
        <source>&amp;Odczyt</source>
        <translation>&amp;Read</translation>
    </message>
</context>
<context>
    <name>velmora::texts</name>
    <message>
        <source>Podłącz centralę alarmową do USB.
 
UWAGA!
Jeśli centrala alarmowa będzie zasilana tylko z USB, możliwe jest jedynie programowanie.
Monitoring możliwy tylko z zasilaniem zewnętrznym centrali +12V.</source>
        <translation>Connect the alarm unit to USB.
 
NOTE!
If the alarm unit is powered from USB alone, only programming is possible.
Monitoring is possible only with the unit on an external +12V supply.</translation>
    </message>
    <message>
        <source>Łączenie z centralą alarmową...</source>
        <translation>Connecting to the alarm unit...</translation>
    </message>
    <message>
        <source>Centrala podłączona. Wprowadź kod programowania:</source>
        <translation>Unit connected. Enter the programming password:</translation>
    </message>
    <message>
        <source>Błąd odczytu z urządzenia</source>
        <translation>Error reading from the device</translation>
    </message>
    <message>
        <source>Odczyt...</source>
        <translation>Reading...</translation>
    </message>
    <message>
        <source>Odczytano</source>
        <translation>Read complete</translation>
    </message>
    <message>
        <source>&amp;6 Uzbrajanie            </source>
        <translation>&amp;6 Arming                  </translation>
    </message>
    <message>
        <source>&amp;6 Uzbrajanie i krańcówki</source>
        <translation>&amp;6 Arming and door switches</translation>
    </message>
    <message>
        <source>Zmia&amp;ny</source>
        <translation>Chan&amp;ges</translation>
    </message>
    <message>
        <source>Zmiany</source>
        <translation>Changes</translation>
    </message>
    <message>
        <source>Przy&amp;wróć</source>
        <translation>Re&amp;vert</translation>
    </message>
    <message>
        <source>Odczyt ustawień z pliku niemożliwy</source>
        <translation>Loading settings from a file is not possible</translation>
    </message>
    <message>
        <source>Raport ustawień niemożliwy</source>
        <translation>The settings report is not possible</translation>
    </message>
    <message>
        <source>Krótkie wciśnięcie górnego przycisku w pilocie uzbraja system, natomiast dolnego rozbraja system.
Krótkie wciśnięcie górnego przycisku zaraz po uzbrojeniu systemu (podczas &quot;czasu zwłoki&quot;)
odłącza czujnik dodatkowy. Długie wciśnięcie dolnego przycisku wystawia sygnał na kanał dodatkowy</source>
        <translation>A short press of the upper button on the remote arms the system, and of the lower one disarms it.
A short press of the upper button right after arming (during the &quot;delay&quot;)
bypasses the auxiliary sensor. A long press of the lower button sends a signal to the auxiliary channel</translation>
    </message>
    <message>
        <source>Krótkie wciśnięcie górnego przycisku uzbraja lub rozbraja system, zależnie od stanu poprzedniego
Krótkie wciśnięcie dolnego przycisku zaraz po uzbrojeniu systemu (podczas &quot;czasu zwłoki&quot;)
odłącza czujnik dodatkowy. Długie wciśnięcie dolnego przycisku wystawia sygnał na kanał dodatkowy</source>
        <translation>A short press of the upper button arms or disarms the system, depending on its previous state
A short press of the lower button right after arming (during the &quot;delay&quot;)
bypasses the auxiliary sensor. A long press of the lower button sends a signal to the auxiliary channel</translation>
    </message>
    <message>
        <source>Programowanie pilotów do centralki.
Należy być w zasięgu radiowym centralki
Wprogramowanie nowego pilota kasuje
wszystkie uprzednio wprogramowane piloty</source>
        <translation>Teaching remotes to the unit.
Stay within radio range of the unit
Teaching a new remote erases
all the remotes programmed before</translation>
    </message>
    <message>
        <source>Programowanie tokenów do centralki.
Należy być w zasięgu radiowym centralki
Wprogramowanie nowego tokena kasuje
wszystkie uprzednio wprogramowane tokeny</source>
        <translation>Teaching tokens to the unit.
Stay within radio range of the unit
Teaching a new token erases
all the tokens programmed before</translation>
    </message>
    <message>
        <source>Po czasie zwłoki rozpoczyna się procedura przypominająca o konieczności autoryzacji,
a następnie włącza się syrena na 30 sekund i światła awaryjne do autoryzowania blokady.
Pojazd nie zostaje zatrzymany, natomiast po wyłączeniu stacyjki niemożliwe jest jego ponowne uruchomienie.
Ponowne włączenie stacyjki włącza syrenę na 30 sekund.</source>
        <translation>After the delay, a reminder that the immobilisation must be authorised begins;
then the siren sounds for 30 seconds and the hazard lights flash until the immobilisation is authorised.
The vehicle is not stopped, but once the ignition is switched off the vehicle cannot be started again.
Switching the ignition on again sounds the siren for 30 seconds.</translation>
    </message>
    <message>
        <source>UWAGA!
Przy sterowaniu sekwencyjnym kierunkowskazów potrzebny jest konwerter napięcia wyjściowego,
który zamieni pojawiające się napięcie dodatnie +VCC na wyjściu kierunkowskazów
na pojawiającą się masę - GND, ponieważ sterowanie sekwencyjne odbywa się przeważnie masą.</source>
        <translation>NOTE!
Sequential control of the indicators needs an output voltage converter
that turns the positive voltage +VCC appearing on the indicator output
into ground - GND, since sequential control is mostly done by ground.</translation>
    </message>
    <message>
        <source>UWAGA
Podgląd stanu wejść, wyjść oraz stanu pracy alarmu i pozostałych parametrów w sposób prawidłowy
jest możliwy tylko i wyłącznie po podłączeniu zasilania do centralki alarmowej.</source>
        <translation>NOTE
The inputs, outputs, the alarm&apos;s operating state and the other values are shown correctly
only when the alarm unit has its power supply connected.</translation>
    </message>
</context>
</TS>
