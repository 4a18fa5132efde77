<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl_PL">
<context>
    <name>velmora::TransferController</name>
    <message>
        <source>Odczyt...</source>
        <translation>Reading...</translation>
    </message>
    <message>
        <source>Odczytano</source>
        <extracomment>the status line once reading the settings from the unit has finished</extracomment>
        <translation>Read complete</translation>
    </message>
    <message>
        <source>Błąd odczytu z urządzenia</source>
        <translation>Error reading from the device</translation>
    </message>
    <message>
        <source>Zapis...</source>
        <translation>Writing...</translation>
    </message>
    <message>
        <source>Zapisano</source>
        <extracomment>the status line once writing the settings to the unit has finished</extracomment>
        <translation>Write complete</translation>
    </message>
    <message>
        <source>Błąd zapisu do urządzenia</source>
        <translation>Error writing to the device</translation>
    </message>
    <message>
        <source>Zapis nie jest możliwy</source>
        <translation>Write is not possible</translation>
    </message>
    <message>
        <source>Ustawień nie pokazano</source>
        <translation>Settings not shown</translation>
    </message>
</context>
<context>
    <name>velmora::UnitSession</name>
    <message>
        <source>Zapis nie został dokończony: nie wiadomo, co centrala ma teraz zapisane.</source>
        <translation>Write was not finished: what the unit holds now is not known.</translation>
    </message>
</context>
</TS>
