<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl_PL">
<context>
    <name>velmora::UnitGuard</name>
    <message>
        <source>Blokada antykradzieżowa nieautoryzowana!
Zapis nie jest możliwy
Autoryzuj blokadę antykradzieżową</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blokada antykradzieżowa nieautoryzowana. Zapis nie jest możliwy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blokada antynapadowa nieautoryzowana!
Zapis nie jest możliwy
Autoryzuj blokadę antynapadową</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blokada antynapadowa nieautoryzowana. Zapis nie jest możliwy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Błąd odczytu z urządzenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Błąd zapisu do urządzenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uzbrojonym</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>serwisowym</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm w stanie %1. Odczyt nie jest możliwy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm w stanie %1!
Odczyt nie jest możliwy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm w stanie %1. Zapis nie jest możliwy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm w stanie %1!
Zapis nie jest możliwy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm w stanie %1. Tryb programowania niemożliwy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można wejść do trybu programatora,
 gdy alarm jest w stanie %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm w stanie %1. Skasowanie historii niemożliwe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można skasować historii,
gdy alarm jest w stanie %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm w stanie uzbrojonym. Programowanie pilotów niemożliwe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można programować pilotów,
gdy alarm jest w stanie uzbrojonym.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm w stanie uzbrojonym. Programowanie tokenów niemożliwe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można programować tokenów,
gdy alarm jest w stanie uzbrojonym.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm w stanie uzbrojonym. Kasowanie pilotów niemożliwe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można skasować pilotów,
gdy alarm jest w stanie uzbrojonym.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm w stanie uzbrojonym. Kasowanie tokenów niemożliwe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można skasować tokenów,
gdy alarm jest w stanie uzbrojonym.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::UnitSession</name>
    <message>
        <source>Zapis nie został dokończony: nie wiadomo, co centrala ma teraz zapisane.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
