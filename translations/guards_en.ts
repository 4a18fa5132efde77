<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl_PL">
<context>
    <name>velmora::LayoutRefusal</name>
    <message>
        <source>bez numeru wersji</source>
        <translation>no version number</translation>
    </message>
    <message>
        <source>Nieznany układ pamięci centrali (oprogramowanie %1)!
%2</source>
        <translation>Unknown memory layout of the unit (firmware %1)!
%2</translation>
    </message>
    <message>
        <source>Nieznany układ pamięci (%1). %2.</source>
        <translation>Unknown memory layout (%1). %2.</translation>
    </message>
</context>
<context>
    <name>velmora::UnitGuard</name>
    <message>
        <source>Blokada antykradzieżowa nieautoryzowana!
Zapis nie jest możliwy
Autoryzuj blokadę antykradzieżową</source>
        <translation>Anti-theft immobilisation not authorised!
Write is not possible
Authorise the anti-theft immobilisation</translation>
    </message>
    <message>
        <source>Blokada antykradzieżowa nieautoryzowana. Zapis nie jest możliwy.</source>
        <translation>Anti-theft immobilisation not authorised. Write is not possible.</translation>
    </message>
    <message>
        <source>Blokada antynapadowa nieautoryzowana!
Zapis nie jest możliwy
Autoryzuj blokadę antynapadową</source>
        <translation>Anti-hijack immobilisation not authorised!
Write is not possible
Authorise the anti-hijack immobilisation</translation>
    </message>
    <message>
        <source>Blokada antynapadowa nieautoryzowana. Zapis nie jest możliwy.</source>
        <translation>Anti-hijack immobilisation not authorised. Write is not possible.</translation>
    </message>
    <message>
        <source>Błąd odczytu z urządzenia</source>
        <translation>Error reading from the device</translation>
    </message>
    <message>
        <source>Błąd zapisu do urządzenia</source>
        <translation>Error writing to the device</translation>
    </message>
    <message>
        <source>uzbrojonym</source>
        <extracomment>Put into &quot;Alarm w stanie %1&quot;: the state of an armed unit, and of one in service mode.</extracomment>
        <translation>armed</translation>
    </message>
    <message>
        <source>serwisowym</source>
        <translation>in service mode</translation>
    </message>
    <message>
        <source>Alarm w stanie %1. Odczyt nie jest możliwy.</source>
        <translation>The alarm is %1. Read is not possible.</translation>
    </message>
    <message>
        <source>Alarm w stanie %1!
Odczyt nie jest możliwy</source>
        <translation>The alarm is %1!
Read is not possible</translation>
    </message>
    <message>
        <source>Alarm w stanie %1. Zapis nie jest możliwy.</source>
        <translation>The alarm is %1. Write is not possible.</translation>
    </message>
    <message>
        <source>Alarm w stanie %1!
Zapis nie jest możliwy</source>
        <translation>The alarm is %1!
Write is not possible</translation>
    </message>
    <message>
        <source>Alarm w stanie %1. Tryb programowania niemożliwy.</source>
        <translation>The alarm is %1. Programming mode is not possible.</translation>
    </message>
    <message>
        <source>Nie można wejść do trybu programatora,
 gdy alarm jest w stanie %1.</source>
        <translation>Programming mode cannot be entered
 while the alarm is %1.</translation>
    </message>
    <message>
        <source>Alarm w stanie %1. Skasowanie historii niemożliwe.</source>
        <translation>The alarm is %1. The history cannot be cleared.</translation>
    </message>
    <message>
        <source>Nie można skasować historii,
gdy alarm jest w stanie %1.</source>
        <translation>The history cannot be cleared
while the alarm is %1.</translation>
    </message>
    <message>
        <source>Alarm w stanie uzbrojonym. Programowanie pilotów niemożliwe.</source>
        <translation>The alarm is armed. Teaching remotes is not possible.</translation>
    </message>
    <message>
        <source>Nie można programować pilotów,
gdy alarm jest w stanie uzbrojonym.</source>
        <translation>Remotes cannot be taught
while the alarm is armed.</translation>
    </message>
    <message>
        <source>Alarm w stanie uzbrojonym. Programowanie tokenów niemożliwe.</source>
        <translation>The alarm is armed. Teaching tokens is not possible.</translation>
    </message>
    <message>
        <source>Nie można programować tokenów,
gdy alarm jest w stanie uzbrojonym.</source>
        <translation>Tokens cannot be taught
while the alarm is armed.</translation>
    </message>
    <message>
        <source>Alarm w stanie uzbrojonym. Kasowanie pilotów niemożliwe.</source>
        <translation>The alarm is armed. Erasing remotes is not possible.</translation>
    </message>
    <message>
        <source>Nie można skasować pilotów,
gdy alarm jest w stanie uzbrojonym.</source>
        <translation>Remotes cannot be erased
while the alarm is armed.</translation>
    </message>
    <message>
        <source>Alarm w stanie uzbrojonym. Kasowanie tokenów niemożliwe.</source>
        <translation>The alarm is armed. Erasing tokens is not possible.</translation>
    </message>
    <message>
        <source>Nie można skasować tokenów,
gdy alarm jest w stanie uzbrojonym.</source>
        <translation>Tokens cannot be erased
while the alarm is armed.</translation>
    </message>
</context>
</TS>
