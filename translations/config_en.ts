<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl_PL">
<context>
    <name>velmora::LockPage</name>
    <message>
        <source>impuls</source>
        <translation>pulse</translation>
    </message>
    <message>
        <source>przerwa</source>
        <extracomment>the pause between two pulses of the train</extracomment>
        <translation>pause</translation>
    </message>
    <message>
        <source>impuls dodatkowy</source>
        <translation>extra pulse</translation>
    </message>
    <message>
        <source>obecny C1</source>
        <translation>C1 present</translation>
    </message>
    <message>
        <source>obecny C2</source>
        <translation>C2 present</translation>
    </message>
    <message>
        <source>obecny E2</source>
        <translation>E2 present</translation>
    </message>
    <message>
        <source>Ustawienia zamka centralnego</source>
        <translation>Central locking settings</translation>
    </message>
</context>
<context>
    <name>velmora::PendingChanges</name>
    <message>
        <source>Zapisywano:
</source>
        <translation>Being written:
</translation>
    </message>
    <message>
        <source>
Odczyt pokaże, co centrala ma zapisane.</source>
        <translation>
Read will show what the unit holds.</translation>
    </message>
    <message>
        <source>Ustawienia na stronach są takie jak ostatnio odczytane.</source>
        <translation>The settings on the pages are as last read.</translation>
    </message>
    <message>
        <source>Zapis zmieni w centrali:
</source>
        <translation>Write will change in the unit:
</translation>
    </message>
    <message>
        <source>Zmienione ustawienia: %1</source>
        <translation>Changed settings: %1</translation>
    </message>
</context>
<context>
    <name>velmora::PulseDiagrams</name>
    <message>
        <source>Nie można otworzyć pliku %1.</source>
        <translation>Cannot open the file %1.</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsFilesController</name>
    <message>
        <source>Otwórz plik z ustawieniami</source>
        <translation>Open settings file</translation>
    </message>
    <message>
        <source>Zapisz plik z ustawieniami</source>
        <translation>Save settings file</translation>
    </message>
    <message>
        <source>Pliki ustawień alarmu|*.alm|Wszystkie pliki|*.*</source>
        <translation>Alarm settings files|*.alm|All files|*.*</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsPages</name>
    <message>
        <source>Każdy kod to do 5 cyfr; kody muszą być różne od siebie.</source>
        <translation>Each code has up to 5 digits; the codes must differ from one another.</translation>
    </message>
</context>
</TS>
