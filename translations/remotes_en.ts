<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl_PL">
<context>
    <name>velmora::RemoteRecords</name>
    <message>
        <source>Data produkcji: %1.%2.%3  Numer seryjny: %4</source>
        <extracomment>A programmed transmitter: its date of make (year.month.day) and its serial number.</extracomment>
        <translation>Production date: %1.%2.%3  Serial number: %4</translation>
    </message>
    <message>
        <source>Data produkcji: %1.%2.%3  Numer seryjny: %4   Numer emisji: %5</source>
        <extracomment>A programmed transmitter: its date of make (year.month.day), its serial number and the number of its last transmission.</extracomment>
        <translation>Production date: %1.%2.%3  Serial number: %4   Transmission no.: %5</translation>
    </message>
</context>
<context>
    <name>velmora::RemotesPage</name>
    <message>
        <source>Teraz w centrali: %1</source>
        <translation>Now in the unit: %1</translation>
    </message>
</context>
<context>
    <name>velmora::RemotesTexts</name>
    <message>
        <source>Błąd odczytu z urządzenia</source>
        <translation>Error reading from the device</translation>
    </message>
    <message>
        <source>Błąd zapisu do urządzenia</source>
        <translation>Error writing to the device</translation>
    </message>
    <message>
        <source>Skasowano piloty</source>
        <translation>Remotes erased</translation>
    </message>
    <message>
        <source>Skasowano tokeny</source>
        <translation>Tokens erased</translation>
    </message>
    <message>
        <source>Programowanie pilotów niemożliwe</source>
        <translation>Remotes cannot be programmed</translation>
    </message>
    <message>
        <source>Programowanie tokenów niemożliwe</source>
        <translation>Tokens cannot be programmed</translation>
    </message>
    <message>
        <source>Kasowanie pilotów niemożliwe</source>
        <translation>Remotes cannot be erased</translation>
    </message>
    <message>
        <source>Kasowanie tokenów niemożliwe</source>
        <translation>Tokens cannot be erased</translation>
    </message>
    <message>
        <source>Programowanie</source>
        <translation>Programming</translation>
    </message>
    <message>
        <source>P&amp;rzerwij</source>
        <extracomment>The teaching wait window&apos;s button: stops waiting for transmitters.</extracomment>
        <translation>&amp;Abort</translation>
    </message>
    <message>
        <source>Pozostała %1 sekunda.</source>
        <extracomment>The teaching countdown; Polish has three forms, this one only for 1 second.</extracomment>
        <translation>%1 second left.</translation>
    </message>
    <message>
        <source>Pozostały %1 sekundy.</source>
        <translation>%1 seconds left.</translation>
    </message>
    <message>
        <source>Pozostało %1 sekund.</source>
        <translation>%1 seconds left.</translation>
    </message>
    <message>
        <source>Programowanie pilotów</source>
        <translation>Remote programming</translation>
    </message>
    <message>
        <source>Czekanie na niezaprogramowanego pilota ...</source>
        <translation>Waiting for a remote not yet programmed ...</translation>
    </message>
    <message>
        <source>Ilość zaprogramowanych pilotów: %1</source>
        <translation>Remotes programmed: %1</translation>
    </message>
    <message>
        <source>Ilość zaprogramowanych pilotów: %1 </source>
        <extracomment>The status line&apos;s count: the same as the window&apos;s, ending in one blank.</extracomment>
        <translation>Remotes programmed: %1 </translation>
    </message>
    <message>
        <source>Programowanie tokenów</source>
        <translation>Token programming</translation>
    </message>
    <message>
        <source>Czekanie na niezaprogramowanego tokena ...</source>
        <translation>Waiting for a token not yet programmed ...</translation>
    </message>
    <message>
        <source>Ilość zaprogramowanych tokenów: %1</source>
        <translation>Tokens programmed: %1</translation>
    </message>
    <message>
        <source>Ilość zaprogramowanych tokenów: %1 </source>
        <extracomment>The status line&apos;s count: the same as the window&apos;s, ending in one blank.</extracomment>
        <translation>Tokens programmed: %1 </translation>
    </message>
    <message>
        <source>Zaprogramowane piloty:</source>
        <translation>Programmed remotes:</translation>
    </message>
    <message>
        <source>Zaprogramowane tokeny:</source>
        <translation>Programmed tokens:</translation>
    </message>
    <message>
        <source>&amp;A Kasowanie/Programowanie</source>
        <translation>&amp;A Erase/Program</translation>
    </message>
    <message>
        <source>&amp;B Kasowanie/Programowanie</source>
        <translation>&amp;B Erase/Program</translation>
    </message>
    <message>
        <source>&amp;B Kasowanie</source>
        <translation>&amp;B Erase</translation>
    </message>
    <message>
        <source>&amp;D Kasowanie</source>
        <translation>&amp;D Erase</translation>
    </message>
</context>
<context>
    <name>velmora::RestoredRecords</name>
    <message>
        <source>brak</source>
        <extracomment>No transmitter in this slot.</extracomment>
        <translation>none</translation>
    </message>
    <message>
        <source>Pilot %1: %2 → %3</source>
        <extracomment>A slot whose transmitter changes: the slot&apos;s number, the serial number before and after.</extracomment>
        <translation>Remote %1: %2 → %3</translation>
    </message>
    <message>
        <source>Token %1: %2 → %3</source>
        <translation>Token %1: %2 → %3</translation>
    </message>
    <message>
        <source>pilot %1</source>
        <extracomment>A transmitter that a restore erases, by its serial number.</extracomment>
        <translation>remote %1</translation>
    </message>
    <message>
        <source>token %1</source>
        <translation>token %1</translation>
    </message>
</context>
</TS>
